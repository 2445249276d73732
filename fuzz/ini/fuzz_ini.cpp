// The INI reader and editor on arbitrary bytes: lookups never crash, and an
// accepted edit reads back as written while other keys keep their values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  platform::IniFile ini(text);
  char out[64];
  ini.GetString(nullptr, nullptr, nullptr, out, sizeof out);
  ini.GetString("Task", nullptr, nullptr, out, sizeof out);
  ini.GetString("Task", "Count", "__NULL_DATA__", out, sizeof out);
  ini.GetInt("0", "OPType", 65553);
  const std::string* other = ini.Find("0", "KeyPath");
  const std::string otherBefore = other ? *other : "<none>";

  std::string edited = text;
  if (platform::IniEdit(edited, "Task", "Count", "0")) {
    platform::IniFile after(edited);
    const std::string* count = after.Find("Task", "Count");
    if (!count || *count != "0") std::abort();
    const std::string* kept = after.Find("0", "KeyPath");
    if ((kept ? *kept : "<none>") != otherBefore) std::abort();
  }
  return 0;
}
