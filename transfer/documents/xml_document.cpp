/*
 * Keeps an XML text together with an index of element records that one scan over the text builds,
 * and serves navigation, attribute reads and edits from that index rather than from a tree of
 * strings. Records are numbered from 0, the whole document, and are linked by parent, first child
 * and next sibling, with a first child's prev holding the last child. parse fills the index and
 * the status fields; the cursor of posParent_, pos_ and posChild_ then selects elements, and
 * attributes and data are read by rescanning the selected element's bytes. Each edit rewrites
 * text_ in place and then shifts the start offsets of later records and the lengths of the owner
 * and its ancestors, so the index stays in step without a reparse.
 */
#include "transfer/documents/xml_document.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>
#include <string_view>

#include "platform/files.h"

namespace {

// Only the four XML blank bytes; unlike std::isspace this ignores vertical tab and form feed and
// does not depend on the locale.
inline bool IsSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

inline bool IsNameStart(unsigned char c) {
  // Every byte of 0x80 and above counts, so UTF-8 names pass without being decoded; digits, "-"
  // and "." are allowed only after the first byte.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ':' || c == '_' || c >= 0x80;
}

inline bool IsNameChar(unsigned char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// True only for a non-empty name whose first byte passes IsNameStart and whose other bytes pass
// IsNameChar: "a-1" passes, "1a" and "" fail.
bool IsName(const std::string& name) {
  if (name.empty() || !IsNameStart(static_cast<unsigned char>(name[0]))) return false;
  for (size_t i = 1; i < name.size(); ++i)
    if (!IsNameChar(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

// Offset of the first byte that escaping changes (text size when none). Most
// values have none: a few fast scans find that out without a byte loop.
size_t FirstSpecial(std::string_view text, bool attribute) {
  // For an empty text, 0 equals the text size, so it means "nothing to escape".
  if (text.empty()) return 0;
  const char* specials = attribute ? "<&>\"'" : "<&>";
  size_t first = text.size();
  for (const char* c = specials; *c; ++c) {
    // Each search covers only the bytes before the earliest hit found so far. For "a>b<c", "<" is
    // found at 3, "&" is then searched in 3 bytes and missed, and ">" is found at 1, so the result
    // is 1.
    const void* hit = std::memchr(text.data(), *c, first);
    if (hit) first = size_t(static_cast<const char*>(hit) - text.data());
  }
  return first;
}

inline bool IsSpecial(char c, bool attribute) {
  return c == '<' || c == '&' || c == '>' || (attribute && (c == '"' || c == '\''));
}

// The escaped length of text (escapeText without kept references).
size_t EscapedSize(std::string_view text, bool attribute) {
  // Each "<" or ">" grows by 3 ("&lt;" is 4 bytes for 1) and "&" by 4; in attribute mode each
  // quote grows by 5. For "a&b" the result is 7, the length of "a&amp;b". spliceEscaped sizes its
  // gap from this, so it must agree byte for byte with WriteEscaped.
  size_t size = text.size();
  for (size_t i = FirstSpecial(text, attribute); i < text.size(); ++i) {
    const char c = text[i];
    if (c == '<' || c == '>') size += 3;
    else if (c == '&') size += 4;
    else if (attribute && (c == '"' || c == '\'')) size += 5;
  }
  return size;
}

// Writes text escaped at out (EscapedSize bytes); returns the end.
char* WriteEscaped(std::string_view text, bool attribute, char* out) {
  // i starts each plain run and run ends it at the next special byte, or at the text size when
  // there are no more.
  size_t i = 0;
  size_t run = FirstSpecial(text, attribute);
  for (;;) {
    // The first pass copies the prefix before the first special byte; later passes copy the plain
    // bytes between two references.
    out = std::copy(text.data() + i, text.data() + run, out);
    if (run >= text.size()) return out;
    const char* ref;
    switch (text[run]) {
      case '<': ref = "&lt;"; break;
      case '>': ref = "&gt;"; break;
      case '"': ref = "&quot;"; break;
      case '\'': ref = "&apos;"; break;
      // Only "&" can reach here, because run always stops on a special byte of the current mode.
      default: ref = "&amp;"; break;
    }
    out = std::copy(ref, ref + std::strlen(ref), out);
    i = run + 1;
    run = i;
    while (run < text.size() && !IsSpecial(text[run], attribute)) ++run;
  }
}

// A byte that ends a tag name: a blank, the "/" of "/>" or the ">".
inline bool IsTagEnd(unsigned char c) { return IsSpace(c) || c == '/' || c == '>'; }

// ASCII only and independent of the locale; bytes outside A to Z, including UTF-8 bytes, are
// returned unchanged.
inline char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

std::string AtOffset(size_t offset) { return " at offset " + std::to_string(offset); }

// Incorrect("tag name character", 5) gives "Incorrect tag name character at offset 5".
std::string Incorrect(const char* what, size_t offset) { return std::string("Incorrect ") + what + AtOffset(offset); }

// Unterminated("Comment", 0) gives "Comment at offset 0 unterminated".
std::string Unterminated(const char* what, size_t offset) { return what + AtOffset(offset) + " unterminated"; }

// Offset of needle in text at or after from; npos when absent.
size_t FindFrom(const std::string& text, const char* needle, size_t from) {
  return std::string_view(text).find(needle, from);
}

// Encodes a code point as 1 to 4 UTF-8 bytes chosen by its range. For 0xE9: 0xE9 >> 6 is 3, giving
// 0xC3, and 0xE9 & 0x3F is 0x29, giving 0xA9.
void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out += char(code);
  } else if (code < 0x800) {
    out += char(0xC0 | (code >> 6));
    out += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += char(0xE0 | (code >> 12));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  } else {
    out += char(0xF0 | (code >> 18));
    out += char(0x80 | ((code >> 12) & 0x3F));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  }
}

// Length of a well-formed reference ("&name;" or "&#...;") starting at text[i]
// (which is "&"), or 0.
size_t ReferenceLength(const std::string& text, size_t i) {
  // For "&amp;" at offset 0 this returns 5; "&a b;" returns 0 at the blank, and a text that ends
  // before any ";" returns 0.
  size_t j = i + 1;
  if (j >= text.size()) return 0;
  unsigned char c = text[j];
  if (!(std::isalpha(c) || c == '#' || c == ':' || c == '_')) return 0;
  for (++j; j < text.size(); ++j) {
    c = text[j];
    if (c == ';') return j - i + 1;
    if (!(std::isalnum(c) || c == '-' || c == '.' || c == ':' || c == '_')) return 0;
  }
  return 0;
}

}  // namespace

// Parsing at once makes record 0 and the status fields exist before any other call.
CXmlDocument::CXmlDocument(unsigned flags) : flags_(flags) { parse(); }

// Delegates to assignment, which starts from an empty segment list and copies every record.
CXmlDocument::CXmlDocument(const CXmlDocument& other) : flags_(other.flags_) { *this = other; }

CXmlDocument& CXmlDocument::operator=(const CXmlDocument& other) {
  // Without this check, clearing segments_ would destroy the very records about to be copied.
  if (this == &other) return *this;
  text_ = other.text_;
  result_ = other.result_;
  flags_ = other.flags_;
  wellFormed_ = other.wellFormed_;
  illFormed_ = other.illFormed_;
  posParent_ = other.posParent_;
  pos_ = other.pos_;
  posChild_ = other.posChild_;
  segments_.clear();
  capacity_ = 0;
  used_ = 0;
  // Records are copied one by one into fresh storage; since links are indices rather than
  // pointers, the copied links stay valid.
  reserveRecords(other.used_);
  for (uint32_t i = 0; i < other.used_; ++i) pos(newRecord()) = other.pos(i);
  return *this;
}

CXmlDocument::~CXmlDocument() = default;

// ---- the index ----

void CXmlDocument::reserveRecords(uint32_t count) {
  // Acts only while no segment exists; later growth is left to newRecord. The first segment holds
  // at least 8 and at most kSegmentSize records, so a count of 3 gives 8.
  if (segments_.empty()) {
    uint32_t first = std::min<uint32_t>(std::max<uint32_t>(count, 8), kSegmentSize);
    segments_.emplace_back(new ElemPos[first]);
    capacity_ = first;
  }
}

// Returns the next free index with its record reset to a default ElemPos. While the first segment
// still grows it is reallocated, so a reference got from pos() must not be held across a call
// here.
uint32_t CXmlDocument::newRecord() {
  if (used_ == capacity_) {
    if (capacity_ < kSegmentSize) {
      // The first segment grows until it is full size; nothing points into it.
      uint32_t grown = std::min<uint32_t>(capacity_ * 2, kSegmentSize);
      std::unique_ptr<ElemPos[]> bigger(new ElemPos[grown]);
      std::copy(segments_[0].get(), segments_[0].get() + capacity_, bigger.get());
      segments_[0] = std::move(bigger);
      capacity_ = grown;
    } else {
      // From here on segments are appended whole and never moved, so records in earlier segments
      // keep their addresses.
      segments_.emplace_back(new ElemPos[kSegmentSize]);
      capacity_ += kSegmentSize;
    }
  }
  uint32_t i = used_++;
  pos(i) = ElemPos();
  return i;
}

// Only the first segment stays allocated, and capacity_ is cut to what that segment can hold;
// used_ of 0 means the next newRecord hands out record 0 again.
void CXmlDocument::clearIndex() {
  used_ = 0;
  if (segments_.size() > 1) segments_.resize(1);
  if (!segments_.empty()) capacity_ = std::min<uint32_t>(capacity_, kSegmentSize);
}

uint32_t CXmlDocument::lastChild(uint32_t parent) const {
  uint32_t first = pos(parent).child;
  // A first child's prev holds the last child, so this costs no walk; 0 means no children, which
  // is possible because record 0 can never be a child.
  return first ? pos(first).prev : 0;
}

// Appends in constant time through the first child's prev. With children 3 and 5 (3's prev is 5),
// appending 7 sets 5's next to 7, 7's prev to 5 and 3's prev to 7.
void CXmlDocument::appendChild(uint32_t parent, uint32_t c) {
  uint32_t first = pos(parent).child;
  pos(c).parent = parent;
  pos(c).next = 0;
  if (!first) {
    pos(parent).child = c;
    pos(c).prev = c;
    pos(c).flags |= kFirstChild;
  } else {
    uint32_t last = pos(first).prev;
    pos(last).next = c;
    pos(c).prev = last;
    pos(first).prev = c;
  }
}

void CXmlDocument::insertAfter(uint32_t parent, uint32_t after, uint32_t c) {
  // An after of 0 appends at the end rather than at the front.
  if (!after || after == lastChild(parent)) {
    appendChild(parent, c);
    return;
  }
  // next is non-zero here because after is not the last child.
  uint32_t next = pos(after).next;
  pos(c).parent = parent;
  pos(c).prev = after;
  pos(c).next = next;
  pos(after).next = c;
  pos(next).prev = c;
}

// Removing the head makes the next child the head, passing on the last-child link and kFirstChild;
// removing the tail moves the head's prev back. The record's parent and child fields are left as
// they are.
void CXmlDocument::unlink(uint32_t i) {
  uint32_t parent = pos(i).parent;
  uint32_t first = pos(parent).child;
  uint32_t last = pos(first).prev;
  uint32_t next = pos(i).next;
  if (i == first) {
    pos(parent).child = next;
    if (next) {
      pos(next).prev = last;
      pos(next).flags |= kFirstChild;
    }
  } else {
    uint32_t prev = pos(i).prev;
    pos(prev).next = next;
    if (next) pos(next).prev = prev;
    else pos(first).prev = prev;
  }
  pos(i).next = pos(i).prev = 0;
  pos(i).flags &= ~kFirstChild;
}

// The children of an unended element move up behind it into its parent.
void CXmlDocument::moveChildrenUp(uint32_t i) {
  uint32_t first = pos(i).child;
  if (!first) return;
  uint32_t last = pos(first).prev;
  uint32_t parent = pos(i).parent;
  // The depth in the low 16 bits; the children become siblings of i, so they take i's depth.
  uint32_t level = pos(i).flags & 0xFFFF;
  // Parent [i, x] with i holding [a, b] becomes parent [i, a, b, x]. kFirstChild is cleared
  // because none of them heads the list any more.
  for (uint32_t c = first; c; c = pos(c).next) {
    pos(c).parent = parent;
    pos(c).flags = (pos(c).flags & ~(kFirstChild | 0xFFFFu)) | level;
  }
  uint32_t after = pos(i).next;
  pos(i).next = first;
  pos(first).prev = i;
  pos(last).next = after;
  if (after) pos(after).prev = last;
  else pos(pos(parent).child).prev = last;
  pos(i).child = 0;
}

// ---- parsing ----

bool CXmlDocument::setDocument(const char* text) { return setDocument(std::string(text ? text : "")); }

bool CXmlDocument::setDocument(const std::string& text) {
  text_ = text;
  // Each setDocument overload rebuilds the whole index; earlier cursor positions and record
  // indices no longer apply.
  return parse();
}

bool CXmlDocument::setDocument(std::string&& text) {
  text_ = std::move(text);
  return parse();
}

// Resets, indexes record 0 as the whole text, then hops from "<" to "<" with memchr so character
// data is never examined byte by byte. Each construct is handed to its scanner, open elements left
// over are closed, and the document is well-formed only with no fault and exactly one top-level
// element.
bool CXmlDocument::parse() {
  result_.clear();
  posParent_ = pos_ = posChild_ = 0;
  wellFormed_ = false;
  illFormed_ = false;
  clearIndex();
  const size_t n = text_.size();
  // About one record per 64 bytes plus 8: a 6400-byte text reserves 108, capped at kSegmentSize.
  reserveRecords(uint32_t(std::min<size_t>(n / 64 + 8, kSegmentSize)));
  // Record 0 is made before the size checks, so even a failed parse leaves the document record.
  newRecord();  // element 0: the document
  if (n >= std::numeric_limits<uint32_t>::max()) {
    // Offsets are 32-bit; a text this large is not indexed at all.
    illFormed_ = true;
    result_ = "Document too large";
    return false;
  }
  pos(0).length = uint32_t(n);
  if (n == 0) {
    result_ = "Empty document";
    return false;
  }

  std::string message;
  // Every fault marks the text ill-formed, but only the first message is kept.
  auto fault = [&](std::string m) {
    illFormed_ = true;
    if (message.empty()) message = std::move(m);
  };
  // The stack holds the open elements with their name offsets; parent is the innermost open
  // element, or 0 at top level.
  std::vector<OpenTag> stack;
  uint32_t parent = 0;
  const char* p = text_.data();
  size_t i = 0;
  // Each step passes over one markup construct; false when the text ends
  // inside one.
  while (i < n) {
    const void* lt = std::memchr(p + i, '<', n - i);
    if (!lt) break;
    i = static_cast<const char*>(lt) - p;
    // A "<" as the very last byte.
    if (i + 1 >= n) {
      fault(Unterminated("Element tag", i));
      break;
    }
    const unsigned char c = p[i + 1];
    bool goOn = true;
    if (IsNameStart(c)) {
      goOn = scanStartTag(i, stack, parent, fault);
    } else if (c == '/') {
      goOn = scanEndTag(i, stack, parent, fault);
    } else if (c == '?') {
      // A processing instruction such as an XML declaration is skipped up to its "?>" and not
      // indexed.
      size_t end = FindFrom(text_, "?>", i + 2);
      if (end == std::string::npos) {
        fault(Unterminated("Processing instruction", i));
        goOn = false;
      } else {
        i = end + 2;
      }
    } else if (c == '!') {
      goOn = scanDeclaration(i, fault);
    } else {
      // A "<" followed by a digit or a blank: scanning resumes one byte later, so the next memchr
      // finds the following "<".
      fault(Incorrect("tag name character", i + 1));
      i += 1;
    }
    if (!goOn) break;
  }
  closeUnended(stack, fault);
  if (illFormed_) pos(0).flags |= kIllFormed;
  const uint32_t root = pos(0).child;
  // A root message replaces any fault message kept so far.
  if (!root) {
    message = "No root element";
  } else if (pos(root).next) {
    message = "Root element has sibling";
  } else {
    wellFormed_ = !illFormed_;
  }
  result_ = std::move(message);
  return wellFormed_;
}

// A start tag at text_[i] (its name begins at i + 1): indexed as a child of
// parent; an element that is not empty is opened. False when the text ends
// inside the tag.
template <typename Fault>
bool CXmlDocument::scanStartTag(size_t& i, std::vector<OpenTag>& stack, uint32_t& parent, Fault& fault) {
  const size_t n = text_.size();
  const char* p = text_.data();
  // Checking starts at i + 2, since parse has already checked the byte at i + 1 with IsNameStart.
  size_t j = i + 2;
  while (j < n && IsNameChar(p[j])) ++j;
  if (j >= n) {
    fault(Unterminated("Element tag", i));
    return false;
  }
  // For "<a*b>" the "*" is reported and scanning resumes there; the tag is not indexed.
  if (!IsTagEnd(p[j])) {
    fault(Incorrect("tag name character", j));
    i = j;
    return true;
  }
  // The tag ends at the first ">" outside a quoted attribute value.
  size_t k = j;
  while (k < n) {
    const char ch = p[k];
    if (ch == '>') break;
    if (ch == '"' || ch == '\'') {
      // A ">" inside a quoted value does not end the tag; a quote that is never closed runs to the
      // end of the text and the tag is unterminated.
      const void* q = std::memchr(p + k + 1, ch, n - k - 1);
      if (!q) {
        k = n;
        break;
      }
      k = static_cast<const char*>(q) - p + 1;
      continue;
    }
    ++k;
  }
  if (k >= n) {
    fault(Unterminated("Element tag", i));
    return false;
  }
  // A "/" before ">" marks an empty element only right after the name ("<br/>"), after a blank
  // ("<br />") or after a closing quote; in "<a x=1/>" the "/" follows an unquoted value, so that
  // element is opened.
  const bool empty = p[k - 1] == '/' && (k - 1 == j || IsSpace(p[k - 2]) || p[k - 2] == '"' || p[k - 2] == '\'');
  uint32_t e = newRecord();
  ElemPos& r = pos(e);
  r.start = uint32_t(i);
  r.startTagLen = uint32_t(k + 1 - i);
  // Depth is the number of open elements plus one, so a top-level element has 1, kept in the low
  // 16 bits.
  r.flags = uint32_t(stack.size() + 1) & 0xFFFF;
  appendChild(parent, e);
  if (empty) {
    // An empty element spans just its start tag; endTagLen stays 0 from the reset in newRecord.
    pos(e).length = pos(e).startTagLen;
  } else {
    // The name is kept as an offset and length into text_, from after "<" to the end of the name.
    stack.push_back({e, uint32_t(i + 1), uint32_t(j - i - 1)});
    parent = e;
  }
  i = k + 1;
  return true;
}

// An end tag at text_[i]: closes the innermost open element of its name;
// elements opened inside it and never ended move up beside their children.
// False when the text ends inside the tag.
template <typename Fault>
bool CXmlDocument::scanEndTag(size_t& i, std::vector<OpenTag>& stack, uint32_t& parent, Fault& fault) {
  const size_t n = text_.size();
  const char* p = text_.data();
  // The end tag's name runs from after "</" to the first blank or the ">", so any other bytes
  // become part of the name.
  const void* gt = std::memchr(p + i + 2, '>', n - i - 2);
  if (!gt) {
    fault(Unterminated("Element end tag", i));
    return false;
  }
  const size_t k = static_cast<const char*>(gt) - p;
  size_t nameEnd = i + 2;
  while (nameEnd < k && !IsSpace(p[nameEnd])) ++nameEnd;
  const std::string_view endName(p + i + 2, nameEnd - i - 2);
  size_t s = stack.size();
  // Searches the open elements from the innermost outwards; under kIgnoreCase the names are
  // compared with ASCII case folding.
  while (s > 0) {
    const OpenTag& o = stack[s - 1];
    std::string_view openName(p + o.nameOff, o.nameLen);
    bool same = openName.size() == endName.size();
    if (same && (flags_ & kIgnoreCase)) {
      for (size_t x = 0; x < endName.size() && same; ++x) same = LowerAscii(openName[x]) == LowerAscii(endName[x]);
    } else if (same) {
      same = openName == endName;
    }
    if (same) break;
    --s;
  }
  // An end tag that matches nothing open is reported and skipped; the stack stays as it was.
  if (s == 0) {
    fault("No start tag for end tag '" + std::string(endName) + "'" + AtOffset(i));
  } else {
    if (s < stack.size()) {
      const OpenTag& top = stack.back();
      fault("End tag '" + std::string(endName) + "'" + AtOffset(i) + " does not match start tag '" +
            std::string(p + top.nameOff, top.nameLen) + "'" + AtOffset(pos(top.elem).start));
      // Outermost first, so each element moves up at most once.
      for (size_t u = s; u < stack.size(); ++u) {
        // With a, b, c, d open and "</b>": c is ended first and its children, d among them, move
        // into b; then d's children move into b. Each not-ended element keeps only its start tag
        // as its length.
        uint32_t e = stack[u].elem;
        pos(e).flags |= kNotEnded;
        pos(e).length = pos(e).startTagLen;
        moveChildrenUp(e);
      }
      pos(stack[s - 1].elem).flags |= kUnendedDescendant;
    }
    uint32_t e = stack[s - 1].elem;
    // The matched element now spans from its "<" through the ">" of this end tag.
    pos(e).endTagLen = uint32_t(k + 1 - i);
    pos(e).length = uint32_t(k + 1 - pos(e).start);
    stack.resize(s - 1);
    // Everything above the match is dropped with it, and the new innermost open element becomes
    // the parent.
    parent = stack.empty() ? 0 : stack.back().elem;
  }
  i = k + 1;
  return true;
}

// Whatever is still open at the end is not ended; the innermost is reported.
template <typename Fault>
void CXmlDocument::closeUnended(std::vector<OpenTag>& stack, Fault& fault) {
  const size_t n = text_.size();
  const char* p = text_.data();
  for (size_t s = stack.size(); s > 0; --s) {
    const OpenTag& o = stack[s - 1];
    pos(o.elem).flags |= kNotEnded;
    // A not-ended element here runs to the end of the text; its children stay inside it.
    pos(o.elem).length = uint32_t(n - pos(o.elem).start);
    // Each open element's enclosing open element is marked as holding an unended descendant.
    if (s > 1) pos(stack[s - 2].elem).flags |= kUnendedDescendant;
    fault("Element '" + std::string(p + o.nameOff, o.nameLen) + "'" + AtOffset(pos(o.elem).start) + " not ended");
  }
}

// Passes over "<!..." at text_[i]: comment, CDATA, DOCTYPE or a declaration.
// Returns false when the text ends inside it (i is then meaningless).
template <typename Fault>
bool CXmlDocument::scanDeclaration(size_t& i, Fault& fault) {
  const size_t n = text_.size();
  const char* p = text_.data();
  // "<!" as the last two bytes.
  if (i + 2 >= n) {
    fault(Incorrect("! tag", i + 2));
    return false;
  }
  const char c = p[i + 2];
  if (c == '-') {
    if (i + 3 >= n || p[i + 3] != '-') {
      fault(Incorrect("comment tag", i + 3));
      i += 3;
      return true;
    }
    // The search starts after "<!--", so the dashes of the opening cannot also close it.
    size_t end = FindFrom(text_, "-->", i + 4);
    if (end == std::string::npos) {
      fault(Unterminated("Comment", i));
      return false;
    }
    i = end + 3;
  } else if (c == '[') {
    // Only the "C" after "<![" is checked before skipping to "]]>".
    if (i + 3 >= n || p[i + 3] != 'C') {
      fault(Incorrect("tag", i + 3));
      i += 3;
      return true;
    }
    size_t end = FindFrom(text_, "]]>", i + 3);
    if (end == std::string::npos) {
      fault(Unterminated("CDATA Section", i));
      return false;
    }
    i = end + 3;
  } else if (c == 'D') {
    // A DOCTYPE is passed over up to its first ">" that does not close an inner "<!E", "<!A" or
    // "<!N" declaration; any other "<" inside is reported, but the scan goes on.
    size_t k = i + 3;
    while (k < n && p[k] != '>') {
      if (p[k] == '<') {
        if (k + 2 < n && p[k + 1] == '!' && (p[k + 2] == 'E' || p[k + 2] == 'A' || p[k + 2] == 'N')) {
          const void* gt = std::memchr(p + k + 2, '>', n - k - 2);
          if (!gt) break;
          k = static_cast<const char*>(gt) - p + 1;
          continue;
        }
        fault(Incorrect("! tag", k + 1));
      }
      ++k;
    }
    if (k >= n) {
      fault(Unterminated("Doctype", i));
      return false;
    }
    i = k + 1;
  } else if (c == 'E' || c == 'A' || c == 'N') {
    const void* gt = std::memchr(p + i + 2, '>', n - i - 2);
    if (!gt) {
      fault(Unterminated("Doctype", i));
      return false;
    }
    i = static_cast<const char*>(gt) - p + 1;
  } else {
    fault(Incorrect("! tag", i + 2));
    i += 2;
  }
  return true;
}

// ---- files ----

bool CXmlDocument::loadFile(const std::string& path, uint64_t maxBytes) {
  std::string data, reason;
  // maxBytes is passed on to the reader as its size limit.
  if (platform::ReadRegularFile(path, maxBytes, data, reason) != platform::ReadResult::kOk) {
    // On a read failure the index is rebuilt for an empty text, so nothing left from the previous
    // document remains, and the read reason replaces the parse message.
    text_.clear();
    parse();
    result_ = reason;
    return false;
  }
  const size_t bytes = data.size();
  setDocument(std::move(data));
  std::string problem = std::move(result_);
  // For example "120 bytes, No root element"; the return value is the parse result.
  result_ = std::to_string(bytes) + " bytes";
  if (!problem.empty()) result_ += ", " + problem;
  return wellFormed_;
}

bool CXmlDocument::saveFile(const std::string& path) {
  // Written beside and renamed over, so a failed save keeps the old file.
  std::string reason;
  if (!platform::WriteFileAtomically(path, text_, reason)) {
    result_ = reason;
    return false;
  }
  // The message gives the size written, for example "120 bytes".
  result_ = std::to_string(text_.size()) + " bytes";
  return true;
}

// ---- navigation ----

void CXmlDocument::resetPosition() { posParent_ = pos_ = posChild_ = 0; }

void CXmlDocument::tagNameSpan(uint32_t i, size_t& offset, size_t& length) const {
  // The span is 0 and 0 for the document record or an index beyond the records in use; tagName on
  // the document then returns "".
  offset = length = 0;
  if (i == 0 || i >= used_) return;
  const ElemPos& r = pos(i);
  size_t end = std::min<size_t>(size_t(r.start) + r.startTagLen, text_.size());
  size_t j = r.start + 1;
  while (j < end && !IsTagEnd(text_[j])) ++j;
  offset = r.start + 1;
  length = j > offset ? j - offset : 0;
}

bool CXmlDocument::nameMatches(uint32_t i, const char* name) const {
  // A null name matches any element.
  if (!name) return true;
  size_t off, len;
  tagNameSpan(i, off, len);
  for (size_t k = 0; k < len; ++k) {
    char a = text_[off + k], b = name[k];
    if (b == '\0') return false;
    if ((flags_ & kIgnoreCase) ? LowerAscii(a) != LowerAscii(b) : a != b) return false;
  }
  // A name may carry a suffix that starts with a blank, "=", "/", "[" or "]"; it is ignored, so
  // "item[2]" matches element "item", while "items" and "it" do not.
  const char after = name[len];
  return after == '\0' || after == ' ' || after == '=' || after == '/' || after == '[' || after == ']';
}

bool CXmlDocument::findElement(const char* name) {
  // Continues after the current element, or starts at the first child of posParent_ when there is
  // none, so repeated calls step through the matching siblings; a miss leaves the position
  // unchanged.
  uint32_t i = pos_ ? pos(pos_).next : pos(posParent_).child;
  for (; i; i = pos(i).next) {
    if (nameMatches(i, name)) {
      pos_ = i;
      posChild_ = 0;
      return true;
    }
  }
  return false;
}

bool CXmlDocument::intoElement() {
  if (!pos_) return false;
  posParent_ = pos_;
  // posChild_ is 0 unless outOfElement saved a child, so the next findElement starts at the first
  // child or just after the saved one.
  pos_ = posChild_;
  posChild_ = 0;
  return true;
}

bool CXmlDocument::outOfElement() {
  if (!posParent_) return false;
  // The element being left is remembered, so a following intoElement returns to it.
  posChild_ = pos_;
  pos_ = posParent_;
  posParent_ = pos(pos_).parent;
  return true;
}

std::string CXmlDocument::tagName() const {
  size_t off, len;
  tagNameSpan(pos_, off, len);
  return text_.substr(off, len);
}

size_t CXmlDocument::attributesEnd(uint32_t i) const {
  const ElemPos& r = pos(i);
  size_t end = std::min<size_t>(size_t(r.start) + r.startTagLen, text_.size());
  // The ">" is left out; the "/" of "/>" stays inside the range.
  if (end > r.start && text_[end - 1] == '>') --end;
  return end;
}

// from of 0 means "just after the tag name"; any other value is the end of an earlier attribute.
// Names run to a blank, "=", ">" or "/"; quoted values run to the matching quote, or to the end of
// the tag when it is missing, and unquoted values run to the next blank. For <a x="1" y=2 z> this
// yields x with quoted "1", y with "2" and z with no "=".
bool CXmlDocument::scanAttribute(uint32_t i, size_t from, AttrSpan& out) const {
  if (i == 0 || i >= used_) return false;
  const char* p = text_.data();
  const size_t end = attributesEnd(i);
  size_t j = from;
  if (j == 0) {
    size_t nameOff, tagNameLen;
    tagNameSpan(i, nameOff, tagNameLen);
    j = nameOff + tagNameLen;
  }
  while (j < end) {
    while (j < end && IsSpace(p[j])) ++j;
    if (j >= end) break;
    AttrSpan a;
    a.nameOff = j;
    while (j < end && !IsSpace(p[j]) && p[j] != '=' && p[j] != '>' && p[j] != '/') ++j;
    a.nameLen = j - a.nameOff;
    if (a.nameLen == 0) {  // a stray "/" or "=" between attributes
      ++j;
      continue;
    }
    size_t k = j;
    while (k < end && IsSpace(p[k])) ++k;
    // A name without "=" gets an empty value positioned at the end of its name.
    a.valueOff = a.end = j;
    if (k < end && p[k] == '=') {
      ++k;
      while (k < end && IsSpace(p[k])) ++k;
      if (k < end && (p[k] == '"' || p[k] == '\'')) {
        const char q = p[k];
        const void* close = std::memchr(p + k + 1, q, end - k - 1);
        const size_t v = close ? size_t(static_cast<const char*>(close) - p) : end;
        a.quoted = true;
        a.valueOff = k + 1;
        a.valueLen = v - a.valueOff;
        a.end = v < end ? v + 1 : v;
      } else {
        size_t v = k;
        while (v < end && !IsSpace(p[v])) ++v;
        a.valueOff = k;
        a.valueLen = v - k;
        a.end = v;
      }
    }
    out = a;
    return true;
  }
  return false;
}

// Matches by exact bytes when name is given, without case folding even under kIgnoreCase, and
// otherwise by position index; with repeated names the first one wins.
bool CXmlDocument::findAttribute(uint32_t i, const char* name, size_t nameLen, int index, AttrSpan& out) const {
  const char* p = text_.data();
  int n = 0;
  AttrSpan a;
  for (size_t from = 0; scanAttribute(i, from, a); from = a.end) {
    const bool hit = name ? (a.nameLen == nameLen && std::memcmp(p + a.nameOff, name, nameLen) == 0) : n == index;
    if (hit) {
      out = a;
      return true;
    }
    ++n;
  }
  return false;
}

std::string CXmlDocument::attributeName(int n) const {
  AttrSpan a;
  // "" both for a negative n and for a position past the last attribute.
  if (n < 0 || !findAttribute(pos_, nullptr, 0, n, a)) return std::string();
  return text_.substr(a.nameOff, a.nameLen);
}

std::string CXmlDocument::getAttribute(const char* name) const {
  AttrSpan a;
  // "" both when the attribute is absent and when its value is empty; the string_view overload
  // returns a bool to tell them apart.
  if (!name || !findAttribute(pos_, name, std::strlen(name), -1, a)) return std::string();
  return unescapeText(text_.data() + a.valueOff, a.valueLen);
}

std::vector<std::pair<std::string, std::string>> CXmlDocument::attributes() const {
  std::vector<std::pair<std::string, std::string>> out;
  out.reserve(4);
  std::string_view name, raw;
  std::string scratch;
  // scratch is shared across attributes, so each decoded value is copied into the pair before the
  // next one is decoded.
  for (size_t cursor = 0; nextAttribute(cursor, name, raw);)
    out.emplace_back(std::string(name), std::string(decoded(raw, scratch)));
  return out;
}

std::string_view CXmlDocument::tagNameView() const {
  size_t off, len;
  tagNameSpan(pos_, off, len);
  return std::string_view(text_.data() + off, len);
}

bool CXmlDocument::nextAttribute(size_t& cursor, std::string_view& name, std::string_view& rawValue) const {
  AttrSpan a;
  if (!scanAttribute(pos_, cursor, a)) return false;
  // The next scan starts behind this attribute (never at 0, which means "first").
  cursor = a.end;
  name = std::string_view(text_.data() + a.nameOff, a.nameLen);
  // Both views point into text_ and are invalidated by any edit.
  rawValue = std::string_view(text_.data() + a.valueOff, a.valueLen);
  return true;
}

bool CXmlDocument::findAttributeRaw(std::string_view name, std::string_view& rawValue) const {
  AttrSpan a;
  // A default-constructed view has a null data pointer, which makes findAttribute search by index
  // -1 and find nothing.
  if (!findAttribute(pos_, name.data(), name.size(), -1, a)) return false;
  rawValue = std::string_view(text_.data() + a.valueOff, a.valueLen);
  return true;
}

bool CXmlDocument::getAttribute(std::string_view name, std::string& out) const {
  out.clear();
  std::string_view raw;
  if (!findAttributeRaw(name, raw)) return false;
  appendUnescaped(raw, out);
  return true;
}

std::string_view CXmlDocument::decoded(std::string_view raw, std::string& scratch) {
  // Without "&" the raw view itself comes back; otherwise the result points into scratch and lasts
  // only until scratch changes.
  if (raw.empty() || std::memchr(raw.data(), '&', raw.size()) == nullptr) return raw;
  scratch.clear();
  appendUnescaped(raw, scratch);
  return scratch;
}

std::string CXmlDocument::getData() const {
  std::string out;
  getData(out);
  return out;
}

void CXmlDocument::getData(std::string& out) const {
  out.clear();
  if (!pos_) return;
  const ElemPos& r = pos(pos_);
  // Empty and not-ended elements have no end tag and so give "".
  if (r.endTagLen == 0 || r.length < r.startTagLen + r.endTagLen) return;
  const size_t off = size_t(r.start) + r.startTagLen;
  const size_t len = r.length - r.startTagLen - r.endTagLen;
  // Text parts unescaped, CDATA sections taken as they stand.
  const std::string_view body(text_.data() + off, len);
  size_t from = 0;
  while (from < body.size()) {
    const size_t cdata = body.find("<![CDATA[", from);
    const size_t textEnd = cdata == std::string_view::npos ? body.size() : cdata;
    appendUnescaped(body.substr(from, textEnd - from), out);
    if (cdata == std::string_view::npos) break;
    // "<![CDATA[" is 9 bytes; a section whose "]]>" is missing runs to the end of the body. For
    // <a>x<b/>y</a> the result is "x<b/>y", with child markup kept as written.
    const size_t close = body.find("]]>", cdata + 9);
    const size_t end = close == std::string_view::npos ? body.size() : close;
    out.append(body.data() + cdata + 9, end - cdata - 9);
    from = close == std::string_view::npos ? body.size() : close + 3;
  }
}

// ---- edits ----

void CXmlDocument::splice(size_t offset, size_t removed, const std::string& replacement, uint32_t owner,
                          bool inStartTag) {
  // Every edit goes through here or through spliceEscaped, so text_ and the index are never
  // changed apart.
  text_.replace(offset, removed, replacement);
  shiftIndex(offset, removed, int64_t(replacement.size()) - int64_t(removed), owner, inStartTag);
}

void CXmlDocument::spliceEscaped(size_t offset, size_t removed, std::string_view before,
                                 std::initializer_list<std::string_view> valueParts, std::string_view after,
                                 uint32_t owner, bool inStartTag) {
  // The exact inserted size is known beforehand, so the escaped value is written straight into the
  // gap without building a temporary string.
  size_t inserted = before.size() + after.size();
  for (std::string_view part : valueParts) inserted += EscapedSize(part, true);
  const size_t newSize = text_.size() - removed + inserted;
  if (newSize <= text_.capacity()) {
    // The gap is filled with "\0" placeholders, which are overwritten below.
    text_.replace(offset, removed, inserted, '\0');
  } else {
    // A large insertion gets exactly the room it needs (a string would
    // double); a small one grows the text geometrically, as edits add up.
    std::string next;
    // For 1000 bytes at capacity 1000, inserting 10 reserves max(1010, 2000) = 2000; inserting
    // 5000 reserves exactly 6000.
    next.reserve(inserted >= text_.size() ? newSize : std::max(newSize, 2 * text_.capacity()));
    next.append(text_, 0, offset);
    next.append(inserted, '\0');
    next.append(text_, offset + removed, std::string::npos);
    text_.swap(next);
  }
  char* out = &text_[offset];
  out = std::copy(before.begin(), before.end(), out);
  for (std::string_view part : valueParts) out = WriteEscaped(part, true, out);
  std::copy(after.begin(), after.end(), out);
  shiftIndex(offset, removed, int64_t(inserted) - int64_t(removed), owner, inStartTag);
}

// Records that start at or after the end of the replaced range move by delta, except owner, whose
// start stays. The lengths of owner and every ancestor up to record 0 change by delta, so record 0
// keeps the text size.
void CXmlDocument::shiftIndex(size_t offset, size_t removed, int64_t delta, uint32_t owner, bool inStartTag) {
  const size_t threshold = offset + removed;
  for (uint32_t j = 1; j < used_; ++j) {
    ElemPos& r = pos(j);
    if (r.start >= threshold && j != owner) r.start = uint32_t(int64_t(r.start) + delta);
  }
  // inStartTag marks edits inside owner's start tag, which also change its length.
  if (inStartTag) pos(owner).startTagLen = uint32_t(int64_t(pos(owner).startTagLen) + delta);
  for (uint32_t a = owner;; a = pos(a).parent) {
    pos(a).length = uint32_t(int64_t(pos(a).length) + delta);
    if (a == 0) break;
  }
}

// Accepts a start tag only if it is its name followed by blank-separated attributes, each a bare
// name or a name with a quoted value. <a x> passes; <a x=1> and <a x="1"y="2"> fail.
bool CXmlDocument::startTagIsClean(uint32_t i) const {
  if (i == 0 || i >= used_) return false;
  size_t nameOff, tagNameLen;
  tagNameSpan(i, nameOff, tagNameLen);
  const size_t start = pos(i).start;
  const char* p = text_.data();
  size_t end = attributesEnd(i);
  if (end > start && p[end - 1] == '/') --end;
  size_t j = nameOff + tagNameLen;
  while (j < end) {
    if (!IsSpace(p[j])) return false;  // attributes are separated by blanks
    while (j < end && IsSpace(p[j])) ++j;
    if (j >= end) break;
    if (!IsNameStart(static_cast<unsigned char>(p[j]))) return false;
    while (j < end && IsNameChar(static_cast<unsigned char>(p[j]))) ++j;
    size_t k = j;
    while (k < end && IsSpace(p[k])) ++k;
    if (k >= end || p[k] != '=') continue;  // a name without a value
    ++k;
    while (k < end && IsSpace(p[k])) ++k;
    if (k >= end || (p[k] != '"' && p[k] != '\'')) return false;
    const void* close = std::memchr(p + k + 1, p[k], end - k - 1);
    if (!close) return false;
    j = size_t(static_cast<const char*>(close) - p) + 1;
  }
  return true;
}

bool CXmlDocument::setAttribute(const std::string& name, const std::string& value) {
  return setAttribute(name, {std::string_view(value)});
}

bool CXmlDocument::setAttribute(const std::string& name, std::initializer_list<std::string_view> valueParts) {
  if (!pos_ || !IsName(name)) return false;  // a bad name would break the document
  if (!startTagIsClean(pos_)) return false;  // editing a damaged tag could break it further
  uint64_t total = text_.size();
  for (std::string_view part : valueParts) total += EscapedSize(part, true);
  if (total + name.size() + 8 >= std::numeric_limits<uint32_t>::max()) return false;  // offsets are 32-bit
  AttrSpan a;
  if (findAttribute(pos_, name.c_str(), name.size(), -1, a)) {
    // A quoted value has only its bytes replaced; the other case, which a clean tag limits to a
    // bare name, gains a quoted value after the name, turning <a x> into <a x="v">.
    if (a.quoted) {
      spliceEscaped(a.valueOff, a.valueLen, {}, valueParts, {}, pos_, true);
    } else {
      spliceEscaped(a.nameOff + a.nameLen, a.end - a.nameOff - a.nameLen, "=\"", valueParts, "\"", pos_, true);
    }
    return true;
  }
  const ElemPos& r = pos(pos_);
  // A new attribute goes before ">", before the "/" of a self-closing tag, and before any blanks
  // there: "<a />" becomes <a x="v" />.
  size_t at = size_t(r.start) + r.startTagLen;
  if (at > r.start && text_[at - 1] == '>') --at;
  if (r.endTagLen == 0 && !(r.flags & kNotEnded) && at > r.start && text_[at - 1] == '/') --at;
  size_t nameEnd, nameLen;
  tagNameSpan(pos_, nameEnd, nameLen);
  nameEnd += nameLen;
  while (at > nameEnd && IsSpace(text_[at - 1])) --at;
  const std::string before = " " + name + "=\"";
  spliceEscaped(at, 0, before, valueParts, "\"", pos_, true);
  return true;
}

// Builds the element text first: with data it is "<tag>escaped data</tag>" or a CDATA form;
// kAddUnended gives just "<tag>" and is marked not ended; otherwise "<tag/>" or "<tag />".
bool CXmlDocument::addElement(const char* name, const char* data, int flags) {
  if (!name || !IsName(name)) return false;
  const std::string tag(name);
  const bool lines = !(flags & kAddNoLines);
  std::string t = "<" + tag;
  uint32_t startTagLen, endTagLen = 0;
  if (data && *data) {
    t += ">";
    startTagLen = uint32_t(t.size());
    if (flags & kAddCdata) {
      std::string d(data), body;
      size_t from = 0, hit;
      // A "]]>" in the data would end the section, so it is split: "a]]>b" becomes
      // "<![CDATA[a]]]]><![CDATA[>b]]>", which reads back as "a]]>b".
      while ((hit = d.find("]]>", from)) != std::string::npos) {
        body.append(d, from, hit + 2 - from);
        body += "]]><![CDATA[>";
        from = hit + 3;
      }
      body.append(d, from, std::string::npos);
      t += "<![CDATA[" + body + "]]>";
    } else {
      t += escapeText(data, false);
    }
    t += "</" + tag + ">";
    endTagLen = uint32_t(tag.size() + 3);
  } else if (flags & kAddUnended) {
    t += ">";
    startTagLen = uint32_t(t.size());
  } else {
    t += (flags & kAddEmptySpace) ? " />" : "/>";
    startTagLen = uint32_t(t.size());
  }
  // The element's length excludes the line break added later, which belongs to the parent's
  // content.
  const uint32_t elementLen = uint32_t(t.size());

  uint32_t parent, after;
  // kAddChild adds after the last child of the current element; otherwise the new element follows
  // pos_ among its siblings, or goes last when pos_ is 0.
  if (flags & kAddChild) {
    if (!pos_) return false;
    parent = pos_;
    after = lastChild(parent);
  } else {
    parent = posParent_;
    after = pos_ ? pos_ : lastChild(parent);
  }
  if (text_.size() + t.size() + tag.size() + 8 >= std::numeric_limits<uint32_t>::max()) return false;

  if (parent != 0) {
    // A parent written as "<name/>" is opened so that children go inside it.
    ElemPos& pr = pos(parent);
    const size_t tagEnd = size_t(pr.start) + pr.startTagLen;
    if (pr.endTagLen == 0 && !(pr.flags & kNotEnded) && pr.startTagLen >= 2 && text_[tagEnd - 2] == '/') {
      size_t off, len;
      tagNameSpan(parent, off, len);
      const std::string endTag = "</" + text_.substr(off, len) + ">";
      // "<p/>" becomes "<p>" and the end tag is added right after it, giving "<p>\r\n</p>";
      // pos(parent) is read again because the first splice changed its start tag length.
      splice(tagEnd - 2, 2, ">", parent, true);
      splice(size_t(pos(parent).start) + pos(parent).startTagLen, 0, (lines ? "\r\n" : "") + endTag, parent, false);
      pos(parent).endTagLen = uint32_t(endTag.size());
    }
  }
  size_t at;
  // After the preceding sibling's text, at the end of the text for a first top-level element, or
  // right after the parent's start tag.
  if (after) {
    at = size_t(pos(after).start) + pos(after).length;
  } else if (parent == 0) {
    at = text_.size();
  } else {
    at = size_t(pos(parent).start) + pos(parent).startTagLen;
  }
  // A line break at that spot is stepped over, so "<p>\r\n</p>" becomes "<p>\r\n<c/>\r\n</p>".
  if (lines && (after || parent != 0) && text_.compare(at, 2, "\r\n") == 0) at += 2;
  if (lines) t += "\r\n";
  splice(at, 0, t, parent, false);

  // The record is made after the splice, so shiftIndex does not move it; its depth is the parent's
  // plus one.
  const uint32_t e = newRecord();
  ElemPos& r = pos(e);
  r.start = uint32_t(at);
  r.length = elementLen;
  r.startTagLen = startTagLen;
  r.endTagLen = endTagLen;
  r.flags = ((pos(parent).flags & 0xFFFF) + 1) & 0xFFFF;
  if (flags & kAddUnended) r.flags |= kNotEnded;
  insertAfter(parent, after, e);
  posParent_ = parent;
  pos_ = e;
  posChild_ = 0;
  const uint32_t root = pos(0).child;
  // Well-formedness is judged again from the earlier faults and the number of top-level elements;
  // the message is cleared only when it now holds.
  wellFormed_ = !illFormed_ && root && !pos(root).next;
  if (wellFormed_) result_.clear();
  return true;
}

bool CXmlDocument::removeElement() {
  if (!pos_) return false;
  const uint32_t e = pos_;
  const uint32_t parent = pos(e).parent;
  // The previous sibling is taken before unlinking, and 0 for a first child, so a following
  // findElement continues with the element that came after the removed one.
  const uint32_t prev = (pos(e).flags & kFirstChild) ? 0 : pos(e).prev;
  size_t off = pos(e).start, len = pos(e).length;
  // A line break right after the element goes with it, matching the one addElement adds.
  if (text_.compare(off + len, 2, "\r\n") == 0) len += 2;
  unlink(e);
  splice(off, len, std::string(), parent, false);
  // The record stays allocated but is unlinked and spans nothing.
  pos(e).length = 0;
  pos_ = prev;
  posChild_ = 0;
  const uint32_t root = pos(0).child;
  wellFormed_ = !illFormed_ && root && !pos(root).next;
  return true;
}

// ---- escaping ----

std::string CXmlDocument::escapeText(const std::string& text, bool attribute, bool keepReferences) {
  const size_t first = FirstSpecial(text, attribute);
  // With no special byte the text comes back unchanged.
  if (first == text.size()) return text;
  std::string out;
  // About ten percent extra room for the references.
  out.reserve(text.size() + text.size() / 10 + 7);
  out.append(text, 0, first);
  size_t i = first;
  while (i < text.size()) {
    size_t run = i;
    while (run < text.size()) {
      const char c = text[run];
      if (c == '<' || c == '&' || c == '>' || (attribute && (c == '"' || c == '\''))) break;
      ++run;
    }
    out.append(text, i, run - i);
    if (run >= text.size()) break;
    const char c = text[run];
    i = run + 1;
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: {
        // With keepReferences an "&" that starts a well-formed reference is copied as it is: "a
        // &amp; b & c" becomes "a &amp; b &amp; c".
        const size_t ref = keepReferences ? ReferenceLength(text, run) : 0;
        if (ref) {
          out.append(text, run, ref);
          i = run + ref;
        } else {
          out += "&amp;";
        }
      }
    }
  }
  return out;
}

std::string CXmlDocument::unescapeText(const char* text, size_t length) {
  std::string out;
  appendUnescaped(std::string_view(text, length), out);
  return out;
}

// Decodes the five named references and numeric ones; any other "&" is kept as a literal byte and
// decoding resumes after it.
void CXmlDocument::appendUnescaped(std::string_view in, std::string& out) {
  const char* text = in.data();
  const size_t length = in.size();
  // Text without "&" is appended in one piece.
  const void* firstAmp = length ? std::memchr(text, '&', length) : nullptr;
  if (!firstAmp) {
    out.append(text, length);
    return;
  }
  out.reserve(out.size() + length);
  size_t i = 0;
  const void* amp = firstAmp;
  while (i < length) {
    // The first "&" is already known, so the search runs again only after progress.
    if (i > 0) amp = std::memchr(text + i, '&', length - i);
    const size_t a = amp ? size_t(static_cast<const char*>(amp) - text) : length;
    out.append(text + i, a - i);
    if (a >= length) break;
    const std::string_view rest(text + a, length - a);
    struct Named {
      const char* ref;
      char c;
    };
    static const Named kNamed[] = {{"&lt;", '<'}, {"&amp;", '&'}, {"&gt;", '>'}, {"&apos;", '\''}, {"&quot;", '"'}};
    bool done = false;
    for (const Named& nm : kNamed) {
      const size_t len = std::strlen(nm.ref);
      if (rest.compare(0, len, nm.ref) == 0) {
        out += nm.c;
        i = a + len;
        done = true;
        break;
      }
    }
    // At least "&#" and two more bytes: "&#1;" is the shortest form.
    if (!done && rest.size() > 3 && rest[1] == '#') {
      // "&#ddd;" or "&#xhh;" with the ";" within seven characters.
      size_t j = 2;
      // Only a lowercase "x" selects hex; "&#X41;" stays literal.
      const bool hex = rest[j] == 'x';
      if (hex) ++j;
      uint32_t code = 0;
      size_t digits = 0;
      // The digit limit (7 decimal or 6 hex) keeps code well within 32 bits before the range
      // check. "&#65;" and "&#x41;" both give "A".
      for (; j < rest.size() && j < 2 + 7 && rest[j] != ';'; ++j, ++digits) {
        const char c = rest[j];
        int v;
        if (c >= '0' && c <= '9') v = c - '0';
        else if (hex && c >= 'a' && c <= 'f') v = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') v = c - 'A' + 10;
        else break;
        code = code * (hex ? 16 : 10) + uint32_t(v);
      }
      // Code 0, values above 0x10FFFF and a missing ";" leave the "&" literal.
      if (digits > 0 && j < rest.size() && rest[j] == ';' && code != 0 && code <= 0x10FFFF) {
        AppendUtf8(out, code);
        i = a + j + 1;
        done = true;
      }
    }
    if (!done) {
      out += '&';
      i = a + 1;
    }
  }
}
