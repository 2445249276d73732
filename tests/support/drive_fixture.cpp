/*
 * Builds a fake system tree below folder + "sysroot" and points FERRONA_SYSROOT at it for the
 * fixture's lifetime. Disk attributes are written under a sysfs-like device path, and /sys/block
 * gets a relative link to it. Partitions are written through that link, so they end up inside the
 * disk's device folder. Mounts are kept in mounts_, and after every change the whole mountinfo
 * file is written again from them.
 */
#include "tests/support/drive_fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace testsupport {

namespace {

// mountinfo escapes blank, tab, newline and backslash as octal.
std::string EscapeMountField(const std::string& text) {
  // For example, "My Stick" becomes "My\040Stick".
  std::string out;
  for (char c : text) {
    if (c == ' ') out += "\\040";
    else if (c == '\t') out += "\\011";
    else if (c == '\n') out += "\\012";
    else if (c == '\\') out += "\\134";
    else out.push_back(c);
  }
  return out;
}

std::string EscapeUdevName(const std::string& text) {
  // Only blanks are escaped: "My Stick" becomes "My\x20Stick".
  std::string out;
  for (char c : text) out += c == ' ' ? std::string("\\x20") : std::string(1, c);
  return out;
}

void Link(const std::string& target, const std::string& link) {
  std::filesystem::create_directories(std::filesystem::path(link).parent_path());
  // A failed link is a nonfatal gtest failure, and the test goes on.
  if (symlink(target.c_str(), link.c_str()) != 0) ADD_FAILURE_AT(__FILE__, __LINE__) << "symlink " << link;
}

}  // namespace

DriveFixture::DriveFixture(const std::string& folder) : folder_(folder), sysroot_(folder + "sysroot") {
  std::filesystem::create_directories(sysroot_ + "/sys/block");
  std::filesystem::create_directories(sysroot_ + "/dev/disk/by-uuid");
  std::filesystem::create_directories(sysroot_ + "/dev/disk/by-label");
  env_ = std::make_unique<ScopedEnv>("FERRONA_SYSROOT", sysroot_);
  // Written at once, so the tree has the root and /proc lines even before any mount.
  writeMountInfo();
}

DriveFixture::~DriveFixture() = default;

void DriveFixture::addDisk(const std::string& name, const std::string& devnum, bool removable, bool usb,
                           const std::string& vendor, const std::string& model) {
  // The USB variant puts a usb2 folder in the path, which the header names as the sign of a USB
  // host.
  std::string devicePath = usb ? sysroot_ + "/sys/devices/pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/block/" + name
                               : sysroot_ + "/sys/devices/pci0000:00/0000:00:17.0/ata1/host0/block/" + name;
  WriteFile(devicePath + "/dev", devnum + "\n");
  WriteFile(devicePath + "/removable", removable ? "1\n" : "0\n");
  WriteFile(devicePath + "/device/vendor", vendor + "\n");
  WriteFile(devicePath + "/device/model", model + "\n");
  // For an ATA disk sdb this gives "../devices/pci0000:00/0000:00:17.0/ata1/host0/block/sdb".
  // Because the link is relative, it resolves wherever the scratch folder lies.
  std::string relative = std::filesystem::relative(devicePath, sysroot_ + "/sys/block").string();
  Link(relative, sysroot_ + "/sys/block/" + name);
}

void DriveFixture::addPartition(const std::string& disk, const std::string& name, const std::string& devnum,
                                const std::string& uuid, const std::string& label) {
  std::string path = sysroot_ + "/sys/block/" + disk + "/" + name;
  WriteFile(path + "/dev", devnum + "\n");
  WriteFile(path + "/partition", "1\n");
  // The link goes from /dev/disk/by-uuid up two levels, to sysroot/dev/<name>.
  if (!uuid.empty()) Link("../../" + name, sysroot_ + "/dev/disk/by-uuid/" + uuid);
  if (!label.empty()) Link("../../" + name, sysroot_ + "/dev/disk/by-label/" + EscapeUdevName(label));
}

std::string DriveFixture::mount(const std::string& devnum, const std::string& relativeRoot, const std::string& fsRoot) {
  std::string point = folder_ + relativeRoot;
  std::filesystem::create_directories(point);
  // The point is stored without a trailing "/"; unmount strips trailing slashes so that the
  // returned root matches it.
  mounts_.push_back({devnum, fsRoot, point});
  writeMountInfo();
  return point + "/";
}

void DriveFixture::unmount(const std::string& root) {
  std::string point = root;
  while (point.size() > 1 && point.back() == '/') point.pop_back();
  std::vector<Mount> kept;
  for (const Mount& m : mounts_) {
    if (m.point != point) kept.push_back(m);
  }
  mounts_ = kept;
  writeMountInfo();
}

void DriveFixture::writeMountInfo() const {
  std::string text =
      "21 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
      "22 21 0:5 / /proc rw,nosuid shared:12 - proc proc rw\n";
  // The first mount gets id 41. The id also serves as its shared peer group, and its parent is the
  // root entry, 21.
  int id = 40;
  for (const Mount& m : mounts_) {
    ++id;
    // Both paths are escaped so that blanks cannot split the space-separated fields.
    text += std::to_string(id) + " 21 " + m.devnum + " " + EscapeMountField(m.fsRoot) + " " +
            EscapeMountField(m.point) + " rw,nosuid,nodev shared:" + std::to_string(id) +
            " - vfat /dev/fixture rw,uid=1000\n";
  }
  WriteFile(sysroot_ + "/proc/self/mountinfo", text);
}

}  // namespace testsupport
