// profileex::Element: a small XML document described as a tree of named
// elements with attribute values, addressed by dotted paths such as
// "format.common.item.path_type" (a step may pick among same-tag children by
// their "name" value: "list|video"). profileex::profilebase adds the file:
// it converts the whole tree to and from a CXmlDocument in one step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CXmlDocument;

namespace profileex {

struct Attribute {
  std::string name;
  std::string value;
  std::string defaultValue;
  bool alwaysWrite = false;
  bool write = true;

  // Written when enabled and either always written or not at its default.
  bool shouldWrite() const { return write && (alwaysWrite || value != defaultValue); }
};

// Static schema data: built before the program's main work starts.
struct SchemaAttribute {
  const char* name;
  const char* value;
  const char* defaultValue;
  bool alwaysWrite;
  bool write;
};

struct SchemaEntry {
  const char* path;  // dotted element path from the root
  const SchemaAttribute* attributes;
  int count;
};

struct Element {
  std::string name;
  std::string qualifier;  // when empty, the value of the "name" attribute
  std::vector<Attribute> attributes;
  std::vector<std::shared_ptr<Element>> children;
  bool present = true;
  bool hasNameAttribute = false;

  Element() = default;
  explicit Element(std::string elementName) : name(std::move(elementName)) {}
  // Deep copies: copies never share children with their source.
  Element(const Element& other);
  Element& operator=(const Element& other);
  ~Element() = default;

  // The qualifier used in paths.
  std::string effectiveQualifier() const;

  void installSchema(const SchemaEntry* table, int count);

  bool getString(const std::string& path, std::string& out) const;
  bool setString(const std::string& path, std::string value);
  // Moves the value out (the attribute is left empty); false when missing.
  bool takeString(const std::string& path, std::string& out);
  bool getInt(const std::string& path, int& out) const;
  int getInt(const std::string& path) const;
  bool getFloat(const std::string& path, double& out) const;
  bool getStringList(const std::string& path, std::vector<std::string>& list) const;
  bool getIntList(const std::string& path, std::vector<int>& list) const;
  bool getBytes(const std::string& path, uint8_t* buffer, size_t length) const;
  bool setInt(const std::string& path, int value);
  bool setFloat(const std::string& path, double value);
  bool setBool(const std::string& path, bool value);
  // Like setString, creating missing elements and the attribute.
  bool setOrCreate(const std::string& path, const std::string& value);

  // Child access: the last path step names the child.
  std::shared_ptr<Element> child(const std::string& path, int index = 0) const;
  int findChildren(const std::string& path, std::vector<std::shared_ptr<Element>>& out) const;
  // Appends a copy of element below the element that path names.
  bool addChild(const std::string& path, const Element& element);
  bool setChild(const std::string& path, const Element& element);
  bool removeChild(const std::string& path);

  void resetValues();

  // Writes this element at the document's current level; false (and nothing
  // left in the document) when it had nothing to write.
  bool write(CXmlDocument& doc) const;
  // Reads this element from the document's current position.
  bool read(CXmlDocument& doc);

 private:
  const Attribute* attributeAt(const std::string& path) const;
  Attribute* attributeAt(const std::string& path);
};

class profilebase : public Element {
 public:
  profilebase();
  virtual ~profilebase();
  // Sets a mark on the root that nothing reads.
  virtual void setRootMark(bool) {}

  void setRootAndSchema(const char* rootName, const SchemaEntry* table, int count);
  // Writes the tree into a new document and saves it to path (atomically,
  // see platform::WriteFileAtomically).
  bool save(const std::string& path);
  // Loads path; false when it is not a regular file of at most
  // maxFileBytes() (read through platform::ReadRegularFile: a FIFO or device
  // is refused without waiting, an oversized file before it is read), is not
  // well formed or its root element is not this tree's root.
  bool load(const std::string& path);
  // The same from a document text (no file involved).
  bool loadText(const std::string& text);
  // Why the last load, loadText or save failed, worded to follow the file's
  // name: "does not exist", "is a FIFO, not a regular file", "is larger than
  // 4 MiB", "is not well formed: Empty document", "has the root element
  // <profile>, not <format>", "cannot be written: No space left on device".
  // Empty after one that worked.
  const std::string& lastError() const { return lastError_; }
  // The largest file load() reads (default CXmlDocument::kMaxFileBytes).
  uint64_t maxFileBytes() const { return maxFileBytes_; }
  // The document text save() would write.
  std::string toText() const;

  const std::string& filePath() const { return filePath_; }
  const std::string& fileTitle() const { return fileTitle_; }
  const std::shared_ptr<CXmlDocument>& document() const { return document_; }

 protected:
  // Called with the document the tree was just written into, before it is
  // saved or turned into text: what a subclass keeps outside the tree goes
  // in here.
  virtual void finishDocument(CXmlDocument&) const {}
  // Lets go of the document last loaded or saved.
  void dropDocument() { document_.reset(); }
  void setMaxFileBytes(uint64_t bytes) { maxFileBytes_ = bytes; }
  void setLastError(const std::string& text) { lastError_ = text; }

 private:
  void rememberPath(const std::string& path);
  bool readFrom(const std::shared_ptr<CXmlDocument>& doc);

  std::shared_ptr<CXmlDocument> document_;
  std::string filePath_;
  std::string fileTitle_;
  std::string lastError_;
  uint64_t maxFileBytes_;
};

}  // namespace profileex
