// What a path or an open file is, asked without reading it: kind, size,
// identity and owner; and the few calls around it (a folder made, a new
// private file created, an inspecting open that never blocks). Every call
// fails like the system call: false (or -1) with errno set.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace platform {

enum class FileKind { kRegular, kFolder, kLink, kOther };

struct FileStatus {
  FileKind kind = FileKind::kOther;
  uint64_t size = 0;
  uint64_t device = 0;  // with inode, the file's identity
  uint64_t inode = 0;
  uint64_t links = 0;           // hard links
  uint32_t owner = 0;           // user id
  bool othersMayWrite = false;  // group or others hold write permission
  uint32_t permissions = 0;     // the mode's permission bits (07777)
};

// Whether a final symbolic link is followed.
enum class Links { kFollow, kNoFollow };

// The status of what path names, and of an open file (stat, lstat, fstat;
// interruptions retried, within the fault seam of platform/file_io.h).
bool StatusOf(const std::string& path, FileStatus& status, Links links = Links::kFollow);
bool StatusOf(int fd, FileStatus& status);

// Opens path read-only to look at it: a FIFO is not waited for, a terminal
// not taken, and with Links::kNoFollow a final link is refused (ELOOP). The
// caller closes it with CloseFile (platform/file_io.h).
int OpenToInspect(const std::string& path, Links links = Links::kFollow);

// mkdir(2) with mode 0755; EEXIST when anything stands at the path.
bool MakeFolder(const std::string& path);
// Creates an empty file only the user may read and write, never through a
// link and never over an existing name (EEXIST).
bool CreatePrivateFile(const std::string& path);

// True when the stream writes to a terminal.
bool IsTerminal(FILE* stream);

// The effective user id of this process.
uint32_t EffectiveUser();

}  // namespace platform
