/*
 * Writes and reads registry values in tests; each write step is asserted, so a failed create or
 * set stops the helper and marks the test failed with the key and value name.
 */
#include "tests/support/registry_values.h"

#include <gtest/gtest.h>

namespace testsupport {

void SetRegistryValue(platform::HKEY root, const std::string& key, const char* name, platform::DWORD type,
                      const std::string& data) {
  platform::HKEY handle = nullptr;
  ASSERT_EQ(platform::RegCreateKeyA(root, key.c_str(), &handle), 0) << key;
  // A null name stands for the key's default value, shown as "(Default)" in the failure message.
  ASSERT_EQ(platform::RegSetValueExA(handle, name, 0, type, reinterpret_cast<const uint8_t*>(data.data()),
                                     static_cast<platform::DWORD>(data.size())),
            0)
      << key << " " << (name ? name : "(Default)");
  platform::RegCloseKey(handle);
}

void SetDword(const std::string& key, const char* name, uint32_t value) {
  // The value's own four bytes in host byte order.
  SetRegistryValue(platform::kHkeyCurrentUser, key, name, platform::kRegDword,
                   std::string(reinterpret_cast<const char*>(&value), 4));
}

int64_t GetDword(const std::string& key, const char* name) {
  platform::HKEY handle = nullptr;
  if (platform::RegOpenKeyA(platform::kHkeyCurrentUser, key.c_str(), &handle) != 0) return -1;
  uint32_t value = 0;
  platform::DWORD size = 4;
  platform::DWORD type = 0;
  const long rc = platform::RegQueryValueExA(handle, name, nullptr, &type, reinterpret_cast<uint8_t*>(&value), &size);
  platform::RegCloseKey(handle);
  // The result is 64-bit so that every stored value, 0xffffffff included as 4294967295, stays
  // apart from -1, which means missing key, failed query or another type.
  return rc == 0 && type == platform::kRegDword ? static_cast<int64_t>(value) : -1;
}

}  // namespace testsupport
