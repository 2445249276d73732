/*
 * Defines the device profile document and its file helpers: a four-entry schema gives the root
 * "profile" its device_name and firmware attributes and its writetype, extension and writepath
 * children, which Device_ProFile installs together with its own read size limit.
 */
#include "transfer/documents/device_profile_file.h"

#include "platform/paths.h"

namespace vesk {

namespace {

// Each attribute has an empty value and default and is not always written, so it is saved only
// while it holds a non-empty value.
const profileex::SchemaAttribute kProfileAttributes[] = {
    {"device_name", "", "", false, true},
    {"firmware", "", "", false, true},
};
const profileex::SchemaAttribute kWriteTypeAttributes[] = {{"type", "", "", false, true}};
const profileex::SchemaAttribute kExtensionAttributes[] = {{"list", "", "", false, true}};
const profileex::SchemaAttribute kWritePathAttributes[] = {{"path", "", "", false, true}};
const profileex::SchemaEntry kProfileSchema[] = {
    {"profile", kProfileAttributes, 2},
    {"profile.writetype", kWriteTypeAttributes, 1},
    {"profile.extension", kExtensionAttributes, 1},
    {"profile.writepath", kWritePathAttributes, 1},
};

}  // namespace

Device_ProFile::Device_ProFile() {
  setRootAndSchema("profile", kProfileSchema, 4);
  setMaxFileBytes(kMaxProfileFileBytes);
}

Device_ProFile::~Device_ProFile() = default;

std::string ProfileFolder() { return platform::ProgramFolder() + "Ambrill" + platform::kPathSeparatorText; }

std::string ProfileFilePath(const std::string& name) { return ProfileFolder() + name + ".ferrona"; }

// Rejects "", ".", ".." and any name holding '/' or NUL, so "psp" passes and "../x" fails before a
// path is built.
bool IsSafeProfileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

}  // namespace vesk
