#include "platform/unheld_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace platform {

namespace {

// Removes name from the folder open as dirFd when it is a regular file that
// nobody holds locked.
void RemoveIfUnheld(int dirFd, const char* name, RemovedFiles& removed) {
  struct stat seen;
  if (::fstatat(dirFd, name, &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(seen.st_mode)) return;
  const int fd = ::openat(dirFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat held;
  bool unheld = ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  // The name must still lead to the file that was locked.
  struct stat now;
  unheld = unheld && ::fstatat(dirFd, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == held.st_dev &&
           now.st_ino == held.st_ino;
  if (unheld && ::unlinkat(dirFd, name, 0) == 0) {
    ++removed.count;
    removed.bytes += static_cast<uint64_t>(held.st_size);
  }
  ::close(fd);  // the lock goes with it
}

}  // namespace

bool RemoveUnheldFiles(const std::string& folder, const std::function<bool(const std::string&)>& wanted,
                       RemovedFiles& removed) {
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return false;
  const int listFd = ::dup(dirFd);
  DIR* dir = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
  if (dir == nullptr) {
    if (listFd >= 0) ::close(listFd);
    ::close(dirFd);
    return false;
  }
  // Names are collected first: the folder is not changed while it is read.
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir)) {
    if (wanted(entry->d_name)) names.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  for (const std::string& name : names) RemoveIfUnheld(dirFd, name.c_str(), removed);
  ::close(dirFd);
  return true;
}

}  // namespace platform
