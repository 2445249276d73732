#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <mutex>

namespace platform {

namespace {

// What the seam decided for one call.
struct Verdict {
  int error = 0;          // fail with this errno
  size_t limit = 0;       // move at most this many bytes (0: no limit)
  bool interrupt = false; // answer EINTR once
};

std::atomic<bool> g_haveFaults{false};
std::mutex g_faultsMutex;
std::vector<FileFault> g_faults;
std::vector<size_t> g_seen;

Verdict Consult(FileCall call) {
  Verdict verdict;
  if (!g_haveFaults.load(std::memory_order_relaxed)) return verdict;
  std::lock_guard<std::mutex> lock(g_faultsMutex);
  for (size_t i = 0; i < g_faults.size(); ++i) {
    const FileFault& fault = g_faults[i];
    if (fault.call != call) continue;
    const size_t seen = g_seen[i]++;
    if (seen < fault.skip) continue;
    if (fault.times != 0 && seen >= fault.skip + fault.times) continue;
    verdict.error = fault.error;
    verdict.limit = fault.shortBytes;
    verdict.interrupt = fault.interrupt;
    return verdict;
  }
  return verdict;
}

// Applies a verdict before a call: true when the call must fail now.
bool Fails(const Verdict& verdict, bool& interruptedOnce) {
  if (verdict.interrupt && !interruptedOnce) {
    interruptedOnce = true;
    errno = EINTR;
    return true;
  }
  if (verdict.error != 0) {
    errno = verdict.error;
    return true;
  }
  return false;
}

}  // namespace

void SetFileFaults(const std::vector<FileFault>& faults) {
  std::lock_guard<std::mutex> lock(g_faultsMutex);
  g_faults = faults;
  g_seen.assign(faults.size(), 0);
  g_haveFaults = !faults.empty();
}

void ClearFileFaults() { SetFileFaults({}); }

ssize_t ReadSome(int fd, void* buffer, size_t size) {
  const Verdict verdict = Consult(FileCall::kRead);
  if (verdict.limit != 0 && size > verdict.limit) size = verdict.limit;
  bool interrupted = false;
  for (;;) {
    ssize_t got = Fails(verdict, interrupted) ? -1 : ::read(fd, buffer, size);
    if (got < 0 && errno == EINTR) continue;
    return got;
  }
}

bool WriteFully(int fd, const void* data, size_t size) {
  const char* at = static_cast<const char*>(data);
  while (size > 0) {
    const Verdict verdict = Consult(FileCall::kWrite);
    const size_t want = verdict.limit != 0 && size > verdict.limit ? verdict.limit : size;
    bool interrupted = false;
    ssize_t done;
    do {
      done = Fails(verdict, interrupted) ? -1 : ::write(fd, at, want);
    } while (done < 0 && errno == EINTR);
    if (done < 0) return false;
    if (done == 0) {
      errno = EIO;
      return false;
    }
    at += done;
    size -= static_cast<size_t>(done);
  }
  return true;
}

ssize_t CopyRange(int inFd, int outFd, size_t size) {
  const Verdict verdict = Consult(FileCall::kCopyRange);
  if (verdict.limit != 0 && size > verdict.limit) size = verdict.limit;
  bool interrupted = false;
  for (;;) {
    ssize_t done = Fails(verdict, interrupted) ? -1 : ::copy_file_range(inFd, nullptr, outFd, nullptr, size, 0);
    if (done < 0 && errno == EINTR) continue;
    return done;
  }
}

bool FlushFile(int fd) {
  const Verdict verdict = Consult(FileCall::kFlushFile);
  bool interrupted = false;
  for (;;) {
    if (!Fails(verdict, interrupted) && ::fsync(fd) == 0) return true;
    if (errno != EINTR) return false;
  }
}

bool FlushFolder(const std::string& folder) {
  const Verdict verdict = Consult(FileCall::kFlushFolder);
  bool interrupted = false;
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = false;
  for (;;) {
    if (!Fails(verdict, interrupted) && ::fsync(fd) == 0) {
      ok = true;
      break;
    }
    if (errno == EINVAL) {  // some file systems cannot flush folders
      ok = true;
      break;
    }
    if (errno != EINTR) break;
  }
  const int error = errno;
  ::close(fd);
  errno = error;
  return ok;
}

bool FlushFileSystem(int fd) {
  const Verdict verdict = Consult(FileCall::kFlushFileSystem);
  bool interrupted = false;
  for (;;) {
    if (!Fails(verdict, interrupted) && ::syncfs(fd) == 0) return true;
    if (errno != EINTR) return false;
  }
}

bool RenameFile(const std::string& from, const std::string& to) {
  const Verdict verdict = Consult(FileCall::kRename);
  bool interrupted = false;
  for (;;) {
    if (!Fails(verdict, interrupted) && ::rename(from.c_str(), to.c_str()) == 0) return true;
    if (errno != EINTR) return false;
  }
}

bool FreeSpace(const std::string& path, uint64_t& availableBytes, uint64_t* totalBytes) {
  const Verdict verdict = Consult(FileCall::kFreeSpace);
  bool interrupted = false;
  struct statvfs vfs;
  for (;;) {
    if (!Fails(verdict, interrupted) && ::statvfs(path.c_str(), &vfs) == 0) break;
    if (errno != EINTR) return false;
  }
  availableBytes = uint64_t(vfs.f_bavail) * vfs.f_frsize;
  if (totalBytes != nullptr) *totalBytes = uint64_t(vfs.f_blocks) * vfs.f_frsize;
  return true;
}

// --- Small files and device nodes of the probe ---

int OpenDevice(const std::string& path) {
  int fd;
  do fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  return fd;
}

void CloseFile(int fd) {
  if (fd < 0) return;
  const int error = errno;  // callers report the error that led here
  ::close(fd);
  errno = error;
}

bool AppendToExistingFile(const std::string& path, const std::string& text) {
  int fd;
  do fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return false;
  const bool ok = WriteFully(fd, text.data(), text.size());
  ::close(fd);
  return ok;
}

bool CreateTempFile(const std::string& prefix, std::string& path) {
  std::string pattern = prefix + "XXXXXX";
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  path = pattern;
  return true;
}

bool RemoveFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

}  // namespace platform
