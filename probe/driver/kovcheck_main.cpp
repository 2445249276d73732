// Kovcheck: the hardware acceleration probe.
#include "probe/driver/kovcheck.h"

int main(int argc, char** argv) { return kov::RunKovcheck(argc, argv); }
