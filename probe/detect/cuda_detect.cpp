// CUDA detection: the driver binding, the device scan and the two detections.
#include "probe/detect/cuda_detect.h"

#include <strings.h>

#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/cpu_facts.h"
#include "platform/dynlib.h"
#include "probe/detect/detections.h"
#include "probe/detect/explain.h"
#include "probe/log/probe_log.h"

namespace kov {

namespace {

// CUresult codes and device attributes the probe relies on.
constexpr int kCudaSuccess = 0;
constexpr int kAttrClockRate = 13;
constexpr int kAttrMultiprocessorCount = 16;
constexpr int kAttrComputeMode = 20;
constexpr int kAttrTccDriver = 35;
// A device reporting this compute mode is left out of both passes of the scan.
constexpr int kComputeModeProhibited = 2;
// Drivers above this version answer the TCC attribute.
constexpr int kTccAttributeDriverVersion = 3019;

// Status values of the detections.
constexpr int kStatusUsable = 0;
// Status values returned by the detections. kStatusUsable (0) is the only one that means a device
// can be used.
constexpr int kStatusNoDriver = 4;
constexpr int kStatusNoVideoDecoder = 5;
constexpr int kStatusEntryPointMissing = 6;
constexpr int kStatusInitFailed = 7;
constexpr int kStatusContextFailed = 10;
constexpr int kStatusNoDevice = 11;
// Reported as the capability for any usable device, whatever compute capability the device
// actually reports.
constexpr int kCapabilityValue = 56;

// Versioned sonames of the NVIDIA driver, video decoder and encoder libraries. LoadCudaDriver
// needs all three.
const char* const kCudaLibrary = "libcuda.so.1";
const char* const kCuvidLibrary = "libnvcuvid.so.1";
const char* const kEncodeLibrary = "libnvidia-encode.so.1";

// Every entry point of the binding. The Direct3D 9 interop calls do not exist
// on Linux and are not part of the completeness test.
const char* const kCudaEntryPoints[] = {"cuInit",
                                        "cuMemAllocHost",
                                        "cuMemFreeHost",
                                        "cuMemcpyDtoH",
                                        "cuDeviceComputeCapability",
                                        "cuStreamDestroy",
                                        "cuCtxDestroy",
                                        "cuMemAllocPitch",
                                        "cuArrayCreate",
                                        "cuModuleGetTexRef",
                                        "cuTexRefSetFilterMode",
                                        "cuTexRefSetArray",
                                        "cuModuleGetFunction",
                                        "cuFuncSetBlockShape",
                                        "cuTexRefSetAddressMode",
                                        "cuModuleLoadData",
                                        "cuCtxSynchronize",
                                        "cuParamSetSize",
                                        "cuParamSeti",
                                        "cuParamSetf",
                                        "cuParamSetv",
                                        "cuParamSetTexRef",
                                        "cuLaunchGrid",
                                        "cuLaunchGridAsync",
                                        "cuMemcpy2D",
                                        "cuMemcpy2DAsync",
                                        "cuArrayDestroy",
                                        "cuMemFree",
                                        "cuModuleUnload",
                                        "cuModuleLoad",
                                        "cuModuleLoadFatBinary",
                                        "cuTexRefDestroy",
                                        "cuTexRefSetFlags",
                                        "cuTexRefSetFormat",
                                        "cuMemGetInfo",
                                        "cuDeviceGet",
                                        "cuCtxCreate",
                                        "cuDeviceGetAttribute",
                                        "cuStreamCreate",
                                        "cuStreamSynchronize",
                                        "cuDeviceGetCount",
                                        "cuDeviceGetName",
                                        "cuDriverGetVersion",
                                        "cuTexRefGetAddress",
                                        "cuTexRefGetArray",
                                        "cuTexRefGetAddressMode",
                                        "cuTexRefGetFilterMode",
                                        "cuTexRefGetFormat",
                                        "cuTexRefGetFlags"};
// Each of these entry points must be present in the video decoder library before the binding
// counts as complete.
const char* const kCuvidEntryPoints[] = {"cuvidCreateDecoder",   "cuvidDestroyDecoder",    "cuvidMapVideoFrame",
                                         "cuvidUnmapVideoFrame", "cuvidCreateVideoParser", "cuvidParseVideoData",
                                         "cuvidDecodePicture",   "cuvidDestroyVideoParser"};
// The encoder library is only checked for this one entry point; none of its functions is bound.
const char* const kEncodeEntryPoints[] = {"NvEncodeAPICreateInstance"};

// Call-site numbers reported with a failing driver call.
enum CallSite : int {
  // Numbering starts at 1. The number is logged as the last field of CheckCuda's message, so it
  // shows which call failed.
  kSiteInit = 1,
  kSiteDeviceCount,
  kSiteDriverVersion,
  kSiteName,
  kSiteCapability,
  kSiteTcc,
  kSiteMultiprocessors,
  kSiteClockRate,
};

struct CudaErrorEntry {
  int code;
  const char* name;
};

// Linear table that ends with a -1 sentinel, which the loop in CudaErrorName depends on. A code
// that is missing from the table gets a fixed fallback text.
const CudaErrorEntry kCudaErrors[] = {
    {0, "CUDA_SUCCESS"},
    {1, "CUDA_ERROR_INVALID_VALUE"},
    {2, "CUDA_ERROR_OUT_OF_MEMORY"},
    {3, "CUDA_ERROR_NOT_INITIALIZED"},
    {4, "CUDA_ERROR_DEINITIALIZED"},
    {5, "CUDA_ERROR_PROFILER_DISABLED"},
    {6, "CUDA_ERROR_PROFILER_NOT_INITIALIZED"},
    {7, "CUDA_ERROR_PROFILER_ALREADY_STARTED"},
    {8, "CUDA_ERROR_PROFILER_ALREADY_STOPPED"},
    {100, "CUDA_ERROR_NO_DEVICE (no CUDA-capable devices were detected)"},
    {101, "CUDA_ERROR_INVALID_DEVICE (device specified is not a valid CUDA device)"},
    {200, "CUDA_ERROR_INVALID_IMAGE"},
    {201, "CUDA_ERROR_INVALID_CONTEXT"},
    {202, "CUDA_ERROR_CONTEXT_ALREADY_CURRENT"},
    {205, "CUDA_ERROR_MAP_FAILED"},
    {206, "CUDA_ERROR_UNMAP_FAILED"},
    {207, "CUDA_ERROR_ARRAY_IS_MAPPED"},
    {208, "CUDA_ERROR_ALREADY_MAPPED"},
    {209, "CUDA_ERROR_NO_BINARY_FOR_GPU"},
    {210, "CUDA_ERROR_ALREADY_ACQUIRED"},
    {211, "CUDA_ERROR_NOT_MAPPED"},
    {212, "CUDA_ERROR_NOT_MAPPED_AS_ARRAY"},
    {213, "CUDA_ERROR_NOT_MAPPED_AS_POINTER"},
    {214, "CUDA_ERROR_ECC_UNCORRECTABLE"},
    {215, "CUDA_ERROR_UNSUPPORTED_LIMIT"},
    {216, "CUDA_ERROR_CONTEXT_ALREADY_IN_USE"},
    {217, "CUDA_ERROR_PEER_ACCESS_UNSUPPORTED"},
    {218, "CUDA_ERROR_INVALID_PTX"},
    {300, "CUDA_ERROR_INVALID_SOURCE"},
    {301, "CUDA_ERROR_FILE_NOT_FOUND"},
    {302, "CUDA_ERROR_SHARED_OBJECT_SYMBOL_NOT_FOUND"},
    {303, "CUDA_ERROR_SHARED_OBJECT_INIT_FAILED"},
    {304, "CUDA_ERROR_OPERATING_SYSTEM"},
    {400, "CUDA_ERROR_INVALID_HANDLE"},
    {500, "CUDA_ERROR_NOT_FOUND"},
    {600, "CUDA_ERROR_NOT_READY"},
    {700, "CUDA_ERROR_ILLEGAL_ADDRESS"},
    {701, "CUDA_ERROR_LAUNCH_OUT_OF_RESOURCES"},
    {702, "CUDA_ERROR_LAUNCH_TIMEOUT"},
    {703, "CUDA_ERROR_LAUNCH_INCOMPATIBLE_TEXTURING"},
    {704, "CUDA_ERROR_PEER_ACCESS_ALREADY_ENABLED"},
    {705, "CUDA_ERROR_PEER_ACCESS_NOT_ENABLED"},
    {708, "CUDA_ERROR_PRIMARY_CONTEXT_ACTIVE"},
    {709, "CUDA_ERROR_CONTEXT_IS_DESTROYED"},
    {710, "CUDA_ERROR_ASSERT"},
    {711, "CUDA_ERROR_TOO_MANY_PEERS"},
    {712, "CUDA_ERROR_HOST_MEMORY_ALREADY_REGISTERED"},
    {713, "CUDA_ERROR_HOST_MEMORY_NOT_REGISTERED"},
    {714, "CUDA_ERROR_HARDWARE_STACK_ERROR"},
    {715, "CUDA_ERROR_ILLEGAL_INSTRUCTION"},
    {716, "CUDA_ERROR_MISALIGNED_ADDRESS"},
    {717, "CUDA_ERROR_INVALID_ADDRESS_SPACE"},
    {718, "CUDA_ERROR_INVALID_PC"},
    {719, "CUDA_ERROR_LAUNCH_FAILED"},
    {800, "CUDA_ERROR_NOT_PERMITTED"},
    {801, "CUDA_ERROR_NOT_SUPPORTED"},
    {999, "CUDA_ERROR_UNKNOWN"},
    {-1, nullptr},
};

struct SmCores {
  // For example, SM 3.5 gives (3 << 4) + 5 = 0x35, which maps to 192 cores, and SM 2.1 gives 0x21,
  // which maps to 48 cores.
  int key;  // (major << 4) + minor
  int cores;
};
const SmCores kSmCores[] = {{0x10, 8},  {0x11, 8},  {0x12, 8},   {0x13, 8},
                            {0x20, 32}, {0x21, 48}, {0x30, 192}, {0x35, 192}};
// Used for any SM version missing from kSmCores; ConvertSMVer2CoresDRV logs when it falls back to
// it.
constexpr int kDefaultCoresPerSm = 192;

// Process-wide driver binding. tried stops LoadCudaDriver from loading a second time, complete
// keeps its first answer, and api is filled only when complete is set.
struct Binding {
  bool tried = false;
  bool complete = false;
  CudaDriverApi api;
};

// Function-local static, created on first use and shared by LoadCudaDriver and CudaDriver.
Binding& binding() {
  static Binding b;
  return b;
}

// A null library fails at once. Otherwise the loop stops at the first name that does not resolve.
bool ResolveAll(platform::LibraryHandle library, const char* const* names, size_t count) {
  bool all = library != nullptr;
  for (size_t i = 0; i < count && all; ++i) all = platform::LibrarySymbol(library, names[i]) != nullptr;
  return all;
}

// Deduces the number of names from the array, so the lists above can grow without a separate
// count.
template <size_t N>
bool ResolveAll(platform::LibraryHandle library, const char* const (&names)[N]) {
  return ResolveAll(library, names, N);
}

// Explains why a driver library does not serve the binding: it does not load,
// or the first entry point it lacks.
template <size_t N>
void ExplainIncomplete(platform::LibraryHandle library, const char* file, const char* const (&names)[N]) {
  // A library that did not load is reported first, since none of its symbols can be checked.
  if (!library) {
    Explain("cuda", "status 4: no NVIDIA driver library: %s cannot be loaded", file);
    return;
  }
  // Reports only the first missing name, following the order of the list.
  for (const char* name : names) {
    if (!platform::LibrarySymbol(library, name)) {
      Explain("cuda", "status 4: the NVIDIA driver library %s lacks %s", file, name);
      return;
    }
  }
}

// Logs a failing driver call; the scan goes on.
bool CheckCuda(int result, int site) {
  // A failure is logged with its name and call site but not raised; callers carry on with whatever
  // the output variable holds.
  if (result == kCudaSuccess) return true;
  KOV_LOG("__checkCudaErrors", kLevelError, "Driver API error = %04d \"%s\" %d", result, CudaErrorName(result), site);
  return false;
}

// cores x multiprocessors x clock (kHz) / 10000, kept within 0 .. INT_MAX
// whatever the driver reports.
int Benchmark(int cores, int multiprocessors, int clockRate) {
  // Computed in double so the product cannot overflow int. For example, 192 cores x 8
  // multiprocessors x (1000000 kHz / 10000) = 153600. A negative or NaN result fails value > 0 and
  // gives 0.
  const double value = static_cast<double>(cores) * multiprocessors * (clockRate / 10000.0);
  if (!(value > 0)) return 0;
  return value >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(value);
}

// Starts zeroed, so a device whose calls fail reads as capability 0.0 with compute mode 0 and an
// empty name.
struct DeviceFacts {
  char name[512] = {0};
  int major = 0;
  int minor = 0;
  int computeMode = 0;
};

// The name, capability, TCC flag and compute mode of one device, as both
// passes of the scan read them.
// The second pass also reads the multiprocessor count and clock rate.
void ReadDeviceFacts(const CudaDriverApi& api, int device, int driverVersion, DeviceFacts& facts, int& tcc,
                     int* multiprocessors = nullptr, int* clockRate = nullptr) {
  // The last byte is forced to a terminator, in case the driver fills the whole buffer.
  CheckCuda(api.cuDeviceGetName(facts.name, static_cast<int>(sizeof facts.name), device), kSiteName);
  facts.name[sizeof facts.name - 1] = '\0';
  // The multiprocessor count and clock rate are read only when both pointers are given, which only
  // the second pass does.
  if (multiprocessors && clockRate) {
    CheckCuda(api.cuDeviceGetAttribute(multiprocessors, kAttrMultiprocessorCount, device), kSiteMultiprocessors);
    CheckCuda(api.cuDeviceGetAttribute(clockRate, kAttrClockRate, device), kSiteClockRate);
  }
  CheckCuda(api.cuDeviceComputeCapability(&facts.major, &facts.minor, device), kSiteCapability);
  // Each device is judged on its own: a Tesla seen earlier does not mark the
  // devices after it.
  tcc = 0;
  // Drivers newer than 3019 are asked for the TCC attribute. Older ones are judged by a
  // case-insensitive "Tesla" prefix on the device name.
  if (driverVersion > kTccAttributeDriverVersion) {
    CheckCuda(api.cuDeviceGetAttribute(&tcc, kAttrTccDriver, device), kSiteTcc);
  } else if (strncasecmp(facts.name, "Tesla", 5) == 0) {
    tcc = 1;
  }
  // A failure here is only logged at info level, and computeMode keeps its value of 0.
  int result = api.cuDeviceGetAttribute(&facts.computeMode, kAttrComputeMode, device);
  if (result != kCudaSuccess)
    KOV_LOG("getCudaAttribute", kLevelInfo, "returned %d -> %s", result, CudaErrorName(result));
}

// A detection's answer, kept for the life of the process.
struct ResultCache {
  // done is set before the detection runs, so any later call, including one made during the
  // detection, returns the stored answer.
  bool done = false;
  int status = 0;
  int capability = 0;
};

}  // namespace

// Scans up to the -1 sentinel; codes that are not in the table get a fixed fallback text.
const char* CudaErrorName(int code) {
  for (const CudaErrorEntry* entry = kCudaErrors; entry->code != -1; ++entry) {
    if (entry->code == code) return entry->name;
  }
  return "CUDA_ERROR not found!";
}

int ConvertSMVer2CoresDRV(int major, int minor) {
  // Builds the same key as kSmCores; minor values of 16 or more would run into the next major's
  // keys.
  const int key = (major << 4) + minor;
  for (const SmCores& entry : kSmCores) {
    if (entry.key == key) return entry.cores;
  }
  KOV_LOG("_ConvertSMVer2CoresDRV", kLevelInfo, "MapSMtoCores for SM %d.%d is undefined.  Default to use %d Cores/SM\n",
          major, minor, kDefaultCoresPerSm);
  return kDefaultCoresPerSm;
}

// Runs once per process. All three libraries must load and expose every listed entry point before
// the six pointers the scan uses are bound. The handles are not released, so the stored pointers
// stay valid.
bool LoadCudaDriver() {
  Binding& b = binding();
  if (b.tried) return b.complete;
  b.tried = true;
  platform::LibraryHandle cuda = platform::LoadLibraryFile(kCudaLibrary);
  platform::LibraryHandle cuvid = platform::LoadLibraryFile(kCuvidLibrary);
  platform::LibraryHandle encode = platform::LoadLibraryFile(kEncodeLibrary);
  if (!ResolveAll(cuda, kCudaEntryPoints) || !ResolveAll(cuvid, kCuvidEntryPoints) ||
      !ResolveAll(encode, kEncodeEntryPoints)) {
    // ResolveAll is run again to find the first library that falls short, so the explanation names
    // just that one.
    if (!ResolveAll(cuda, kCudaEntryPoints)) {
      ExplainIncomplete(cuda, kCudaLibrary, kCudaEntryPoints);
    } else if (!ResolveAll(cuvid, kCuvidEntryPoints)) {
      ExplainIncomplete(cuvid, kCuvidLibrary, kCuvidEntryPoints);
    } else {
      ExplainIncomplete(encode, kEncodeLibrary, kEncodeEntryPoints);
    }
    return false;
  }
  CudaDriverApi& api = b.api;
  // The results are not checked here because ResolveAll has already shown that every one of these
  // names exists.
  platform::ResolveProc(cuda, "cuInit", api.cuInit);
  platform::ResolveProc(cuda, "cuDeviceGetCount", api.cuDeviceGetCount);
  platform::ResolveProc(cuda, "cuDriverGetVersion", api.cuDriverGetVersion);
  platform::ResolveProc(cuda, "cuDeviceGetName", api.cuDeviceGetName);
  platform::ResolveProc(cuda, "cuDeviceComputeCapability", api.cuDeviceComputeCapability);
  platform::ResolveProc(cuda, "cuDeviceGetAttribute", api.cuDeviceGetAttribute);
  b.complete = true;
  return true;
}

const CudaDriverApi& CudaDriver() { return binding().api; }

// Two passes over the devices. The first finds the newest usable architecture, and the second
// picks the highest throughput estimate. With no binding or no device, best keeps its default
// values and found stays false.
BestCudaDevice gpuGetMaxGflopsGLDeviceIdDRV() {
  BestCudaDevice best;
  if (!LoadCudaDriver()) return best;
  const CudaDriverApi& api = CudaDriver();
  int deviceCount = 0;
  int driverVersion = 0;
  // Failures of cuInit and cuDeviceGetCount are only logged. With deviceCount still 0, both loops
  // do nothing.
  const int initResult = api.cuInit(0);
  CheckCuda(initResult, kSiteInit);
  const int countResult = api.cuDeviceGetCount(&deviceCount);
  CheckCuda(countResult, kSiteDeviceCount);
  if (deviceCount <= 0) {
    Explain("cuda", "the driver library has no device (cuInit %d %s, cuDeviceGetCount %d, %d devices)", initResult,
            CudaErrorName(initResult), countResult, deviceCount);
  }
  CheckCuda(api.cuDriverGetVersion(&driverVersion), kSiteDriverVersion);
  KOV_LOG("gpuGetMaxGflopsGLDeviceIdDRV", kLevelInfo, "device_count - %d - cuda_api_version = %d -", deviceCount,
          driverVersion);

  // First pass: the newest architecture among the usable devices.
  int bestMajor = 0;
  // Only devices that are not prohibited, not running TCC and have a major version of 1 to 9998
  // can raise bestMajor, so 9999 never sets the architecture.
  for (int device = 0; device < deviceCount; ++device) {
    DeviceFacts facts;
    int tcc = 0;
    ReadDeviceFacts(api, device, driverVersion, facts, tcc);
    KOV_LOG("gpuGetMaxGflopsGLDeviceIdDRV", kLevelInfo, "bTCC - %d - computeMode = %d -", tcc, facts.computeMode);
    if (facts.computeMode != kComputeModeProhibited && tcc == 0 && facts.major >= 1 && facts.major <= 9998 &&
        facts.major > bestMajor) {
      bestMajor = facts.major;
    }
  }

  // Second pass: the highest throughput estimate on that architecture.
  int bestBenchmark = 0;
  for (int device = 0; device < deviceCount; ++device) {
    DeviceFacts facts;
    int tcc = 0;
    int multiprocessors = 0;
    int clockRate = 0;
    ReadDeviceFacts(api, device, driverVersion, facts, tcc, &multiprocessors, &clockRate);
    KOV_LOG("gpuGetMaxGflopsGLDeviceIdDRV", kLevelInfo, "major = %d, minor = %d, clockRate = %d", facts.major,
            facts.minor, clockRate);
    if (facts.computeMode == kComputeModeProhibited) {
      Explain("cuda", "device %d \"%s\" is in the prohibited compute mode", device, facts.name);
      continue;
    }
    // Capability 9999.9999 is counted as one core per multiprocessor. Every other version is
    // looked up in kSmCores.
    const int cores =
        (facts.major == 9999 && facts.minor == 9999) ? 1 : ConvertSMVer2CoresDRV(facts.major, facts.minor);
    if (tcc) {
      Explain("cuda", "device %d \"%s\" runs the TCC driver (compute only)", device, facts.name);
      continue;
    }
    const int benchmark = Benchmark(cores, multiprocessors, clockRate);
    KOV_LOG("gpuGetMaxGflopsGLDeviceIdDRV", kLevelInfo, "deviceName - %s - benchmark  divided by 10000  = %d -",
            facts.name, benchmark);
    // When bestMajor is below 3, every architecture competes. From 3 upward, only devices with
    // that major version can win. For example, with devices of major 2 and 3, bestMajor is 3 and
    // the major-2 device is skipped. The strict > keeps the earlier device on a tie, and an
    // estimate of 0 never wins.
    if (benchmark > bestBenchmark && (bestMajor < 3 || facts.major == bestMajor)) {
      best.found = true;
      best.ordinal = device;
      best.benchmark = benchmark;
      best.major = facts.major;
      best.minor = facts.minor;
      std::memcpy(best.name, facts.name, sizeof best.name);
      bestBenchmark = benchmark;
    }
  }
  return best;
}

// modeType is reset on every call, but only the first call can set it to 1. Later calls return the
// stored status and capability with modeType 0.
int DetectVideoCard_CUDA(int& modeType, int& deviceCapability) {
  static ResultCache cache;
  modeType = 0;
  if (cache.done) {
    deviceCapability = cache.capability;
    return cache.status;
  }
  cache.done = true;
  deviceCapability = 0;
  int status = kStatusUsable;
  if (!LoadCudaDriver()) {
    status = kStatusNoDriver;
  } else {
    const BestCudaDevice best = gpuGetMaxGflopsGLDeviceIdDRV();
    KOV_LOG("DetectVideoCard_CUDA", kLevelInfo, "bestCudaDetectInfo %d,%d,%d,%d,%d,%s", best.found ? 1 : 0,
            best.ordinal, best.benchmark, best.major, best.minor, best.name);
    if (!best.found) {
      status = kStatusNoDevice;
      Explain("cuda", "the device scan found no usable device; trying device 0 directly");
    } else {
      // found alone is not enough: major must also be positive for the capability to be set and
      // the status to stay usable.
      if (best.major > 0 && best.minor >= 0) {
        deviceCapability = kCapabilityValue;
      } else {
        status = kStatusNoDevice;
      }
      // Mode type 1 needs a capability above 1.2 (major above 1, or minor above 2) and an estimate
      // above 10000. For example, 3.0 with an estimate of 15000 gives 1, while 1.2 never does.
      if ((best.major > 1 || best.minor > 2) && best.benchmark > 10000) modeType = 1;
      Explain("cuda", "device %d \"%s\", compute capability %d.%d, estimate %d: %s, mode type %d", best.ordinal,
              best.name, best.major, best.minor, best.benchmark, status == kStatusUsable ? "usable" : "unusable",
              modeType);
    }
    // Older drivers: try device 0 directly. Its answer is what later calls
    // report again.
    if (status == kStatusNoDevice) status = DetectVideoCard_CUDA_Early_Version(modeType, deviceCapability);
  }
  // Stores the final answer, including the one from the early version when the scan fell back to
  // it.
  cache.status = status;
  cache.capability = deviceCapability;
  return status;
}

// Has its own cache. It loads the libraries separately from the binding and releases them before
// returning, and it tests device 0 by creating a context on it.
int DetectVideoCard_CUDA_Early_Version(int& modeType, int& deviceCapability) {
  static ResultCache cache;
  KOV_LOG("DetectVideoCard_CUDA_Early_Version", kLevelInfo, "CUDA Detect Ver Early.");
  modeType = 0;
  if (cache.done) {
    deviceCapability = cache.capability;
    return cache.status;
  }
  cache.done = true;
  deviceCapability = 0;

  int status = kStatusUsable;
  platform::LibraryHandle cuda = platform::LoadLibraryFile(kCudaLibrary);
  // The video decoder library is tried only when the driver library loaded, so status 5 is
  // reported only after status 4 has been ruled out.
  platform::LibraryHandle cuvid = cuda ? platform::LoadLibraryFile(kCuvidLibrary) : nullptr;
  int (*cuInit)(unsigned int) = nullptr;
  int (*cuCtxCreate)(void** context, unsigned int flags, int device) = nullptr;
  int (*cuDeviceComputeCapability)(int*, int*, int) = nullptr;
  int (*cuCtxDestroy)(void* context) = nullptr;
  void* context = nullptr;
  int result = kCudaSuccess;
  if (!cuda) {
    status = kStatusNoDriver;
    Explain("cuda", "status 4: no NVIDIA driver library: %s cannot be loaded", kCudaLibrary);
  } else if (!cuvid) {
    status = kStatusNoVideoDecoder;
    Explain("cuda", "status 5: %s cannot be loaded", kCuvidLibrary);
  } else if (!platform::ResolveProc(cuda, "cuInit", cuInit) ||
             !platform::ResolveProc(cuda, "cuCtxCreate", cuCtxCreate) ||
             !platform::ResolveProc(cuda, "cuDeviceComputeCapability", cuDeviceComputeCapability) ||
             !platform::ResolveProc(cuda, "cuCtxDestroy", cuCtxDestroy)) {
    status = kStatusEntryPointMissing;
    Explain("cuda", "status 6: %s lacks cuInit, cuCtxCreate, cuDeviceComputeCapability or cuCtxDestroy", kCudaLibrary);
  } else if ((result = cuInit(0)) != kCudaSuccess) {
    status = kStatusInitFailed;
    Explain("cuda", "status 7: cuInit failed with %d %s", result, CudaErrorName(result));
  } else if ((result = cuCtxCreate(&context, 0, 0)) != kCudaSuccess) {
    // Cleared so the cleanup below does not destroy a context that was never created.
    context = nullptr;
    status = kStatusContextFailed;
    Explain("cuda", "status 10: no context on device 0 (cuCtxCreate %d %s)", result, CudaErrorName(result));
  } else {
    int major = 0;
    int minor = 0;
    // The return value is not checked. major and minor start at 0, so a call that writes nothing
    // leads to status 11.
    cuDeviceComputeCapability(&major, &minor, 0);
    if (major < 1 || minor < 0) {
      status = kStatusNoDevice;
      Explain("cuda", "status 11: device 0 reports no usable compute capability (%d.%d)", major, minor);
    } else {
      deviceCapability = kCapabilityValue;
      // 2 << 30 bytes, which is 2 GiB of physical memory.
      constexpr uint64_t kTwoGiB = 2ull << 30;
      if ((major > 1 || minor > 2) && platform::TotalPhysicalMemory() >= kTwoGiB) modeType = 1;
      Explain("cuda", "device 0 through a context: compute capability %d.%d, usable, mode type %d", major, minor,
              modeType);
    }
  }
  // The context is destroyed before the libraries are released, because cuCtxDestroy lives in the
  // driver library.
  if (context) cuCtxDestroy(context);
  platform::FreeLibraryFile(cuvid);
  platform::FreeLibraryFile(cuda);
  cache.status = status;
  cache.capability = deviceCapability;
  return status;
}

}  // namespace kov
