// A text picture of a registry root for tests: every key path below it, in
// enumeration order, with each value as name=type:hex-bytes.
#pragma once

#include <string>

#include "platform/registry.h"

namespace testsupport {

// The dump of root\path (the 64-bit view for HKEY_LOCAL_MACHINE, so that
// redirected keys show where they really are); "" when the key is missing.
std::string DumpRegistry(platform::HKEY root, const std::string& path = "");

}  // namespace testsupport
