/*
 * Implements IniFile and the profile calls on one line classifier, ReadLine, which the parser and
 * IniEdit both use, so reads and edits agree on what counts as a section or key line. Parse stores
 * every section and key in order, with folded-name indexes that point to the first entry of each
 * name; Find, GetString and GetInt answer from those indexes. Profile reads go through a single
 * process-wide cache of the last parsed file, checked against stat results and guarded by one
 * mutex. Writes take the same mutex, drop the cache, reread the file, apply IniEdit and write back
 * only when the text changed.
 */
#include "platform/ini.h"

#include <sys/stat.h>

#include <cstring>
#include <ctime>
#include <mutex>

#include "platform/files.h"

namespace platform {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// ASCII folding only: bytes outside A to Z, including every byte above 127, stay as they are.
std::string Fold(const char* text, size_t n) {
  std::string out(text, n);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}
std::string Fold(const std::string& s) { return Fold(s.data(), s.size()); }

// [begin, end) without blanks at either side.
void Trim(const char* text, size_t& begin, size_t& end) {
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
}

std::string TrimmedCopy(const char* text) {
  size_t begin = 0, end = std::strlen(text);
  Trim(text, begin, end);
  return std::string(text + begin, end - begin);
}

// One line of an INI text: its kind and where its parts are.
struct Line {
  enum Kind { kOther, kSection, kKey } kind = kOther;
  size_t begin = 0;  // first byte of the line
  size_t end = 0;    // end of its content (before CR LF / LF)
  size_t next = 0;   // first byte of the next line
  // Offsets into the whole text, not into the line; they are trimmed, and the value offsets also
  // exclude matching outer quotes.
  size_t nameBegin = 0, nameEnd = 0;
  size_t valueBegin = 0, valueEnd = 0;
};

// Classifies the line starting at pos.
Line ReadLine(const std::string& text, size_t pos) {
  Line line;
  line.begin = pos;
  size_t nl = text.find('\n', pos);
  line.next = nl == std::string::npos ? text.size() : nl + 1;
  // A last line without LF ends at the text's end; a CR before the LF is dropped from the content
  // but still lies before next.
  line.end = nl == std::string::npos ? text.size() : nl;
  if (line.end > pos && text[line.end - 1] == '\r') --line.end;
  const char* t = text.data();
  size_t b = pos, e = line.end;
  // The byte order mark is skipped only at the very start of the text.
  if (b == 0 && e >= 3 && std::memcmp(t, "\xEF\xBB\xBF", 3) == 0) b = 3;  // UTF-8 byte order mark
  Trim(t, b, e);
  if (b < e && t[b] == '[') {
    line.kind = Line::kSection;
    size_t close = b + 1;
    while (close < e && t[close] != ']') ++close;
    line.nameBegin = b + 1;
    line.nameEnd = close;
    Trim(t, line.nameBegin, line.nameEnd);
    return line;
  }
  // Only the first '=' splits, so "a=b=c" gives name "a" and value "b=c"; lines with no '=' stay
  // kOther and are skipped by readers.
  const void* eq = b < e ? std::memchr(t + b, '=', e - b) : nullptr;
  if (eq) {
    size_t at = static_cast<size_t>(static_cast<const char*>(eq) - t);
    line.kind = Line::kKey;
    line.nameBegin = b;
    line.nameEnd = at;
    Trim(t, line.nameBegin, line.nameEnd);
    line.valueBegin = at + 1;
    line.valueEnd = e;
    Trim(t, line.valueBegin, line.valueEnd);
    // Quotes are stripped only when both ends carry the same one: "\"x\"" gives x, while "\"x'"
    // and a lone "\"" stay as written.
    if (line.valueEnd - line.valueBegin >= 2) {
      char q = t[line.valueBegin];
      if ((q == '"' || q == '\'') && t[line.valueEnd - 1] == q) {
        ++line.valueBegin;
        --line.valueEnd;
      }
    }
  }
  return line;
}

// Copies text into out with the cut rules; returns the characters written.
DWORD CopyCut(const std::string& text, char* out, DWORD size) {
  // Callers guarantee size is at least 1; with "abcdef" and size 4 this writes "abc" and a zero
  // and returns 3.
  size_t n = std::min<size_t>(text.size(), size - 1);
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
  return static_cast<DWORD>(n);
}

// Writes a list of names, each with its zero, and one more zero at the end.
DWORD CopyList(const std::vector<const std::string*>& names, char* out, DWORD size) {
  // Fewer than two bytes cannot hold an empty list's two zeros.
  if (size < 2) {
    out[0] = '\0';
    return 0;
  }
  size_t pos = 0;
  for (const std::string* name : names) {
    // Each name needs its bytes and its zero, with one byte left for the final zero: at size 10
    // with "abc" then "defgh", pos is 4 and 4 + 5 + 2 > 10, so "defg" is copied, bytes 8 and 9 are
    // zeroed and 8 is returned.
    if (pos + name->size() + 2 > size) {
      size_t room = pos < size - 2 ? size - 2 - pos : 0;
      std::memcpy(out + pos, name->data(), room);
      out[size - 2] = '\0';
      out[size - 1] = '\0';
      return size - 2;
    }
    std::memcpy(out + pos, name->data(), name->size());
    pos += name->size();
    out[pos++] = '\0';
  }
  out[pos] = '\0';
  // An empty list still ends in two zeros.
  if (pos == 0 && size > 1) out[1] = '\0';
  return static_cast<DWORD>(pos == 0 ? 0 : pos);
}

UINT ParseInt(const std::string& text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  uint32_t value = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9')
    value = value * 10u + static_cast<uint32_t>(text[i++] - '0');
  // Unsigned arithmetic wraps: "-5" gives 0xFFFFFFFB, "12ab" gives 12 and "x" gives 0.
  return negative ? 0u - value : value;
}

bool HasLineBreak(const char* text) { return text && std::strpbrk(text, "\r\n") != nullptr; }

// The last file parsed by the profile calls, reused while it is unchanged.
struct CachedFile {
  std::string path;
  dev_t dev = 0;
  ino_t ino = 0;
  // An empty path marks the entry as not valid; the stat fields below identify the file it was
  // parsed from.
  off_t size = -1;
  timespec mtime{};
  timespec ctime{};
  IniFile file;
};

std::mutex& CacheMutex() {
  static std::mutex m;
  return m;
}
CachedFile& Cache() {
  // Allocated and never destroyed, so the cache stays usable from code that runs during static
  // destruction.
  static auto* c = new CachedFile();
  return *c;
}

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// The parsed file (empty when missing or unreadable); call with the mutex held.
const IniFile& CachedLoad(const char* fileName) {
  static const IniFile empty;
  CachedFile& c = Cache();
  struct stat st;
  // A null name or a file that cannot be stat'ed reads as empty and leaves the cache as it is.
  if (!fileName || stat(fileName, &st) != 0) return empty;
  if (c.path == fileName && c.dev == st.st_dev && c.ino == st.st_ino && c.size == st.st_size &&
      SameTime(c.mtime, st.st_mtim) && SameTime(c.ctime, st.st_ctim)) {
    return c.file;
  }
  // The path is cleared before Load replaces the parsed text, so a failed or too-recent load never
  // matches later.
  c.path.clear();
  if (!c.file.Load(fileName)) return empty;
  // A file changed within the clock's resolution could change again without a
  // new time stamp: keep it parsed only once it is a little older.
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // A file changed within the last two seconds is returned but not recorded, so the next call
  // parses it again.
  if (st.st_mtim.tv_sec + 2 >= now.tv_sec || st.st_ctim.tv_sec + 2 >= now.tv_sec) return c.file;
  c.path = fileName;
  c.dev = st.st_dev;
  c.ino = st.st_ino;
  c.size = st.st_size;
  c.mtime = st.st_mtim;
  c.ctime = st.st_ctim;
  return c.file;
}

}  // namespace

// ------------------------------------------------------------------- IniFile

IniFile::IniFile(std::string text) : text_(std::move(text)) { Parse(); }

bool IniFile::Load(const std::string& path, std::string* reason) {
  text_.clear();
  sections_.clear();
  index_.clear();
  std::string why;
  const ReadResult result = ReadRegularFile(path, kMaxIniFileBytes, text_, why);
  // A missing file reports no reason, since it reads as a valid empty file.
  if (reason) *reason = result == ReadResult::kMissing ? std::string() : why;
  if (result == ReadResult::kMissing) return true;
  if (result != ReadResult::kOk) return false;
  Parse();
  return true;
}

void IniFile::Parse() {
  const char* t = text_.data();
  Section* current = nullptr;
  // Key lines before the first section header are dropped, because current is still null.
  for (size_t pos = 0; pos < text_.size();) {
    Line line = ReadLine(text_, pos);
    pos = line.next;
    if (line.kind == Line::kSection) {
      Section s;
      s.name.assign(t + line.nameBegin, line.nameEnd - line.nameBegin);
      sections_.push_back(std::move(s));
      // emplace keeps an existing entry, so the first section of a folded name wins; later repeats
      // stay in sections_ for SectionNames. current is reset right after each push_back, which may
      // move the vector's elements.
      index_.emplace(Fold(sections_.back().name), sections_.size() - 1);
      current = &sections_.back();
    } else if (line.kind == Line::kKey && current) {
      Key k;
      k.name.assign(t + line.nameBegin, line.nameEnd - line.nameBegin);
      k.value.assign(t + line.valueBegin, line.valueEnd - line.valueBegin);
      // As with sections, only a key's first occurrence in its section is indexed.
      current->index.emplace(Fold(k.name), current->keys.size());
      current->keys.push_back(std::move(k));
    }
  }
}

const std::string* IniFile::Find(const char* section, const char* key) const {
  if (!section || !key) return nullptr;
  // Names are trimmed and folded as when parsing, so " main " finds "[MAIN]".
  auto s = index_.find(Fold(TrimmedCopy(section)));
  if (s == index_.end()) return nullptr;
  const Section& sec = sections_[s->second];
  auto k = sec.index.find(Fold(TrimmedCopy(key)));
  return k == sec.index.end() ? nullptr : &sec.keys[k->second].value;
}

DWORD IniFile::GetString(const char* section, const char* key, const char* defaultText, char* out, DWORD size) const {
  if (!out || size == 0) return 0;
  if (!section) {
    std::vector<const std::string*> names;
    for (const Section& s : sections_) names.push_back(&s.name);
    return CopyList(names, out, size);
  }
  if (!key) {
    std::vector<const std::string*> names;
    // Only the keys of the first section of that name are listed; an absent section gives an empty
    // list.
    auto s = index_.find(Fold(TrimmedCopy(section)));
    if (s != index_.end()) {
      for (const Key& k : sections_[s->second].keys) names.push_back(&k.name);
    }
    return CopyList(names, out, size);
  }
  if (const std::string* value = Find(section, key)) return CopyCut(*value, out, size);
  std::string fallback = defaultText ? defaultText : "";
  while (!fallback.empty() && IsBlank(fallback.back())) fallback.pop_back();
  return CopyCut(fallback, out, size);
}

std::vector<std::string> IniFile::SectionNames() const {
  std::vector<std::string> names;
  names.reserve(sections_.size());
  for (const Section& s : sections_) names.push_back(s.name);
  return names;
}

UINT IniFile::GetInt(const char* section, const char* key, int defaultValue) const {
  const std::string* value = Find(section, key);
  // An empty value gives the default, not 0.
  if (!value || value->empty()) return static_cast<UINT>(defaultValue);
  return ParseInt(*value);
}

// -------------------------------------------------------------------- edits

bool IniEdit(std::string& text, const char* section, const char* key, const char* value) {
  // A null key or value is allowed for removals, but a null section is refused.
  if (!section || HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) return false;
  if (std::strchr(section, ']') || (key && std::strchr(key, '='))) return false;
  const std::string wantSection = Fold(TrimmedCopy(section));
  const std::string wantKey = key ? Fold(TrimmedCopy(key)) : std::string();
  if (wantSection.empty() || (key && wantKey.empty())) return false;
  size_t firstNl = text.find('\n');
  // New lines copy the ending of the text's first line; a text with no LF gets plain LF.
  const std::string nl = firstNl != std::string::npos && firstNl > 0 && text[firstNl - 1] == '\r' ? "\r\n" : "\n";

  // Find the first section of the name, where it ends, its first line of the
  // key and its last line that is not blank.
  bool inSection = false, found = false;
  // sectionEnd stays at the text's end when the section is the last one; lastContent is just past
  // the section's last non-blank line, so new keys go before any trailing blank lines.
  size_t sectionBegin = 0, sectionEnd = text.size(), lastContent = 0;
  bool lastContentHasNl = true;
  Line keyLine;
  bool keyFound = false;
  for (size_t pos = 0; pos < text.size();) {
    Line line = ReadLine(text, pos);
    pos = line.next;
    if (line.kind == Line::kSection) {
      if (inSection) {
        sectionEnd = line.begin;
        break;
      }
      // Only the first section of the name is searched; the next header after it ends the scan.
      if (!found && Fold(text.data() + line.nameBegin, line.nameEnd - line.nameBegin) == wantSection) {
        inSection = found = true;
        sectionBegin = line.begin;
        lastContent = line.next;
        // A header on the last line may have no LF, which finishLine later makes up for.
        lastContentHasNl = text[line.next - 1] == '\n';
      }
      continue;
    }
    if (!inSection) continue;
    size_t b = line.begin, e = line.end;
    Trim(text.data(), b, e);
    if (b < e) {
      lastContent = line.next;
      lastContentHasNl = text[line.next - 1] == '\n';
    }
    if (!keyFound && key && line.kind == Line::kKey &&
        Fold(text.data() + line.nameBegin, line.nameEnd - line.nameBegin) == wantKey) {
      keyLine = line;
      keyFound = true;
    }
  }

  if (!key) {  // remove the section
    // The section is removed from its header up to the next header, blank lines included.
    if (found) text.erase(sectionBegin, sectionEnd - sectionBegin);
    return true;
  }
  if (!value) {  // remove the key
    // The whole line goes, including its line end.
    if (keyFound) text.erase(keyLine.begin, keyLine.next - keyLine.begin);
    return true;
  }
  if (keyFound) {
    std::string name = text.substr(keyLine.nameBegin, keyLine.nameEnd - keyLine.nameBegin);
    // The first line's key spelling and line end are kept; only the content is replaced, and the
    // value is written as given.
    text.replace(keyLine.begin, keyLine.end - keyLine.begin, name + "=" + value);
    return true;
  }
  // A last line without a line feed needs one before anything follows it.
  // When it ends in a bare carriage return, the reader already takes that as
  // its line end, so it only gets the line feed: a whole new line break
  // would make the carriage return part of that line's value.
  auto finishLine = [&text, &nl](size_t at) { return at > 0 && text[at - 1] == '\r' ? std::string("\n") : nl; };
  const std::string entry = TrimmedCopy(key) + "=" + value + nl;
  if (found) {
    // With "[A]\nx=1" (no final LF), lastContent is the text's end and lastContentHasNl is false,
    // so "\n" is added before "k=v\n".
    text.insert(lastContent, lastContentHasNl ? entry : finishLine(lastContent) + entry);
    return true;
  }
  if (!text.empty() && text.back() != '\n') text += finishLine(text.size());
  // A section not found is added at the end of the text, with its header and key written as
  // trimmed.
  text += "[" + TrimmedCopy(section) + "]" + nl + entry;
  return true;
}

// ------------------------------------------------------------- profile calls

DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* defaultText, char* out, DWORD size,
                               const char* fileName) {
  std::lock_guard<std::mutex> lock(CacheMutex());
  return CachedLoad(fileName).GetString(section, key, defaultText, out, size);
}

UINT GetPrivateProfileIntA(const char* section, const char* key, int defaultValue, const char* fileName) {
  std::lock_guard<std::mutex> lock(CacheMutex());
  return CachedLoad(fileName).GetInt(section, key, defaultValue);
}

bool WritePrivateProfileStringA(const char* section, const char* key, const char* value, const char* fileName) {
  // Edits are written at once, so an all-null call has nothing to flush.
  if (!section && !key && !value) return true;  // "flush": nothing is held back
  if (!fileName || !*fileName) return false;
  std::lock_guard<std::mutex> lock(CacheMutex());
  // The cache is dropped so the next read parses the file again.
  Cache().path.clear();
  std::string text, reason;
  const ReadResult read = ReadRegularFile(fileName, kMaxIniFileBytes, text, reason);
  // A path that exists but cannot be read is left alone rather than overwritten.
  if (read != ReadResult::kOk && read != ReadResult::kMissing) return false;
  const bool exists = read == ReadResult::kOk;
  const std::string before = text;
  if (!IniEdit(text, section, key, value)) return false;
  // An edit that changes nothing writes nothing, so removing from a missing file does not create
  // it.
  if (text == before && (exists || text.empty())) return true;
  return WriteFileAtomically(fileName, text);
}

}  // namespace platform
