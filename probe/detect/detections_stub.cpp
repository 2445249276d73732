// Detections that find nothing: every check still writes its record.
#include "probe/detect/detections.h"

#include <cstring>

namespace kov {

bool IntelCPUInfo::IsIntelMediaSDKSupport() { return false; }

void DetectAllVideoCardInfos() {}

bool GetVideoCardInfoEx(unsigned char* entries, int& count) {
  // Entries are cleared only in fill mode with a positive count.
  if (entries && count > 0) std::memset(entries, 0, static_cast<size_t>(count) * kCardInfoEntrySize);
  // Both counting and filling report zero adapters.
  count = 0;
  return true;
}

int DxvaProbe(int& modeMask) {
  modeMask = 0;
  // This is the no-render-node code.
  return 15;
}

int DetectVideoCard_CUDA(int& modeType, int& deviceCapability) {
  modeType = 0;
  deviceCapability = 0;
  // This is the driver-missing status.
  return 4;
}

int get_ati_filter_type() { return 0; }

int IntelModeType() { return 0; }

}  // namespace kov
