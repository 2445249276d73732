// The Quick Sync processor test: by CPUID signature, else by brand text.
#include <cstring>
#include <string>

#include "platform/cpu_facts.h"
#include "probe/detect/detections.h"
#include "probe/detect/intel_brand_table.h"
#include "probe/log/probe_log.h"

namespace kov {

namespace {

// Sandy Bridge, Ivy Bridge and Haswell desktop/mobile models; stepping 0 of
// each is left out.
bool QuickSyncSignature(int32_t signature) {
  const auto in = [signature](int32_t low, int32_t high) { return signature >= low && signature <= high; };
  return in(0x206A1, 0x206AF) || in(0x306A1, 0x306AF) || in(0x306C1, 0x306CF);
}

std::string BrandText() {
  uint32_t regs[4];
  if (!platform::Cpuid(0x80000000u, regs) || regs[0] < 0x80000004u) return "";
  char brand[49] = {0};
  for (uint32_t leaf = 0; leaf < 3; ++leaf) {
    platform::Cpuid(0x80000002u + leaf, regs);
    std::memcpy(brand + leaf * 16, regs, 16);
  }
  return brand;
}

}  // namespace

// The model part of a brand text: after the maker prefix ("Intel(R) "), before
// " @ clock", with runs of blanks collapsed.
std::string BrandModelText(const std::string& brand) {
  const size_t maker = brand.find_first_of("Intel");
  if (maker == std::string::npos) return "";
  const size_t start = maker + 9;
  if (start >= brand.size()) return "";
  size_t end = brand.size();
  const size_t at = brand.find('@');
  if (at != std::string::npos) end = at > 0 ? at - 1 : 0;
  if (end <= start) return "";
  std::string model;
  std::string word;
  for (size_t i = start; i <= end; ++i) {
    if (i == end || brand[i] == ' ') {
      if (!word.empty()) model += (model.empty() ? "" : " ") + word;
      word.clear();
    } else {
      word.push_back(brand[i]);
    }
  }
  return model;
}

bool BrandInQuickSyncTable(const std::string& brand) {
  const std::string model = BrandModelText(brand);
  if (model.empty()) return false;
  for (const char* entry : kQuickSyncBrands) {
    if (model.find(entry) != std::string::npos) return true;
  }
  return false;
}

bool IntelCPUInfo::IsIntelMediaSDKSupport() {
  if (signature != -1) return supported != 0;
  uint32_t regs[4];
  // A processor without leaf 1 has no signature; 0 marks it as evaluated.
  signature = 0;
  if (platform::Cpuid(0, regs) && regs[0] >= 1 && platform::Cpuid(1, regs)) signature = static_cast<int32_t>(regs[0]);
  KOV_LOG("IntelCPUInfo::IsIntelMediaSDKSupport", kLevelInfo, "nProcessorSignature = %x ",
          static_cast<unsigned>(signature));
  bool quickSync = QuickSyncSignature(signature);
  const std::string text = BrandText();
  KOV_LOG("IntelCPUInfo::IsIntelMediaSDKSupport", kLevelInfo, "strCPUBrand = %s ", text.c_str());
  if (!quickSync && !text.empty()) quickSync = BrandInQuickSyncTable(text);
  brand = text;
  supported = quickSync ? 1 : 0;
  return quickSync;
}

}  // namespace kov
