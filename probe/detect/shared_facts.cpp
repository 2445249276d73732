// Process-wide facts shared by the detections and the driver.
#include "probe/detect/detections.h"

namespace kov {

namespace {
IntelCPUInfo* g_intelCpuInfo = nullptr;
}  // namespace

VendorFlags& processVendorFlags() {
  static VendorFlags flags;
  return flags;
}

IntelCPUInfo* currentIntelCPUInfo() { return g_intelCpuInfo; }

void setCurrentIntelCPUInfo(IntelCPUInfo* info) { g_intelCpuInfo = info; }

}  // namespace kov
