// Kovcheck: the hardware acceleration probe.
#include "probe/driver/kovcheck_run.h"

int main(int argc, char** argv) { return kov::RunKovcheck(argc, argv); }
