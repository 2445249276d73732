// Small file and path helpers over narrow (UTF-8) paths with "/" separators.
// They never throw; the buffer forms follow the Windows helpers they replace
// (write only when the text fits, return its length in any case).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// True when the path names anything that exists (folders count).
bool FileExists(const char* path);
inline bool FileExists(const std::string& path) { return FileExists(path.c_str()); }

// Reads the version note of a program file and writes "major.minor.build.revision"
// into out (bounded by outSize, always terminated when outSize > 0). Returns
// false with an empty text when the file has no version note or is unreadable.
bool FileVersionText(const char* path, char* out, size_t outSize);
bool FileVersionText(const std::string& path, std::string& out);

// The text up to and including the last "/" (empty and 0 without one). The
// output is zero-filled and written only when length < outSize.
size_t DirectoryPart(const char* path, char* out, size_t outSize);
std::string DirectoryPart(const std::string& path);

// The text after the last "/" (the whole path without one). Written only when
// length < outSize; the length is returned in any case.
size_t FileNamePart(const char* path, char* out, size_t outSize);
std::string FileNamePart(const std::string& path);

// True when the path is an existing folder.
bool IsFolder(const std::string& path);

// Size of a regular file in bytes; 0 for folders, missing or unreadable files.
uint64_t FileSize(const std::string& path);

// How WriteFileAtomically treats what already stands at the path.
enum class WriteRule {
  // Links are followed and devices, FIFOs and sockets written through (below).
  kFollowLinks,
  // Only a regular file or a new name: a symbolic link or any other kind of
  // file at the path is refused and left alone.
  kRegularFileOnly,
};

// Writes data to path, never replacing what is not a file of ours:
// - a regular file or a new name is replaced atomically: a temporary file
//   beside it is written, flushed to disk and renamed over it; the folder is
//   synced afterwards. On failure the old file is untouched and the temporary
//   removed. A new file is private to the user (0600); a replaced file keeps
//   its permissions;
// - a symbolic link is followed to its final name (relative links against
//   their own folder, chains included) and that file is replaced as above;
//   the link stays. A dangling link creates its target;
// - an existing file that is neither a regular file nor a folder (a device,
//   a FIFO, a socket) is written through: opened for writing without
//   truncation, written and closed, with no temporary and no rename. A FIFO
//   waits for its reader as any writer does; a reader that went away is an
//   error, not a signal;
// - a folder is refused.
// On failure reason tells why, worded to follow the path ("is a folder",
// "cannot be written: No space left on device").
bool WriteFileAtomically(const std::string& path, const std::string& data, std::string& reason,
                         WriteRule rule = WriteRule::kFollowLinks);
bool WriteFileAtomically(const std::string& path, const std::string& data);

// The names in a folder without "." and "..", sorted; false when the folder
// cannot be opened (names is then empty).
bool FolderEntryNames(const std::string& folder, std::vector<std::string>& names);

// Reads a whole file; false when it cannot be opened or read. It has no size
// limit and reads whatever the path names: meant for the small files of
// /proc and /sys, not for files a user names (see ReadRegularFile).
bool ReadWholeFile(const std::string& path, std::string& data);

// The outcome of ReadRegularFile.
enum class ReadResult {
  kOk,
  kMissing,     // nothing at the path (or a dangling link)
  kCannotOpen,  // no access, a loop of links, ...
  kNotRegular,  // a folder, device, FIFO or socket: never read
  kTooLarge,    // over the caller's limit, or grew past it while read
  kReadFailed,  // an input/output error while reading
};

// Reads a whole regular file of at most maxBytes bytes; the way every file a
// user can name is read. Symbolic links are followed. Anything that is not a
// regular file is refused from its status, checked again on the opened
// descriptor, so a device is never read and a FIFO never waited for (the open
// does not block). A file over maxBytes is refused from its size before any
// memory is taken for it, and one that grows while read is cut off after
// maxBytes + 1 bytes and refused. On failure data is empty and reason says
// why, worded to follow the file's name: "does not exist", "cannot be opened:
// Permission denied", "is a FIFO, not a regular file", "is larger than 16 MiB",
// "cannot be read: Input/output error". reason is empty on success.
ReadResult ReadRegularFile(const std::string& path, uint64_t maxBytes, std::string& data, std::string& reason);

// The same on a descriptor the caller opened (and checked) itself, read from
// its current offset; the descriptor stays open.
ReadResult ReadRegularFileFrom(int fd, uint64_t maxBytes, std::string& data, std::string& reason);

// A byte count for messages: "256 MiB", "4 KiB", "1000 bytes".
std::string ByteCountText(uint64_t bytes);

}  // namespace platform
