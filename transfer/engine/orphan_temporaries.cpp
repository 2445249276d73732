#include "transfer/engine/orphan_temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <unordered_set>

#include "platform/files.h"
#include "platform/trace.h"

namespace vesk {

namespace {

constexpr char kPartMark[] = ".part-";
constexpr size_t kPartMarkSize = sizeof(kPartMark) - 1;
constexpr size_t kSuffixSize = 6;

bool isSuffixChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Removes name from the folder open as dirFd when it is an orphaned
// temporary; adds it to sweep.
void removeIfOrphan(int dirFd, const char* name, OrphanSweep& sweep) {
  struct stat seen;
  if (::fstatat(dirFd, name, &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(seen.st_mode)) return;
  int fd = ::openat(dirFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat held;
  // A writer holds its temporary locked until it is renamed or removed; a
  // file system without locks makes every file look held.
  bool orphan = ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  // The name must still lead to the file that was locked.
  struct stat now;
  orphan = orphan && ::fstatat(dirFd, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == held.st_dev &&
           now.st_ino == held.st_ino;
  if (orphan && ::unlinkat(dirFd, name, 0) == 0) {
    ++sweep.count;
    sweep.bytes += static_cast<uint64_t>(held.st_size);
  }
  ::close(fd);  // the lock goes with it
}

}  // namespace

bool isTemporaryName(const std::string& name) {
  // "." + at least one character + ".part-" + six characters.
  const size_t tail = kPartMarkSize + kSuffixSize;
  if (name.size() < 2 + tail || name[0] != '.') return false;
  if (name.compare(name.size() - tail, kPartMarkSize, kPartMark) != 0) return false;
  return std::all_of(name.end() - kSuffixSize, name.end(), isSuffixChar);
}

OrphanSweep removeOrphanTemporaries(const std::vector<std::string>& folders) {
  OrphanSweep sweep;
  for (const std::string& folder : folders) {
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) continue;
    int listFd = ::dup(dirFd);
    DIR* dir = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (dir == nullptr) {
      if (listFd >= 0) ::close(listFd);
      ::close(dirFd);
      continue;
    }
    const OrphanSweep before = sweep;
    // Names are collected first: the folder is not changed while it is read.
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
      if (isTemporaryName(entry->d_name)) names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    for (const std::string& name : names) removeIfOrphan(dirFd, name.c_str(), sweep);
    ::close(dirFd);
    if (sweep.count > before.count) {
      platform::Trace("removed " + std::to_string(sweep.count - before.count) + " orphaned temporaries (" +
                      std::to_string(sweep.bytes - before.bytes) + " bytes) in " + folder);
    }
  }
  return sweep;
}

std::vector<std::string> targetFolders(const std::list<FileEntry>& entries) {
  std::vector<std::string> folders;
  std::unordered_set<std::string> seen;
  for (const FileEntry& entry : entries) {
    if (entry.excluded()) continue;
    std::string folder = platform::DirectoryPart(entry.targetName);
    // A target that keeps files in places of its own (an iPod, a player,
    // the Zune software's folders) is handed the source path: the source's
    // folder is the user's, never swept.
    if (folder.empty() || folder == platform::DirectoryPart(entry.sourcePath)) continue;
    if (seen.insert(folder).second) folders.push_back(std::move(folder));
  }
  return folders;
}

}  // namespace vesk
