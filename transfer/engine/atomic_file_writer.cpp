#include "transfer/engine/atomic_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <random>

#include "platform/files.h"
#include "platform/win_error.h"

namespace vesk {

namespace {

// Longest file name most file systems take.
constexpr size_t kMaxNameBytes = 255;

std::string randomSuffix() {
  static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static thread_local std::mt19937_64 engine{std::random_device{}()};
  std::string suffix(6, 'x');
  for (char& c : suffix) c = kChars[engine() % (sizeof(kChars) - 1)];
  return suffix;
}

// "." + name + ".part-XXXXXX", with name cut so that the whole stays a legal
// file name however long the target's name is.
std::string tempName(const std::string& name) {
  const std::string tail = ".part-" + randomSuffix();
  size_t room = kMaxNameBytes - 1 - tail.size();
  std::string kept = name.size() > room ? name.substr(0, room) : name;
  return "." + kept + tail;
}

bool syncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync folders
  ::close(fd);
  return ok;
}

}  // namespace

AtomicFileWriter::~AtomicFileWriter() { discard(); }

bool AtomicFileWriter::fail(int error) {
  lastError_ = error;
  return false;
}

bool AtomicFileWriter::open(const std::string& targetPath) {
  discard();
  noFolder_ = false;
  lastError_ = 0;
  const std::string folder = platform::DirectoryPart(targetPath);
  const std::string name = platform::FileNamePart(targetPath);
  if (folder.empty()) {
    noFolder_ = true;
    return fail(platform::kErrorPathNotFound);
  }
  if (name.empty()) return fail(platform::kErrorInvalidName);

  // A replaced file keeps its permission bits; a new one gets the usual mode.
  mode_t mode = 0666;
  struct stat existing;
  bool replaces = ::stat(targetPath.c_str(), &existing) == 0;
  if (replaces && S_ISDIR(existing.st_mode)) return fail(platform::kErrorAccessDenied);
  if (replaces) mode = existing.st_mode & 07777;

  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string temp = folder + tempName(name);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      if (replaces) ::fchmod(fd, mode);
      fd_ = fd;
      targetPath_ = targetPath;
      tempPath_ = temp;
      return true;
    }
    if (errno != EEXIST) return fail(platform::LastWin32Error());
  }
  return fail(platform::kErrorFileExists);
}

bool AtomicFileWriter::write(const char* data, size_t size) {
  if (fd_ < 0) return fail(platform::kErrorInvalidHandle);
  while (size > 0) {
    ssize_t written = ::write(fd_, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return fail(platform::LastWin32Error());
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

bool AtomicFileWriter::commit() {
  if (fd_ < 0) return fail(platform::kErrorInvalidHandle);
  if (::fsync(fd_) != 0) {
    int error = platform::LastWin32Error();
    discard();
    return fail(error);
  }
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) {
    int error = platform::LastWin32Error();
    ::unlink(tempPath_.c_str());
    tempPath_.clear();
    return fail(error);
  }
  if (::rename(tempPath_.c_str(), targetPath_.c_str()) != 0) {
    int error = platform::LastWin32Error();
    ::unlink(tempPath_.c_str());
    tempPath_.clear();
    return fail(error);
  }
  tempPath_.clear();
  // The file is in place; a folder that cannot be flushed is reported but
  // the file stays.
  if (!syncFolder(platform::DirectoryPart(targetPath_))) return fail(platform::LastWin32Error());
  return true;
}

void AtomicFileWriter::discard() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!tempPath_.empty()) {
    ::unlink(tempPath_.c_str());
    tempPath_.clear();
  }
}

}  // namespace vesk
