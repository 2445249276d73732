// The hardware detections that Kovcheck's checks call, and the process-wide
// facts they share with the driver.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kov {

// Size of one adapter entry of the "cardinfo" record.
constexpr size_t kCardInfoEntrySize = 1052;

// Graphics vendors seen by the adapter enumeration (set by GetVideoCardInfoEx).
struct VendorFlags {
  enum : uint32_t { kNvidia = 1, kAmd = 2, kIntel = 4 };
  uint32_t bits = 0;
};
VendorFlags& processVendorFlags();

// The Intel processor record; the driver creates it when it meets the
// keyword "cardinfo" and frees it at the end.
struct IntelCPUInfo {
  int32_t signature = -1;  // -1 until evaluated
  uint8_t supported = 0;   // result of the Quick Sync test
  std::string brand;
  // Whether the processor belongs to a Quick Sync generation (evaluated once).
  bool IsIntelMediaSDKSupport();
};
// The driver's record, or nullptr when it does not exist (counts as a failed test).
IntelCPUInfo* currentIntelCPUInfo();
void setCurrentIntelCPUInfo(IntelCPUInfo* info);

// Lists the video controllers (PCI display controllers) with their drivers
// in the log.
void DetectAllVideoCardInfos();

// Display adapters: with entries == nullptr counts the enabled adapters into
// count; otherwise fills at most count entries (kCardInfoEntrySize each,
// zero-filled here first), sets the vendor flags, adds the CUDA texts to the
// entries of NVIDIA adapters and sets count to the number of entries written.
// False when the device list is not available.
bool GetVideoCardInfoEx(unsigned char* entries, int& count);

// The hardware decoder probe through VA-API (cached): result code, 0 when the
// probe ran, 9 libva missing, 15 no render node, 17 the display does not
// initialise, 19 the profiles cannot be read; modeMask bit 1 H.264, 2 VC-1,
// 4 MPEG-2.
int DxvaProbe(int& modeMask);

// CUDA detection (cached): status 0 when usable, 4 driver missing or
// incomplete, 5/6/7/10/11 from the fallback for older drivers; mode type 0 or
// 1 (always 0 on later calls); capability 0 or 56.
int DetectVideoCard_CUDA(int& modeType, int& deviceCapability);

// AMD OpenCL filter type, 7 or 0 (cached).
int get_ati_filter_type();

// The Intel session mode (computed once): 259 when a hardware Media SDK
// session opens on an adapter that drives a display, else 0.
int IntelModeType();

}  // namespace kov
