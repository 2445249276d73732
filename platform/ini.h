// INI files with the rules of the Windows profile calls: section and key names
// compare case-insensitively (ASCII); blanks (spaces, tabs) around names and
// values are trimmed; a value in matching double or single quotes loses them;
// the first section and the first key of a name win; a missing file reads as
// empty; texts are cut to the caller's buffer. Lines end with LF or CR LF.
//
// Writes create the file, section or key as needed, keep every other line
// byte for byte, and replace the file atomically (written beside, renamed; a
// symbolic link is followed and the file it names replaced).
// Section, key and value texts with a line break (and keys with "=",
// sections with "]") are refused, so a write never makes other entries.
//
// Files are read only when they are regular files of at most kMaxIniFileBytes
// (16 MiB, far above any task or settings file); links are followed, and a
// folder, device or FIFO is refused without waiting on it.
//
// IniFile parses a text once and indexes its sections and keys, so that many
// lookups cost no rescans; the profile calls keep the last file read parsed
// for as long as it is unchanged on disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

using DWORD = uint32_t;
using UINT = uint32_t;

// The largest INI file read.
constexpr uint64_t kMaxIniFileBytes = uint64_t(16) << 20;

class IniFile {
 public:
  IniFile() = default;
  explicit IniFile(std::string text);

  // Reads and parses a file; a missing file gives an empty one. False (and
  // an empty file) when something exists at the path but cannot be read: not
  // a regular file, larger than kMaxIniFileBytes, unreadable. reason, when
  // given, then says why (see ReadRegularFile in platform/files.h).
  bool Load(const std::string& path, std::string* reason = nullptr);

  // The value of key in section (trimmed, unquoted), or null when absent.
  const std::string* Find(const char* section, const char* key) const;

  // GetPrivateProfileStringA on this text (see below).
  DWORD GetString(const char* section, const char* key, const char* defaultText, char* out, DWORD size) const;
  // GetPrivateProfileIntA on this text (see below).
  UINT GetInt(const char* section, const char* key, int defaultValue) const;

  // Every section name in file order (repeated names included).
  std::vector<std::string> SectionNames() const;

  const std::string& text() const { return text_; }

 private:
  struct Key {
    std::string name;
    std::string value;
  };
  struct Section {
    std::string name;
    std::vector<Key> keys;
    std::unordered_map<std::string, size_t> index;  // folded name -> first key
  };
  void Parse();

  std::string text_;
  std::vector<Section> sections_;
  std::unordered_map<std::string, size_t> index_;  // folded name -> first section
};

// Edits an INI text the way WritePrivateProfileStringA edits its file: with a
// value, sets key (replacing its first line or adding one at the end of the
// section, or adding the section at the end of the text); with a null value,
// removes the key's first line; with a null key, removes the whole first
// section of that name. False (text unchanged) for refused names or values.
bool IniEdit(std::string& text, const char* section, const char* key, const char* value);

// The value of key in section copied into out (at most size - 1 characters
// and a zero), or defaultText without its trailing blanks when absent.
// A null section lists every section name, a null key every key of the
// section, each followed by a zero, the list by one more. Returns the number
// of characters written without the final zero (size - 1, or size - 2 for
// lists, when the text was cut).
DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* defaultText, char* out, DWORD size,
                               const char* fileName);

// The key's value as a signed decimal number (optional sign, digits up to the
// first other character; no digits give 0; wraps like a 32-bit number). An
// absent key or an empty value gives defaultValue.
UINT GetPrivateProfileIntA(const char* section, const char* key, int defaultValue, const char* fileName);

// Sets, removes (null value) or removes a section (null key), see IniEdit.
// A write that changes nothing leaves the file alone. False on refused input
// or when the file cannot be read (see above) or written.
bool WritePrivateProfileStringA(const char* section, const char* key, const char* value, const char* fileName);

}  // namespace platform
