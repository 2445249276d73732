// Loading a DeviceProfile from its profile file.
#pragma once

#include <string>

#include "transfer/engine/device_profile.h"

namespace vesk {

// profile.name must be set. Reads ProfileFolder() + name + ".ferrona"; false
// when the name would leave the profile folder, the file is missing or does
// not load. A key missing from the file leaves its field as it was.
//
// Custom profiles (any device word the factory does not know by name) may
// give write-path folders relative to the program folder ("../demo/video/"):
// they are made absolute against it, so the same profile works from any
// working folder. Windows-form folders ("X:\VIDEO\") stay as written.
bool loadProfile(DeviceProfile& profile);
// The same from another profile folder (ending with "/").
bool loadProfileFrom(const std::string& folder, DeviceProfile& profile);
// The same, with why it failed (see profileex::profilebase::lastError):
// worded to follow the profile's file name, folder + name + ".ferrona".
bool loadProfileFrom(const std::string& folder, DeviceProfile& profile, std::string& reason);

// The write path with its relative folders resolved against base.
std::string resolveRelativeWritePath(const std::string& writePath, const std::string& base);

}  // namespace vesk
