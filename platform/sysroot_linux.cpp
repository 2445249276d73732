/*
 * Builds paths under FERRONA_SYSROOT with trailing slashes stripped, so "/tmp/fix//" and "/proc"
 * give "/tmp/fix/proc".
 */
#include "platform/sysroot.h"

#include <cstdlib>

namespace platform {

std::string SysRoot() {
  const char* root = std::getenv("FERRONA_SYSROOT");
  std::string prefix = root ? root : "";
  while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
  return prefix;
}

std::string SysPath(const std::string& absolutePath) { return SysRoot() + absolutePath; }

}  // namespace platform
