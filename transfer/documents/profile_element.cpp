/*
 * Keeps an XML document as a tree of Element nodes that dotted paths address. SplitPath turns a
 * path into tag and qualifier steps, Walk follows them to an existing element and WalkOrCreate
 * builds the missing ones, and every getter, setter and child method finds its target that way.
 * installSchema seeds the tree with the expected elements and default attributes before any read,
 * so read can pair document elements with those seeded children and append the rest. profilebase
 * owns the CXmlDocument: load and loadText parse text and call read on the root, save and toText
 * build a fresh document with write, and lastError_ keeps the reason for the last failure.
 */
#include "transfer/documents/profile_element.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

#include "platform/files.h"
#include "transfer/documents/xml_document.h"

namespace profileex {

namespace {

struct Step {
  std::string tag;
  std::string qualifier;
};

// Splits at every '.' and then at the first '|' of each part: "format.list|video" gives
// {format,""} and {list,"video"}; an empty path gives one empty step, and a trailing dot adds an
// empty last step.
std::vector<Step> SplitPath(const std::string& path) {
  std::vector<Step> steps;
  size_t from = 0;
  while (from <= path.size()) {
    size_t dot = path.find('.', from);
    if (dot == std::string::npos) dot = path.size();
    std::string part = path.substr(from, dot - from);
    Step s;
    const size_t bar = part.find('|');
    if (bar == std::string::npos) {
      s.tag = std::move(part);
    } else {
      s.tag = part.substr(0, bar);
      s.qualifier = part.substr(bar + 1);
    }
    steps.push_back(std::move(s));
    from = dot + 1;
  }
  return steps;
}

// An unqualified step matches any child of that tag; a qualified one also needs the child's
// qualifier or, when that is empty, its "name" attribute value.
bool Matches(const Element& e, const Step& s) {
  return e.name == s.tag && (s.qualifier.empty() || e.effectiveQualifier() == s.qualifier);
}

// The element reached from root through steps [1, end); null when a step fails.
const Element* Walk(const Element& root, const std::vector<Step>& steps, size_t end) {
  // Step 0 must name root itself, so end 1 returns the root; callers pass size()-1 when the last
  // step names an attribute or child rather than an element to reach.
  if (steps.empty() || steps[0].tag != root.name) return nullptr;
  const Element* cur = &root;
  for (size_t i = 1; i < end; ++i) {
    const Element* next = nullptr;
    for (const auto& c : cur->children) {
      if (Matches(*c, steps[i])) {
        next = c.get();
        break;
      }
    }
    if (!next) return nullptr;
    cur = next;
  }
  return cur;
}

// Same walk, but a missing step is appended as a new child, so an existing first match is always
// reused.
Element* WalkOrCreate(Element& root, const std::vector<Step>& steps, size_t end) {
  if (steps.empty() || steps[0].tag != root.name) return nullptr;
  Element* cur = &root;
  for (size_t i = 1; i < end; ++i) {
    Element* next = nullptr;
    for (const auto& c : cur->children) {
      if (Matches(*c, steps[i])) {
        next = c.get();
        break;
      }
    }
    if (!next) {
      auto made = std::make_shared<Element>(steps[i].tag);
      // A qualified step also gets an always-written "name" attribute, so after a write and a read
      // the same path finds the element again.
      if (!steps[i].qualifier.empty()) {
        made->qualifier = steps[i].qualifier;
        made->attributes.push_back({"name", steps[i].qualifier, std::string(), true, true});
        made->hasNameAttribute = true;
      }
      cur->children.push_back(made);
      next = made.get();
    }
    cur = next;
  }
  return cur;
}

// Uses a default ostringstream: a bool gives "1" or "0", and a double keeps six significant
// digits, so 3.14159265 becomes "3.14159".
template <typename T>
std::string StreamText(T value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

// Assigns into an empty element, so the merge in operator= yields a full deep copy.
Element::Element(const Element& other) { *this = other; }

// Merges rather than replaces: attributes match by name and children by tag and effective
// qualifier, matches are overwritten, new ones appended, and anything here that other lacks stays.
Element& Element::operator=(const Element& other) {
  if (this == &other) return *this;
  name = other.name;
  qualifier = other.qualifier;
  present = other.present;
  hasNameAttribute = other.hasNameAttribute;
  for (const Attribute& a : other.attributes) {
    auto it = std::find_if(attributes.begin(), attributes.end(), [&](const Attribute& x) { return x.name == a.name; });
    if (it == attributes.end()) attributes.push_back(a);
    else *it = a;
  }
  // Matched children are assigned recursively through this operator, so the merge reaches every
  // level; unmatched ones are appended as deep copies.
  for (const auto& oc : other.children) {
    const Step s{oc->name, oc->effectiveQualifier()};
    auto it = std::find_if(children.begin(), children.end(), [&](const std::shared_ptr<Element>& c) {
      return c->name == s.tag && c->effectiveQualifier() == s.qualifier;
    });
    if (it == children.end()) children.push_back(std::make_shared<Element>(*oc));
    else **it = *oc;
  }
  return *this;
}

// An explicit qualifier wins; otherwise the first "name" attribute's value, or empty when there is
// none.
std::string Element::effectiveQualifier() const {
  if (!qualifier.empty()) return qualifier;
  for (const Attribute& a : attributes)
    if (a.name == "name") return a.value;
  return std::string();
}

// Each entry's full path is walked or created, so an entry holding only the root's tag adds
// attributes to the root itself; null table strings become empty, and entries not starting with
// the root's name are skipped.
void Element::installSchema(const SchemaEntry* table, int count) {
  for (int i = 0; i < count; ++i) {
    const std::vector<Step> steps = SplitPath(table[i].path);
    Element* e = WalkOrCreate(*this, steps, steps.size());
    if (!e) continue;
    for (int k = 0; k < table[i].count; ++k) {
      const SchemaAttribute& s = table[i].attributes[k];
      e->attributes.push_back(
          {s.name ? s.name : "", s.value ? s.value : "", s.defaultValue ? s.defaultValue : "", s.alwaysWrite, s.write});
      if (e->attributes.back().name == "name") e->hasNameAttribute = true;
    }
  }
}

// The last step names the attribute and the earlier ones the element: "profile.writetype.type"
// reaches writetype and returns its "type" attribute; a one-step path gives null.
const Attribute* Element::attributeAt(const std::string& path) const {
  if (path.empty()) return nullptr;
  const std::vector<Step> steps = SplitPath(path);
  if (steps.size() < 2) return nullptr;
  const Element* e = Walk(*this, steps, steps.size() - 1);
  if (!e) return nullptr;
  for (const Attribute& a : e->attributes)
    if (a.name == steps.back().tag) return &a;
  return nullptr;
}

Attribute* Element::attributeAt(const std::string& path) {
  return const_cast<Attribute*>(static_cast<const Element*>(this)->attributeAt(path));
}

bool Element::getString(const std::string& path, std::string& out) const {
  const Attribute* a = attributeAt(path);
  if (!a) return false;
  out = a->value;
  return true;
}

bool Element::setString(const std::string& path, std::string value) {
  Attribute* a = attributeAt(path);
  if (!a) return false;
  a->value = std::move(value);
  return true;
}

// Clears after the move because a moved-from string is left valid but not necessarily empty.
bool Element::takeString(const std::string& path, std::string& out) {
  Attribute* a = attributeAt(path);
  if (!a) return false;
  out = std::move(a->value);
  a->value.clear();
  return true;
}

bool Element::getInt(const std::string& path, int& out) const {
  std::string text;
  if (!getString(path, text)) return false;
  // Any "0x" in the text selects base 16, which strtol accepts with that prefix: "0x1F" gives 31,
  // "12" gives 12, and text without digits gives 0 while still returning true.
  const int base = text.find("0x") != std::string::npos ? 16 : 10;
  out = int(std::strtol(text.c_str(), nullptr, base));
  return true;
}

int Element::getInt(const std::string& path) const {
  int v = 0;
  return getInt(path, v) ? v : 0;
}

bool Element::getFloat(const std::string& path, double& out) const {
  std::string text;
  if (!getString(path, text)) return false;
  out = std::atof(text.c_str());
  return true;
}

// A missing attribute yields an empty list and true, since getString's result is ignored; only an
// empty path returns false.
bool Element::getStringList(const std::string& path, std::vector<std::string>& list) const {
  if (path.empty()) return false;
  list.clear();
  std::string text;
  getString(path, text);
  if (text.empty()) return true;
  size_t from = 0;
  for (;;) {
    const size_t comma = text.find(',', from);
    // Splits at every comma without trimming: "a,,b" gives "a", "", "b", and a trailing comma adds
    // an empty last item.
    list.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return true;
}

bool Element::getIntList(const std::string& path, std::vector<int>& list) const {
  std::vector<std::string> parts;
  if (!getStringList(path, parts)) return false;
  list.clear();
  for (const std::string& p : parts) {
    const int base = p.find("0x") != std::string::npos ? 16 : 10;
    list.push_back(int(std::strtol(p.c_str(), nullptr, base)));
  }
  return true;
}

bool Element::getBytes(const std::string& path, uint8_t* buffer, size_t length) const {
  std::vector<int> list;
  if (!buffer || !getIntList(path, list)) return false;
  // Copies at most length values, keeping the low eight bits (0x1FF becomes 0xFF); bytes past the
  // list's end are left untouched.
  for (size_t i = 0; i < length && i < list.size(); ++i) buffer[i] = uint8_t(list[i] & 0xFF);
  return true;
}

// These go through setString, so they change only an attribute that already exists.
bool Element::setInt(const std::string& path, int value) { return setString(path, StreamText(value)); }
bool Element::setFloat(const std::string& path, double value) { return setString(path, StreamText(value)); }
bool Element::setBool(const std::string& path, bool value) { return setString(path, StreamText(value)); }

bool Element::setOrCreate(const std::string& path, const std::string& value) {
  if (path.empty()) return false;
  const std::vector<Step> steps = SplitPath(path);
  // Rejects a path without an attribute step or with an empty last step, such as "profile.".
  if (steps.size() < 2 || steps.back().tag.empty()) return false;
  Element* e = WalkOrCreate(*this, steps, steps.size() - 1);
  if (!e) return false;
  for (Attribute& a : e->attributes) {
    if (a.name == steps.back().tag) {
      a.value = value;
      return true;
    }
  }
  // A created attribute has an empty default and is not always written, so it is saved only while
  // its value is non-empty.
  e->attributes.push_back({steps.back().tag, value, std::string(), false, true});
  if (steps.back().tag == "name") e->hasNameAttribute = true;
  return true;
}

std::shared_ptr<Element> Element::child(const std::string& path, int index) const {
  const std::vector<Step> steps = SplitPath(path);
  if (steps.size() < 2 || index < 0) return nullptr;
  const Element* parent = Walk(*this, steps, steps.size() - 1);
  if (!parent) return nullptr;
  for (const auto& c : parent->children)
    if (Matches(*c, steps.back()) && index-- == 0) return c;
  return nullptr;
}

int Element::findChildren(const std::string& path, std::vector<std::shared_ptr<Element>>& out) const {
  out.clear();
  const std::vector<Step> steps = SplitPath(path);
  if (steps.size() < 2) return 0;
  const Element* parent = Walk(*this, steps, steps.size() - 1);
  if (!parent) return 0;
  for (const auto& c : parent->children)
    if (Matches(*c, steps.back())) out.push_back(c);
  return int(out.size());
}

bool Element::addChild(const std::string& path, const Element& element) {
  const std::vector<Step> steps = SplitPath(path);
  // Unlike the other child methods, the whole path is walked, so it names the parent itself; the
  // cast is needed because Walk returns a const pointer.
  Element* parent = const_cast<Element*>(Walk(*this, steps, steps.size()));
  if (!parent) return false;
  parent->children.push_back(std::make_shared<Element>(element));
  return true;
}

bool Element::setChild(const std::string& path, const Element& element) {
  const std::vector<Step> steps = SplitPath(path);
  if (steps.size() < 2) return false;
  Element* parent = const_cast<Element*>(Walk(*this, steps, steps.size() - 1));
  if (!parent) return false;
  // The first match is assigned through the merging operator=, so its attributes and children
  // absent from element remain; with no match a copy is appended.
  for (auto& c : parent->children) {
    if (Matches(*c, steps.back())) {
      *c = element;
      return true;
    }
  }
  parent->children.push_back(std::make_shared<Element>(element));
  return true;
}

bool Element::removeChild(const std::string& path) {
  const std::vector<Step> steps = SplitPath(path);
  if (steps.size() < 2) return false;
  Element* parent = const_cast<Element*>(Walk(*this, steps, steps.size() - 1));
  if (!parent) return false;
  // Only the first matching child is erased, and the method returns at once after it.
  for (auto it = parent->children.begin(); it != parent->children.end(); ++it) {
    if (Matches(**it, steps.back())) {
      parent->children.erase(it);
      return true;
    }
  }
  return false;
}

void Element::resetValues() {
  // Restores defaults throughout the subtree; structure and present flags stay as they are.
  for (Attribute& a : attributes) a.value = a.defaultValue;
  for (auto& c : children) c->resetValues();
}

bool Element::write(CXmlDocument& doc) const {
  const std::string q = effectiveQualifier();
  bool found = false;
  // Searches this level for an element of this tag, stopping at the first whose "name" equals the
  // qualifier, or at the first found when unqualified; a new element is added only if none
  // matched.
  while (doc.findElement(name.c_str())) {
    if (q.empty() || doc.getAttribute("name") == q) {
      found = true;
      break;
    }
  }
  if (!found && !doc.addElement(name.c_str())) return false;
  // Counts written attributes and children that wrote something; with zero, the element found or
  // added is removed again and false tells the parent not to count it.
  int written = 0;
  for (const Attribute& a : attributes) {
    if (a.shouldWrite()) {
      doc.setAttribute(a.name, a.value);
      ++written;
    }
  }
  doc.intoElement();
  // Children whose present flag is false are skipped entirely.
  for (const auto& c : children)
    if (c->present && c->write(doc)) ++written;
  doc.outOfElement();
  if (written == 0) {
    doc.removeElement();
    return false;
  }
  return true;
}

bool Element::read(CXmlDocument& doc) {
  std::string tag = doc.tagName();
  // An empty tag means the document is not at an element, so a search by this element's name
  // positions it first.
  if (tag.empty()) {
    if (name.empty() || !doc.findElement(name.c_str())) {
      present = false;
      return false;
    }
    tag = doc.tagName();
  }
  // An unnamed element takes the tag it stands on; children created during a read already carry
  // the document's tag.
  if (name.empty()) name = tag;
  // A different current tag gets one search for the right one before the element counts as not
  // present.
  if (tag != name && !doc.findElement(name.c_str())) {
    present = false;
    return false;
  }
  // Attributes are read as views of the document; a value is copied once,
  // into the tree, and decoded only when it holds a reference. A name read
  // twice keeps the last value.
  std::string_view attributeName, raw;
  std::string scratch;
  for (size_t cursor = 0; doc.nextAttribute(cursor, attributeName, raw);) {
    const std::string_view value = CXmlDocument::decoded(raw, scratch);
    size_t at = 0;
    while (at < attributes.size() && attributes[at].name != attributeName) ++at;
    if (at == attributes.size()) {
      // An attribute the schema did not declare keeps its read value as its default and is always
      // written, so it survives a save.
      attributes.push_back({std::string(attributeName), std::string(value), std::string(value), true, true});
    } else if (value.empty()) {
      // An empty document value falls back to the schema default.
      attributes[at].value = attributes[at].defaultValue;
    } else if (value.data() == scratch.data()) {
      // When decoded filled scratch, the value is swapped in instead of copied; scratch then holds
      // the old value as a buffer for the next decode.
      attributes[at].value.swap(scratch);
    } else {
      // Otherwise the view points into the document and is copied.
      attributes[at].value.assign(value.data(), value.size());
    }
    // A read "name" attribute becomes the qualifier, so paths such as "list|video" find this
    // element.
    if (attributeName == "name") {
      qualifier = attributes[at].value;
      hasNameAttribute = true;
    }
  }
  // Children present before this read (the schema's) each take one document
  // element of their tag and qualifier; further elements become new children.
  std::map<std::pair<std::string, std::string>, std::vector<size_t>> waiting;
  // Indices are pushed in reverse so each list's back() is the earliest child: "item" children 0
  // and 2 give [2,0], and the first document "item" gets child 0.
  for (size_t i = children.size(); i-- > 0;)
    waiting[{children[i]->name, children[i]->effectiveQualifier()}].push_back(i);
  doc.intoElement();
  while (doc.findElement()) {
    // The key is the document element's tag and "name" value, compared against each child's name
    // and effective qualifier.
    auto it = waiting.find({doc.tagName(), doc.getAttribute("name")});
    if (it != waiting.end() && !it->second.empty()) {
      const size_t i = it->second.back();
      it->second.pop_back();
      children[i]->read(doc);
    } else {
      auto made = std::make_shared<Element>(doc.tagName());
      // A new child is kept only if its own read succeeds.
      if (made->read(doc)) children.push_back(made);
    }
  }
  doc.outOfElement();
  // The stable sort groups children by tag name alphabetically while keeping document order within
  // each tag, so a later write emits them in that order.
  if (children.size() >= 2)
    std::stable_sort(
        children.begin(), children.end(),
        [](const std::shared_ptr<Element>& a, const std::shared_ptr<Element>& b) { return a->name < b->name; });
  return true;
}

// Files up to CXmlDocument::kMaxFileBytes are read until a subclass calls setMaxFileBytes.
profilebase::profilebase() : maxFileBytes_(CXmlDocument::kMaxFileBytes) {}

profilebase::~profilebase() = default;

void profilebase::setRootAndSchema(const char* rootName, const SchemaEntry* table, int count) {
  // The name is set before the schema, because installSchema matches each path's first step
  // against it.
  name = rootName ? rootName : "";
  installSchema(table, count);
}

void profilebase::rememberPath(const std::string& path) {
  filePath_ = path;
  // fileTitle_ is FileNamePart's result cut at its last dot, so "a.b.ferrona" becomes "a.b"; with
  // no dot it stays whole.
  std::string title = platform::FileNamePart(path);
  const size_t dot = title.rfind('.');
  if (dot != std::string::npos) title.resize(dot);
  fileTitle_ = title;
}

bool profilebase::save(const std::string& path) {
  lastError_.clear();
  // A fresh document each time, so nothing from an earlier load mixes in; a false from write only
  // means nothing was written, and the document is saved either way.
  document_ = std::make_shared<CXmlDocument>();
  write(*document_);
  finishDocument(*document_);
  // Recorded before saving, so filePath() names the path even when saveFile fails.
  rememberPath(path);
  if (document_->saveFile(path)) return true;
  lastError_ = document_->resultText();
  return false;
}

bool profilebase::load(const std::string& path) {
  lastError_.clear();
  std::string text;
  // ReadRegularFile fills lastError_ itself on any refusal, such as a size above maxFileBytes_.
  if (platform::ReadRegularFile(path, maxFileBytes_, text, lastError_) != platform::ReadResult::kOk) return false;
  auto doc = std::make_shared<CXmlDocument>();
  if (!doc->setDocument(std::move(text))) {
    lastError_ = "is not well formed: " + doc->resultText();
    return false;
  }
  // The path is recorded only once the text parses, before the root is matched.
  rememberPath(path);
  return readFrom(doc);
}

bool profilebase::loadText(const std::string& text) {
  lastError_.clear();
  auto doc = std::make_shared<CXmlDocument>();
  if (!doc->setDocument(text)) {
    lastError_ = "is not well formed: " + doc->resultText();
    return false;
  }
  return readFrom(doc);
}

bool profilebase::readFrom(const std::shared_ptr<CXmlDocument>& doc) {
  document_ = doc;
  // Rewinds so the search starts at the document's top.
  document_->resetPosition();
  if (!document_->findElement()) {
    lastError_ = "holds no element";
    return false;
  }
  // Taken before read, which may move the position, so the error names the root actually found.
  const std::string root = document_->tagName();
  if (read(*document_)) return true;
  lastError_ = "has the root element <" + root + ">, not <" + name + ">";
  return false;
}

std::string profilebase::toText() const {
  CXmlDocument doc;
  write(doc);
  // Uses a local document, so document() still returns the last loaded or saved one.
  finishDocument(doc);
  return doc.document();
}

}  // namespace profileex
