// A fixture system tree for drive detection: /proc/self/mountinfo, /sys/block
// and /dev/disk below a scratch folder that FERRONA_SYSROOT points at while
// the fixture lives. Mount roots are real folders below the scratch folder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/scratch.h"

namespace testsupport {

class DriveFixture {
 public:
  // folder: a scratch folder ending with "/"; the tree goes to folder + "sysroot".
  explicit DriveFixture(const std::string& folder);
  ~DriveFixture();
  DriveFixture(const DriveFixture&) = delete;
  DriveFixture& operator=(const DriveFixture&) = delete;

  // A disk below /sys/block. vendor and model are the attribute texts
  // without the newline that sysfs adds. usb: the disk sits below a USB
  // host (the /sys/block entry is a link into a .../usbN/... device path).
  void addDisk(const std::string& name, const std::string& devnum, bool removable, bool usb, const std::string& vendor,
               const std::string& model);
  // A partition of a disk with its /dev/disk/by-uuid and by-label links
  // (none when empty; blanks in the label are escaped as udev does).
  void addPartition(const std::string& disk, const std::string& name, const std::string& devnum,
                    const std::string& uuid, const std::string& label);
  // Mounts devnum at folder + relativeRoot (created); returns the mount
  // root with its trailing "/". fsRoot is the mounted folder of the volume.
  std::string mount(const std::string& devnum, const std::string& relativeRoot, const std::string& fsRoot = "/");
  // Removes every mount of that root.
  void unmount(const std::string& root);

  const std::string& sysroot() const { return sysroot_; }

 private:
  struct Mount {
    std::string devnum;
    std::string fsRoot;
    std::string point;
  };
  void writeMountInfo() const;

  std::string folder_;
  std::string sysroot_;
  std::vector<Mount> mounts_;
  std::unique_ptr<ScopedEnv> env_;
};

}  // namespace testsupport
