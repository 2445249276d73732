// A fake libcuda.so.1: the CUDA driver API calls the probe makes, answering
// from the configuration ("cuda.device NAME|MAJOR.MINOR|SMS|CLOCK_KHZ|COMPUTE_MODE|TCC",
// "cuda.driver", "cuda.init", "cuda.count_result", "cuda.mode_result", "cuda.ctx",
// "cuda.hold PATH": cuDeviceGetAttribute waits while PATH exists), plus every
// other entry point of the probe's binding as a stub.
#include <cstdio>
#include <cstring>

#include "fake_config.h"

namespace {

// Status numbers returned on failure: kInvalidDevice when an ordinal is outside the configured
// device list, kInvalidValue for an attribute that has no case below.
constexpr int kInvalidValue = 1;
constexpr int kInvalidDevice = 101;

// One parsed "cuda.device" line; the fields a line leaves out take the defaults set in Devices.
struct Device {
  std::string name;
  int major = 0;
  int minor = 0;
  int multiprocessors = 0;
  int clockRate = 0;
  int computeMode = 0;
  int tcc = 0;
};

std::vector<Device> Devices() {
  std::vector<Device> devices;
  for (const std::string& value : fakegpu::Values("cuda.device")) {
    std::vector<std::string> f = fakegpu::Fields(value);
    Device d;
    // Fields always returns at least one element, so f[0] exists even for a line without "|".
    d.name = f[0];
    // If the text does not parse as two numbers, the fields sscanf did not fill stay at 0.
    if (f.size() > 1) std::sscanf(f[1].c_str(), "%d.%d", &d.major, &d.minor);
    d.multiprocessors = static_cast<int>(fakegpu::Field(f, 2, 1));
    d.clockRate = static_cast<int>(fakegpu::Field(f, 3, 1000000));
    d.computeMode = static_cast<int>(fakegpu::Field(f, 4, 0));
    d.tcc = static_cast<int>(fakegpu::Field(f, 5, 0));
    devices.push_back(d);
  }
  return devices;
}

// Ordinals are 0-based positions among the "cuda.device" lines; a negative or too large ordinal
// returns false and leaves device untouched.
bool Lookup(int ordinal, Device& device) {
  std::vector<Device> devices = Devices();
  if (ordinal < 0 || static_cast<size_t>(ordinal) >= devices.size()) return false;
  device = devices[static_cast<size_t>(ordinal)];
  return true;
}

}  // namespace

extern "C" {

int cuInit(unsigned int) {
  fakegpu::Record("cuInit");
  return static_cast<int>(fakegpu::Number("cuda.init", 0));
}

int cuDeviceGetCount(int* count) {
  fakegpu::Record("cuDeviceGetCount");
  // The count is 0 whenever "cuda.count_result" is nonzero, so a failing call never reports
  // devices.
  const int result = static_cast<int>(fakegpu::Number("cuda.count_result", 0));
  *count = result == 0 ? static_cast<int>(Devices().size()) : 0;
  return result;
}

// Without a "cuda.driver" line the version is 6050; the call always succeeds.
int cuDriverGetVersion(int* version) {
  fakegpu::Record("cuDriverGetVersion");
  *version = static_cast<int>(fakegpu::Number("cuda.driver", 6050));
  return 0;
}

int cuDeviceGetName(char* name, int length, int ordinal) {
  fakegpu::Record("cuDeviceGetName");
  Device d;
  if (!Lookup(ordinal, d)) return kInvalidDevice;
  // snprintf cuts the name to length-1 characters and terminates it, so a short buffer gets a
  // truncated name rather than an error.
  std::snprintf(name, static_cast<size_t>(length), "%s", d.name.c_str());
  return 0;
}

int cuDeviceComputeCapability(int* major, int* minor, int ordinal) {
  fakegpu::Record("cuDeviceComputeCapability");
  Device d;
  if (!Lookup(ordinal, d)) return kInvalidDevice;
  *major = d.major;
  *minor = d.minor;
  return 0;
}

int cuDeviceGetAttribute(int* value, int attribute, int ordinal) {
  fakegpu::Record("cuDeviceGetAttribute");
  // The hold comes before the ordinal check, so a test can pause the probe at any attribute query;
  // each waited millisecond comes out of the per-process one-minute budget.
  fakegpu::HoldWhileFileExists("cuda.hold");
  Device d;
  if (!Lookup(ordinal, d)) return kInvalidDevice;
  switch (attribute) {
    case 13: *value = d.clockRate; return 0;
    case 16: *value = d.multiprocessors; return 0;
    // Only this attribute has a configurable failure, and on failure *value is left unwritten.
    case 20: {
      const int result = static_cast<int>(fakegpu::Number("cuda.mode_result", 0));
      if (result == 0) *value = d.computeMode;
      return result;
    }
    case 35: *value = d.tcc; return 0;
    default: return kInvalidValue;
  }
}

int cuCtxCreate(void** context, unsigned int, int ordinal) {
  fakegpu::Record("cuCtxCreate");
  // The configured failure is checked before the ordinal, so a nonzero "cuda.ctx" is returned even
  // for an invalid device. On success every context is the address of the same static token.
  const int result = static_cast<int>(fakegpu::Number("cuda.ctx", 0));
  Device d;
  if (result != 0) return result;
  if (!Lookup(ordinal, d)) return kInvalidDevice;
  static int token;
  *context = &token;
  return 0;
}

int cuCtxDestroy(void*) {
  fakegpu::Record("cuCtxDestroy");
  return 0;
}

// The rest of the binding: present, never called by the probe.
#define FAKE_STUB(name) \
  int name() { return 999; }
// Each stub takes no arguments and returns 999; they exist only so that every symbol of the
// binding resolves when the library is loaded.
FAKE_STUB(cuMemAllocHost)
FAKE_STUB(cuMemFreeHost)
FAKE_STUB(cuMemcpyDtoH)
FAKE_STUB(cuStreamDestroy)
FAKE_STUB(cuMemAllocPitch)
FAKE_STUB(cuArrayCreate)
FAKE_STUB(cuModuleGetTexRef)
FAKE_STUB(cuTexRefSetFilterMode)
FAKE_STUB(cuTexRefSetArray)
FAKE_STUB(cuModuleGetFunction)
FAKE_STUB(cuFuncSetBlockShape)
FAKE_STUB(cuTexRefSetAddressMode)
FAKE_STUB(cuModuleLoadData)
FAKE_STUB(cuCtxSynchronize)
FAKE_STUB(cuParamSetSize)
FAKE_STUB(cuParamSeti)
FAKE_STUB(cuParamSetf)
FAKE_STUB(cuParamSetv)
FAKE_STUB(cuParamSetTexRef)
FAKE_STUB(cuLaunchGrid)
FAKE_STUB(cuLaunchGridAsync)
FAKE_STUB(cuMemcpy2D)
FAKE_STUB(cuMemcpy2DAsync)
FAKE_STUB(cuArrayDestroy)
FAKE_STUB(cuMemFree)
FAKE_STUB(cuModuleUnload)
FAKE_STUB(cuModuleLoad)
FAKE_STUB(cuModuleLoadFatBinary)
FAKE_STUB(cuTexRefDestroy)
FAKE_STUB(cuTexRefSetFlags)
FAKE_STUB(cuTexRefSetFormat)
FAKE_STUB(cuMemGetInfo)
FAKE_STUB(cuDeviceGet)
FAKE_STUB(cuStreamCreate)
FAKE_STUB(cuStreamSynchronize)
FAKE_STUB(cuTexRefGetAddress)
FAKE_STUB(cuTexRefGetArray)
FAKE_STUB(cuTexRefGetAddressMode)
FAKE_STUB(cuTexRefGetFilterMode)
FAKE_STUB(cuTexRefGetFormat)
FAKE_STUB(cuTexRefGetFlags)

}  // extern "C"
