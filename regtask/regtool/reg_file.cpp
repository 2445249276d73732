/*
 * Turns the bytes of a .reg file into a ParseResult of key blocks and their values, and formats
 * values back into regedit-style lines for export. Parse first normalises the input to UTF-8 and
 * splits it into lines. It then checks the header and walks the lines once: each bracketed line
 * starts a KeyBlock, and each value line's data goes to ParseData. ParseData may consume
 * continuation lines by advancing the shared index. The first problem stops parsing with ok false
 * and a 1-based line. FormatValue writes the quoted, dword or hex forms that ParseData reads back.
 */
#include "regtask/regtool/reg_file.h"

#include <cstdio>
#include <cstring>

namespace regfile {
namespace {

constexpr uint32_t kRegSz = 1;
constexpr uint32_t kRegBinary = 3;
constexpr uint32_t kRegDword = 4;
constexpr size_t kMaxValueName = 16383;

// cp must be below 0x110000, which FromUtf16 guarantees. For example, U+00E9 gives 0xC3 0xA9.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// UTF-16LE (after its byte order mark) to UTF-8; unpaired surrogates become U+FFFD.
std::string FromUtf16(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size() / 2);
  // An odd trailing byte is dropped by the floor division.
  size_t n = bytes.size() / 2;
  auto unit = [&](size_t i) {
    return static_cast<uint32_t>(static_cast<uint8_t>(bytes[2 * i])) |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[2 * i + 1])) << 8;
  };
  // Starts at unit 1 so that unit 0, the byte order mark, is skipped.
  for (size_t i = 1; i < n; ++i) {
    uint32_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
      // A high surrogate followed by a low one combines: D83D DE00 gives 0x10000 + (0x3D << 10) +
      // 0x200 = 0x1F600.
      AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      AppendUtf8(out, 0xFFFD);
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trimmed(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A quoted text starting at text[pos] == '"'; pos ends after the closing quote.
bool ReadQuoted(const std::string& text, size_t& pos, std::string& out) {
  out.clear();
  ++pos;
  while (pos < text.size()) {
    char c = text[pos++];
    if (c == '"') return true;
    if (c == '\\' && pos < text.size() && (text[pos] == '\\' || text[pos] == '"')) c = text[pos++];
    out += c;
  }
  return false;
}

// "aa,bb , cc" into bytes.
bool ReadHexBytes(const std::string& text, std::string& out) {
  out.clear();
  size_t i = 0;
  bool expectByte = true;
  while (i < text.size()) {
    char c = text[i];
    if (IsBlank(c)) {
      ++i;
      continue;
    }
    if (c == ',') {
      if (expectByte) return false;
      expectByte = true;
      ++i;
      continue;
    }
    // A byte needs two adjacent digits. A lone digit at the end fails, and so does a digit that
    // follows a byte without a comma between them.
    if (!expectByte || i + 1 >= text.size()) return false;
    int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi << 4 | lo);
    expectByte = false;
    i += 2;
  }
  // Empty input gives no bytes. Otherwise a trailing comma leaves expectByte set and fails.
  return out.empty() || !expectByte;
}

struct Lines {
  std::vector<std::string> text;
};

Lines SplitLines(const std::string& utf8) {
  Lines lines;
  size_t pos = 0;
  // The <= lets a file that ends in a newline yield a final empty line, which Parse then skips as
  // blank.
  while (pos <= utf8.size()) {
    size_t nl = utf8.find('\n', pos);
    std::string line = utf8.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
    // Drops the carriage return of CRLF line ends.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.text.push_back(std::move(line));
    if (nl == std::string::npos) break;
    pos = nl + 1;
  }
  return lines;
}

ParseResult Fail(int line, const std::string& message) {
  ParseResult r;
  r.ok = false;
  r.errorLine = line;
  r.error = message;
  return r;
}

// Parses the data after "=" of a value line; i is the line index, advanced
// over continuation lines.
bool ParseData(const Lines& lines, size_t& i, std::string data, ValueEntry& v, std::string& error) {
  data = Trimmed(data);
  // "-" alone deletes the value; type and data stay unset.
  if (data == "-") {
    v.remove = true;
    return true;
  }
  if (!data.empty() && data[0] == '"') {
    size_t pos = 0;
    std::string text;
    // Anything but blanks after the closing quote is an error, e.g. "a"x.
    if (!ReadQuoted(data, pos, text) || !Trimmed(data.substr(pos)).empty()) {
      error = "malformed string data";
      return false;
    }
    v.type = kRegSz;
    v.data = text + std::string(1, '\0');
    return true;
  }
  if (data.compare(0, 6, "dword:") == 0) {
    std::string digits = Trimmed(data.substr(6));
    // More than 8 digits would overflow 32 bits. For example, dword:ff is stored as bytes ff 00 00
    // 00.
    if (digits.empty() || digits.size() > 8) {
      error = "dword data needs 1 to 8 hex digits";
      return false;
    }
    uint32_t value = 0;
    for (char c : digits) {
      int d = HexDigit(c);
      if (d < 0) {
        error = "dword data needs hex digits";
        return false;
      }
      value = value << 4 | static_cast<uint32_t>(d);
    }
    v.type = kRegDword;
    v.data.assign(4, '\0');
    for (int b = 0; b < 4; ++b) v.data[b] = static_cast<char>(value >> (8 * b));
    return true;
  }
  // Matches hex: and hex(N):, and also any other text between hex and the colon, which the checks
  // below reject.
  if (data.compare(0, 3, "hex") == 0) {
    size_t colon = data.find(':');
    if (colon == std::string::npos) {
      error = "hex data needs ':'";
      return false;
    }
    std::string kind = data.substr(3, colon - 3);
    v.type = kRegBinary;
    if (!kind.empty()) {
      // The parentheses must hold 1 to 8 hex digits: hex(7) passes, while hex() and hex(123456789)
      // fail on length.
      if (kind.size() < 3 || kind.front() != '(' || kind.back() != ')' || kind.size() > 10) {
        error = "malformed hex(type)";
        return false;
      }
      uint32_t type = 0;
      for (size_t k = 1; k + 1 < kind.size(); ++k) {
        int d = HexDigit(kind[k]);
        if (d < 0) {
          error = "malformed hex(type)";
          return false;
        }
        type = type << 4 | static_cast<uint32_t>(d);
      }
      v.type = type;
    }
    std::string bytes = Trimmed(data.substr(colon + 1));
    // Continuation lines: a trailing "\" joins the next line.
    while (!bytes.empty() && bytes.back() == '\\') {
      // The backslash is dropped and the next line, trimmed, is appended. i moves past that line
      // so the main loop does not read it again as a value line.
      bytes.pop_back();
      if (i + 1 >= lines.text.size()) {
        error = "hex data continues past the end of the file";
        return false;
      }
      bytes += Trimmed(lines.text[++i]);
    }
    if (!ReadHexBytes(bytes, v.data)) {
      error = "malformed hex bytes";
      return false;
    }
    return true;
  }
  error = "unknown value data";
  return false;
}

}  // namespace

ParseResult Parse(const std::string& raw) {
  std::string utf8;
  // The encoding is chosen by the first bytes. UTF-16LE with its mark is decoded; with the
  // three-byte prefix checked next, that prefix is stripped; anything else is taken as UTF-8
  // unchanged.
  if (raw.size() >= 2 && static_cast<uint8_t>(raw[0]) == 0xFF && static_cast<uint8_t>(raw[1]) == 0xFE) {
    utf8 = FromUtf16(raw);
  } else if (raw.size() >= 3 && raw.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    utf8 = raw.substr(3);
  } else {
    utf8 = raw;
  }
  // Checked after decoding, so the zero bytes inside UTF-16 units do not count. Any NUL that
  // remains rejects the whole file with errorLine 0.
  if (utf8.find('\0') != std::string::npos) return Fail(0, "the file holds NUL bytes");
  Lines lines = SplitLines(utf8);
  ParseResult result;
  size_t i = 0;
  while (i < lines.text.size() && Trimmed(lines.text[i]).empty()) ++i;
  if (i >= lines.text.size()) return Fail(1, "empty file");
  std::string header = Trimmed(lines.text[i]);
  // The header must be the first non-blank line; the reported line is i + 1 because lines count
  // from 1.
  if (header != "Windows Registry Editor Version 5.00" && header != "REGEDIT4") {
    return Fail(static_cast<int>(i + 1),
                "not a registry file (first line must be \"Windows Registry Editor Version 5.00\")");
  }
  KeyBlock* current = nullptr;
  for (++i; i < lines.text.size(); ++i) {
    const int lineNo = static_cast<int>(i + 1);
    std::string line = Trimmed(lines.text[i]);
    // A comment line is one whose first non-blank character is ';'.
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      // The closing bracket must end the trimmed line, so "[HKCU\x] ; note" fails.
      if (line.back() != ']') return Fail(lineNo, "key line without ']'");
      KeyBlock block;
      block.line = lineNo;
      block.path = line.substr(1, line.size() - 2);
      // A leading '-' marks the tree for deletion and is removed from path: [-HKCU\A] gives path
      // HKCU\A with remove set.
      if (!block.path.empty() && block.path[0] == '-') {
        block.remove = true;
        block.path.erase(0, 1);
      }
      if (block.path.empty()) return Fail(lineNo, "empty key path");
      result.keys.push_back(std::move(block));
      // current is reassigned right after each push_back, so growth of result.keys never leaves it
      // pointing at a moved element.
      current = &result.keys.back();
      continue;
    }
    if (!current) return Fail(lineNo, "value line before any key line");
    if (current->remove) return Fail(lineNo, "value line below a deleted key");
    ValueEntry v;
    size_t pos = 0;
    // @ stands for the default value and leaves the name empty; a quoted name must be non-empty
    // and at most kMaxValueName bytes.
    if (line[0] == '@') {
      pos = 1;
    } else if (line[0] == '"') {
      if (!ReadQuoted(line, pos, v.name)) return Fail(lineNo, "value name without closing quote");
      if (v.name.empty() || v.name.size() > kMaxValueName) return Fail(lineNo, "bad value name length");
    } else {
      return Fail(lineNo, "expected a key line or a value line");
    }
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    // Blanks may stand between the name and '=': "a" = dword:1 passes.
    if (pos >= line.size() || line[pos] != '=') return Fail(lineNo, "expected '=' after the value name");
    std::string error;
    // ParseData may advance i over continuation lines, but its errors are reported at the value's
    // first line.
    if (!ParseData(lines, i, line.substr(pos + 1), v, error)) return Fail(lineNo, error);
    current->values.push_back(std::move(v));
  }
  result.ok = true;
  return result;
}

std::string FileHeader() { return "Windows Registry Editor Version 5.00\r\n\r\n"; }

std::string FormatValue(const std::string& name, uint32_t type, const std::string& data) {
  std::string line;
  // An empty name is written as @, the default value.
  if (name.empty()) {
    line = "@=";
  } else {
    line = "\"";
    for (char c : name) {
      if (c == '\\' || c == '"') line += '\\';
      line += c;
    }
    line += "\"=";
  }
  // A REG_SZ is quoted only when it has exactly one zero, at the end, and no line breaks. Anything
  // else, such as a string without its zero, falls through to hex with kRegSz's number, so it
  // reads back byte for byte.
  if (type == kRegSz && !data.empty() && data.back() == '\0' && data.find('\0') == data.size() - 1 &&
      data.find_first_of("\r\n") == std::string::npos) {
    line += '"';
    for (size_t k = 0; k + 1 < data.size(); ++k) {
      if (data[k] == '\\' || data[k] == '"') line += '\\';
      line += data[k];
    }
    line += '"';
    return line;
  }
  // The stored bytes are read as little-endian: 78 56 34 12 prints as dword:12345678. Data of any
  // other size uses the hex form.
  if (type == kRegDword && data.size() == 4) {
    uint32_t v = 0;
    for (int b = 3; b >= 0; --b) v = v << 8 | static_cast<uint8_t>(data[b]);
    char buf[24];
    std::snprintf(buf, sizeof buf, "dword:%08x", v);
    return line + buf;
  }
  if (type == kRegBinary) {
    line += "hex:";
  } else {
    char buf[24];
    std::snprintf(buf, sizeof buf, "hex(%x):", type);
    line += buf;
  }
  // Bytes are written as lower-case hex, comma-separated on one line, without the continuation
  // lines the parser also accepts.
  for (size_t k = 0; k < data.size(); ++k) {
    char buf[4];
    std::snprintf(buf, sizeof buf, k ? ",%02x" : "%02x", static_cast<uint8_t>(data[k]));
    line += buf;
  }
  return line;
}

}  // namespace regfile
