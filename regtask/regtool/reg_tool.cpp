/*
 * Runs the regtool command line. Run picks query, add, delete, export or import by the first
 * argument and the argument count, and ParseKey splits each KEY into a root, a registry view and a
 * sub-path. Export walks a key recursively into .reg text through regfile::FormatValue and writes
 * the file atomically. Import parses a file with regfile::Parse and hands every block to
 * RegApplyChanges as one list of RegChange. Operation errors print on err and return 1;
 * command-line problems return 2.
 */
#include "regtask/regtool/reg_tool.h"

#include <cctype>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/files.h"
#include "regtask/regtool/reg_file.h"

using namespace platform;

namespace regtool {
namespace {

struct RootName {
  const char* shortName;
  const char* longName;
  HKEY root;
  REGSAM view;
};

// HKLM64 is HKLM opened with the 64-bit view flag. LongRootName takes the first entry with a
// matching root, so both HKLM and HKLM64 print as HKEY_LOCAL_MACHINE.
const RootName kRoots[] = {
    {"HKCU", "HKEY_CURRENT_USER", kHkeyCurrentUser, 0},
    {"HKLM", "HKEY_LOCAL_MACHINE", kHkeyLocalMachine, 0},
    {"HKLM64", "HKEY_LOCAL_MACHINE64", kHkeyLocalMachine, kKeyWow64_64Key},
    {"HKCR", "HKEY_CLASSES_ROOT", kHkeyClassesRoot, 0},
    {"HKU", "HKEY_USERS", kHkeyUsers, 0},
    {"HKCC", "HKEY_CURRENT_CONFIG", kHkeyCurrentConfig, 0},
};

// Case-insensitive: hkcu and HKEY_Current_User both match.
bool SameText(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

const char* LongRootName(HKEY root) {
  for (const RootName& r : kRoots) {
    if (r.root == root) return r.longName;
  }
  return "";
}

const char* TypeName(DWORD type) {
  switch (type) {
    case kRegNone: return "REG_NONE";
    case kRegSz: return "REG_SZ";
    case kRegExpandSz: return "REG_EXPAND_SZ";
    case kRegBinary: return "REG_BINARY";
    case kRegDword: return "REG_DWORD";
    case kRegMultiSz: return "REG_MULTI_SZ";
    case kRegQword: return "REG_QWORD";
    // nullptr makes ValueLine print the type as REG_0x followed by its number in hex.
    default: return nullptr;
  }
}

std::string Hex(const std::string& data) {
  std::string out;
  char buf[3];
  for (unsigned char c : data) {
    std::snprintf(buf, sizeof buf, "%02X", c);
    out += buf;
  }
  return out;
}

uint64_t LittleEndian(const std::string& data) {
  uint64_t v = 0;
  // Byte 0 is the least significant: bytes 01 02 give 0x0201.
  for (size_t i = data.size(); i-- > 0;) v = v << 8 | static_cast<uint8_t>(data[i]);
  return v;
}

// Text for one line of "query": line breaks show as \n and \r, other
// control characters (tab aside) as \xHH, so a value never spans lines.
std::string OneLine(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if ((c < 0x20 && c != '\t') || c == 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// The data column of "reg query".
std::string DataText(DWORD type, const std::string& data) {
  char buf[32];
  switch (type) {
    case kRegSz:
    // Only the text up to the first zero is shown, so the terminator and anything after it are not
    // printed.
    case kRegExpandSz: return OneLine(data.substr(0, data.find('\0')));
    case kRegMultiSz: {
      std::string out, item;
      std::vector<std::string> items;
      size_t pos = 0;
      while (pos < data.size()) {
        size_t zero = data.find('\0', pos);
        std::string part = data.substr(pos, zero == std::string::npos ? std::string::npos : zero - pos);
        if (part.empty()) break;  // the empty item that ends the list
        items.push_back(part);
        if (zero == std::string::npos) break;
        pos = zero + 1;
      }
      // Items are joined by the two characters \0, the separator EncodeData splits on, so two
      // items a and b show as a\0b.
      for (size_t i = 0; i < items.size(); ++i) out += (i ? "\\0" : "") + OneLine(items[i]);
      return out;
    }
    case kRegDword:
      // Data of the wrong size prints as plain hex instead of a number.
      if (data.size() != 4) return Hex(data);
      std::snprintf(buf, sizeof buf, "0x%" PRIx32, static_cast<uint32_t>(LittleEndian(data)));
      return buf;
    case kRegQword:
      if (data.size() != 8) return Hex(data);
      std::snprintf(buf, sizeof buf, "0x%" PRIx64, LittleEndian(data));
      return buf;
    default: return Hex(data);
  }
}

std::string ErrorText(LONG code) {
  switch (code) {
    case kErrorFileNotFound: return "The system was unable to find the specified registry key or value.";
    case kErrorAccessDenied: return "Access is denied.";
    case kErrorInvalidParameter: return "The parameter is incorrect.";
    case kErrorKeyDeleted: return "The key was deleted.";
    case kErrorRegistryCorrupt: return "The registry store is damaged.";
    case kErrorDiskFull: return "There is not enough space on the disk.";
    default: return "The operation failed.";
  }
}

// Returns 1, which marks an operation error; Usage returns 2 for a command-line error.
int Fail(std::ostream& err, const std::string& what, LONG code) {
  err << "ERROR: " << what << ": " << ErrorText(code) << " (error " << code << ")\n";
  return 1;
}

int Usage(std::ostream& err, const std::string& problem) {
  if (!problem.empty()) err << "ERROR: " << problem << "\n";
  err << "Usage:\n"
         "  regtool query KEY [VALUE]\n"
         "  regtool add KEY VALUE TYPE DATA     (TYPE: REG_SZ REG_EXPAND_SZ REG_MULTI_SZ REG_DWORD REG_QWORD "
         "REG_BINARY)\n"
         "  regtool delete KEY [VALUE]\n"
         "  regtool export KEY FILE\n"
         "  regtool import FILE\n"
         "KEY: ROOT\\path with ROOT one of HKCU HKLM HKLM64 HKCR HKU HKCC (or the full HKEY_ names).\n";
  return 2;
}

// Reads one value by index or name into name/type/data.
LONG ReadValueAt(HKEY key, DWORD index, std::string& name, DWORD& type, std::string& data) {
  // Room for a name of 16383 characters plus its zero.
  std::vector<char> nameBuf(16384);
  DWORD nameSize = static_cast<DWORD>(nameBuf.size());
  DWORD size = 0;
  // The first call gets only the name, the type and the data size, because the data pointer is
  // null; the second call reads the data into a buffer of that size.
  LONG r = RegEnumValueA(key, index, nameBuf.data(), &nameSize, nullptr, &type, nullptr, &size);
  if (r != kErrorSuccess) return r;
  // nameSize now holds the name's length without its zero.
  name.assign(nameBuf.data(), nameSize);
  // At least one byte, so a zero-length value still gets a non-null buffer and is read as empty.
  std::vector<uint8_t> buf(size ? size : 1);
  r = RegQueryValueExA(key, name.c_str(), nullptr, &type, buf.data(), &size);
  if (r == kErrorSuccess) data.assign(reinterpret_cast<char*>(buf.data()), size);
  return r;
}

LONG ReadValueNamed(HKEY key, const std::string& name, DWORD& type, std::string& data) {
  DWORD size = 0;
  LONG r = RegQueryValueExA(key, name.c_str(), nullptr, &type, nullptr, &size);
  if (r != kErrorSuccess) return r;
  std::vector<uint8_t> buf(size ? size : 1);
  r = RegQueryValueExA(key, name.c_str(), nullptr, &type, buf.data(), &size);
  if (r == kErrorSuccess) data.assign(reinterpret_cast<char*>(buf.data()), size);
  return r;
}

std::string ValueLine(const std::string& name, DWORD type, const std::string& data) {
  const char* typeName = TypeName(type);
  char unknown[32];
  if (!typeName) {
    std::snprintf(unknown, sizeof unknown, "REG_0x%" PRIx32, type);
    typeName = unknown;
  }
  // Columns are separated by four spaces, and the default value prints as (Default).
  return "    " + (name.empty() ? std::string("(Default)") : OneLine(name)) + "    " + typeName + "    " +
         DataText(type, data);
}

int Query(const std::string& keyText, const char* valueName, std::ostream& out, std::ostream& err) {
  HKEY root = nullptr;
  REGSAM view = 0;
  std::string sub;
  if (!ParseKey(keyText, &root, &view, &sub)) return Usage(err, "unknown root in " + keyText);
  HKEY key = nullptr;
  LONG r = RegOpenKeyExA(root, sub.c_str(), 0, kKeyRead | view, &key);
  if (r != kErrorSuccess) return Fail(err, keyText, r);
  // The title always uses the long root name: HKCU\Software shows as HKEY_CURRENT_USER\Software.
  const std::string title = std::string(LongRootName(root)) + (sub.empty() ? "" : "\\" + sub);
  int code = 0;
  // With a value name, only that value is printed. Otherwise every value is printed, then a blank
  // line, then one line per direct sub-key.
  if (valueName) {
    DWORD type = 0;
    std::string data;
    r = ReadValueNamed(key, valueName, type, data);
    if (r != kErrorSuccess) {
      code = Fail(err, keyText + " " + valueName, r);
    } else {
      out << "\n" << title << "\n" << ValueLine(valueName, type, data) << "\n\n";
    }
  } else {
    out << "\n" << title << "\n";
    for (DWORD i = 0;; ++i) {
      std::string name, data;
      DWORD type = 0;
      r = ReadValueAt(key, i, name, type, data);
      if (r == kErrorNoMoreItems) break;
      if (r != kErrorSuccess) {
        code = Fail(err, keyText, r);
        break;
      }
      out << ValueLine(name, type, data) << "\n";
    }
    out << "\n";
    // code == 0 skips the sub-key listing when enumerating the values failed.
    for (DWORD i = 0; code == 0; ++i) {
      char child[257];
      r = RegEnumKeyA(key, i, child, sizeof child);
      if (r == kErrorNoMoreItems) break;
      if (r != kErrorSuccess) {
        code = Fail(err, keyText, r);
        break;
      }
      out << title << "\\" << OneLine(child) << "\n";
    }
  }
  if (key != root) RegCloseKey(key);
  return code;
}

bool ParseNumber(const std::string& text, bool qword, uint64_t& out) {
  // Base 0 follows the strtoll and strtoull rules: 0x means hex, a leading 0 means octal, anything
  // else is decimal. end must reach the string's zero, so trailing text fails.
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  bool negative = text[0] == '-';
  if (negative) {
    long long v = std::strtoll(text.c_str(), &end, 0);
    // A negative DWORD may go down to INT32_MIN and is stored in two's complement: -1 becomes
    // 0xFFFFFFFF.
    if (errno || *end || (!qword && v < INT32_MIN)) return false;
    out = qword ? static_cast<uint64_t>(v) : static_cast<uint32_t>(static_cast<int32_t>(v));
    return true;
  }
  unsigned long long v = std::strtoull(text.c_str(), &end, 0);
  // A positive DWORD may go up to UINT32_MAX; ERANGE from strtoull rejects anything beyond 64
  // bits.
  if (errno || *end || (!qword && v > UINT32_MAX)) return false;
  out = v;
  return true;
}

// The bytes DATA stands for under TYPE; false with a message when it cannot.
bool EncodeData(const std::string& typeText, const std::string& data, DWORD& type, std::string& bytes,
                std::string& problem) {
  if (typeText == "REG_SZ" || typeText == "REG_EXPAND_SZ") {
    type = typeText == "REG_SZ" ? kRegSz : kRegExpandSz;
    bytes = data + std::string(1, '\0');
    return true;
  }
  if (typeText == "REG_MULTI_SZ") {
    type = kRegMultiSz;
    bytes.clear();
    size_t pos = 0;
    // Text a\0b gives bytes a, 0, b, 0, then the final 0. An empty DATA gives only the final zero.
    // A trailing \0 leaves an empty item and fails.
    while (!data.empty() && pos <= data.size()) {
      size_t sep = data.find("\\0", pos);
      std::string item = data.substr(pos, sep == std::string::npos ? std::string::npos : sep - pos);
      if (item.empty()) {
        problem = "REG_MULTI_SZ items must not be empty";
        return false;
      }
      bytes += item + std::string(1, '\0');
      if (sep == std::string::npos) break;
      pos = sep + 2;
    }
    bytes += '\0';
    return true;
  }
  if (typeText == "REG_DWORD" || typeText == "REG_QWORD") {
    bool qword = typeText == "REG_QWORD";
    uint64_t v = 0;
    if (!ParseNumber(data, qword, v)) {
      problem = "not a " + typeText + " number: " + data;
      return false;
    }
    type = qword ? kRegQword : kRegDword;
    bytes.clear();
    // Little-endian, 4 bytes for REG_DWORD or 8 for REG_QWORD: 258 gives 02 01 00 00.
    for (int i = 0; i < (qword ? 8 : 4); ++i) bytes += static_cast<char>(v >> (8 * i));
    return true;
  }
  if (typeText == "REG_BINARY") {
    type = kRegBinary;
    std::string digits;
    for (char c : data) {
      // Spaces and commas are ignored, so "de ad,be ef" and "deadbeef" give the same four bytes.
      if (c == ' ' || c == ',') continue;
      if (!std::isxdigit(static_cast<unsigned char>(c))) {
        problem = "REG_BINARY data must be hex digits";
        return false;
      }
      digits += c;
    }
    if (digits.size() % 2) {
      problem = "REG_BINARY data needs an even number of hex digits";
      return false;
    }
    bytes.clear();
    for (size_t i = 0; i < digits.size(); i += 2)
      bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return true;
  }
  problem = "unknown type " + typeText;
  return false;
}

int Add(const std::string& keyText, const std::string& valueName, const std::string& typeText, const std::string& data,
        std::ostream& err) {
  HKEY root = nullptr;
  REGSAM view = 0;
  std::string sub;
  if (!ParseKey(keyText, &root, &view, &sub)) return Usage(err, "unknown root in " + keyText);
  DWORD type = 0;
  std::string bytes, problem;
  if (!EncodeData(typeText, data, type, bytes, problem)) return Usage(err, problem);
  HKEY key = nullptr;
  // The key is opened in the root's view with full access, and missing keys along sub are created.
  LONG r = RegCreateKeyExA(root, sub.c_str(), 0, nullptr, 0, kKeyAllAccess | view, nullptr, &key, nullptr);
  if (r != kErrorSuccess) return Fail(err, keyText, r);
  r = RegSetValueExA(key, valueName.c_str(), 0, type, reinterpret_cast<const uint8_t*>(bytes.data()),
                     static_cast<DWORD>(bytes.size()));
  RegCloseKey(key);
  return r == kErrorSuccess ? 0 : Fail(err, keyText + " " + valueName, r);
}

int Delete(const std::string& keyText, const char* valueName, std::ostream& err) {
  HKEY root = nullptr;
  REGSAM view = 0;
  std::string sub;
  if (!ParseKey(keyText, &root, &view, &sub)) return Usage(err, "unknown root in " + keyText);
  HKEY key = nullptr;
  if (valueName) {
    LONG r = RegOpenKeyExA(root, sub.c_str(), 0, kKeySetValue | kKeyQueryValue | view, &key);
    if (r != kErrorSuccess) return Fail(err, keyText, r);
    r = RegDeleteValueA(key, valueName);
    if (key != root) RegCloseKey(key);
    return r == kErrorSuccess ? 0 : Fail(err, keyText + " " + valueName, r);
  }
  // A sub-path made only of backslashes names the root itself, which is refused.
  if (sub.find_first_not_of('\\') == std::string::npos) return Usage(err, "a root key cannot be deleted");
  size_t cut = sub.find_last_not_of('\\');
  sub.erase(cut + 1);
  size_t slash = sub.rfind('\\');
  std::string parentPath = slash == std::string::npos ? "" : sub.substr(0, slash);
  std::string leaf = slash == std::string::npos ? sub : sub.substr(slash + 1);
  LONG r = RegOpenKeyExA(root, parentPath.c_str(), 0, kKeyAllAccess | view, &key);
  if (r != kErrorSuccess) return Fail(err, keyText, r);
  r = RegDeleteTreeA(key, leaf.c_str());
  if (key != root) RegCloseKey(key);
  return r == kErrorSuccess ? 0 : Fail(err, keyText, r);
}

// The path as it is stored: the 32-bit view puts HKLM\Software\X below
// Software\WOW6432Node, and files hold the real place.
std::string StoredPath(HKEY root, REGSAM view, const std::string& sub) {
  // Only HKLM in the default view is rewritten. Software\X\Y becomes Software\WOW6432Node\X\Y,
  // while paths under Software\Classes or already under WOW6432Node stay as they are. Empty
  // segments from doubled backslashes are dropped.
  if (root != kHkeyLocalMachine || (view & kKeyWow64_64Key)) return sub;
  std::vector<std::string> parts;
  size_t pos = 0;
  while (pos <= sub.size()) {
    size_t slash = sub.find('\\', pos);
    std::string part = sub.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
    if (!part.empty()) parts.push_back(part);
    if (slash == std::string::npos) break;
    pos = slash + 1;
  }
  if (parts.size() >= 2 && SameText(parts[0], "Software") && !SameText(parts[1], "Classes") &&
      !SameText(parts[1], "WOW6432Node")) {
    parts.insert(parts.begin() + 1, "WOW6432Node");
  }
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? "\\" : "") + parts[i];
  return out;
}

LONG ExportKey(HKEY key, const std::string& path, std::string& out) {
  // Writes [path], the value lines and a blank line, then recurses into each sub-key depth-first,
  // so a child's block follows its parent's. The first failing read stops the export with its
  // code.
  out += "[" + path + "]\r\n";
  for (DWORD i = 0;; ++i) {
    std::string name, data;
    DWORD type = 0;
    LONG r = ReadValueAt(key, i, name, type, data);
    if (r == kErrorNoMoreItems) break;
    if (r != kErrorSuccess) return r;
    out += regfile::FormatValue(name, type, data) + "\r\n";
  }
  out += "\r\n";
  for (DWORD i = 0;; ++i) {
    char child[257];
    LONG r = RegEnumKeyA(key, i, child, sizeof child);
    if (r == kErrorNoMoreItems) break;
    if (r != kErrorSuccess) return r;
    HKEY sub = nullptr;
    r = RegOpenKeyExA(key, child, 0, kKeyRead | kKeyWow64_64Key, &sub);  // enumeration shows stored keys
    if (r != kErrorSuccess) return r;
    r = ExportKey(sub, path + "\\" + child, out);
    RegCloseKey(sub);
    if (r != kErrorSuccess) return r;
  }
  return kErrorSuccess;
}

int Export(const std::string& keyText, const std::string& file, std::ostream& err) {
  HKEY root = nullptr;
  REGSAM view = 0;
  std::string sub;
  if (!ParseKey(keyText, &root, &view, &sub)) return Usage(err, "unknown root in " + keyText);
  HKEY key = nullptr;
  LONG r = RegOpenKeyExA(root, sub.c_str(), 0, kKeyRead | view, &key);
  if (r != kErrorSuccess) return Fail(err, keyText, r);
  std::string stored = StoredPath(root, view, sub);
  std::string text = regfile::FileHeader();
  // The top block carries the stored path, so an import, which always uses the 64-bit view, writes
  // back to the same place.
  r = ExportKey(key, std::string(LongRootName(root)) + (stored.empty() ? "" : "\\" + stored), text);
  if (key != root) RegCloseKey(key);
  if (r != kErrorSuccess) return Fail(err, keyText, r);
  std::string reason;
  // The file is only written once every read has succeeded, because any failed read returns above.
  if (!WriteFileAtomically(file, text, reason)) {
    err << "ERROR: " << file << " " << reason << "\n";
    return 1;
  }
  return 0;
}

int Import(const std::string& file, std::ostream& err) {
  std::string bytes, reason;
  if (ReadRegularFile(file, regfile::kMaxRegFileBytes, bytes, reason) != ReadResult::kOk) {
    err << "ERROR: " << file << " " << reason << " (nothing was imported)\n";
    return 1;
  }
  regfile::ParseResult parsed = regfile::Parse(bytes);
  if (!parsed.ok) {
    err << "ERROR: " << file << ":" << parsed.errorLine << ": " << parsed.error << " (nothing was imported)\n";
    return 1;
  }
  // The whole file as one batch, so that a failure anywhere leaves every
  // hive as it was. Each change remembers its key line and what it names.
  std::vector<RegChange> changes;
  std::vector<std::pair<int, std::string>> origins;
  for (const regfile::KeyBlock& block : parsed.keys) {
    RegChange change;
    REGSAM view = 0;
    // File keys go through the same ParseKey as the command line, so short names such as HKCU are
    // accepted there too; the view it returns is replaced just below.
    if (!ParseKey(block.path, &change.root, &view, &change.subKey)) {
      err << "ERROR: " << file << ":" << block.line << ": unknown root key (nothing was imported)\n";
      return 1;
    }
    change.view = kKeyWow64_64Key;  // files name keys where they are stored
    if (block.remove) {
      if (change.subKey.find_first_not_of('\\') == std::string::npos) {
        err << "ERROR: " << file << ":" << block.line << ": a root key cannot be deleted (nothing was imported)\n";
        return 1;
      }
      change.kind = RegChange::kDeleteTree;
      changes.push_back(change);
      origins.emplace_back(block.line, block.path);
      continue;
    }
    // A plain block first creates its key. Each value entry then reuses the same change with its
    // kind, name, type and data replaced, so root, subKey and view carry over.
    change.kind = RegChange::kCreateKey;
    changes.push_back(change);
    origins.emplace_back(block.line, block.path);
    for (const regfile::ValueEntry& v : block.values) {
      change.kind = v.remove ? RegChange::kDeleteValue : RegChange::kSetValue;
      change.valueName = v.name;
      change.type = v.type;
      change.data = v.data;
      changes.push_back(change);
      // origins grows in step with changes, so the failed index that RegApplyChanges reports picks
      // the matching key line and the key or value it names.
      origins.emplace_back(block.line, block.path + " " + (v.name.empty() ? "@" : "\"" + v.name + "\""));
    }
  }
  size_t failed = 0;
  LONG r = RegApplyChanges(changes, &failed);
  if (r == kErrorSuccess) return 0;
  err << "ERROR: " << file;
  // A failed index outside origins prints no location.
  if (failed < origins.size()) err << ":" << origins[failed].first << ": " << origins[failed].second;
  err << ": " << ErrorText(r) << " (error " << r << ", nothing was imported)\n";
  return 1;
}

}  // namespace

bool ParseKey(const std::string& text, HKEY* root, REGSAM* view, std::string* subPath) {
  size_t slash = text.find('\\');
  std::string rootText = text.substr(0, slash);
  for (const RootName& r : kRoots) {
    if (SameText(rootText, r.shortName) || SameText(rootText, r.longName)) {
      *root = r.root;
      *view = r.view;
      *subPath = slash == std::string::npos ? std::string() : text.substr(slash + 1);
      return true;
    }
  }
  return false;
}

int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  // With no command, usage goes to err with exit code 2; the help forms print usage to out and
  // return 0.
  if (argc < 2) return Usage(err, "");
  const std::string command = argv[1];
  if (command == "-h" || command == "--help" || command == "help") {
    Usage(out, "");
    return 0;
  }
  // n counts the arguments after the command: add needs exactly KEY VALUE TYPE DATA, so argv[5]
  // exists when n is 4.
  const int n = argc - 2;
  if (command == "query" && (n == 1 || n == 2)) return Query(argv[2], n == 2 ? argv[3] : nullptr, out, err);
  if (command == "add" && n == 4) return Add(argv[2], argv[3], argv[4], argv[5], err);
  if (command == "delete" && (n == 1 || n == 2)) return Delete(argv[2], n == 2 ? argv[3] : nullptr, err);
  if (command == "export" && n == 2) return Export(argv[2], argv[3], err);
  if (command == "import" && n == 1) return Import(argv[2], err);
  return Usage(err, "unknown command or wrong number of arguments");
}

}  // namespace regtool
