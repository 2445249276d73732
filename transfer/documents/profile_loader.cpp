#include "transfer/documents/profile_loader.h"

#include <cctype>

#include "platform/files.h"
#include "platform/paths.h"
#include "transfer/documents/device_profile_file.h"
#include "transfer/engine/device_kind.h"

namespace vesk {

namespace {

bool IsRelativeFolder(const std::string& folder) {
  if (folder.empty() || folder[0] == '/') return false;
  // "X:\..." and "?:\..." are drive forms for the PSP; leave them alone.
  if (folder.size() >= 2 && folder[1] == ':') return false;
  return true;
}

}  // namespace

std::string resolveRelativeWritePath(const std::string& writePath, const std::string& base) {
  std::string out;
  size_t from = 0;
  while (from < writePath.size()) {
    size_t bar = writePath.find('|', from);
    if (bar == std::string::npos) bar = writePath.size();
    const std::string entry = writePath.substr(from, bar - from);
    const size_t colon = entry.find(':');
    if (colon != std::string::npos && IsRelativeFolder(entry.substr(colon + 1)))
      out += entry.substr(0, colon + 1) + base + entry.substr(colon + 1);
    else
      out += entry;
    if (bar < writePath.size()) out += '|';
    from = bar + 1;
  }
  return out;
}

bool loadProfileFrom(const std::string& folder, DeviceProfile& profile) {
  if (!IsSafeProfileName(profile.name)) return false;
  const std::string path = folder + profile.name + ".ferrona";
  if (!platform::FileExists(path) || platform::IsFolder(path)) return false;
  Device_ProFile file;
  if (!file.load(path)) return false;
  file.getString("profile.device_name", profile.deviceName);
  file.getString("profile.firmware", profile.firmware);
  file.getString("profile.writetype.type", profile.writeType);
  file.getString("profile.extension.list", profile.extensionList);
  file.getString("profile.writepath.path", profile.writePath);
  if (deviceKindFromWord(profile.deviceName) == kDeviceCustom) {
    std::string base = folder;
    if (base.size() >= 2) {  // the program folder: the profile folder's parent
      base.pop_back();
      base = platform::DirectoryPart(base);
    }
    profile.writePath = resolveRelativeWritePath(profile.writePath, base);
  }
  return true;
}

bool loadProfile(DeviceProfile& profile) { return loadProfileFrom(ProfileFolder(), profile); }

}  // namespace vesk
