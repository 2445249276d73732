/*
 * Path, version and whole-file helpers built on plain system calls and the wrappers of
 * platform/file_io. User-named files are read through ReadRegularFile, which checks the kind by
 * name and again on the descriptor before ReadRegularFileFrom reads up to a cap. Writes go through
 * WriteFileAtomically, which sorts the path by kind: folders are refused, devices, FIFOs and
 * sockets go to WriteThrough, and regular files or new names go to ReplaceFile once FinalName has
 * resolved any links. FileVersionText walks the section headers of a 64-bit ELF file for a note of
 * the expected name and type.
 */
#include "platform/files.h"

#include "platform/file_io.h"

#include <dirent.h>
#include <elf.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/paths.h"

namespace platform {

namespace {

constexpr char kNoteName[] = "Ferrona";
constexpr uint32_t kVersionNoteType = 1;

// Loops pread until size bytes arrive. End of file before that (a 0 return) counts as failure, so
// a truncated file never yields a partial header.
bool ReadAt(int fd, uint64_t offset, void* out, size_t size) {
  auto* p = static_cast<char*>(out);
  while (size > 0) {
    ssize_t n = pread(fd, p, size, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    offset += static_cast<uint64_t>(n);
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Rounds up to a multiple of 4, as note fields are padded: 5 gives 8, and 8 stays 8.
size_t Align4(size_t n) { return (n + 3) & ~static_cast<size_t>(3); }

// Walks the notes of one SHT_NOTE section; true when ours was found.
bool FindVersionInNotes(const std::vector<unsigned char>& notes, uint16_t version[4]) {
  size_t pos = 0;
  // Each note is a 12-byte header (name size, description size, type) followed by the padded name
  // and then the padded description. The fields are read in host byte order.
  while (notes.size() - pos >= 12) {
    uint32_t namesz, descsz, type;
    std::memcpy(&namesz, &notes[pos], 4);
    std::memcpy(&descsz, &notes[pos + 4], 4);
    std::memcpy(&type, &notes[pos + 8], 4);
    pos += 12;
    size_t nameSpan = Align4(namesz), descSpan = Align4(descsz);
    // Rounding up a size near the top of size_t wraps to a smaller value; that case is treated as
    // a broken note.
    if (nameSpan < namesz || descSpan < descsz) return false;
    // Both spans are checked against what is left by subtracting rather than adding, so no sum can
    // overflow.
    if (notes.size() - pos < nameSpan || notes.size() - pos - nameSpan < descSpan) return false;
    // The name size includes the terminating NUL, as sizeof does, and the description must be
    // exactly 8 bytes, copied as four 16-bit parts.
    const bool ours = type == kVersionNoteType && namesz == sizeof(kNoteName) &&
                      std::memcmp(&notes[pos], kNoteName, sizeof(kNoteName)) == 0 && descsz == 8;
    if (ours) {
      std::memcpy(version, &notes[pos + nameSpan], 8);
      return true;
    }
    pos += nameSpan + descSpan;
  }
  return false;
}

bool ReadVersionNote(const char* path, uint16_t version[4]) {
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool found = false;
  Elf64_Ehdr eh;
  // Only 64-bit ELF files whose section header size matches Elf64_Shdr are searched; anything else
  // reads as having no version.
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ReadAt(fd, 0, &eh, sizeof eh) &&
      std::memcmp(eh.e_ident, ELFMAG, SELFMAG) == 0 && eh.e_ident[EI_CLASS] == ELFCLASS64 &&
      eh.e_shentsize == sizeof(Elf64_Shdr)) {
    const uint64_t fileSize = static_cast<uint64_t>(st.st_size);
    for (uint16_t i = 0; i < eh.e_shnum && !found; ++i) {
      Elf64_Shdr sh;
      uint64_t at = eh.e_shoff + static_cast<uint64_t>(i) * sizeof sh;
      // A wrapped offset or an unreadable section header ends the walk.
      if (at < eh.e_shoff || !ReadAt(fd, at, &sh, sizeof sh)) break;
      if (sh.sh_type != SHT_NOTE) continue;
      // Sections that reach past the end of the file or exceed 1 MiB are skipped before any buffer
      // is allocated for them.
      if (sh.sh_offset > fileSize || sh.sh_size > fileSize - sh.sh_offset || sh.sh_size > (1u << 20)) continue;
      std::vector<unsigned char> notes(sh.sh_size);
      if (!ReadAt(fd, sh.sh_offset, notes.data(), notes.size())) continue;
      found = FindVersionInNotes(notes, version);
    }
  }
  close(fd);
  return found;
}

// Writes only when the text and its terminator fit: "ab" fits outSize 3 but not 2. The length is
// returned either way so the caller can size a buffer.
size_t CopyIfFits(const std::string& text, char* out, size_t outSize) {
  if (out && text.size() < outSize) {
    std::memset(out, 0, outSize);
    std::memcpy(out, text.data(), text.size());
  }
  return text.size();
}

std::string ErrnoText(const char* what, int err) { return std::string(what) + ": " + std::strerror(err); }

std::string NotRegularText(mode_t mode) {
  const char* kind = S_ISDIR(mode)    ? "a folder"
                     : S_ISFIFO(mode) ? "a FIFO"
                     : S_ISCHR(mode)  ? "a character device"
                     : S_ISBLK(mode)  ? "a block device"
                     : S_ISSOCK(mode) ? "a socket"
                     : S_ISLNK(mode)  ? "a symbolic link"
                                      : "a special file";
  return std::string("is ") + kind + ", not a regular file";
}

std::string TooLargeText(uint64_t maxBytes) { return "is larger than " + ByteCountText(maxBytes); }

ReadResult OpenFailure(int err, std::string& reason) {
  if (err == ENOENT) {
    reason = "does not exist";
    return ReadResult::kMissing;
  }
  reason = ErrnoText("cannot be opened", err);
  return ReadResult::kCannotOpen;
}

// The text of a symbolic link; false (errno set) when it cannot be read.
bool ReadLinkText(const std::string& path, std::string& out) {
  std::vector<char> buffer(256);
  for (;;) {
    ssize_t n = readlink(path.c_str(), buffer.data(), buffer.size());
    if (n < 0) return false;
    // readlink does not terminate its output, and a result that fills the buffer may have been
    // cut, so the buffer doubles, up to 1 MiB.
    if (static_cast<size_t>(n) < buffer.size()) {
      out.assign(buffer.data(), static_cast<size_t>(n));
      // An empty target is reported as ENOENT, which lets FinalName read target[0] without a
      // check.
      if (out.empty()) errno = ENOENT;
      return !out.empty();
    }
    if (buffer.size() >= (1u << 20)) {
      errno = ENAMETOOLONG;
      return false;
    }
    buffer.resize(buffer.size() * 2);
  }
}

// The name a chain of symbolic links starting at path ends in (path itself
// when it is no link). The final name need not exist: a dangling link names
// the file to create.
bool FinalName(const std::string& path, std::string& out, std::string& reason) {
  // The loop allows 41 lstat calls, so up to 40 links are followed before ELOOP is reported.
  constexpr int kMaxLinks = 40;  // as the kernel's own walk
  std::string current = path;
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat st;
    // Only a missing name ends the walk successfully, naming the file to create; any other lstat
    // error is a failure.
    if (lstat(current.c_str(), &st) != 0) {
      if (errno != ENOENT) {
        reason = ErrnoText("cannot be written", errno);
        return false;
      }
      out = current;
      return true;
    }
    if (!S_ISLNK(st.st_mode)) {
      out = current;
      return true;
    }
    std::string target;
    if (!ReadLinkText(current, target)) {
      reason = ErrnoText("cannot be written", errno);
      return false;
    }
    // DirectoryPart keeps the trailing slash, so a link "a/b" pointing to "c" gives "a/c". A link
    // name without a slash resolves against the current folder.
    current = target[0] == '/' ? target : DirectoryPart(current) + target;
  }
  reason = ErrnoText("cannot be written", ELOOP);
  return false;
}

// Writes all of data to fd; false with errno set on failure.
bool WriteAll(int fd, const std::string& data) { return WriteFully(fd, data.data(), data.size()); }

// A regular file (or a new name) replaced by a flushed temporary beside it.
bool ReplaceFile(const std::string& path, const std::string& data, std::string& reason) {
  std::string folder = DirectoryPart(path);
  // The temporary sits in the same folder, so the rename stays within one file system. Its name
  // starts with a dot, and mkstemp makes it unique and mode 0600.
  std::string temp = folder + "." + FileNamePart(path) + ".XXXXXX";
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  int fd = mkstemp(name.data());
  if (fd < 0) {
    reason = ErrnoText("cannot be written", errno);
    return false;
  }
  struct stat old;
  // stat follows links, so the replaced file's permission bits carry over, special bits included;
  // a new name keeps 0600.
  if (stat(path.c_str(), &old) == 0) fchmod(fd, old.st_mode & 07777);
  int err = 0;
  // Only the first error is kept, and the close still runs after a failed write or flush.
  if (!WriteAll(fd, data) || !FlushFile(fd)) err = errno;
  if (close(fd) != 0 && err == 0) err = errno;
  // The rename runs only when every earlier step succeeded, so the old file is replaced only by
  // fully flushed data.
  if (err == 0 && !RenameFile(name.data(), path)) err = errno;
  if (err != 0) {
    unlink(name.data());
    reason = ErrnoText("cannot be written", err);
    return false;
  }
  // The new file is in place; until its folder is flushed a power cut may
  // bring back the old one, which is said rather than hidden.
  if (!FlushFolder(folder)) {
    reason = ErrnoText("was written, but its folder could not be flushed", errno);
    return false;
  }
  return true;
}

// A device, FIFO or socket: opened for writing (no truncation, no temporary)
// and written. SIGPIPE is held back while writing, so a reader that went away
// is reported as an error instead of ending the process.
bool WriteThrough(const std::string& path, const std::string& data, std::string& reason) {
  int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    reason = ErrnoText("cannot be opened for writing", errno);
    return false;
  }
  struct stat st;
  // The kind is checked again on the open descriptor: a name that has become a regular file or a
  // folder since stat is not written.
  if (fstat(fd, &st) != 0 || S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) {
    // It changed kind since it was looked at: nothing is written into it.
    close(fd);
    reason = "changed while it was being written";
    return false;
  }
  sigset_t pipeOnly, previous, pending;
  sigemptyset(&pipeOnly);
  sigaddset(&pipeOnly, SIGPIPE);
  sigemptyset(&pending);
  sigpending(&pending);
  // A SIGPIPE that was already pending before the write is left alone; only one raised by this
  // write is taken back.
  const bool wasPending = sigismember(&pending, SIGPIPE) == 1;
  pthread_sigmask(SIG_BLOCK, &pipeOnly, &previous);
  int err = 0;
  if (!WriteAll(fd, data)) err = errno;
  if (err == EPIPE && !wasPending) {
    // A zero timeout makes sigtimedwait take the pending signal without waiting.
    const timespec now{};
    sigtimedwait(&pipeOnly, nullptr, &now);  // take back the signal this write raised
  }
  // The old mask is restored only after the signal has been consumed, so it is never delivered.
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  // A disk device keeps what it was given only once flushed.
  if (err == 0 && S_ISBLK(st.st_mode) && fsync(fd) != 0) err = errno;
  // An EINTR from close is not counted as an error, since the descriptor is released either way.
  if (close(fd) != 0 && err == 0 && errno != EINTR) err = errno;
  if (err != 0) {
    reason = ErrnoText("cannot be written", err);
    return false;
  }
  return true;
}

}  // namespace

bool FileExists(const char* path) {
  struct stat st;
  return path && stat(path, &st) == 0;
}

bool FileVersionText(const char* path, char* out, size_t outSize) {
  // The output is emptied first so a failure leaves an empty text; snprintf cuts a long version to
  // fit.
  if (out && outSize > 0) out[0] = '\0';
  uint16_t v[4];
  if (!path || !ReadVersionNote(path, v)) return false;
  if (out && outSize > 0) std::snprintf(out, outSize, "%d.%d.%d.%d", v[0], v[1], v[2], v[3]);
  return true;
}

bool FileVersionText(const std::string& path, std::string& out) {
  // 64 bytes hold any four 16-bit numbers joined by dots.
  char buffer[64];
  bool ok = FileVersionText(path.c_str(), buffer, sizeof buffer);
  out = buffer;
  return ok;
}

// "a/b/c" gives "a/b/", "c" gives an empty text, and "/c" gives "/".
std::string DirectoryPart(const std::string& path) {
  size_t slash = path.rfind(kPathSeparator);
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

size_t DirectoryPart(const char* path, char* out, size_t outSize) {
  return CopyIfFits(DirectoryPart(std::string(path ? path : "")), out, outSize);
}

// "a/b/c" gives "c", and "a/" gives an empty text.
std::string FileNamePart(const std::string& path) {
  size_t slash = path.rfind(kPathSeparator);
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

size_t FileNamePart(const char* path, char* out, size_t outSize) {
  return CopyIfFits(FileNamePart(std::string(path ? path : "")), out, outSize);
}

bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

uint64_t FileSize(const std::string& path) {
  struct stat st;
  // Only regular files report a size here; a link is followed to its target first.
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  return static_cast<uint64_t>(st.st_size);
}

bool FolderEntryNames(const std::string& folder, std::vector<std::string>& names) {
  names.clear();
  DIR* dir = opendir(folder.c_str());
  if (!dir) return false;
  while (const dirent* entry = readdir(dir)) {
    const char* name = entry->d_name;
    if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) names.emplace_back(name);
  }
  closedir(dir);
  // readdir returns names in no set order; sorting makes the list repeatable.
  std::sort(names.begin(), names.end());
  return true;
}

bool ReadWholeFile(const std::string& path, std::string& data) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::string result;
  char buffer[65536];
  bool ok = true;
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ok = false;
      break;
    }
    if (n == 0) break;
    result.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  // data is changed only on success.
  if (ok) data.swap(result);
  return ok;
}

std::string ByteCountText(uint64_t bytes) {
  struct Unit {
    uint64_t size;
    const char* name;
  };
  // The largest unit that divides the count exactly wins: 3 << 20 gives "3 MiB", 1536 gives "1536
  // bytes", and 0 gives "0 bytes".
  static const Unit kUnits[] = {{uint64_t(1) << 30, " GiB"}, {uint64_t(1) << 20, " MiB"}, {uint64_t(1) << 10, " KiB"}};
  for (const Unit& u : kUnits) {
    if (bytes >= u.size && bytes % u.size == 0) return std::to_string(bytes / u.size) + u.name;
  }
  return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

ReadResult ReadRegularFile(const std::string& path, uint64_t maxBytes, std::string& data, std::string& reason) {
  data.clear();
  reason.clear();
  // The status first: a device or FIFO is refused without being opened at all.
  struct stat st;
  // stat follows links, so a dangling link reports ENOENT and becomes kMissing.
  if (stat(path.c_str(), &st) != 0) return OpenFailure(errno, reason);
  if (!S_ISREG(st.st_mode)) {
    reason = NotRegularText(st.st_mode);
    return ReadResult::kNotRegular;
  }
  if (static_cast<uint64_t>(st.st_size) > maxBytes) {
    reason = TooLargeText(maxBytes);
    return ReadResult::kTooLarge;
  }
  // Without blocking: the name may have become a FIFO since.
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return OpenFailure(errno, reason);
  ReadResult result = ReadRegularFileFrom(fd, maxBytes, data, reason);
  close(fd);
  return result;
}

ReadResult ReadRegularFileFrom(int fd, uint64_t maxBytes, std::string& data, std::string& reason) {
  data.clear();
  reason.clear();
  struct stat st;
  if (fstat(fd, &st) != 0) {
    reason = ErrnoText("cannot be read", errno);
    return ReadResult::kReadFailed;
  }
  if (!S_ISREG(st.st_mode)) {
    reason = NotRegularText(st.st_mode);
    return ReadResult::kNotRegular;
  }
  if (static_cast<uint64_t>(st.st_size) > maxBytes) {
    reason = TooLargeText(maxBytes);
    return ReadResult::kTooLarge;
  }
  const int flags = fcntl(fd, F_GETFL);
  // O_NONBLOCK is cleared so a regular file reads in the usual way; if fcntl fails, the flags are
  // left as they were.
  if (flags >= 0 && (flags & O_NONBLOCK)) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  std::string out;
  out.reserve(static_cast<size_t>(st.st_size));
  // One byte past the limit tells a file that grew while read.
  const uint64_t cap = maxBytes == UINT64_MAX ? maxBytes : maxBytes + 1;
  char buffer[65536];
  // With maxBytes 10, at most 11 bytes are read; an 11th byte means the file grew, and it is
  // refused below.
  while (out.size() < cap) {
    const size_t want = static_cast<size_t>(std::min<uint64_t>(sizeof buffer, cap - out.size()));
    // ReadSome retries EINTR and is subject to the kRead faults.
    ssize_t n = ReadSome(fd, buffer, want);
    if (n < 0) {
      reason = ErrnoText("cannot be read", errno);
      return ReadResult::kReadFailed;
    }
    if (n == 0) break;
    out.append(buffer, static_cast<size_t>(n));
  }
  if (out.size() > maxBytes) {
    reason = TooLargeText(maxBytes);
    return ReadResult::kTooLarge;
  }
  data.swap(out);
  return ReadResult::kOk;
}

bool WriteFileAtomically(const std::string& path, const std::string& data, std::string& reason, WriteRule rule) {
  reason.clear();
  if (path.empty()) {
    reason = ErrnoText("cannot be written", ENOENT);
    return false;
  }
  struct stat st;
  if (rule == WriteRule::kRegularFileOnly) {
    // lstat sees a link itself, so kRegularFileOnly refuses the link rather than follow it. A
    // missing name is treated as a new file.
    if (lstat(path.c_str(), &st) == 0) {
      if (S_ISLNK(st.st_mode)) {
        reason = "is a symbolic link";
        return false;
      }
      if (!S_ISREG(st.st_mode)) {
        reason = NotRegularText(st.st_mode);
        return false;
      }
    } else if (errno != ENOENT) {
      reason = ErrnoText("cannot be written", errno);
      return false;
    }
    return ReplaceFile(path, data, reason);
  }
  // stat follows links, so the kind tested here is that of the link's final target.
  if (stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      reason = "is a folder";
      return false;
    }
    // Devices, FIFOs and sockets are written in place and are never replaced by a regular file.
    if (!S_ISREG(st.st_mode)) return WriteThrough(path, data, reason);
  } else if (errno != ENOENT) {
    reason = ErrnoText("cannot be written", errno);
    return false;
  }
  std::string target;
  // A dangling link fails stat with ENOENT and arrives here; FinalName then names its target,
  // which ReplaceFile creates.
  return FinalName(path, target, reason) && ReplaceFile(target, data, reason);
}

bool WriteFileAtomically(const std::string& path, const std::string& data) {
  std::string reason;
  return WriteFileAtomically(path, data, reason);
}

}  // namespace platform
