// The target side of a device: its profile and where files go on it.
#pragma once

#include <string>
#include <vector>

#include "transfer/engine/device_profile.h"

namespace vesk {

class OutDevice {
 public:
  OutDevice() = default;
  virtual ~OutDevice() = default;
  OutDevice(const OutDevice&) = delete;
  OutDevice& operator=(const OutDevice&) = delete;

  // Fills names with what already exists on the target, in the form target
  // names take; false when the target cannot be read.
  virtual bool listExisting(std::vector<std::string>& names) = 0;
  // What the same-name policy compares of a target name or of a listed
  // name: the whole text, unless the target keeps files under names of its
  // own and only the file name tells two files apart.
  virtual std::string sameNameKey(const std::string& name) const { return name; }
  // Used only without a write path: the folder (or path prefix) for files of
  // typeTag; false when the target has no folder rule of its own.
  virtual bool makeTargetDir(std::string& dir, const std::string& typeTag) = 0;
  // Called after a write-path rule gave dir; does nothing by default.
  virtual void prepareTargetDir(std::string& dir);

  const DeviceProfile& profile() const { return profile_; }
  void setProfile(const DeviceProfile& profile) { profile_ = profile; }
  // The profile's device name.
  const std::string& deviceName() const { return profile_.deviceName; }
  // 1 COPYWITHFILENAME, 2 COPYWITHFILECONTENT, 3 COPYFILETONET, 4 other.
  int writeType() const;
  // True when ext (upper-case with its dot, e.g. ".MP4") occurs anywhere in
  // the extension list text.
  bool supportsExtension(const std::string& ext) const;
  // Without a write path: makeTargetDir. Otherwise dir becomes the path of
  // the first write-path entry whose key equals typeTag, prepareTargetDir is
  // applied and true returned; false when no entry has that key.
  bool resolveTargetDir(std::string& dir, const std::string& typeTag);

 private:
  DeviceProfile profile_;
};

}  // namespace vesk
