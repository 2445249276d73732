// A Sony PSP (or another player that shows up as a USB mass-storage drive
// whose product text names PSP), written to as a mounted removable drive.
// Drives are named by their mount roots; profile folders written in Windows
// form ("X:\VIDEO\", "?:\VIDEO\") are mapped onto the current drive.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/drives.h"
#include "transfer/engine/content_copy_file.h"
#include "transfer/engine/device.h"

namespace vesk {

class Psp_Device : public Device {
 public:
  Psp_Device() = default;

  int kind() const override;
  // Rescans the drives; 1000 when a PSP drive is current afterwards.
  int status() override;
  // True when the current drive is still mounted.
  bool open() override;
  void close() override {}
  std::unique_ptr<Device_File> createWriter() override;  // a Psp_File on the current drive
  int accept(Visitor& visitor) override;
  bool canRename() const override { return true; }
  std::unique_ptr<Device_File> createReader() override;  // a Psp_File (writes only)
  // The files of the write-path folders on the drive (without a write path:
  // of the folder rule's folders) whose extension, upper-cased, occurs in
  // the profile's extension list. Missing write-path folders are created
  // (one level); a rule folder that is not there yet lists nothing. False
  // only without a drive or when its mount root cannot be read.
  bool listExisting(std::vector<std::string>& names) override;
  // Without a write path: M4V files go to the first MP_ROOT folder whose
  // name holds "MNV", MAQ files to the first that holds "ANV"; when there is
  // none yet, to MP_ROOT/100MNV01/ or MP_ROOT/100ANV01/ (created by the
  // writer with the first file). False without a drive or for other types.
  bool makeTargetDir(std::string& dir, const std::string& typeTag) override;
  // Maps a write-path folder onto the current drive (see mapOntoDrive).
  void prepareTargetDir(std::string& dir) override;

  // Lists the removable drives and keeps those whose product text holds
  // "PSP"; the current drive stays when it is still there, else the first
  // kept drive becomes current (none: no current drive).
  void refresh();
  // Display texts of the kept drives, in order.
  std::vector<std::string> driveNames() const;
  // Display text of the current drive, or "".
  std::string currentDriveName() const;
  // Makes the drive of that display text current. When it already was, the
  // answer is open(); when it becomes current now, false (the caller
  // detects again); false for an unknown text.
  bool selectDrive(const std::string& displayText);
  // Size and free space of the current drive as "<whole megabytes> MB".
  std::string totalSpaceText() const;
  std::string freeSpaceText() const;
  // Safely removes the current drive.
  bool ejectCurrentDrive();

  // The mount root of the current drive, ending with "/" ("" when none).
  const std::string& currentRoot() const { return currentRoot_; }
  const std::vector<platform::RemovableDrive>& drives() const { return drives_; }

  // vendor + " " + product + " (" + root without its "/" + " " + label + ")".
  static std::string displayText(const platform::RemovableDrive& drive);
  // A folder of a profile on the drive mounted at root: a leading drive
  // part (any character and ":") is dropped, every "\" becomes "/", and the
  // rest is taken below root.
  static std::string mapOntoDrive(const std::string& folder, const std::string& root);

 private:
  const platform::RemovableDrive* currentDrive() const;

  std::vector<platform::RemovableDrive> drives_;
  std::string currentRoot_;
};

// The PSP's byte-copy writer: the file appears whole on the stick or not at
// all. Opened for writing, it first creates the file's missing folders below
// the drive's mount root, while the drive is mounted.
class Psp_File : public ContentCopy_File {
 public:
  // root: the mount root of the drive, ending with "/" ("" creates nothing).
  explicit Psp_File(std::string root = std::string()) : root_(std::move(root)) {}

  bool open(const std::string& path, uint32_t access) override;

 private:
  void makeMissingFolders(const std::string& path) const;

  std::string root_;
};

}  // namespace vesk
