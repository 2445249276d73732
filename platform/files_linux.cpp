#include "platform/files.h"

#include <dirent.h>
#include <elf.h>
#include <fcntl.h>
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

size_t Align4(size_t n) { return (n + 3) & ~static_cast<size_t>(3); }

// Walks the notes of one SHT_NOTE section; true when ours was found.
bool FindVersionInNotes(const std::vector<unsigned char>& notes, uint16_t version[4]) {
  size_t pos = 0;
  while (notes.size() - pos >= 12) {
    uint32_t namesz, descsz, type;
    std::memcpy(&namesz, &notes[pos], 4);
    std::memcpy(&descsz, &notes[pos + 4], 4);
    std::memcpy(&type, &notes[pos + 8], 4);
    pos += 12;
    size_t nameSpan = Align4(namesz), descSpan = Align4(descsz);
    if (nameSpan < namesz || descSpan < descsz) return false;
    if (notes.size() - pos < nameSpan || notes.size() - pos - nameSpan < descSpan) return false;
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
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ReadAt(fd, 0, &eh, sizeof eh) &&
      std::memcmp(eh.e_ident, ELFMAG, SELFMAG) == 0 && eh.e_ident[EI_CLASS] == ELFCLASS64 &&
      eh.e_shentsize == sizeof(Elf64_Shdr)) {
    const uint64_t fileSize = static_cast<uint64_t>(st.st_size);
    for (uint16_t i = 0; i < eh.e_shnum && !found; ++i) {
      Elf64_Shdr sh;
      uint64_t at = eh.e_shoff + static_cast<uint64_t>(i) * sizeof sh;
      if (at < eh.e_shoff || !ReadAt(fd, at, &sh, sizeof sh)) break;
      if (sh.sh_type != SHT_NOTE) continue;
      if (sh.sh_offset > fileSize || sh.sh_size > fileSize - sh.sh_offset || sh.sh_size > (1u << 20)) continue;
      std::vector<unsigned char> notes(sh.sh_size);
      if (!ReadAt(fd, sh.sh_offset, notes.data(), notes.size())) continue;
      found = FindVersionInNotes(notes, version);
    }
  }
  close(fd);
  return found;
}

size_t CopyIfFits(const std::string& text, char* out, size_t outSize) {
  if (out && text.size() < outSize) {
    std::memset(out, 0, outSize);
    std::memcpy(out, text.data(), text.size());
  }
  return text.size();
}

}  // namespace

bool FileExists(const char* path) {
  struct stat st;
  return path && stat(path, &st) == 0;
}

bool FileVersionText(const char* path, char* out, size_t outSize) {
  if (out && outSize > 0) out[0] = '\0';
  uint16_t v[4];
  if (!path || !ReadVersionNote(path, v)) return false;
  if (out && outSize > 0) std::snprintf(out, outSize, "%d.%d.%d.%d", v[0], v[1], v[2], v[3]);
  return true;
}

bool FileVersionText(const std::string& path, std::string& out) {
  char buffer[64];
  bool ok = FileVersionText(path.c_str(), buffer, sizeof buffer);
  out = buffer;
  return ok;
}

std::string DirectoryPart(const std::string& path) {
  size_t slash = path.rfind(kPathSeparator);
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

size_t DirectoryPart(const char* path, char* out, size_t outSize) {
  return CopyIfFits(DirectoryPart(std::string(path ? path : "")), out, outSize);
}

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
    if (n < 0) { ok = false; break; }
    if (n == 0) break;
    result.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  if (ok) data.swap(result);
  return ok;
}

bool WriteFileAtomically(const std::string& path, const std::string& data) {
  std::string folder = DirectoryPart(path);
  std::string temp = (folder.empty() ? std::string() : folder) + "." + FileNamePart(path) + ".XXXXXX";
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  int fd = mkstemp(name.data());
  if (fd < 0) return false;
  struct stat old;
  if (stat(path.c_str(), &old) == 0) fchmod(fd, old.st_mode & 07777);
  bool ok = true;
  size_t done = 0;
  while (ok && done < data.size()) {
    ssize_t n = write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false; else done += static_cast<size_t>(n);
  }
  if (ok && fsync(fd) != 0) ok = false;
  if (close(fd) != 0) ok = false;
  if (ok && rename(name.data(), path.c_str()) != 0) ok = false;
  if (!ok) {
    unlink(name.data());
    return false;
  }
  int dirFd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    fsync(dirFd);
    close(dirFd);
  }
  return true;
}

}  // namespace platform
