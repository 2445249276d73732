#include "transfer/engine/out_device.h"

namespace vesk {

void OutDevice::prepareTargetDir(std::string& /*dir*/) {}

int OutDevice::writeType() const { return writeTypeFromText(profile_.writeType); }

bool OutDevice::supportsExtension(const std::string& ext) const {
  // A file without an extension is not named by any list.
  return !ext.empty() && profile_.extensionList.find(ext) != std::string::npos;
}

bool OutDevice::resolveTargetDir(std::string& dir, const std::string& typeTag) {
  if (profile_.writePath.empty()) return makeTargetDir(dir, typeTag);
  for (const WritePathEntry& entry : parseWritePath(profile_.writePath)) {
    if (entry.key == typeTag) {
      dir = entry.path;
      prepareTargetDir(dir);
      return true;
    }
  }
  return false;
}

}  // namespace vesk
