// Starting other programs: a program file with its arguments, no shell, in
// the background. The started program runs on its own; it is reaped when it
// ends, so no zombie stays behind.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Starts program (a path) with the arguments (the program's own name first
// is added here); false when it cannot be started.
bool SpawnDetached(const std::string& program, const std::vector<std::string>& arguments = {});

}  // namespace platform
