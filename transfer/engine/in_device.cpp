/*
 * Keeps the session's file entries in one std::list and answers every query by walking it in
 * order, comparing source path, target key or target name exactly. Queries either copy matching
 * entries out or return a pointer into the list; such a pointer stays valid until that entry is
 * erased by setEntries or removeTransferred. The setters act through those lookups and do nothing
 * when no entry matches. reorder rearranges entry contents in place, and the static name helpers
 * leave the comparing to ExistingNames.
 */
#include "transfer/engine/in_device.h"

#include <set>
#include <unordered_map>

#include "platform/files.h"
#include "transfer/engine/device_file.h"
#include "transfer/engine/existing_names.h"
#include "transfer/engine/size_text.h"

namespace vesk {

void InDevice::setEntries(const std::vector<std::string>& itemTexts) {
  entries_.clear();
  // The list is cleared first, so a second call replaces the entries; item order becomes list
  // order.
  for (const std::string& text : itemTexts) entries_.push_back(FileEntry::fromItemText(text));
}

void InDevice::entriesForTarget(std::list<FileEntry>& out, const std::string& targetKey) const {
  for (const FileEntry& entry : entries_) {
    if (entry.targetKey == targetKey) out.push_back(entry);
  }
}

void InDevice::runList(std::list<FileEntry>& out, const std::string& targetKey) const {
  for (const FileEntry& entry : entries_) {
    // The only difference from entriesForTarget is that excluded entries are left out.
    if (entry.targetKey == targetKey && !entry.excluded()) out.push_back(entry);
  }
}

std::string InDevice::transferSizeText(const std::string& targetKey) const {
  uint64_t total = 0;
  for (const FileEntry& entry : entries_) {
    // Sizes are asked of the file system at each call, so a file changed since it was listed
    // counts at its current size.
    if (entry.targetKey == targetKey && !entry.excluded()) total += fileSizeOf(entry.sourcePath);
  }
  return megabyteText(total);
}

FileEntry* InDevice::findByPath(const std::string& sourcePath) {
  for (FileEntry& entry : entries_) {
    // The first match in list order wins, so when one path is listed for two targets the earlier
    // entry is returned.
    if (entry.sourcePath == sourcePath) return &entry;
  }
  return nullptr;
}

FileEntry* InDevice::find(const std::string& sourcePath, const std::string& targetKey) {
  for (FileEntry& entry : entries_) {
    if (entry.sourcePath == sourcePath && entry.targetKey == targetKey) return &entry;
  }
  return nullptr;
}

FileEntry* InDevice::findByTargetName(const std::string& targetName) {
  for (FileEntry& entry : entries_) {
    if (entry.targetName == targetName) return &entry;
  }
  return nullptr;
}

void InDevice::setSelected(const std::string& sourcePath, bool selected) {
  // This overload touches only that first entry of the path; entries of the same path for other
  // targets keep their state.
  if (FileEntry* entry = findByPath(sourcePath)) entry->selected = selected;
}

void InDevice::setResult(const std::string& sourcePath, bool ok, const std::string& text) {
  if (FileEntry* entry = findByPath(sourcePath)) {
    entry->resultOk = ok;
    entry->resultText = text;
  }
}

void InDevice::setSelected(const std::string& sourcePath, const std::string& targetKey, bool selected) {
  if (FileEntry* entry = find(sourcePath, targetKey)) entry->selected = selected;
}

void InDevice::setResult(const std::string& sourcePath, const std::string& targetKey, bool ok,
                         const std::string& text) {
  if (FileEntry* entry = find(sourcePath, targetKey)) {
    entry->resultOk = ok;
    entry->resultText = text;
  }
}

void InDevice::removeTransferred() {
  // Entries with resultOk false stay for another run; pointers to the erased entries become
  // invalid.
  entries_.remove_if([](const FileEntry& entry) { return entry.resultOk; });
}

void InDevice::resetTargetNames(const std::string& targetKey) {
  for (FileEntry& entry : entries_) {
    // Any earlier renaming of these entries is dropped.
    if (entry.targetKey == targetKey) entry.targetName = platform::FileNamePart(entry.sourcePath);
  }
}

void InDevice::markSkipIfExists(FileEntry& entry, const std::vector<std::string>& existing) {
  // A new ExistingNames is built on every call; when many entries are checked against one list,
  // build it once and use the other overload.
  markSkipIfExists(entry, ExistingNames(existing));
}

void InDevice::markSkipIfExists(FileEntry& entry, const ExistingNames& existing) {
  if (existing.contains(entry.targetName)) entry.skip = true;
}

void InDevice::makeUnique(std::string& name, const std::vector<std::string>& existing) {
  ExistingNames(existing).makeUnique(name);
}

void InDevice::reorder(const std::vector<std::string>& targetNames) {
  // Entries by position, and for every target name the positions holding it
  // (ascending), so that "the first entry with that name" is found without
  // walking the list and each swap costs a few set updates.
  std::vector<std::list<FileEntry>::iterator> at;
  at.reserve(entries_.size());
  std::unordered_map<std::string, std::set<size_t>> positions;
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    // Positions are inserted in list order, so each set is ascending and begin() is the first
    // entry with that name. Example: entries a,b,c give a{0}, b{1}, c{2}.
    positions[it->targetName].insert(at.size());
    at.push_back(it);
  }
  size_t position = 0;
  for (const std::string& name : targetNames) {
    // Stops once every position has been filled, even if more names follow.
    if (position >= at.size()) break;
    auto found = positions.find(name);
    if (found == positions.end() || found->second.empty()) continue;
    size_t first = *found->second.begin();
    // Trace with a{0}, b{1}, c{2} and names [c,a]. For c, first=2 and position 0 holds a, so a
    // becomes {2} and c becomes {0}, and the list is c,b,a. For a, first=2 and position 1 holds b,
    // so b becomes {2} and a becomes {1}, and the list is c,a,b.
    if (first != position && at[position]->targetName != name) {
      std::set<size_t>& other = positions[at[position]->targetName];
      other.erase(position);
      other.insert(first);
      found->second.erase(first);
      found->second.insert(position);
      // The FileEntry values are swapped, not the list nodes, so at[] stays valid. A pointer
      // obtained earlier from find now sees the other entry's contents.
      std::swap(*at[first], *at[position]);
    } else if (first != position) {
      std::swap(*at[first], *at[position]);  // same name: the sets stay as they are
    }
    ++position;
  }
}

bool InDevice::openSourceFile(std::unique_ptr<Device_File>& file, const FileEntry& entry) {
  // file is overwritten even on failure and is left null when the device gives no reader.
  file = newReader();
  if (!file) return false;
  file->setPath(entry.sourcePath);
  file->setTypeTag(entry.typeTag);
  return true;
}

}  // namespace vesk
