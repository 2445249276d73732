#include "transfer/documents/task_document.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "transfer/documents/xml_document.h"

namespace profileex {

namespace {

const SchemaAttribute kFormatAttributes[] = {
    {"source_device", "", "", true, true},
    {"target_device", "", "", true, true},
    {"language", "", "", true, true},
    {"version", "", "", true, true},
};
const SchemaAttribute kItemAttributes[] = {
    {"path_type", "", "", true, true},
};
const SchemaEntry kTaskSchema[] = {
    {"format", kFormatAttributes, 4},
    {"format.common.item", kItemAttributes, 1},
};

// atoi's reading of the leading number, kept within int.
long LeadingNumber(const std::string& text) {
  errno = 0;
  long v = std::strtol(text.c_str(), nullptr, 10);
  if (v > INT_MAX) v = INT_MAX;
  if (v < INT_MIN) v = INT_MIN;
  return v;
}

}  // namespace

commandLine::commandLine() {
  setRootAndSchema("format", kTaskSchema, 2);
  setMaxFileBytes(kMaxTaskFileBytes);
}

commandLine::~commandLine() = default;

std::vector<std::string> commandLine::items() const {
  std::vector<std::string> out;
  out.reserve(itemCount());
  for (size_t i = 0; i < itemCount(); ++i) out.emplace_back(item(i));
  return out;
}

void commandLine::addItem(std::string_view a, std::string_view b, std::string_view c) {
  itemText_.append(a.data(), a.size());
  if (!c.empty()) itemText_ += '|';
  itemText_.append(b.data(), b.size());
  if (!c.empty()) {
    itemText_ += '|';
    itemText_.append(c.data(), c.size());
    itemText_ += '|';
  }
  itemEnds_.push_back(itemText_.size());
  itemText_ += separator_;
}

void commandLine::reserveItems(size_t count, size_t bytes) {
  itemText_.reserve(itemText_.size() + bytes + count * separator_.size());
  itemEnds_.reserve(itemEnds_.size() + count);
}

void commandLine::storeMembers() {
  setString("format.source_device", sourceDevice_);
  setString("format.target_device", targetDevices_);
  setString("format.language", language_);
  setString("format.version", "001");
  // The item list goes straight into the document (finishDocument).
  setString("format.common.item.path_type", std::string());
}

void commandLine::finishDocument(CXmlDocument& doc) const {
  doc.resetPosition();
  const bool found = doc.findElement("format") && doc.intoElement() && doc.findElement("common") && doc.intoElement() &&
                     doc.findElement("item");
  if (!found) return;  // no <common> written: a task read without one
  const std::string count = std::to_string(itemCount()) + "|";
  doc.setAttribute("path_type", {count, itemText_});
}

bool commandLine::save(const std::string& path) {
  storeMembers();
  return profilebase::save(path);
}

std::string commandLine::saveText() {
  storeMembers();
  return toText();
}

std::vector<std::string> commandLine::splitItemList(const std::string& text, const std::string& separator,
                                                    std::string* tail) {
  std::vector<std::string> out;
  if (tail) tail->clear();
  const size_t bar = text.find('|');
  if (bar == std::string::npos || separator.empty()) return out;
  long count = LeadingNumber(text);
  size_t from = bar + 1;
  // Never more items than separators can be present.
  out.reserve(size_t(std::max(0L, std::min<long>(count, long((text.size() - from) / separator.size())))));
  for (; count > 0; --count) {
    const size_t end = text.find(separator, from);
    if (end == std::string::npos) break;
    out.push_back(text.substr(from, end - from));
    from = end + separator.size();
  }
  if (tail && from < text.size()) tail->assign(text, from, std::string::npos);
  return out;
}

// Loads go into a fresh tree so that a failed load changes nothing here.
bool commandLine::load(const std::string& path) {
  commandLine fresh;
  if (fresh.profilebase::load(path)) return takeFrom(fresh);
  setLastError(fresh.lastError());
  return false;
}

bool commandLine::loadText(const std::string& text) {
  commandLine fresh;
  if (fresh.profilebase::loadText(text)) return takeFrom(fresh);
  setLastError(fresh.lastError());
  return false;
}

bool commandLine::takeFrom(commandLine& fresh) {
  // The item list can be large: take it out before the tree is copied, and
  // let go of the document text it was read from.
  std::string list;
  fresh.takeString("format.common.item.path_type", list);
  fresh.dropDocument();
  static_cast<profilebase&>(*this) = static_cast<const profilebase&>(fresh);
  std::string text;
  // An empty source keeps the current one ("local" for a fresh document).
  if (getString("format.source_device", text) && !text.empty()) sourceDevice_ = text;
  if (getString("format.target_device", text)) targetDevices_ = text;
  if (getString("format.language", text)) language_ = text;
  takeItemList(std::move(list));
  return true;
}

// Read as splitItemList reads, but the items stay where they are: the
// count and the tail are cut off the list in place and it becomes the items.
void commandLine::takeItemList(std::string&& list) {
  itemEnds_.clear();
  itemListTail_.clear();
  itemText_.clear();
  const size_t bar = list.find('|');
  if (bar == std::string::npos || separator_.empty()) return;
  long count = LeadingNumber(list);
  const size_t first = bar + 1;
  size_t from = first;
  itemEnds_.reserve(size_t(std::max(0L, std::min<long>(count, long((list.size() - from) / separator_.size())))));
  for (; count > 0; --count) {
    const size_t end = list.find(separator_, from);
    if (end == std::string::npos) break;
    itemEnds_.push_back(end - first);
    from = end + separator_.size();
  }
  if (from < list.size()) itemListTail_.assign(list, from, std::string::npos);
  list.resize(from);
  list.erase(0, first);
  itemText_ = std::move(list);
}

}  // namespace profileex
