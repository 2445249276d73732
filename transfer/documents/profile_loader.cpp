/*
 * Fills a DeviceProfile from its profile file: loadProfileFrom checks the name, loads folder +
 * name + ".ferrona" into a Device_ProFile and copies five attribute values into the profile's
 * fields. For a device word that maps to kDeviceCustom, write-path entries with relative folders
 * are rebased onto the profile folder's parent through resolveRelativeWritePath and JoinFolder.
 */
#include "transfer/documents/profile_loader.h"

#include <cctype>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "transfer/documents/device_profile_file.h"
#include "transfer/engine/device_kind.h"

namespace vesk {

namespace {

// Only a non-empty folder that does not start with '/' and has no ':' as its second character
// counts as relative.
bool IsRelativeFolder(const std::string& folder) {
  if (folder.empty() || folder[0] == '/') return false;
  // "X:\..." and "?:\..." are drive forms for the PSP; leave them alone.
  if (folder.size() >= 2 && folder[1] == ':') return false;
  return true;
}

// base + relative with "." and ".." steps folded away; the trailing "/" kept.
std::string JoinFolder(const std::string& base, const std::string& relative) {
  // Drops "." and empty steps and lets ".." remove the previous step: "/opt/app/" +
  // "../demo/video/" gives "/opt/demo/video/"; a ".." with nothing before it is dropped.
  const std::string whole = base + relative;
  std::vector<std::string> parts;
  size_t from = 0;
  while (from <= whole.size()) {
    size_t slash = whole.find('/', from);
    if (slash == std::string::npos) slash = whole.size();
    const std::string part = whole.substr(from, slash - from);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    from = slash + 1;
  }
  // A leading '/' is kept, and a trailing one only when the joined text had it and some step
  // remains.
  std::string out = !whole.empty() && whole[0] == '/' ? "/" : "";
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? "/" : "") + parts[i];
  if (!parts.empty() && whole.back() == '/') out += "/";
  return out;
}

}  // namespace

std::string resolveRelativeWritePath(const std::string& writePath, const std::string& base) {
  std::string out;
  size_t from = 0;
  while (from < writePath.size()) {
    size_t bar = writePath.find('|', from);
    if (bar == std::string::npos) bar = writePath.size();
    const std::string entry = writePath.substr(from, bar - from);
    // Entries split at '|' and each at its first ':'; only the text after that colon is rebased,
    // so "video:../v/|music:X:\M\" changes the first entry, keeps the second, and keeps every '|',
    // a trailing one included.
    const size_t colon = entry.find(':');
    if (colon != std::string::npos && IsRelativeFolder(entry.substr(colon + 1)))
      out += entry.substr(0, colon + 1) + JoinFolder(base, entry.substr(colon + 1));
    else out += entry;
    if (bar < writePath.size()) out += '|';
    from = bar + 1;
  }
  return out;
}

bool loadProfileFrom(const std::string& folder, DeviceProfile& profile) {
  std::string reason;
  return loadProfileFrom(folder, profile, reason);
}

bool loadProfileFrom(const std::string& folder, DeviceProfile& profile, std::string& reason) {
  reason.clear();
  // Checked before any path is built, so no file outside folder is opened.
  if (!IsSafeProfileName(profile.name)) {
    reason = "is not a name inside the profile folder";
    return false;
  }
  const std::string path = folder + profile.name + ".ferrona";
  Device_ProFile file;
  if (!file.load(path)) {
    reason = file.lastError();
    return false;
  }
  // getString leaves a field unchanged when its attribute is missing.
  file.getString("profile.device_name", profile.deviceName);
  file.getString("profile.firmware", profile.firmware);
  file.getString("profile.writetype.type", profile.writeType);
  file.getString("profile.extension.list", profile.extensionList);
  file.getString("profile.writepath.path", profile.writePath);
  if (deviceKindFromWord(profile.deviceName) == kDeviceCustom) {
    std::string base = folder;
    // Drops the trailing separator so DirectoryPart yields the profile folder's parent; a folder
    // shorter than two characters is used as it is.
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
