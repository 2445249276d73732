// CXmlDocument: a whole XML document kept as one text plus a flat index of
// element positions into it. Parsing is tolerant and never throws: the first
// problem is kept as a readable message (resultText()) and isWellFormed()
// tells whether the document can be trusted. Edits splice the text and shift
// the index, so the text written out is exactly the text kept.
//
// Messages carry byte offsets: for "unterminated" constructs and mismatched
// or unended elements the offset of the construct's "<"; for "Incorrect ..."
// the offset of the offending byte.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CXmlDocument {
 public:
  // Document flags.
  static constexpr unsigned kIgnoreCase = 0x8;
  // addElement flags.
  static constexpr int kAddCdata = 0x1;
  static constexpr int kAddNoLines = 0x2;
  static constexpr int kAddEmptySpace = 0x4;  // "<name />"
  static constexpr int kAddUnended = 0x10;    // "<name>" only
  static constexpr int kAddChild = 0x4000;    // last child of the current element

  explicit CXmlDocument(unsigned flags = 0);
  CXmlDocument(const CXmlDocument& other);
  CXmlDocument& operator=(const CXmlDocument& other);
  ~CXmlDocument();

  // Replaces the text and parses it; true when the document is well formed.
  bool setDocument(const char* text);
  bool setDocument(const std::string& text);
  bool setDocument(std::string&& text);
  const std::string& document() const { return text_; }

  // The largest file loadFile() reads unless told otherwise.
  static constexpr uint64_t kMaxFileBytes = uint64_t(256) << 20;

  // Reads a regular file of at most maxBytes byte for byte and parses it; see
  // resultText() for the outcome: "N bytes" and the first problem, or why the
  // file was not read ("is a FIFO, not a regular file", "is larger than
  // 256 MiB"; see platform::ReadRegularFile), when the document is empty.
  bool loadFile(const std::string& path, uint64_t maxBytes = kMaxFileBytes);
  // Writes the text byte for byte (see platform::WriteFileAtomically for what
  // happens to links and devices); true when all of it was written, else
  // resultText() says why.
  bool saveFile(const std::string& path);

  bool isWellFormed() const { return wellFormed_; }
  const std::string& resultText() const { return result_; }
  unsigned flags() const { return flags_; }

  // Navigation over elements.
  void resetPosition();
  bool findElement(const char* name = nullptr);
  bool intoElement();
  bool outOfElement();
  std::string tagName() const;
  std::string attributeName(int n) const;
  std::string getAttribute(const char* name) const;
  // Every attribute of the current element in document order (name, unescaped
  // value), read in one pass over the start tag.
  std::vector<std::pair<std::string, std::string>> attributes() const;
  // Element text of the current element (content between its tags, unescaped
  // when it holds no markup); empty for empty elements.
  std::string getData() const;

  // Reads that allocate nothing, for walks over large documents. The views
  // point into the document text and hold until it is next edited or set.
  std::string_view tagNameView() const;
  // Steps through the current element's attributes in document order: start
  // with cursor 0; each call gives the next name and its value as written
  // (references not decoded, see decoded()); false after the last.
  bool nextAttribute(size_t& cursor, std::string_view& name, std::string_view& rawValue) const;
  // The first attribute of that name, its value as written; false when the
  // current element has none.
  bool findAttributeRaw(std::string_view name, std::string_view& rawValue) const;
  // getAttribute into out, reusing its storage; false (out emptied) when absent.
  bool getAttribute(std::string_view name, std::string& out) const;
  // getData into out, reusing its storage.
  void getData(std::string& out) const;
  // The value with references decoded: raw itself when it holds no '&',
  // else the decoded text, kept in scratch.
  static std::string_view decoded(std::string_view raw, std::string& scratch);

  // Edits.
  bool setAttribute(const std::string& name, const std::string& value);
  // The same with the value given in parts, written one after the other
  // straight into the document (escaped), never joined in a string first:
  // for values as large as the document.
  bool setAttribute(const std::string& name, std::initializer_list<std::string_view> valueParts);
  bool addElement(const char* name, const char* data = nullptr, int flags = 0);
  bool removeElement();

  // Escaping helpers. keepReferences copies well-formed "&...;" references.
  static std::string escapeText(const std::string& text, bool attribute, bool keepReferences = false);
  static std::string unescapeText(const char* text, size_t length);
  // Appends text with its references decoded to out.
  static void appendUnescaped(std::string_view text, std::string& out);

 private:
  struct ElemPos {
    uint32_t start = 0;   // offset of the start tag
    uint32_t length = 0;  // whole element text
    uint32_t startTagLen = 0;
    uint32_t endTagLen = 0;
    uint32_t flags = 0;  // low 16 bits: nesting level; high bits: marks
    uint32_t parent = 0;
    uint32_t child = 0;  // first child
    uint32_t next = 0;
    uint32_t prev = 0;  // of a first child: the last child
  };
  static constexpr uint32_t kFirstChild = 0x10000;
  static constexpr uint32_t kNotEnded = 0x20000;
  static constexpr uint32_t kUnendedDescendant = 0x40000;
  static constexpr uint32_t kIllFormed = 0x80000;
  static constexpr uint32_t kSegmentBits = 16;
  static constexpr uint32_t kSegmentSize = 1u << kSegmentBits;

  ElemPos& pos(uint32_t i) { return segments_[i >> kSegmentBits][i & (kSegmentSize - 1)]; }
  const ElemPos& pos(uint32_t i) const { return segments_[i >> kSegmentBits][i & (kSegmentSize - 1)]; }
  uint32_t newRecord();
  void reserveRecords(uint32_t count);
  void clearIndex();
  // An element whose end tag has not been seen yet, while parsing.
  struct OpenTag {
    uint32_t elem;
    uint32_t nameOff;
    uint32_t nameLen;
  };
  bool parse();
  template <typename Fault>
  bool scanStartTag(size_t& i, std::vector<OpenTag>& stack, uint32_t& parent, Fault& fault);
  template <typename Fault>
  bool scanEndTag(size_t& i, std::vector<OpenTag>& stack, uint32_t& parent, Fault& fault);
  template <typename Fault>
  void closeUnended(std::vector<OpenTag>& stack, Fault& fault);
  template <typename Fault>
  bool scanDeclaration(size_t& i, Fault& fault);
  void appendChild(uint32_t parent, uint32_t child);
  void insertAfter(uint32_t parent, uint32_t after, uint32_t child);
  void unlink(uint32_t i);
  void moveChildrenUp(uint32_t i);
  uint32_t lastChild(uint32_t parent) const;
  // Name of the element's tag: offset and length in the text.
  void tagNameSpan(uint32_t i, size_t& offset, size_t& length) const;
  bool nameMatches(uint32_t i, const char* name) const;
  // Splices replacement into the text at [offset, offset + removed) inside the
  // element `owner` (its start tag when inStartTag) and shifts the index.
  void splice(size_t offset, size_t removed, const std::string& replacement, uint32_t owner, bool inStartTag);
  // The same with the replacement before + escaped value parts + after, each
  // part written in place (the text grows once, to its exact size when the
  // insertion is large).
  void spliceEscaped(size_t offset, size_t removed, std::string_view before,
                     std::initializer_list<std::string_view> valueParts, std::string_view after, uint32_t owner,
                     bool inStartTag);
  // Shifts the index after the text at [offset, offset + removed) became
  // delta bytes longer.
  void shiftIndex(size_t offset, size_t removed, int64_t delta, uint32_t owner, bool inStartTag);
  // Attribute located in the current element's start tag.
  struct AttrSpan {
    size_t nameOff = 0, nameLen = 0, valueOff = 0, valueLen = 0, end = 0;
    bool quoted = false;
  };
  // Where the attributes of element i end: its start tag's end (inside the
  // text) without the closing '>'.
  size_t attributesEnd(uint32_t i) const;
  // Whether the start tag of element i holds only well-formed attributes
  // (names, and quoted values that close); only such a tag is edited.
  bool startTagIsClean(uint32_t i) const;
  // By name, or the index-th when name is null.
  bool findAttribute(uint32_t i, const char* name, size_t nameLen, int index, AttrSpan& out) const;
  // The attribute of element i at or after offset `from` in its start tag
  // (0: the first); false after the last.
  bool scanAttribute(uint32_t i, size_t from, AttrSpan& out) const;

  std::string text_;
  std::string result_;
  unsigned flags_;
  bool wellFormed_ = false;
  bool illFormed_ = false;  // a parse problem other than the root rules
  uint32_t posParent_ = 0, pos_ = 0, posChild_ = 0;
  std::vector<std::unique_ptr<ElemPos[]>> segments_;
  uint32_t used_ = 0;  // records in use (record 0 is the document)
  uint32_t capacity_ = 0;
};
