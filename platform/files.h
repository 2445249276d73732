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

// Writes data to path atomically: a temporary file beside it is written,
// flushed to disk and renamed over path; the folder is synced afterwards.
// On failure the old file is untouched and the temporary removed. A new file
// is private to the user (0600); a replaced file keeps its permissions.
bool WriteFileAtomically(const std::string& path, const std::string& data);

// The names in a folder without "." and "..", sorted; false when the folder
// cannot be opened (names is then empty).
bool FolderEntryNames(const std::string& folder, std::vector<std::string>& names);

// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& data);

}  // namespace platform
