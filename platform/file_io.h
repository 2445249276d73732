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

// The test seam. A fault applies to calls of one kind: the first `skip`
// matching calls go through, then `times` calls (0: every later one) fail
// with `error`, or, with error 0, move at most `shortBytes` bytes (reads,
// writes and copies) or are interrupted once (EINTR is retried inside).
enum class FileCall { kRead, kWrite, kCopyRange, kFlushFile, kFlushFolder, kFlushFileSystem, kRename, kFreeSpace };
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
// close(2); -1 is ignored, errno kept as it was.
void CloseFile(int fd);
// Appends text to a file that must already exist, in one opening; false when
// it cannot be opened or written.
bool AppendToExistingFile(const std::string& path, const std::string& text);
// Creates an empty file only this user can read, named prefix + six random
// characters, and gives its path; false with errno set on failure.
bool CreateTempFile(const std::string& prefix, std::string& path);
// unlink(2); false with errno set on failure.
bool RemoveFile(const std::string& path);

}  // namespace platform
