// kovcheck-host: runs Kovcheck on a fresh stream and prints its records.
#include "probe/driver/kovcheck_host.h"

int main(int argc, char** argv) { return kov::RunHost(argc, argv); }
