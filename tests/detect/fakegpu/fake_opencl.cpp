// A fake libOpenCL.so.1: platforms from "opencl.platform VENDOR|ALL|CPU|VALUE_A|VALUE_B"
// lines (ALL devices of which CPU are CPU devices, the rest GPUs; the two device
// values 0x10010 and 0x10011, -1 = the query fails) and "opencl.vendor_result".
#define CL_TARGET_OPENCL_VERSION 120
#include <CL/cl.h>

#include <cstdint>
#include <cstring>

#include "fake_config.h"

namespace {

// One parsed "opencl.platform" line; missing or empty numeric fields read as 0.
struct Platform {
  std::string vendor;
  long all = 0;
  long cpu = 0;
  long valueA = 0;
  long valueB = 0;
};

// Rebuilt on every call, in file order. For example, "X|2|1|4|8" gives two devices, one of them a
// CPU and so one GPU, with values 4 and 8.
std::vector<Platform> Platforms() {
  std::vector<Platform> platforms;
  for (const std::string& value : fakegpu::Values("opencl.platform")) {
    std::vector<std::string> f = fakegpu::Fields(value);
    Platform p;
    p.vendor = f[0];
    p.all = fakegpu::Field(f, 1, 0);
    p.cpu = fakegpu::Field(f, 2, 0);
    p.valueA = fakegpu::Field(f, 3, 0);
    p.valueB = fakegpu::Field(f, 4, 0);
    platforms.push_back(p);
  }
  return platforms;
}

// Handles are 1-based indexes; a device handle carries its platform in the high bits.
bool PlatformOf(uintptr_t handle, Platform& platform) {
  // Handle 1 is the first platform line; 0 and anything past the line count are rejected.
  std::vector<Platform> platforms = Platforms();
  if (handle == 0 || handle > platforms.size()) return false;
  platform = platforms[handle - 1];
  return true;
}

}  // namespace

extern "C" {

cl_int clGetPlatformIDs(cl_uint entries, cl_platform_id* platforms, cl_uint* count) {
  fakegpu::Record("clGetPlatformIDs");
  const size_t n = Platforms().size();
  if (count) *count = static_cast<cl_uint>(n);
  // With no platform lines the count is still written as 0 before the error, even when the caller
  // asked only for the count.
  if (n == 0) return -1001;  // CL_PLATFORM_NOT_FOUND_KHR, as ICD loaders answer
  if (platforms) {
    if (entries == 0) return CL_INVALID_VALUE;
    // Handles are i+1, so none is null; at most min(entries, n) slots are filled.
    for (cl_uint i = 0; i < entries && i < n; ++i) platforms[i] = reinterpret_cast<cl_platform_id>(uintptr_t{i} + 1);
  }
  return CL_SUCCESS;
}

cl_int clGetPlatformInfo(cl_platform_id id, cl_platform_info which, size_t size, void* value, size_t* returned) {
  fakegpu::Record("clGetPlatformInfo");
  Platform p;
  if (!PlatformOf(reinterpret_cast<uintptr_t>(id), p)) return CL_INVALID_PLATFORM;
  // The configured vendor failure is checked after the handle but before the kind of info asked,
  // so it fails every query on a valid platform.
  const cl_int result = static_cast<cl_int>(fakegpu::Number("opencl.vendor_result", CL_SUCCESS));
  if (result != CL_SUCCESS) return result;
  if (which != CL_PLATFORM_VENDOR) return CL_INVALID_VALUE;
  // The reported size includes the terminating NUL.
  if (returned) *returned = p.vendor.size() + 1;
  if (value) {
    if (size < p.vendor.size() + 1) return CL_INVALID_VALUE;
    std::memcpy(value, p.vendor.c_str(), p.vendor.size() + 1);
  }
  return CL_SUCCESS;
}

cl_int clGetDeviceIDs(cl_platform_id id, cl_device_type type, cl_uint entries, cl_device_id* devices, cl_uint* count) {
  fakegpu::Record("clGetDeviceIDs");
  const uintptr_t handle = reinterpret_cast<uintptr_t>(id);
  Platform p;
  if (!PlatformOf(handle, p)) return CL_INVALID_PLATFORM;
  long n = 0;
  // The GPU count is ALL minus CPU, so "|1|1|" has no GPU and "|2|1|" has one.
  if (type == CL_DEVICE_TYPE_ALL) n = p.all;
  else if (type == CL_DEVICE_TYPE_CPU) n = p.cpu;
  else if (type == CL_DEVICE_TYPE_GPU) n = p.all - p.cpu;
  else return CL_INVALID_DEVICE_TYPE;
  if (devices && entries == 0) return CL_INVALID_VALUE;
  // When no device of the asked type exists, *count is left unwritten.
  if (n <= 0) return CL_DEVICE_NOT_FOUND;
  if (count) *count = static_cast<cl_uint>(n);
  for (cl_uint i = 0; devices && i < entries && i < static_cast<cl_uint>(n); ++i) {
    // The device handle is the platform handle shifted left 16 bits, ORed with the 1-based device
    // index; the second platform's first device is 0x20001. clGetDeviceInfo shifts right to
    // recover the platform.
    devices[i] = reinterpret_cast<cl_device_id>((handle << 16) | (uintptr_t{i} + 1));
  }
  return CL_SUCCESS;
}

cl_int clGetDeviceInfo(cl_device_id id, cl_device_info which, size_t size, void* value, size_t* returned) {
  fakegpu::Record("clGetDeviceInfo");
  Platform p;
  if (!PlatformOf(reinterpret_cast<uintptr_t>(id) >> 16, p)) return CL_INVALID_DEVICE;
  long answer = 0;
  if (which == 0x10010) answer = p.valueA;
  else if (which == 0x10011) answer = p.valueB;
  else return CL_INVALID_VALUE;
  // A negative configured value, such as -1, makes the query fail instead of returning a number.
  if (answer < 0) return CL_INVALID_VALUE;
  if (returned) *returned = sizeof(cl_uint);
  if (value) {
    if (size < sizeof(cl_uint)) return CL_INVALID_VALUE;
    const cl_uint v = static_cast<cl_uint>(answer);
    std::memcpy(value, &v, sizeof v);
  }
  return CL_SUCCESS;
}

}  // extern "C"
