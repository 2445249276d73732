/*
 * Thin wrappers over open, mkdir, isatty and geteuid. Unlike StatusOf, none of them consults the
 * fault seam, though CreatePrivateFile closes through CloseFile, which does.
 */
#include "platform/file_status.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/file_io.h"

namespace platform {

int OpenToInspect(const std::string& path, Links links) {
  int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  if (links == Links::kNoFollow) flags |= O_NOFOLLOW;
  return ::open(path.c_str(), flags);
}

bool MakeFolder(const std::string& path) { return ::mkdir(path.c_str(), 0755) == 0; }

bool CreatePrivateFile(const std::string& path) {
  // O_EXCL with O_NOFOLLOW fails on any existing name, a link included.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  CloseFile(fd);
  return true;
}

bool IsTerminal(FILE* stream) { return stream != nullptr && ::isatty(::fileno(stream)) != 0; }

uint32_t EffectiveUser() { return static_cast<uint32_t>(::geteuid()); }

}  // namespace platform
