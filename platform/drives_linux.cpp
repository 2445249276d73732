// Removable-drive listing from /proc/self/mountinfo, /sys/block and
// /dev/disk (all below the system root prefix).
#include "platform/drives.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/drives_internal.h"
#include "platform/files.h"
#include "platform/sysroot.h"

namespace platform {

namespace {

// Reads the whole file in binary and keeps at most its first 4096 bytes. It fails only when the
// file cannot be opened.
bool ReadSmallFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  if (text.size() > 4096) text.resize(4096);  // sysfs attributes are small
  return true;
}

// An all-white-space text gives "".
std::string Trimmed(const std::string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

std::vector<std::string> DirectoryNames(const std::string& folder) {
  std::vector<std::string> names;
  FolderEntryNames(folder, names);
  return names;
}

// A sysfs vendor or model attribute: the inquiry text followed by the
// newline that sysfs adds. The text is cleaned by the descriptor rules.
std::string SysfsDescriptorText(const std::string& path) {
  // The attribute's last newline is removed before cleaning; "Vendor  \n" becomes "Vendor".
  std::string raw;
  if (!ReadSmallFile(path, raw)) return "";
  if (!raw.empty() && raw.back() == '\n') raw.pop_back();
  // The NUL at offset 0 is needed because ReadDescriptorText refuses offset 0. The closing NUL
  // ends the text, so a control character inside the attribute yields "".
  std::string buffer(1, '\0');  // the text starts at offset 1, as in a descriptor
  buffer += raw;
  buffer.push_back('\0');
  return ReadDescriptorText(buffer.data(), buffer.size(), 1, false);
}

// udev escapes characters of link names as \xHH.
std::string DecodeUdevName(const std::string& name) {
  std::string out;
  for (size_t i = 0; i < name.size(); ++i) {
    // A \xHH escape is decoded only when both hex digits follow, so "My\x20Disk" becomes "My
    // Disk". A backslash not followed by that pattern is copied unchanged.
    if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x' &&
        std::isxdigit(static_cast<unsigned char>(name[i + 2])) &&
        std::isxdigit(static_cast<unsigned char>(name[i + 3]))) {
      out.push_back(static_cast<char>(std::strtol(name.substr(i + 2, 2).c_str(), nullptr, 16)));
      i += 3;
    } else {
      out.push_back(name[i]);
    }
  }
  return out;
}

// The name of the /dev/disk/<kind>/ link that points at the kernel device.
std::string DiskLinkName(const std::string& kind, const std::string& kernelName) {
  std::string folder = SysPath("/dev/disk/" + kind + "/");
  for (const std::string& name : DirectoryNames(folder)) {
    char target[PATH_MAX];
    // One byte is kept back for the terminator. An entry whose readlink fails or returns nothing
    // is skipped.
    ssize_t length = readlink((folder + name).c_str(), target, sizeof target - 1);
    if (length <= 0) continue;
    target[length] = '\0';
    std::string text = target;
    size_t slash = text.rfind('/');
    // Link targets are relative paths such as "../../sdb1", so only the part after the last slash
    // is compared with the kernel name.
    if (text.substr(slash == std::string::npos ? 0 : slash + 1) == kernelName) return DecodeUdevName(name);
  }
  return "";
}

struct BlockDevice {
  std::string kernelName;  // sdb1, or sdb for a disk without partitions
  std::string diskName;    // sdb
  bool removable = false;
};

// Every disk and partition below /sys/block, by "major:minor".
std::map<std::string, BlockDevice> BlockDevices() {
  std::map<std::string, BlockDevice> devices;
  std::string blockFolder = SysPath("/sys/block/");
  for (const std::string& disk : DirectoryNames(blockFolder)) {
    std::string diskPath = blockFolder + disk;
    std::string text;
    bool removable = ReadSmallFile(diskPath + "/removable", text) && Trimmed(text) == "1";
    if (!removable) {
      char resolved[PATH_MAX];
      if (realpath(diskPath.c_str(), resolved)) removable = std::string(resolved).find("/usb") != std::string::npos;
    }
    if (ReadSmallFile(diskPath + "/dev", text)) devices[Trimmed(text)] = {disk, disk, removable};
    for (const std::string& child : DirectoryNames(diskPath)) {
      std::string childPath = diskPath + "/" + child;
      if (access((childPath + "/partition").c_str(), F_OK) != 0) continue;
      if (ReadSmallFile(childPath + "/dev", text)) devices[Trimmed(text)] = {child, disk, removable};
    }
  }
  return devices;
}

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// The mount of a root folder, or nullptr.
const MountEntry* FindMount(const std::vector<MountEntry>& mounts, const std::string& mountRoot) {
  std::string wanted = WithoutTrailingSlash(mountRoot);
  // An empty root matches nothing; "/" stays "/" and can match.
  if (wanted.empty()) return nullptr;
  const MountEntry* found = nullptr;
  for (const MountEntry& mount : mounts) {
    // All mounts are scanned rather than stopping at the first match.
    if (mount.mountPoint == wanted) found = &mount;  // the last mount on a folder is the visible one
  }
  return found;
}

}  // namespace

std::string DecodeMountField(const std::string& field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    // An escape needs a backslash followed by three digits from 0 to 7, giving (d1<<6)|(d2<<3)|d3.
    // For example, "\040" gives 0+32+0 = 32, a blank. Anything else is copied unchanged.
    if (field[i] == '\\' && i + 3 < field.size()) {
      bool octal = true;
      for (size_t k = 1; k <= 3; ++k) {
        if (field[i + k] < '0' || field[i + k] > '7') octal = false;
      }
      if (octal) {
        out.push_back(
            static_cast<char>(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0')));
        i += 3;
        continue;
      }
    }
    out.push_back(field[i]);
  }
  return out;
}

std::vector<MountEntry> ReadMounts() {
  std::vector<MountEntry> mounts;
  std::ifstream in(SysPath("/proc/self/mountinfo"));
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string id, parent, devnum, root, mountPoint;
    // The first five fields are mount ID, parent ID, major:minor, root and mount point. A line
    // with fewer fields is skipped.
    if (!(fields >> id >> parent >> devnum >> root >> mountPoint)) continue;
    MountEntry entry;
    entry.devnum = devnum;
    entry.root = DecodeMountField(root);
    entry.mountPoint = DecodeMountField(mountPoint);
    std::string word;
    // Optional fields run up to the lone "-", and the file-system type and source follow it. A
    // line without "-" leaves both empty.
    while (fields >> word && word != "-") {}
    if (word == "-") {
      fields >> entry.fsType >> entry.source;
      entry.source = DecodeMountField(entry.source);
    }
    mounts.push_back(entry);
  }
  return mounts;
}

std::string ReadDescriptorText(const char* buffer, size_t size, long offset, bool swap) {
  if (!buffer || offset <= 0 || static_cast<unsigned long>(offset) >= size) return "";
  std::string text;
  size_t i = static_cast<size_t>(offset);
  // The end of the buffer ends the text like a NUL. With buffer "\0 AB\0" and offset 1, the text "
  // AB" is collected and trimmed to "AB".
  for (; i < size && buffer[i] != '\0'; ++i) {
    unsigned char c = static_cast<unsigned char>(buffer[i]);
    if (c < 0x20 || c > 0x7e) return "";  // stopped at a character other than NUL
    text.push_back(static_cast<char>(c));
  }
  if (swap) {
    // Pairs are exchanged before trimming, so "eVdnro" becomes "Vendor". An odd last byte stays in
    // place.
    for (size_t k = 0; k + 1 < text.size(); k += 2) std::swap(text[k], text[k + 1]);
  }
  return Trimmed(text);
}

bool ListRemovableDrives(std::vector<RemovableDrive>& list) {
  std::map<std::string, BlockDevice> devices = BlockDevices();
  std::map<std::string, bool> seen;
  for (const MountEntry& mount : ReadMounts()) {
    auto device = devices.find(mount.devnum);
    if (device == devices.end() || !device->second.removable) continue;
    // A second mount of the same device is skipped by the devnum check, so the first mount in
    // mount order is the one listed.
    if (mount.root != "/" || seen[mount.devnum]) continue;  // bind mounts are not volume roots
    seen[mount.devnum] = true;
    // The disk name is used so that a partition reports the vendor and model of its whole disk.
    std::string diskPath = SysPath("/sys/block/" + device->second.diskName);
    RemovableDrive drive;
    drive.rootPath = mount.mountPoint == "/" ? "/" : mount.mountPoint + "/";
    drive.vendor = SysfsDescriptorText(diskPath + "/device/vendor");
    drive.product = SysfsDescriptorText(diskPath + "/device/model");
    // The UUID is found through the by-uuid link of the mounted device itself, which is the
    // partition when there is one.
    drive.volumeName = DiskLinkName("by-uuid", device->second.kernelName);
    list.push_back(drive);
  }
  return true;
}

bool IsMounted(const std::string& mountRoot) { return FindMount(ReadMounts(), mountRoot) != nullptr; }

std::string VolumeLabel(const std::string& mountRoot) {
  std::vector<MountEntry> mounts = ReadMounts();
  const MountEntry* mount = FindMount(mounts, mountRoot);
  if (!mount) return "";
  // Block devices are read only after the mount is found, so an unmounted root costs no sysfs
  // scan.
  std::map<std::string, BlockDevice> devices = BlockDevices();
  auto device = devices.find(mount->devnum);
  if (device == devices.end()) return "";
  return DiskLinkName("by-label", device->second.kernelName);
}

bool DriveSpace(const std::string& mountRoot, uint64_t& totalBytes, uint64_t& freeBytes) {
  totalBytes = 0;
  freeBytes = 0;
  if (mountRoot.empty()) return false;
  struct statvfs info {};
  if (statvfs(mountRoot.c_str(), &info) != 0) return false;
  // Both counts are in f_frsize units; 1000 blocks of 4096 bytes give 4096000. f_bavail leaves out
  // blocks reserved for the superuser.
  totalBytes = static_cast<uint64_t>(info.f_blocks) * info.f_frsize;
  freeBytes = static_cast<uint64_t>(info.f_bavail) * info.f_frsize;
  return true;
}

}  // namespace platform
