// The system tree that drive and adapter detection read: /proc, /sys and
// /dev/disk are read below the prefix named by FERRONA_SYSROOT (unset or
// empty = the real system), so tests and demos present fixture hardware.
#pragma once

#include <string>

namespace platform {

// The prefix without a trailing "/" (empty for the real system).
std::string SysRoot();

// SysRoot() + absolutePath (absolutePath starts with "/").
std::string SysPath(const std::string& absolutePath);

}  // namespace platform
