// Runs detections in a fresh process, so that the process-wide caches and the
// libraries found through LD_LIBRARY_PATH are those of one test case. Log
// lines go to standard output as usual; results are printed as lines that
// start with "= ".
//
//   detect_runner [--cpu SIGNATURE[:BRAND]] [--record] [--memory-gib N]
//                 COMMAND...
//
// --cpu replaces CPUID (signature of leaf 1, brand text of the extended
// leaves) and implies --record, which creates the Intel processor record.
// Commands: list, cards, cuda, cuda-early, dxva, ati, intel, cpu, opencl-vendor
// (the first platform vendor of the OpenCL loader, "" without one).
#define CL_TARGET_OPENCL_VERSION 120
#include <CL/cl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/cpu_facts.h"
#include "platform/dynlib.h"
#include "probe/detect/cuda_detect.h"
#include "probe/detect/detections.h"

namespace {

// Filled from --cpu before FakeCpuid is installed; FakeCpuid reads both on every call.
uint32_t g_signature = 0;
// Brand text of up to 48 bytes, handed out 16 bytes per extended leaf. A zero first byte means no
// brand leaves are reported.
char g_brand[48] = {0};

// Stands in for CPUID once it is passed to SetCpuidForTesting. It writes only the registers named
// for each leaf and returns false for any leaf it does not answer.
bool FakeCpuid(uint32_t leaf, uint32_t regs[4]) {
  // Leaf 0 reports 1 as the highest basic leaf, so leaf 1 is the only further basic leaf a caller
  // should ask for.
  if (leaf == 0) {
    regs[0] = 1;
    std::memcpy(&regs[1], "GenuntelineI", 12);
    return true;
  }
  if (leaf == 1) {
    regs[0] = g_signature;
    return true;
  }
  if (leaf == 0x80000000u) {
    // The highest extended leaf is 0x80000004 only when a brand was given, so without a brand a
    // caller sees no brand leaves.
    regs[0] = g_brand[0] ? 0x80000004u : 0x80000000u;
    return true;
  }
  if (leaf >= 0x80000002u && leaf <= 0x80000004u) {
    // Leaf 0x80000002 copies bytes 0–15, 0x80000003 bytes 16–31 and 0x80000004 bytes 32–47, which
    // together cover all 48 bytes of g_brand.
    std::memcpy(regs, g_brand + (leaf - 0x80000002u) * 16, 16);
    return true;
  }
  return false;
}

// Returns "" when the loader cannot be loaded, when a symbol is missing or when no platform is
// listed.
std::string FirstOpenClVendor() {
  platform::LibraryHandle library = platform::LoadLibraryFile("libOpenCL.so.1");
  if (!library) return "";
  cl_int (*getIds)(cl_uint, cl_platform_id*, cl_uint*) = nullptr;
  cl_int (*getInfo)(cl_platform_id, cl_platform_info, size_t, void*, size_t*) = nullptr;
  char vendor[100] = {0};
  cl_platform_id id = nullptr;
  if (platform::ResolveProc(library, "clGetPlatformIDs", getIds) &&
      platform::ResolveProc(library, "clGetPlatformInfo", getInfo) && getIds(1, &id, nullptr) == CL_SUCCESS) {
    // Passing one byte less than the buffer keeps the final zero, so vendor stays terminated even
    // when the name is cut.
    getInfo(id, CL_PLATFORM_VENDOR, sizeof vendor - 1, vendor, nullptr);
  }
  // Kept loaded, as the probe keeps it.
  return vendor;
}

void PrintCards() {
  int count = 0;
  // The first call, with a null buffer, only asks for the count. False means the list itself is
  // unavailable.
  if (!kov::GetVideoCardInfoEx(nullptr, count)) {
    std::printf("= cards unavailable\n");
    return;
  }
  // Holds one entry of kCardInfoEntrySize bytes per card. The extra byte keeps the buffer
  // non-empty when count is 0.
  std::vector<unsigned char> entries(static_cast<size_t>(count) * kov::kCardInfoEntrySize + 1);
  // filled starts at count and the call may lower it. With no cards the second call is skipped.
  int filled = count;
  if (count > 0) kov::GetVideoCardInfoEx(entries.data(), filled);
  std::printf("= cards count=%d filled=%d\n", count, filled);
  for (int i = 0; i < count; ++i) {
    const unsigned char* e = entries.data() + static_cast<size_t>(i) * kov::kCardInfoEntrySize;
    // The index is read little-endian from the first four bytes. The cast keeps e[3] << 24 from
    // shifting into the sign bit of an int.
    const uint32_t index = e[0] | (e[1] << 8) | (e[2] << 16) | (static_cast<uint32_t>(e[3]) << 24);
    // The precisions bound each text field, so a field without a terminating zero is not printed
    // past its width.
    std::printf("= entry %d index=%u desc=%.512s version=%.260s capability=%.260s\n", i, index,
                reinterpret_cast<const char*>(e + 4), reinterpret_cast<const char*>(e + 532),
                reinterpret_cast<const char*>(e + 792));
  }
  std::printf("= flags %u\n", kov::processVendorFlags().bits);
}

}  // namespace

int main(int argc, char** argv) {
  kov::IntelCPUInfo record;
  bool haveRecord = false;
  int i = 1;
  // Options are read only up to the first word that does not start with "--"; every word after it
  // is a command.
  for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
    const std::string option = argv[i];
    // Set to "" when the option is the last argument.
    const char* value = i + 1 < argc ? argv[i + 1] : "";
    if (option == "--record") {
      haveRecord = true;
      continue;
    }
    // Every option except --record takes a value, so the next word is skipped even for an unknown
    // option.
    ++i;
    if (option == "--cpu") {
      const char* colon = std::strchr(value, ':');
      // strtoul with base 16 stops at the colon, so "306a9:X" gives the signature 0x306a9 and the
      // brand "X".
      g_signature = static_cast<uint32_t>(std::strtoul(value, nullptr, 16));
      if (colon) std::memcpy(g_brand, colon + 1, std::min(std::strlen(colon + 1), sizeof g_brand));
      platform::SetCpuidForTesting(FakeCpuid);
      haveRecord = true;
    } else if (option == "--memory-gib") {
      // The value is in GiB: "4" becomes 4 << 30 = 4294967296 bytes.
      platform::SetPhysicalMemoryForTesting(std::strtoull(value, nullptr, 10) << 30);
    }
  }
  // record lives in main, so it stays valid for every command. It is unset at the end, before it
  // goes out of scope.
  if (haveRecord) kov::setCurrentIntelCPUInfo(&record);

  for (; i < argc; ++i) {
    const std::string command = argv[i];
    // mode and capability start at -1, so an out value that a detection leaves unset shows as -1.
    int mode = -1;
    int capability = -1;
    if (command == "list") {
      kov::DetectAllVideoCardInfos();
    } else if (command == "cards") {
      PrintCards();
    } else if (command == "cuda") {
      const int status = kov::DetectVideoCard_CUDA(mode, capability);
      std::printf("= cuda status=%d mode=%d capability=%d\n", status, mode, capability);
    } else if (command == "cuda-early") {
      const int status = kov::DetectVideoCard_CUDA_Early_Version(mode, capability);
      std::printf("= cuda-early status=%d mode=%d capability=%d\n", status, mode, capability);
    } else if (command == "dxva") {
      int mask = -1;
      const int result = kov::DxvaProbe(mask);
      std::printf("= dxva result=%d mask=%d\n", result, mask);
    } else if (command == "ati") {
      std::printf("= ati %d\n", kov::get_ati_filter_type());
    } else if (command == "intel") {
      std::printf("= intel %d\n", kov::IntelModeType());
    } else if (command == "cpu") {
      kov::IntelCPUInfo* info = kov::currentIntelCPUInfo();
      // Without --record or --cpu no record is set, and the answer is 0.
      const bool supported = info && info->IsIntelMediaSDKSupport();
      std::printf("= cpu supported=%d\n", supported ? 1 : 0);
    } else if (command == "opencl-vendor") {
      std::printf("= opencl-vendor %s\n", FirstOpenClVendor().c_str());
    } else {
      std::printf("= unknown %s\n", command.c_str());
    }
    // Flushing after each command keeps the "= " lines in order with the log lines when standard
    // output is a pipe.
    std::fflush(stdout);
  }
  kov::setCurrentIntelCPUInfo(nullptr);
  return 0;
}
