/*
 * Takes and reports an flock lock on a path. lock opens or creates the file, loops on flock,
 * records the holder's process id and keeps the descriptor until unlock or destruction. holderOf
 * reads that id back, usually from another process.
 */
#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {

ExclusiveFileLock::Result ExclusiveFileLock::lock(const std::string& path, bool wait) {
  unlock();
  error_.clear();
  // O_NOFOLLOW refuses a symbolic link placed at the lock path.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    error_ = std::strerror(errno);
    return Result::kFailed;
  }
  while (::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB)) != 0) {
    const int error = errno;
    // When waiting, EINTR means a signal ended the wait; when not waiting, it is simply retried.
    if (error == EINTR && wait) {
      ::close(fd);
      return Result::kInterrupted;
    }
    if (error == EINTR) continue;
    ::close(fd);
    if (error == EWOULDBLOCK) return Result::kBusy;
    error_ = std::strerror(error);
    return Result::kFailed;
  }
  // Tell waiters who holds it; a failure here only loses that courtesy.
  const std::string pid = std::to_string(::getpid()) + "\n";
  // Truncating first keeps a shorter id from leaving behind digits of a longer old one.
  if (::ftruncate(fd, 0) == 0) {
    ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    (void)written;
  }
  fd_ = fd;
  return Result::kLocked;
}

void ExclusiveFileLock::unlock() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing the only descriptor releases the lock
  fd_ = -1;
}

long ExclusiveFileLock::holderOf(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return 0;
  char text[32] = {};
  // At most 31 bytes are read, so the text stays terminated; text that does not start with a
  // number gives 0.
  const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
  ::close(fd);
  if (got <= 0) return 0;
  return std::strtol(text, nullptr, 10);
}

}  // namespace platform
