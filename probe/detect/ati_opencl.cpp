// The AMD OpenCL probe: the filter type is 7 when the AMD codec class is
// registered and the AMD OpenCL platform has a GPU answering both device
// values the codec needs, else 0.
#include "probe/detect/ati_opencl.h"

#define CL_TARGET_OPENCL_VERSION 120
#include <CL/cl.h>

#include <cstring>
#include <vector>

#include "platform/dynlib.h"
#include "platform/registry.h"
#include "probe/detect/detections.h"
#include "probe/detect/explain.h"
#include "probe/log/probe_log.h"

namespace kov {

namespace {

// The filter type returned when every check passes; every failing path returns 0.
constexpr int kFilterTypeAmd = 7;
constexpr char kAmdVendor[] = "Advanced Micro Devices, Inc.";
// The vendor text of each platform is read into a buffer of this size and then terminated, so only
// its first 99 characters take part in the comparison with kAmdVendor.
constexpr size_t kVendorBufferSize = 100;
// The two device values (vendor-specific queries) the codec relies on.
constexpr cl_device_info kDeviceValueA = 0x10010;
constexpr cl_device_info kDeviceValueB = 0x10011;

constexpr char kCodecServerKey[] = "CLSID\\{758C0F02-DF95-11D2-8E75-00104B93CF06}\\InprocServer32";
// Upper limit on the stored size of the default value; a larger value counts as not registered.
constexpr platform::DWORD kMaxServerPath = 4096;

}  // namespace

// Uses two queries: the first gets only the type and size, and the second reads the data. Only
// REG_SZ or REG_EXPAND_SZ values of 1 to 4096 bytes are accepted.
bool LookupAmdCodecServer(std::string& library) {
  library.clear();
  platform::HKEY key = nullptr;
  if (platform::RegOpenKeyExA(platform::kHkeyClassesRoot, kCodecServerKey, 0, platform::kKeyRead, &key) != 0) {
    return false;
  }
  platform::DWORD type = 0;
  platform::DWORD size = 0;
  bool found = platform::RegQueryValueExA(key, nullptr, nullptr, &type, nullptr, &size) == 0 &&
               (type == platform::kRegSz || type == platform::kRegExpandSz) && size > 0 && size <= kMaxServerPath;
  if (found) {
    // One byte more than the stored size, all zero, so the text stays terminated even when the
    // stored value has no terminator.
    std::vector<uint8_t> data(size + 1, 0);
    // The second query may shrink size; strnlen then cuts the text at the first NUL within that
    // size, dropping the stored terminator.
    found = platform::RegQueryValueExA(key, nullptr, nullptr, &type, data.data(), &size) == 0;
    if (found)
      library.assign(reinterpret_cast<const char*>(data.data()),
                     strnlen(reinterpret_cast<const char*>(data.data()), size));
  }
  // The key is closed on every path once it has been opened.
  platform::RegCloseKey(key);
  // A value that holds only a terminator leaves library empty and counts as missing.
  return found && !library.empty();
}

namespace {

// Entry points taken from the OpenCL loader at run time, so the probe needs no OpenCL library at
// link time and can report a missing one.
struct OpenClApi {
  cl_int (*getPlatformIds)(cl_uint, cl_platform_id*, cl_uint*) = nullptr;
  cl_int (*getPlatformInfo)(cl_platform_id, cl_platform_info, size_t, void*, size_t*) = nullptr;
  cl_int (*getDeviceIds)(cl_platform_id, cl_device_type, cl_uint, cl_device_id*, cl_uint*) = nullptr;
  cl_int (*getDeviceInfo)(cl_device_id, cl_device_info, size_t, void*, size_t*) = nullptr;
};

// Proves that the class's server library loads.
bool CodecClassRegistered() {
  // The second emptiness test repeats a condition LookupAmdCodecServer already enforces.
  std::string library;
  if (!LookupAmdCodecServer(library) || library.empty()) {
    Explain("aticodec", "filter type 0: the AMD codec class is not registered (HKCR\\%s has no library)",
            kCodecServerKey);
    return false;
  }
  // The library is loaded only to show that it loads, and it is released right away.
  platform::LibraryHandle handle = platform::LoadLibraryFile(library.c_str());
  if (!handle) {
    Explain("aticodec", "filter type 0: the AMD codec class's library %s cannot be loaded", library.c_str());
    return false;
  }
  platform::FreeLibraryFile(handle);
  return true;
}

// The AMD platform, or the last platform read when none is AMD's; its
// vendor text goes to chosenVendor.
bool PickPlatform(const OpenClApi& cl, cl_platform_id& chosen, std::string& chosenVendor) {
  // First call counts the platforms, second fills the list; a zero count on either call ends the
  // probe.
  cl_uint count = 0;
  if (cl.getPlatformIds(0, nullptr, &count) != CL_SUCCESS || count == 0) {
    Explain("aticodec", "filter type 0: the OpenCL loader lists no platform");
    return false;
  }
  std::vector<cl_platform_id> platforms(count);
  if (cl.getPlatformIds(count, platforms.data(), &count) != CL_SUCCESS || count == 0) {
    Explain("aticodec", "filter type 0: the OpenCL platforms cannot be read");
    return false;
  }
  // chosen is overwritten on every pass, so when no vendor matches, the last platform read stays
  // chosen. A failed vendor read ends the pick, even if a later platform would have matched.
  for (cl_uint i = 0; i < count && i < platforms.size(); ++i) {
    char vendor[kVendorBufferSize] = {0};
    if (cl.getPlatformInfo(platforms[i], CL_PLATFORM_VENDOR, sizeof vendor, vendor, nullptr) != CL_SUCCESS) {
      Explain("aticodec", "filter type 0: the vendor of OpenCL platform %u cannot be read", i);
      return false;
    }
    // Makes sure the text is terminated even when the implementation fills the whole buffer.
    vendor[sizeof vendor - 1] = '\0';
    chosen = platforms[i];
    chosenVendor = vendor;
    if (std::strcmp(vendor, kAmdVendor) == 0) break;
  }
  return true;
}

// Reads the value as a cl_uint; a failed query counts the same as zero.
bool DeviceValueAboveZero(const OpenClApi& cl, cl_device_id device, cl_device_info which) {
  cl_uint value = 0;
  return cl.getDeviceInfo(device, which, sizeof value, &value, nullptr) == CL_SUCCESS && value > 0;
}

int ProbeOpenCl() {
  // The versioned soname is loaded, so the plain libOpenCL.so development link is not needed.
  platform::LibraryHandle library = platform::LoadLibraryFile("libOpenCL.so.1");
  if (!library) {
    Explain("aticodec", "filter type 0: libOpenCL.so.1 cannot be loaded");
    return 0;
  }
  OpenClApi cl;
  int filterType = 0;
  if (platform::ResolveProc(library, "clGetPlatformIDs", cl.getPlatformIds) &&
      platform::ResolveProc(library, "clGetPlatformInfo", cl.getPlatformInfo) &&
      platform::ResolveProc(library, "clGetDeviceIDs", cl.getDeviceIds) &&
      platform::ResolveProc(library, "clGetDeviceInfo", cl.getDeviceInfo)) {
    cl_platform_id platform = nullptr;
    std::string vendor;
    cl_uint all = 0;
    cl_uint cpus = 0;
    const bool picked = PickPlatform(cl, platform, vendor);
    // Counts devices of every type. When no platform was picked, the result is set to CL_SUCCESS
    // only so that the error branch below stays silent.
    const cl_int allResult = picked ? cl.getDeviceIds(platform, CL_DEVICE_TYPE_ALL, 0, nullptr, &all) : CL_SUCCESS;
    if (picked && allResult != CL_SUCCESS) {
      Explain("aticodec", "filter type 0: the OpenCL platform \"%s\" lists no device (error %d)", vendor.c_str(),
              static_cast<int>(allResult));
    }
    if (picked && allResult == CL_SUCCESS) {
      // A platform without CPU devices answers "not found": that is zero CPU
      // devices, not a failure.
      const cl_int cpuResult = cl.getDeviceIds(platform, CL_DEVICE_TYPE_CPU, 0, nullptr, &cpus);
      if (cpuResult == CL_DEVICE_NOT_FOUND) cpus = 0;
      // The GPU count is derived as all devices minus CPU devices. For example, 3 devices with 1
      // CPU give 2; if the counts are inconsistent, the result is held at 0 rather than allowed to
      // wrap around.
      const cl_uint gpus = all > cpus ? all - cpus : 0;
      if ((cpuResult == CL_SUCCESS || cpuResult == CL_DEVICE_NOT_FOUND) && gpus > 0) {
        std::vector<cl_device_id> devices(gpus);
        // Fetches up to gpus GPU handles, but only devices[0] is checked below.
        if (cl.getDeviceIds(platform, CL_DEVICE_TYPE_GPU, gpus, devices.data(), nullptr) != CL_SUCCESS) {
          Explain("aticodec", "filter type 0: the GPU devices of the OpenCL platform \"%s\" cannot be read",
                  vendor.c_str());
        } else if (DeviceValueAboveZero(cl, devices[0], kDeviceValueA) &&
                   DeviceValueAboveZero(cl, devices[0], kDeviceValueB)) {
          filterType = kFilterTypeAmd;
          Explain("aticodec",
                  "filter type 7: the OpenCL platform \"%s\" has %u GPU devices answering the codec's "
                  "device values",
                  vendor.c_str(), gpus);
        } else {
          Explain("aticodec",
                  "filter type 0: the first GPU of the OpenCL platform \"%s\" does not answer the "
                  "device values 0x10010 and 0x10011 the codec needs",
                  vendor.c_str());
        }
      } else if (cpuResult != CL_SUCCESS && cpuResult != CL_DEVICE_NOT_FOUND) {
        Explain("aticodec", "filter type 0: the CPU devices of the OpenCL platform \"%s\" cannot be counted (error %d)",
                vendor.c_str(), static_cast<int>(cpuResult));
      } else {
        Explain("aticodec", "filter type 0: the OpenCL platform \"%s\" has no GPU device (%u devices, %u of them CPUs)",
                vendor.c_str(), all, cpus);
      }
    }
  } else {
    Explain("aticodec", "filter type 0: libOpenCL.so.1 lacks an entry point the probe calls");
  }
  // The loader stays loaded: ICD loaders and their platforms keep process-wide
  // state (and exit handlers) that must not outlive their code.
  return filterType;
}

}  // namespace

// The first call runs the probe and logs its result. Later calls return the stored value without
// probing again.
int get_ati_filter_type() {
  static bool done = false;
  static int filterType = 0;
  if (!done) {
    done = true;
    // The OpenCL loader is loaded only when the codec class is registered and its library loads.
    filterType = CodecClassRegistered() ? ProbeOpenCl() : 0;
    KOV_LOG("get_ati_filter_type", kLevelInfo, "filter_type %d", filterType);
  }
  return filterType;
}

}  // namespace kov
