// The adapter listings: the video controller log and the display-adapter
// entries of the cardinfo record, with their CUDA details.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/gpu_facts.h"
#include "probe/detect/cuda_detect.h"
#include "probe/detect/cuda_name_match.h"
#include "probe/detect/detections.h"
#include "probe/detect/explain.h"
#include "probe/log/probe_log.h"

namespace kov {

namespace {

// The entry layout is a 4-byte index at 0, a description of 512 bytes at 4, and driver version and
// capability texts of 260 bytes at 532 and 792. 792 + 260 = 1052, the full entry size.
constexpr size_t kDescriptionOffset = 4;
constexpr size_t kDescriptionSize = 512;
constexpr size_t kDriverVersionOffset = 532;
constexpr size_t kCapabilityOffset = 792;
constexpr size_t kDetailTextSize = 260;
constexpr int kCudaNameSize = 260;

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Stored least significant byte first, whatever the host byte order.
void StoreIndex(unsigned char* entry, int index) {
  const uint32_t value = static_cast<uint32_t>(index);
  for (int i = 0; i < 4; ++i) entry[i] = static_cast<unsigned char>(value >> (8 * i));
}

// Copies text into a fixed field; like strncpy, no terminator when it fills the field.
void StoreText(unsigned char* field, size_t size, const std::string& text) {
  // The fields are zero-filled beforehand, so a shorter text keeps a terminator.
  std::memcpy(field, text.data(), std::min(size, text.size()));
}

std::string FieldText(const unsigned char* field, size_t size) {
  const char* text = reinterpret_cast<const char*>(field);
  // strnlen bounds the read by the field size, so a description filling all 512 bytes still reads
  // back.
  return std::string(text, strnlen(text, size));
}

bool QuickSyncProcessor() {
  // A missing processor record counts as no Quick Sync.
  IntelCPUInfo* info = currentIntelCPUInfo();
  return info && info->IsIntelMediaSDKSupport();
}

// Writes the CUDA driver version and capability texts into every filled entry
// whose description names a CUDA device.
void FillCudaDetails(unsigned char* entries, int filled) {
  // Any driver failure here leaves the version and capability fields zero-filled.
  if (!LoadCudaDriver()) return;
  const CudaDriverApi& api = CudaDriver();
  if (api.cuInit(0) != 0) return;
  int deviceCount = 0;
  if (api.cuDeviceGetCount(&deviceCount) != 0) return;
  int version = 0;
  api.cuDriverGetVersion(&version);
  char versionText[kDetailTextSize];
  // The version number gives its thousands before the point and its last two digits after.
  std::snprintf(versionText, sizeof versionText, "%d.%d", version / 1000, version % 100);
  for (int device = 0; device < deviceCount; ++device) {
    char name[kCudaNameSize] = {0};
    if (api.cuDeviceGetName(name, kCudaNameSize, device) != 0) continue;
    // The last byte is forced to a terminator in case the driver filled the whole buffer.
    name[kCudaNameSize - 1] = '\0';
    int major = 0;
    int minor = 0;
    const bool haveCapability = api.cuDeviceComputeCapability(&major, &minor, device) == 0;
    // Entries are matched by name only, so with identical cards each entry ends with the details
    // of the last matching device.
    for (int i = 0; i < filled; ++i) {
      unsigned char* entry = entries + static_cast<size_t>(i) * kCardInfoEntrySize;
      const std::string description = FieldText(entry + kDescriptionOffset, kDescriptionSize);
      if (!AdapterMatchesCudaName(description, name)) continue;
      std::memset(entry + kDriverVersionOffset, 0, kDetailTextSize);
      // Writing size - 1 bytes after the clear keeps the last byte as terminator.
      StoreText(entry + kDriverVersionOffset, kDetailTextSize - 1, versionText);
      // Without a capability the capability field stays zero and logs as empty.
      if (haveCapability) {
        char capability[kDetailTextSize];
        std::snprintf(capability, sizeof capability, "%d.%d", major, minor);
        std::memset(entry + kCapabilityOffset, 0, kDetailTextSize);
        StoreText(entry + kCapabilityOffset, kDetailTextSize - 1, capability);
      }
      KOV_LOG("GetVideoCardInfoEx", kLevelInfo, " %s  - %s - %s", description.c_str(),
              FieldText(entry + kDriverVersionOffset, kDetailTextSize).c_str(),
              FieldText(entry + kCapabilityOffset, kDetailTextSize).c_str());
    }
  }
}

}  // namespace

void DetectAllVideoCardInfos() {
  // The list is static but cleared on each call, so it holds only the latest listing.
  static std::vector<std::pair<std::string, std::string>> controllers;
  controllers.clear();
  std::vector<platform::DisplayDevice> devices;
  if (!platform::ListDisplayDevices(devices)) {
    KOV_LOG("DetectAllVideoCardInfos", kLevelInfo, "Query for VideoController failed. Error code = %d", 2);
    return;
  }
  for (const platform::DisplayDevice& device : devices) {
    std::string version;
    // A device without a driver name gets an empty version text.
    if (!device.driver.empty()) version = device.driver + " " + device.driverVersion;
    controllers.emplace_back(device.description, version);
  }
  for (const auto& controller : controllers) {
    KOV_LOG("DetectAllVideoCardInfos", kLevelInfo, "%s %s", controller.first.c_str(), controller.second.c_str());
  }
}

bool GetVideoCardInfoEx(unsigned char* entries, int& count) {
  std::vector<platform::DisplayDevice> devices;
  if (!platform::ListDisplayDevices(devices)) {
    // Reasons are written only in counting mode; the filling call adds none.
    if (!entries) Explain("cardinfo", "the PCI device list cannot be read, so no adapter is listed");
    return false;
  }
  if (!entries) {
    int enabled = 0;
    // Only enabled devices are counted, matching what the fill pass writes.
    for (const platform::DisplayDevice& device : devices) enabled += device.enabled ? 1 : 0;
    KOV_LOG("GetVideoCardInfoEx", kLevelInfo, " Cards = %d, Enables = %d", static_cast<int>(devices.size()), enabled);
    if (devices.empty()) {
      Explain("cardinfo", "no PCI display controller, so no adapter is listed");
    } else {
      Explain("cardinfo", "%d PCI display controllers, %d of them enabled", static_cast<int>(devices.size()), enabled);
    }
    count = enabled;
    return true;
  }

  // A non-positive count fills nothing but still reports success with count 0.
  const int capacity = count > 0 ? count : 0;
  std::memset(entries, 0, static_cast<size_t>(capacity) * kCardInfoEntrySize);
  int filled = 0;
  bool sawNvidia = false;
  // Stops when the caller's capacity is reached, even if enabled devices remain.
  for (size_t index = 0; index < devices.size() && filled < capacity; ++index) {
    const platform::DisplayDevice& device = devices[index];
    if (!device.enabled) continue;
    unsigned char* entry = entries + static_cast<size_t>(filled) * kCardInfoEntrySize;
    ++filled;
    // The stored index is the position in the full device list, disabled devices included. A
    // disabled device 0 and an enabled device 1 give entry 0 the index 1.
    StoreIndex(entry, static_cast<int>(index));
    StoreText(entry + kDescriptionOffset, kDescriptionSize, device.description);
    const std::string& description = device.description;
    KOV_LOG("GetVideoCardInfoEx", kLevelInfo, " - %s", description.c_str());
    if (Contains(description, "NVIDIA")) {
      sawNvidia = true;
    } else if (Contains(description, "Intel") && !QuickSyncProcessor() && !Contains(description, "Iris") &&
               !Contains(description, "HD Graphics 5000")) {
      // An Intel adapter without Quick Sync ends the pass: later adapters
      // are not examined.
      Explain("cardinfo",
              "the Intel adapter \"%s\" with a processor that is no Quick Sync one ends the list: the adapters after "
              "it are not examined",
              description.c_str());
      // The breaking Intel adapter's entry is already written and counted in filled, but its Intel
      // vendor flag is not set.
      break;
    }
    // Flags accumulate across calls and are never cleared here.
    uint32_t& flags = processVendorFlags().bits;
    if (Contains(description, "NVIDIA")) flags |= VendorFlags::kNvidia;
    if (Contains(description, "ATI") || Contains(description, "AMD")) flags |= VendorFlags::kAmd;
    if (Contains(description, "Intel")) flags |= VendorFlags::kIntel;
  }
  count = filled;
  // CUDA details are looked up only when some written entry names NVIDIA, and only filled entries
  // are searched.
  if (sawNvidia) FillCudaDetails(entries, filled);
  return true;
}

}  // namespace kov
