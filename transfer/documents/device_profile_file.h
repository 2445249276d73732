// vesk::Device_ProFile: a device profile file. Root "profile" with the
// attributes device_name and firmware, and the children writetype (type),
// extension (list) and writepath (path). Profiles live in the profile folder
// (the program folder + "Ambrill/"), one file per profile: name + ".ferrona".
#pragma once

#include <string>

#include "transfer/documents/profile_element.h"

namespace vesk {

class Device_ProFile : public profileex::profilebase {
 public:
  Device_ProFile();
  ~Device_ProFile() override;
};

// The profile folder, ending with "/".
std::string ProfileFolder();
// The file of profile name: ProfileFolder() + name + ".ferrona".
std::string ProfileFilePath(const std::string& name);
// True for a name that stays inside the profile folder (no "/", not "." or
// ".."); a task file cannot make the program read files elsewhere.
bool IsSafeProfileName(const std::string& name);

}  // namespace vesk
