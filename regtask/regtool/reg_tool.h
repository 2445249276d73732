// regtool: query, set, delete, export and import registry keys from the
// command line. Output goes to out, errors to err; the result is the exit
// code (0 success, 1 failure, 2 usage error).
#pragma once

#include <ostream>
#include <string>

#include "platform/registry.h"

namespace regtool {

// "HKCU\Software\X" (also HKEY_CURRENT_USER, HKLM, HKLM64 for the 64-bit view
// of the machine hive, HKCR, HKU, HKCC) into its root, view bits and the path
// below the root. False for an unknown root.
bool ParseKey(const std::string& text, platform::HKEY* root, platform::REGSAM* view, std::string* subPath);

int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace regtool
