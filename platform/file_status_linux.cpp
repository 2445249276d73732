#include "platform/file_status.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace platform {

namespace {

void Fill(const struct stat& st, FileStatus& status) {
  if (S_ISREG(st.st_mode)) status.kind = FileKind::kRegular;
  else if (S_ISDIR(st.st_mode)) status.kind = FileKind::kFolder;
  else if (S_ISLNK(st.st_mode)) status.kind = FileKind::kLink;
  else status.kind = FileKind::kOther;
  status.size = st.st_size > 0 ? static_cast<uint64_t>(st.st_size) : 0;
  status.device = static_cast<uint64_t>(st.st_dev);
  status.inode = static_cast<uint64_t>(st.st_ino);
  status.links = static_cast<uint64_t>(st.st_nlink);
  status.owner = static_cast<uint32_t>(st.st_uid);
  status.othersMayWrite = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

}  // namespace

bool StatusOf(const std::string& path, FileStatus& status, Links links) {
  struct stat st;
  const int result = links == Links::kFollow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
  if (result != 0) return false;
  Fill(st, status);
  return true;
}

bool StatusOf(int fd, FileStatus& status) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return false;
  Fill(st, status);
  return true;
}

int OpenToInspect(const std::string& path, Links links) {
  int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  if (links == Links::kNoFollow) flags |= O_NOFOLLOW;
  return ::open(path.c_str(), flags);
}

bool MakeFolder(const std::string& path) { return ::mkdir(path.c_str(), 0755) == 0; }

bool CreatePrivateFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  CloseFile(fd);
  return true;
}

bool IsTerminal(FILE* stream) { return stream != nullptr && ::isatty(::fileno(stream)) != 0; }

uint32_t EffectiveUser() { return static_cast<uint32_t>(::geteuid()); }

}  // namespace platform
