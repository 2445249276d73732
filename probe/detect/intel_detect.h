// Intel Quick Sync detection: the processor test and the Media SDK session.
#pragma once

#include <mfxsession.h>

#include <string>

namespace kov {

// The model part of a CPU brand text that the brand table is searched in, and
// whether the table knows it.
std::string BrandModelText(const std::string& brand);
bool BrandInQuickSyncTable(const std::string& brand);

}  // namespace kov

namespace intel_common {

// The Media SDK calls the detection makes; the real dispatcher by default.
struct MfxApi {
  mfxStatus (*init)(mfxIMPL impl, mfxVersion* version, mfxSession* session);
  mfxStatus (*queryImpl)(mfxSession session, mfxIMPL* impl);
  mfxStatus (*queryVersion)(mfxSession session, mfxVersion* version);
  mfxStatus (*close)(mfxSession session);
};
// Test seam: replaces the dispatcher (nullptr restores it).
void SetMfxApiForTesting(const MfxApi* api);

// Opens a hardware session of any adapter to learn the implementation value
// and the API version; version 0.0 when none opens.
mfxVersion get_best_hardware_apiversion();

// Whether the adapter behind a hardware implementation value is an Intel one
// (or a remote-desktop chained driver).
bool DetectIntelCardAttachedMonitor(mfxIMPL implementation);

// Opens the process's hardware session on an Intel adapter that drives a
// display; the session stays open.
bool init_mfx_session();

// The implementation value the dispatcher reported last (0 before).
mfxIMPL last_implementation();

}  // namespace intel_common
