/*
 * Finds PSP drives among the removable drives by their product text, keeps one current root, and
 * places the target folders on it. status() calls refresh(), which is what sets currentRoot_;
 * until a drive is found, the other methods fail or report 0 MB. Folders come either from
 * write-path entries mapped onto the root by prepareTargetDir, or from makeTargetDir's search
 * under MP_ROOT. listExisting lists those folders and keeps files whose extension is in the
 * profile's list. Psp_File creates missing folders under the root before ContentCopy_File opens a
 * file for writing.
 */
#include "transfer/engine/psp_device.h"

#include <cctype>
#include <cerrno>

#include "platform/file_status.h"
#include "platform/files.h"
#include "platform/trace.h"
#include "transfer/engine/device_kind.h"
#include "transfer/engine/folder_listing.h"
#include "transfer/engine/visitor.h"

namespace vesk {

namespace {

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Integer division truncates: 1,572,864 bytes gives "1 MB", and anything under 1 MiB gives "0 MB".
std::string MegabyteText(uint64_t bytes) { return std::to_string(bytes / 1024 / 1024) + " MB"; }

std::string NamePart(const std::string& path) {
  // Only '/' separates; a path without one is returned whole.
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int Psp_Device::kind() const { return kDevicePsp; }

int Psp_Device::status() {
  refresh();
  // The drive list is rebuilt on every status() call.
  return currentRoot_.empty() ? kStatusAbsent : kStatusPresent;
}

// A root that is set but no longer mounted fails to open.
bool Psp_Device::open() { return !currentRoot_.empty() && platform::IsMounted(currentRoot_); }

// Writers get the root so that folder creation stays on the drive. Readers get none, so their
// makeMissingFolders returns at once.
std::unique_ptr<Device_File> Psp_Device::createWriter() { return std::make_unique<Psp_File>(currentRoot_); }

std::unique_ptr<Device_File> Psp_Device::createReader() { return std::make_unique<Psp_File>(); }

int Psp_Device::accept(Visitor& visitor) { return visitor.visitPsp(*this); }

void Psp_Device::refresh() {
  drives_.clear();
  std::vector<platform::RemovableDrive> all;
  platform::ListRemovableDrives(all);
  bool currentKept = false;
  for (const platform::RemovableDrive& drive : all) {
    // The match is case-insensitive anywhere in the product text, so "psp" and "PSP-3000" both
    // qualify.
    if (Upper(drive.product).find("PSP") == std::string::npos) continue;
    drives_.push_back(drive);
    if (drive.rootPath == currentRoot_) currentKept = true;
  }
  // The current root is kept while its drive is still listed; otherwise the first PSP drive
  // becomes current, and with none the root is cleared.
  if (drives_.empty()) currentRoot_.clear();
  else if (!currentKept) currentRoot_ = drives_.front().rootPath;
}

std::string Psp_Device::displayText(const platform::RemovableDrive& drive) {
  std::string root = drive.rootPath;
  // A trailing slash is trimmed for display, but the root "/" itself stays.
  if (root.size() > 1 && root.back() == '/') root.pop_back();
  return drive.vendor + " " + drive.product + " (" + root + " " + platform::VolumeLabel(drive.rootPath) + ")";
}

std::vector<std::string> Psp_Device::driveNames() const {
  std::vector<std::string> names;
  for (const platform::RemovableDrive& drive : drives_) names.push_back(displayText(drive));
  return names;
}

const platform::RemovableDrive* Psp_Device::currentDrive() const {
  for (const platform::RemovableDrive& drive : drives_) {
    if (drive.rootPath == currentRoot_) return &drive;
  }
  return nullptr;
}

std::string Psp_Device::currentDriveName() const {
  const platform::RemovableDrive* drive = currentDrive();
  return drive ? displayText(*drive) : std::string();
}

bool Psp_Device::selectDrive(const std::string& text) {
  for (const platform::RemovableDrive& drive : drives_) {
    if (displayText(drive) != text) continue;
    // Choosing the drive that is already current opens it. Choosing another makes it current but
    // returns false without opening it.
    if (drive.rootPath == currentRoot_) return open();
    currentRoot_ = drive.rootPath;
    return false;
  }
  return false;
}

std::string Psp_Device::totalSpaceText() const {
  uint64_t total = 0, free = 0;
  if (currentRoot_.empty() || !platform::DriveSpace(currentRoot_, total, free)) return MegabyteText(0);
  return MegabyteText(total);
}

std::string Psp_Device::freeSpaceText() const {
  uint64_t total = 0, free = 0;
  if (currentRoot_.empty() || !platform::DriveSpace(currentRoot_, total, free)) return MegabyteText(0);
  return MegabyteText(free);
}

bool Psp_Device::ejectCurrentDrive() { return !currentRoot_.empty() && platform::EjectDrive(currentRoot_); }

std::string Psp_Device::mapOntoDrive(const std::string& folder, const std::string& root) {
  // Drops a "X:" drive prefix, turns backslashes into slashes and strips leading slashes. Example:
  // "E:\PSP\VIDEO\" on root "/media/psp" gives "/media/psp/PSP/VIDEO/"; a folder of only slashes
  // gives just the root with "/".
  std::string rest = folder.size() >= 2 && folder[1] == ':' ? folder.substr(2) : folder;
  for (char& c : rest) {
    if (c == '\\') c = '/';
  }
  size_t start = rest.find_first_not_of('/');
  std::string base = root;
  if (base.empty() || base.back() != '/') base += '/';
  return start == std::string::npos ? base : base + rest.substr(start);
}

void Psp_Device::prepareTargetDir(std::string& dir) {
  if (!currentRoot_.empty()) dir = mapOntoDrive(dir, currentRoot_);
}

bool Psp_Device::listExisting(std::vector<std::string>& names) {
  // Without a drive the folders would stay in their Windows form and be
  // made relative to the working folder: there is nothing to read.
  if (currentRoot_.empty()) return false;
  // A mount root that cannot be read says nothing about what is on the stick.
  std::vector<std::string> rootNames;
  if (!platform::FolderEntryNames(currentRoot_, rootNames)) return false;
  std::vector<std::string> found;
  if (profile().writePath.empty()) {
    // The folder rule's folders; one that is not there yet holds nothing.
    for (const char* typeTag : {"M4V", "MAQ"}) {
      std::string folder;
      // makeTargetDir gives a folder even when it does not exist yet, so IsFolder decides whether
      // there is anything to list.
      if (makeTargetDir(folder, typeTag) && platform::IsFolder(folder)) listFolder(folder, found);
    }
  } else {
    for (const WritePathEntry& entry : parseWritePath(profile().writePath)) {
      std::string folder = entry.path;
      prepareTargetDir(folder);
      // Listing has a side effect here: a write-path folder that is missing is created, and a
      // failure is only traced.
      if (platform::FileExists(folder)) {
        listFolder(folder, found);
      } else if (!platform::MakeFolder(folder)) {
        platform::Trace("cannot create the folder " + folder);
      }
    }
  }
  const std::string& extensions = profile().extensionList;
  for (const std::string& path : found) {
    std::string name = NamePart(path);
    size_t dot = name.rfind('.');
    // Files without an extension can never match the list and are passed over.
    if (dot == std::string::npos) continue;
    // Upper-cased: a file written as clip.mp4 is as much in the way of a new
    // clip.mp4 as CLIP.MP4 would be, and must not be overwritten unseen.
    if (extensions.find(Upper(name.substr(dot))) != std::string::npos) names.push_back(path);
  }
  return true;
}

bool Psp_Device::makeTargetDir(std::string& dir, const std::string& typeTag) {
  if (currentRoot_.empty()) return false;
  std::string marker;
  if (typeTag == "M4V") marker = "MNV";
  else if (typeTag == "MAQ") marker = "ANV";
  else return false;
  // currentRoot_ is joined directly, without adding a '/'.
  const std::string base = currentRoot_ + "MP_ROOT/";
  std::vector<std::string> listed;
  if (platform::IsFolder(base)) listFolder(base, listed);
  for (const std::string& path : listed) {
    // listFolder sorts by name, so the lowest-numbered matching folder wins; for example
    // "100MNV01" comes before "101MNV01" for marker MNV.
    if (Upper(NamePart(path)).find(marker) != std::string::npos && platform::IsFolder(path)) {
      dir = path + "/";
      return true;
    }
  }
  // None yet: the folder the PSP itself makes first; the writer creates it.
  dir = base + "100" + marker + "01/";
  return true;
}

bool Psp_File::open(const std::string& path, uint32_t access) {
  // Folders are made only for writes; for other access the path is passed on unchanged.
  if (access == kAccessWrite) makeMissingFolders(path);
  return ContentCopy_File::open(path, access);
}

void Psp_File::makeMissingFolders(const std::string& path) const {
  const std::string folder = platform::DirectoryPart(path);
  // Acts only on folders strictly below the root that start with its text; with an empty root, as
  // readers have, nothing is made.
  if (root_.empty() || folder.size() <= root_.size() || folder.compare(0, root_.size(), root_) != 0) return;
  if (platform::IsFolder(folder)) return;
  // Only on the mounted stick: an unplugged drive leaves its empty mount
  // folder behind, and files must not land on the computer's disk instead.
  if (!platform::IsMounted(root_)) return;
  std::string made = root_;
  size_t start = root_.size();
  // The folder is built one component at a time below the root; empty parts from doubled slashes
  // are skipped.
  while (start < folder.size()) {
    size_t slash = folder.find('/', start);
    if (slash == std::string::npos) slash = folder.size();
    const std::string part = folder.substr(start, slash - start);
    start = slash + 1;
    if (part.empty()) continue;
    if (part == "." || part == "..") return;  // never outside the drive
    made += part + "/";
    // A part that already exists (EEXIST) is fine; any other failure is traced with errno and
    // stops the walk.
    if (!platform::MakeFolder(made) && errno != EEXIST) {
      platform::Trace("cannot create the folder " + made, errno);
      return;
    }
  }
}

}  // namespace vesk
