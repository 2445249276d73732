// The source side of a device: the list of files of the session.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "transfer/engine/file_entry.h"

namespace vesk {

class Device_File;
class ExistingNames;

class InDevice {
 public:
  InDevice() = default;
  virtual ~InDevice() = default;
  InDevice(const InDevice&) = delete;
  InDevice& operator=(const InDevice&) = delete;

  // Replaces the list by one entry per session item text, in order.
  void setEntries(const std::vector<std::string>& itemTexts);
  // The list itself; the views read and edit it in place.
  std::list<FileEntry>& entries() { return entries_; }
  const std::list<FileEntry>& entries() const { return entries_; }

  // Appends copies of the entries of that target, in list order.
  void entriesForTarget(std::list<FileEntry>& out, const std::string& targetKey) const;
  // As entriesForTarget, leaving out excluded entries.
  void runList(std::list<FileEntry>& out, const std::string& targetKey) const;
  // The summed size of the non-excluded files of that target, e.g. "12.34 MB".
  std::string transferSizeText(const std::string& targetKey) const;

  // Lookups compare exactly; nullptr when there is no such entry.
  // findByPath gives the first entry of the path whatever its target; an
  // entry is the pair (source path, target), found with find().
  FileEntry* findByPath(const std::string& sourcePath);
  FileEntry* find(const std::string& sourcePath, const std::string& targetKey);
  FileEntry* findByTargetName(const std::string& targetName);

  void setSelected(const std::string& sourcePath, bool selected);
  void setResult(const std::string& sourcePath, bool ok, const std::string& text);
  // The same for the entry of that target only.
  void setSelected(const std::string& sourcePath, const std::string& targetKey, bool selected);
  void setResult(const std::string& sourcePath, const std::string& targetKey, bool ok, const std::string& text);
  // Erases every entry whose last run succeeded.
  void removeTransferred();
  // Gives every entry of that target its bare file name as target name.
  void resetTargetNames(const std::string& targetKey);

  // Sets entry.skip when its target name is one of the names.
  static void markSkipIfExists(FileEntry& entry, const std::vector<std::string>& existing);
  static void markSkipIfExists(FileEntry& entry, const ExistingNames& existing);
  // Renames name until the one-pass walk over the existing names finds no
  // equal name (see ExistingNames::makeUnique).
  static void makeUnique(std::string& name, const std::vector<std::string>& existing);

  // Moves the entries named (by target name) to the front in the given
  // order: for each name, the first entry with that target name swaps places
  // with the entry at a position that starts at the front and advances after
  // each swap. Names without an entry are passed over.
  void reorder(const std::vector<std::string>& targetNames);

  // A new reader of this device for entry (path and type tag set); nullptr
  // when the device gives no reader.
  bool openSourceFile(std::unique_ptr<Device_File>& file, const FileEntry& entry);

 protected:
  // The device's reader (implemented by Device).
  virtual std::unique_ptr<Device_File> newReader() = 0;

 private:
  std::list<FileEntry> entries_;
};

}  // namespace vesk
