// Setting and reading registry values in tests, with gtest failures when a
// write does not go through.
#pragma once

#include <cstdint>
#include <string>

#include "platform/registry.h"

namespace testsupport {

// Creates root\key when needed and stores the value's bytes as they are.
void SetRegistryValue(platform::HKEY root, const std::string& key, const char* name, platform::DWORD type,
                      const std::string& data);
// A REG_DWORD under HKEY_CURRENT_USER.
void SetDword(const std::string& key, const char* name, uint32_t value);
// The REG_DWORD under HKEY_CURRENT_USER, or -1 when it is missing or of
// another type.
int64_t GetDword(const std::string& key, const char* name);

}  // namespace testsupport
