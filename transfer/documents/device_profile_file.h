// vesk::Device_ProFile: a device profile file. Root "profile" with the
// attributes device_name and firmware, and the children writetype (type),
// extension (list) and writepath (path). Profiles live in the profile folder
// (the program folder + "Ambrill/"), one file per profile: name + ".ferrona".
// A profile is read only when it is a regular file of at most
// kMaxProfileFileBytes (4 MiB; the bundled ones are a few hundred bytes).
#pragma once

#include <cstdint>
#include <string>

#include "transfer/documents/profile_element.h"

namespace vesk {

// The largest device profile read.
constexpr uint64_t kMaxProfileFileBytes = uint64_t(4) << 20;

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
