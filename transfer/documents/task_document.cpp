#include "transfer/documents/task_document.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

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

void commandLine::addItem(const std::string& a, const std::string& b, const std::string& c) {
  if (c.empty())
    items_.push_back(a + b + separator_);
  else
    items_.push_back(a + "|" + b + "|" + c + "|" + separator_);
}

void commandLine::storeMembers() {
  setString("format.source_device", sourceDevice_);
  setString("format.target_device", targetDevices_);
  setString("format.language", language_);
  setString("format.version", "001");
  size_t total = 16;
  for (const std::string& item : items_) total += item.size();
  std::string list;
  list.reserve(total);
  list += std::to_string(items_.size());
  list += '|';
  for (const std::string& item : items_) list += item;
  setString("format.common.item.path_type", std::move(list));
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
  // The item list can be large: take it out before the tree is copied.
  std::string list;
  fresh.takeString("format.common.item.path_type", list);
  static_cast<profilebase&>(*this) = static_cast<const profilebase&>(fresh);
  items_.clear();
  std::string text;
  // An empty source keeps the current one ("local" for a fresh document).
  if (getString("format.source_device", text) && !text.empty()) sourceDevice_ = text;
  if (getString("format.target_device", text)) targetDevices_ = text;
  if (getString("format.language", text)) language_ = text;
  items_ = splitItemList(list, separator_, &itemListTail_);
  return true;
}

}  // namespace profileex
