// The text .reg format ("Windows Registry Editor Version 5.00"): parsing a
// file into key blocks, and the value lines an export writes.
//
// Accepted input: UTF-8 (with or without byte order mark) or UTF-16LE with
// its byte order mark; the header line "Windows Registry Editor Version 5.00"
// or "REGEDIT4"; blank lines and lines starting with ";"; key lines
// "[ROOT\path]" and "[-ROOT\path]" (delete the tree); value lines with a name
// ("..." with \\ and \" escapes, or @ for the default value) and data: "text"
// (REG_SZ), dword:XXXXXXXX, hex:bytes (REG_BINARY), hex(N):bytes (type N),
// or - (delete the value). Hex data may continue on following lines after a
// trailing "\".
//
// A file to import is read whole, so it must be a regular file of at most
// kMaxRegFileBytes (256 MiB; an export of every setting the programs keep is
// a few KiB).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace regfile {

// The largest .reg file imported.
constexpr uint64_t kMaxRegFileBytes = uint64_t(256) << 20;

struct ValueEntry {
  std::string name;     // "" for the default value
  bool remove = false;  // "name"=-
  uint32_t type = 0;
  std::string data;  // the value's bytes (REG_SZ with its zero)
};

struct KeyBlock {
  std::string path;     // as written between the brackets, root name included
  bool remove = false;  // [-path]
  int line = 0;
  std::vector<ValueEntry> values;
};

struct ParseResult {
  bool ok = false;
  int errorLine = 0;  // 1-based line of the first error
  std::string error;
  std::vector<KeyBlock> keys;
};

// Parses a whole file; on error nothing of it is meant to be applied.
ParseResult Parse(const std::string& bytes);

// The header line and the blank line after it.
std::string FileHeader();
// One value line (without line end) in the form regedit writes.
std::string FormatValue(const std::string& name, uint32_t type, const std::string& data);

}  // namespace regfile
