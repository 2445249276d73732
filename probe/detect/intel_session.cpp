// The Intel Media SDK session of the probe, through the dispatcher.
#include <mfxvideo.h>

#include <cstring>
#include <vector>

#include "platform/gpu_facts.h"
#include "probe/detect/detections.h"
#include "probe/detect/explain.h"
#include "probe/detect/intel_detect.h"
#include "probe/log/probe_log.h"

namespace intel_common {

namespace {

// Passed to MFXInit so the dispatcher may pick any hardware adapter.
constexpr mfxIMPL kHardwareAny = MFX_IMPL_HARDWARE_ANY;
// Used only inside init_mfx_session to skip the second MFXInit and to be logged.
constexpr mfxStatus kStatusNoAdapter = static_cast<mfxStatus>(-13);
constexpr int kIntelModeType = 259;
constexpr uint16_t kIntelVendorId = 0x8086;

// The real dispatcher entry points, the default table in SessionState.
const MfxApi kDispatcher = {MFXInit, MFXQueryIMPL, MFXQueryVersion, MFXClose};

// One process-wide record. implementation is written by get_best_hardware_apiversion and read by
// init_mfx_session. modeDone and modeType cache IntelModeType.
struct SessionState {
  const MfxApi* api = &kDispatcher;
  mfxIMPL implementation = 0;
  mfxSession session = nullptr;
  bool opened = false;
  bool modeDone = false;
  int modeType = 0;
  // The open session is left to the end of the process.
};

SessionState& state() {
  static SessionState s;
  return s;
}

// The name of a Media SDK status for the explanation.
const char* StatusName(mfxStatus status) {
  // The text for MFX_ERR_UNSUPPORTED carries its own reason because it is shown verbatim in the
  // explanation.
  switch (status) {
    case MFX_ERR_NONE: return "MFX_ERR_NONE";
    case MFX_ERR_UNKNOWN: return "MFX_ERR_UNKNOWN";
    case MFX_ERR_NULL_PTR: return "MFX_ERR_NULL_PTR";
    case MFX_ERR_UNSUPPORTED: return "MFX_ERR_UNSUPPORTED, no runtime serves it";
    case MFX_ERR_MEMORY_ALLOC: return "MFX_ERR_MEMORY_ALLOC";
    case MFX_ERR_NOT_INITIALIZED: return "MFX_ERR_NOT_INITIALIZED";
    case MFX_ERR_NOT_FOUND: return "MFX_ERR_NOT_FOUND";
    case MFX_ERR_DEVICE_FAILED: return "MFX_ERR_DEVICE_FAILED";
    default: return "a Media SDK error";
  }
}

}  // namespace

// A null pointer puts the real dispatcher back, so tests can undo their replacement.
void SetMfxApiForTesting(const MfxApi* api) { state().api = api ? api : &kDispatcher; }

mfxIMPL last_implementation() { return state().implementation; }

// Opens a throwaway session to learn which hardware implementation and API version the dispatcher
// picks, then closes it.
mfxVersion get_best_hardware_apiversion() {
  SessionState& s = state();
  mfxVersion version{};
  // Version 1.0 is requested, the lowest; the version actually available is read back afterwards.
  version.Major = 1;
  version.Minor = 0;
  mfxSession session = nullptr;
  const mfxStatus status = s.api->init(kHardwareAny, &version, &session);
  if (status != MFX_ERR_NONE) {
    KOV_LOG("intel_common::get_best_hardware_apiversion", kov::kLevelInfo, "Intel Media SDK. MFXInit Fail %d",
            static_cast<int>(status));
    kov::Explain("intelcodec", "mode type 0: MFXInit on any hardware implementation answered %d (%s)",
                 static_cast<int>(status), StatusName(status));
    // The zeroed version, Major 0, is the failure signal that init_mfx_session tests.
    return mfxVersion{};
  }
  mfxIMPL implementation = 0;
  mfxVersion found{};
  s.api->queryImpl(session, &implementation);
  s.api->queryVersion(session, &found);
  // Recorded for init_mfx_session, which reopens exactly this implementation.
  s.implementation = implementation;
  KOV_LOG("intel_common::get_best_hardware_apiversion", kov::kLevelInfo, "Intel Media SDK. imp = %d, API Level: %d.%d",
          static_cast<int>(implementation), found.Major, found.Minor);
  kov::Explain("intelcodec", "MFXInit on any hardware implementation opened implementation %d, API %d.%d",
               static_cast<int>(implementation), found.Major, found.Minor);
  s.api->close(session);
  return found;
}

bool DetectIntelCardAttachedMonitor(mfxIMPL implementation) {
  size_t adapter = 0;
  // The low byte holds the base implementation and higher bits are ignored. HARDWARE to HARDWARE4
  // map to adapter indexes 0 to 3, and anything else, such as a software implementation, is
  // rejected.
  switch (implementation & 0xff) {
    case MFX_IMPL_HARDWARE: adapter = 0; break;
    case MFX_IMPL_HARDWARE2: adapter = 1; break;
    case MFX_IMPL_HARDWARE3: adapter = 2; break;
    case MFX_IMPL_HARDWARE4: adapter = 3; break;
    default:
      kov::Explain("intelcodec", "mode type 0: implementation %d is no hardware one", static_cast<int>(implementation));
      return false;
  }
  std::vector<platform::DisplayDevice> adapters;
  // The index counts enabled display adapters in listing order; fewer adapters than the index
  // rejects the implementation.
  if (!platform::ListDisplayAdapters(adapters) || adapter >= adapters.size()) {
    kov::Explain("intelcodec", "mode type 0: hardware implementation %d has no enabled display adapter %zu",
                 static_cast<int>(implementation), adapter + 1);
    return false;
  }
  const platform::DisplayDevice& device = adapters[adapter];
  uint16_t parts[4];
  platform::VersionParts(device.driverVersion, parts);
  KOV_LOG("intel_common::DetectIntelCardAttachedMonitor", kov::kLevelInfo, "Des - %s Ven - %x ",
          device.description.c_str(), static_cast<unsigned>(device.vendorId));
  KOV_LOG("intel_common::DetectIntelCardAttachedMonitor", kov::kLevelInfo, "DriverVer - %d.%d.%d.%d ", parts[0],
          parts[1], parts[2], parts[3]);
  // The adapter passes by Intel PCI vendor ID or by a description naming the remote-desktop
  // chained driver.
  const bool intel =
      device.vendorId == kIntelVendorId || device.description.find("RDPDD Chained DD") != std::string::npos;
  if (!intel) {
    kov::Explain("intelcodec",
                 "mode type 0: hardware implementation %d is on adapter %zu \"%s\", which is no Intel one",
                 static_cast<int>(implementation), adapter + 1, device.description.c_str());
  }
  return intel;
}

bool init_mfx_session() {
  SessionState& s = state();
  // A session left from an earlier call is closed first so that only one stays open.
  if (s.session) {
    s.api->close(s.session);
    s.session = nullptr;
    s.opened = false;
  }
  mfxVersion version = get_best_hardware_apiversion();
  // Major 0 means no hardware implementation opened in the probe step.
  if (version.Major == 0) return false;
  mfxStatus status = DetectIntelCardAttachedMonitor(s.implementation) ? MFX_ERR_NONE : kStatusNoAdapter;
  KOV_LOG("intel_common::init_mfx_session", kov::kLevelInfo, "- before init - %d ", static_cast<int>(status));
  if (status == MFX_ERR_NONE) {
    // The session is reopened on the exact implementation found, with the version it reported.
    status = s.api->init(s.implementation, &version, &s.session);
    // On failure the handle is cleared so that a later call does not close a session that never
    // opened.
    if (status != MFX_ERR_NONE) s.session = nullptr;
    if (status != MFX_ERR_NONE) {
      kov::Explain("intelcodec", "mode type 0: MFXInit on hardware implementation %d answered %d (%s)",
                   static_cast<int>(s.implementation), static_cast<int>(status), StatusName(status));
    } else {
      kov::Explain("intelcodec", "mode type 259: a hardware session on implementation %d, API %d.%d",
                   static_cast<int>(s.implementation), version.Major, version.Minor);
    }
    KOV_LOG("intel_common::init_mfx_session", kov::kLevelInfo, "- after init - %d ", static_cast<int>(status));
  }
  // opened reflects only this attempt; a failed retry clears it.
  s.opened = status == MFX_ERR_NONE;
  return s.opened;
}

}  // namespace intel_common

namespace kov {

// Computed once: later calls return the cached value even if a session is opened or closed
// afterwards.
int IntelModeType() {
  intel_common::SessionState& s = intel_common::state();
  if (s.modeDone) return s.modeType;
  s.modeDone = true;
  // A session opened earlier by init_mfx_session is reused instead of being opened again.
  if (!s.opened) intel_common::init_mfx_session();
  s.modeType = s.opened ? intel_common::kIntelModeType : 0;
  return s.modeType;
}

}  // namespace kov
