// regtool: the registry store from the command line (see docs/registry.md).
#include <iostream>

#include "regtask/regtool/reg_tool.h"

int main(int argc, char** argv) { return regtool::Run(argc, argv, std::cout, std::cerr); }
