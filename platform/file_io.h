// The file system calls the programs make while they move bytes, each retried
// on EINTR in one place and failing like the system call (false or -1 with
// errno set). Tests reach every one of them through a seam that makes chosen
// calls fail (EIO, ENOSPC, ...), be interrupted, or move fewer bytes.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_status.h"

namespace platform {

// Reads up to size bytes (fewer at the end of the file); -1 on failure.
ssize_t ReadSome(int fd, void* buffer, size_t size);
// Writes all size bytes, going on after short writes; false on failure.
bool WriteFully(int fd, const void* data, size_t size);
// copy_file_range from the current offsets; -1 on failure (EXDEV, EINVAL,
// ENOSYS or EOPNOTSUPP: the kernel cannot copy between these files).
ssize_t CopyRange(int inFd, int outFd, size_t size);
// Flushes a file's data and metadata to its disk.
bool FlushFile(int fd);
// Flushes a folder (its entries: new names, renames) to its disk; a file
// system that cannot flush folders counts as done.
bool FlushFolder(const std::string& folder);
// Flushes the whole file system that holds the open file.
bool FlushFileSystem(int fd);
// rename(2).
bool RenameFile(const std::string& from, const std::string& to);
// Space the caller may still use on the file system holding path, and its
// size; false when it cannot be asked.
bool FreeSpace(const std::string& path, uint64_t& availableBytes, uint64_t* totalBytes = nullptr);

// ---- Opening, examining, locking and closing files (the transfer engine) ----

// Opens path for reading without blocking on a FIFO or device node and fills
// status from the open file; a regular file is then switched to blocking
// reads. The caller decides what a file that is not regular is worth (and
// closes it). -1 on failure.
int OpenForReading(const std::string& path, FileStatus& status);
// Creates path for writing, failing with EEXIST when it exists; -1 on failure.
int CreateExclusive(const std::string& path, uint32_t permissions = 0666);
// Takes the exclusive advisory lock (flock) without waiting; false with
// EWOULDBLOCK when another holder has it.
bool TryLockExclusive(int fd);
// fchmod(2).
bool SetPermissions(int fd, uint32_t permissions);
// Starts writing back length bytes from offset (0: to the end of the file)
// without waiting for them.
bool StartWriteback(int fd, uint64_t offset, uint64_t length);
// Tells the kernel how a file will be read: the whole file in order, or the
// given range soon (it is read ahead in the background).
enum class ReadAdvice { kSequential, kWillNeed };
bool AdviseReading(int fd, ReadAdvice advice, uint64_t offset = 0, uint64_t length = 0);
// close(2); the descriptor is released even when it reports an error. -1 is
// ignored; a close that succeeds leaves errno as it was.
bool CloseFile(int fd);
// unlink(2).
bool RemoveFile(const std::string& path);
// The process's limit of open files (RLIMIT_NOFILE); 0 when unlimited or
// unknown.
uint64_t OpenFileLimit();

// The test seam. A fault applies to calls of one kind: the first `skip`
// matching calls go through, then `times` calls (0: every later one) fail
// with `error`, or, with error 0, move at most `shortBytes` bytes (reads,
// writes and copies) or are interrupted once (EINTR is retried inside).
enum class FileCall {
  kRead,
  kWrite,
  kCopyRange,
  kFlushFile,
  kFlushFolder,
  kFlushFileSystem,
  kRename,
  kFreeSpace,
  // Opening, examining, locking and closing files.
  kOpen,     // OpenForReading, CreateExclusive
  kExamine,  // StatusOf
  kLock,
  kSetPermissions,
  kWriteback,
  kAdvise,
  kClose,
  kRemove,
  kOpenFileLimit,
};
struct FileFault {
  FileCall call;
  int error = 0;
  size_t skip = 0;
  size_t times = 1;
  size_t shortBytes = 0;
  bool interrupt = false;  // EINTR first, then the real call
};
void SetFileFaults(const std::vector<FileFault>& faults);
void ClearFileFaults();

// --- Small files and device nodes of the probe ---
// Opens a device node for reading and writing (closed on exec); -1 with
// errno set on failure.
int OpenDevice(const std::string& path);
// Appends text to a file that must already exist, in one opening; false when
// it cannot be opened or written.
bool AppendToExistingFile(const std::string& path, const std::string& text);
// Creates an empty file only this user can read, named prefix + six random
// characters, and gives its path; false with errno set on failure.
bool CreateTempFile(const std::string& prefix, std::string& path);

}  // namespace platform
