/*
 * Wraps the Linux file system calls the program uses so that each one retries EINTR and passes
 * through one fault seam. SetFileFaults installs a list of faults under a mutex. Each wrapper asks
 * Consult for a verdict on its FileCall kind. Fails turns that verdict into an injected EINTR, an
 * injected errno, or nothing, and a nonzero limit shortens reads, writes and copies. Faults count
 * matching calls per entry, so the order of calls decides which call is hit. While no faults are
 * installed, the atomic flag lets every call skip the lock.
 */
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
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
  int error = 0;           // fail with this errno
  size_t limit = 0;        // move at most this many bytes (0: no limit)
  bool interrupt = false;  // answer EINTR once
};

// Written only while g_faultsMutex is held. It is read relaxed as a cheap first test, so a call
// racing with SetFileFaults may see either the old list or the new one.
std::atomic<bool> g_haveFaults{false};
std::mutex g_faultsMutex;
std::vector<FileFault> g_faults;
// One counter per entry of g_faults, at the same index: how many calls of that entry's kind have
// reached it since the list was set.
std::vector<size_t> g_seen;

// Returns the verdict of the first entry for call whose window holds this call. Each entry of this
// kind that is reached counts the call, but entries after a match are not counted. With skip 2 and
// times 1 the counter reads 0, 1, 2 on successive calls, so only the third call is hit. With times
// 0, every call from the third on is hit.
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
  // interruptedOnce is local to one wrapped call, so the injected EINTR comes once per call. The
  // retry loop then meets the injected error, if there is one, or else the real system call.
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

// The counters are sized together with the list under the lock, so every index Consult reads in
// g_seen exists.
void SetFileFaults(const std::vector<FileFault>& faults) {
  std::lock_guard<std::mutex> lock(g_faultsMutex);
  g_faults = faults;
  g_seen.assign(faults.size(), 0);
  g_haveFaults = !faults.empty();
}

// An empty list also lowers the flag, so later calls skip the lock.
void ClearFileFaults() { SetFileFaults({}); }

ssize_t ReadSome(int fd, void* buffer, size_t size) {
  // Consulted once, before the retry loop, so retrying an injected EINTR does not count as another
  // call.
  const Verdict verdict = Consult(FileCall::kRead);
  // A limit forces a short read: with size 4096 and limit 100, at most 100 bytes are asked for.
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
    // Consulted for each chunk, so a short-write fault with times 1 shortens only the first write
    // and the loop carries on: 10 bytes with limit 4 are written as 4, then 6.
    const Verdict verdict = Consult(FileCall::kWrite);
    const size_t want = verdict.limit != 0 && size > verdict.limit ? verdict.limit : size;
    bool interrupted = false;
    ssize_t done;
    do { done = Fails(verdict, interrupted) ? -1 : ::write(fd, at, want); } while (done < 0 && errno == EINTR);
    if (done < 0) return false;
    // A write that moves nothing would loop forever, so it is reported as EIO.
    if (done == 0) {
      errno = EIO;
      return false;
    }
    at += done;
    size -= static_cast<size_t>(done);
  }
  return true;
}

// Null offsets make copy_file_range use and advance the current offsets of both descriptors. The
// result is the count copied, which may be short, or 0 at end of input, or -1 with errno set.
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

// An empty folder means the current one, which is what DirectoryPart gives for a name without a
// slash.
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
  // errno is kept across close so the caller sees why the flush failed, not the status of close.
  const int error = errno;
  ::close(fd);
  errno = error;
  return ok;
}

// syncfs flushes the whole file system that holds fd, not only this file.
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
  // Blocks free to unprivileged users times the fragment size: 1000 blocks of 4096 bytes give
  // 4096000.
  availableBytes = uint64_t(vfs.f_bavail) * vfs.f_frsize;
  if (totalBytes != nullptr) *totalBytes = uint64_t(vfs.f_blocks) * vfs.f_frsize;
  return true;
}

// --- Small files and device nodes of the probe ---

int OpenDevice(const std::string& path) {
  // Opened read-write without O_CREAT, so a missing node fails; this open does not consult the
  // fault seam.
  int fd;
  do fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  return fd;
}

// Only appends to a file that already exists. The write goes through WriteFully and so is subject
// to the kWrite faults.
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
  // mkostemp replaces the six X characters in place and creates the file. The file stays on disk,
  // closed, and its name is handed back.
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  path = pattern;
  return true;
}

// ---- Opening, examining, locking and closing files ----

namespace {

// A negative size becomes 0, and permissions keep the setuid, setgid and sticky bits along with
// the rwx bits.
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
  status.permissions = st.st_mode & 07777;
}

// Runs call until it is not interrupted, after the seam's verdict for kind;
// true when it succeeded (returned 0 or more).
template <typename Call>
bool Retried(FileCall kind, Call call) {
  // The verdict is taken once, outside the loop, so the retries after an injected EINTR make only
  // one call to the seam.
  const Verdict verdict = Consult(kind);
  bool interrupted = false;
  for (;;) {
    if (!Fails(verdict, interrupted) && call() >= 0) return true;
    if (errno != EINTR) return false;
  }
}

}  // namespace

// O_NONBLOCK keeps the open from waiting on a FIFO that has no writer. Only a regular file has the
// flag cleared afterwards, so every other kind stays non-blocking.
int OpenForReading(const std::string& path, FileStatus& status) {
  int fd = -1;
  if (!Retried(FileCall::kOpen,
               [&] { return fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK); }))
    return -1;
  if (!StatusOf(fd, status)) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  // Only the file status flags change here; O_NONBLOCK was the only one set.
  if (status.kind == FileKind::kRegular) ::fcntl(fd, F_SETFL, 0);
  return fd;
}

// O_EXCL makes the open fail with EEXIST when anything at all, a link included, stands at path;
// permissions are still reduced by the umask.
int CreateExclusive(const std::string& path, uint32_t permissions) {
  int fd = -1;
  if (!Retried(FileCall::kOpen,
               [&] { return fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions); }))
    return -1;
  return fd;
}

bool StatusOf(const std::string& path, FileStatus& status, Links links) {
  struct stat st;
  // kNoFollow uses lstat, so a final link reports itself as kLink.
  const bool follow = links == Links::kFollow;
  if (!Retried(FileCall::kExamine, [&] { return follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st); }))
    return false;
  Fill(st, status);
  return true;
}

bool StatusOf(int fd, FileStatus& status) {
  struct stat st;
  if (!Retried(FileCall::kExamine, [&] { return ::fstat(fd, &st); })) return false;
  Fill(st, status);
  return true;
}

bool TryLockExclusive(int fd) {
  // With LOCK_NB, a lock held elsewhere fails at once with EWOULDBLOCK instead of waiting.
  return Retried(FileCall::kLock, [&] { return ::flock(fd, LOCK_EX | LOCK_NB); });
}

bool SetPermissions(int fd, uint32_t permissions) {
  return Retried(FileCall::kSetPermissions, [&] { return ::fchmod(fd, permissions); });
}

bool StartWriteback(int fd, uint64_t offset, uint64_t length) {
  return Retried(FileCall::kWriteback, [&] {
    // SYNC_FILE_RANGE_WRITE only starts writeback of the dirty pages in the range; it waits for
    // nothing and does not make the data durable.
    return ::sync_file_range(fd, static_cast<off_t>(offset), static_cast<off_t>(length), SYNC_FILE_RANGE_WRITE);
  });
}

bool AdviseReading(int fd, ReadAdvice advice, uint64_t offset, uint64_t length) {
  // Any advice other than kSequential is sent as WILLNEED.
  const int how = advice == ReadAdvice::kSequential ? POSIX_FADV_SEQUENTIAL : POSIX_FADV_WILLNEED;
  return Retried(FileCall::kAdvise, [&] {
    // posix_fadvise answers with the error instead of setting errno.
    const int error = ::posix_fadvise(fd, static_cast<off_t>(offset), static_cast<off_t>(length), how);
    errno = error;
    return error == 0 ? 0 : -1;
  });
}

bool CloseFile(int fd) {
  if (fd < 0) return true;
  // Never retried: after EINTR the descriptor is already released on Linux.
  // A close that succeeds keeps errno, so callers that close on an error
  // path still report the error that led there.
  const int before = errno;
  // The descriptor is closed whatever the verdict says, so an injected error never leaves it open.
  const Verdict verdict = Consult(FileCall::kClose);
  const int result = ::close(fd);
  if (verdict.error != 0) {
    errno = verdict.error;
    return false;
  }
  if (result != 0) return false;
  errno = before;
  return true;
}

bool RemoveFile(const std::string& path) {
  return Retried(FileCall::kRemove, [&] { return ::unlink(path.c_str()); });
}

uint64_t OpenFileLimit() {
  struct rlimit limit;
  if (!Retried(FileCall::kOpenFileLimit, [&] { return ::getrlimit(RLIMIT_NOFILE, &limit); })) return 0;
  // 0 stands both for a failure and for no limit.
  return limit.rlim_cur == RLIM_INFINITY ? 0 : static_cast<uint64_t>(limit.rlim_cur);
}

}  // namespace platform
