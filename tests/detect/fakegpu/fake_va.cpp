// A fake libva.so.2: the calls of the decoder probe, answering from
// "va.init" (vaInitialize status), "va.query" (vaQueryConfigProfiles status)
// and "va.profiles" (profile numbers separated by blanks).
#include <va/va.h>

#include <sstream>

#include "fake_config.h"

namespace {

// Parses only the last "va.profiles" line as blank-separated integers; reading stops at the first
// token that is not an integer.
std::vector<int> Profiles() {
  std::vector<int> profiles;
  std::vector<std::string> values = fakegpu::Values("va.profiles");
  if (values.empty()) return profiles;
  std::istringstream in(values.back());
  int profile = 0;
  while (in >> profile) profiles.push_back(profile);
  return profiles;
}

}  // namespace

extern "C" {

VAStatus vaInitialize(VADisplay, int* major, int* minor) {
  fakegpu::Record("vaInitialize");
  *major = 1;
  *minor = 17;
  // major and minor are written even when "va.init" configures a failing status.
  return static_cast<VAStatus>(fakegpu::Number("va.init", VA_STATUS_SUCCESS));
}

VAStatus vaTerminate(VADisplay) {
  fakegpu::Record("vaTerminate");
  return VA_STATUS_SUCCESS;
}

int vaMaxNumProfiles(VADisplay) {
  fakegpu::Record("vaMaxNumProfiles");
  // Reports one more than the configured count; for example, "va.profiles 7 19" reports 3.
  return static_cast<int>(Profiles().size()) + 1;
}

VAStatus vaQueryConfigProfiles(VADisplay, VAProfile* list, int* count) {
  fakegpu::Record("vaQueryConfigProfiles");
  // A configured failure returns before list or count is written.
  const VAStatus result = static_cast<VAStatus>(fakegpu::Number("va.query", VA_STATUS_SUCCESS));
  if (result != VA_STATUS_SUCCESS) return result;
  std::vector<int> profiles = Profiles();
  for (size_t i = 0; i < profiles.size(); ++i) list[i] = static_cast<VAProfile>(profiles[i]);
  *count = static_cast<int>(profiles.size());
  return VA_STATUS_SUCCESS;
}

// Neither callback setter is recorded, and each returns null.
VAMessageCallback vaSetErrorCallback(VADisplay, VAMessageCallback, void*) { return nullptr; }
VAMessageCallback vaSetInfoCallback(VADisplay, VAMessageCallback, void*) { return nullptr; }

}  // extern "C"
