// NVIDIA CUDA detection through the driver libraries loaded at run time
// (libcuda.so.1, libnvcuvid.so.1, libnvidia-encode.so.1).
#pragma once

namespace kov {

// The strongest usable CUDA device found by gpuGetMaxGflopsGLDeviceIdDRV.
struct BestCudaDevice {
  bool found = false;
  int ordinal = 0;
  int benchmark = 0;  // cores x multiprocessors x clock (kHz) / 10000
  int major = 0;
  int minor = 0;
  char name[512] = {0};
};

// The driver entry points the probe calls; set once LoadCudaDriver succeeded.
struct CudaDriverApi {
  int (*cuInit)(unsigned int flags) = nullptr;
  int (*cuDeviceGetCount)(int* count) = nullptr;
  int (*cuDriverGetVersion)(int* version) = nullptr;
  int (*cuDeviceGetName)(char* name, int length, int device) = nullptr;
  int (*cuDeviceComputeCapability)(int* major, int* minor, int device) = nullptr;
  int (*cuDeviceGetAttribute)(int* value, int attribute, int device) = nullptr;
};

// Loads the three driver libraries once (never freed) and resolves every entry
// point of the binding; true only when all of them resolve.
bool LoadCudaDriver();
const CudaDriverApi& CudaDriver();

// Scans the CUDA devices and picks the strongest usable one.
BestCudaDevice gpuGetMaxGflopsGLDeviceIdDRV();

// The fallback for older drivers: device 0 through a context (cached).
int DetectVideoCard_CUDA_Early_Version(int& modeType, int& deviceCapability);

// Cores per multiprocessor for a compute capability (192 for unknown ones, logged).
int ConvertSMVer2CoresDRV(int major, int minor);

// The enumerator name of a CUresult code ("CUDA_ERROR not found!" when unknown).
const char* CudaErrorName(int code);

}  // namespace kov
