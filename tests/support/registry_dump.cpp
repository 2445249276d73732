/*
 * Prints a registry subtree depth first: a key's header line and values, then each subkey's whole
 * dump, so a value "a" of type 3 with bytes 01 ff prints "a=3:01ff".
 */
#include "tests/support/registry_dump.h"

#include <cstdio>
#include <vector>

namespace testsupport {
namespace {

using namespace platform;

void DumpKey(HKEY key, const std::string& path, std::string& out) {
  out += "[" + path + "]\n";
  for (DWORD i = 0;; ++i) {
    char name[16384];
    // The sizes are reset for each value because the enumeration overwrites them; this call passes
    // no data buffer and learns only the name, type and data size.
    DWORD nameSize = sizeof name, type = 0, dataSize = 0;
    if (RegEnumValueA(key, i, name, &nameSize, nullptr, &type, nullptr, &dataSize) != 0) break;
    // One spare byte keeps the buffer non-empty for a value with no data.
    std::vector<uint8_t> data(dataSize + 1);
    DWORD size = dataSize;
    RegQueryValueExA(key, name, nullptr, nullptr, data.data(), &size);
    out += std::string(name) + "=" + std::to_string(type) + ":";
    for (DWORD b = 0; b < size; ++b) {
      char hex[3];
      std::snprintf(hex, sizeof hex, "%02x", data[b]);
      out += hex;
    }
    out += "\n";
  }
  for (DWORD i = 0;; ++i) {
    char name[256];
    if (RegEnumKeyA(key, i, name, sizeof name) != 0) break;
    HKEY child = nullptr;
    if (RegOpenKeyExA(key, name, 0, kKeyRead | kKeyWow64_64Key, &child) != 0) continue;
    // A subkey that cannot be opened is left out; below an empty path a child's path is its bare
    // name.
    DumpKey(child, path.empty() ? name : path + "\\" + name, out);
    RegCloseKey(child);
  }
}

}  // namespace

std::string DumpRegistry(HKEY root, const std::string& path) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, path.c_str(), 0, kKeyRead | kKeyWow64_64Key, &key) != 0) return "";
  std::string out;
  DumpKey(key, path, out);
  // The caller's root handle is never closed here.
  if (key != root) RegCloseKey(key);
  return out;
}

}  // namespace testsupport
