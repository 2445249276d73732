// Loads arbitrary bytes as a device profile, reads its keys, writes it out and
// reads that back: what is written must load again, and for a profile without
// repeated elements the keys must survive the round trip.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "transfer/documents/device_profile_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const kKeys[] = {"profile.device_name", "profile.firmware", "profile.writetype.type",
                                      "profile.extension.list", "profile.writepath.path"};
  vesk::Device_ProFile p;
  if (!p.loadText(std::string(reinterpret_cast<const char*>(data), size))) return 0;
  std::string values[5];
  for (int i = 0; i < 5; ++i) p.getString(kKeys[i], values[i]);
  std::string list;
  std::vector<std::string> parts;
  p.getStringList("profile.extension.list", parts);
  p.getInt("profile.firmware");
  const std::string written = p.toText();
  vesk::Device_ProFile back;
  if (!written.empty()) {
    if (!back.loadText(written)) std::abort();
    bool repeated = false;
    for (size_t i = 1; i < p.children.size(); ++i) repeated |= p.children[i]->name == p.children[i - 1]->name;
    // A "name" attribute makes an element a qualified one, looked up by another path.
    for (const auto& c : p.children) repeated |= c->hasNameAttribute;
    for (int i = 0; i < 5 && !repeated; ++i) {
      std::string v;
      back.getString(kKeys[i], v);
      if (v != values[i]) std::abort();
    }
  }
  return 0;
}
