// profileex::commandLine: the task document (and the state file, which has
// the same form). A root "format" with the attributes source_device,
// target_device, language and version, and "format.common.item.path_type"
// holding the item list: the count, "|", then every item followed by the
// item separator.
//
// Files are read only when they are regular files of at most
// kMaxTaskFileBytes (256 MiB: a state file of 1,000,000 items is about
// 63 MB); lastError() says why a load failed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "transfer/documents/profile_element.h"

namespace profileex {

// The largest task or state file read.
constexpr uint64_t kMaxTaskFileBytes = uint64_t(256) << 20;

class commandLine : public profilebase {
 public:
  commandLine();
  ~commandLine() override;

  void setSourceDevice(const std::string& text) { sourceDevice_ = text; }
  const std::string& sourceDevice() const { return sourceDevice_; }
  void setTargetDevices(const std::string& text) { targetDevices_ = text; }
  const std::string& targetDevices() const { return targetDevices_; }
  void setLanguage(const std::string& text) { language_ = text; }
  const std::string& language() const { return language_; }
  const std::string& itemSeparator() const { return separator_; }

  // The items, each without its separator. items() copies them all; the
  // count and views below read them where they are kept.
  std::vector<std::string> items() const;
  size_t itemCount() const { return itemEnds_.size(); }
  // Item i (below itemCount()); the view holds until the items change.
  std::string_view item(size_t i) const {
    const size_t start = i == 0 ? 0 : itemEnds_[i - 1] + separator_.size();
    return std::string_view(itemText_).substr(start, itemEnds_[i] - start);
  }
  // Text of the item list left over after the counted items: empty for
  // documents this program writes; a path holding the item separator
  // leaves more separators than the count says.
  const std::string& itemListTail() const { return itemListTail_; }
  // Appends a + b + separator when c is empty, else a|b|c| + separator.
  void addItem(std::string_view a, std::string_view b, std::string_view c);
  // Room for count more items of bytes in all (separators not counted), so
  // that adding them does not move the list.
  void reserveItems(size_t count, size_t bytes);

  // Writes the document (atomically); the result of the write is passed back.
  bool save(const std::string& path);
  // False (members unchanged, lastError() telling why) when path does not
  // hold a well-formed task document: not a regular file of at most
  // kMaxTaskFileBytes, not well formed, another root. An item list whose
  // count exceeds the items present stops after the last separator.
  bool load(const std::string& path);
  // The same over a document text. After a load the item list is kept only
  // as the items (document() is empty): a state file's list can be large.
  bool loadText(const std::string& text);
  std::string saveText();

  // Splits an item list text ("3|a_orvex_b_orvex_c_orvex_") in linear time.
  static std::vector<std::string> splitItemList(const std::string& text, const std::string& separator,
                                                std::string* tail = nullptr);

 protected:
  void finishDocument(CXmlDocument& doc) const override;

 private:
  void storeMembers();
  bool takeFrom(commandLine& loaded);
  // Makes the item list text ("count|" and the items) the items, in place.
  void takeItemList(std::string&& list);

  std::string sourceDevice_ = "local";
  std::string targetDevices_;
  std::string language_;
  // Every item followed by the separator, as in the document, and where
  // each item ends: one block however many items there are.
  std::string itemText_;
  std::vector<size_t> itemEnds_;
  std::string itemListTail_;
  std::string separator_ = "_orvex_";
};

}  // namespace profileex
