// Starts detect_runner in a child process with a chosen environment: fake
// driver libraries in front through LD_LIBRARY_PATH, a fake configuration and
// a fixture system root.
#pragma once

#include <string>
#include <vector>

namespace detecttest {

struct RunSpec {
  std::vector<std::string> fakeLibraries;  // file names from the fake folder, e.g. "libcuda.so.1"
  std::string fakeFolder;                  // default: the fake folder of the build
  std::string config;                      // text of the fake configuration ("" = none)
  std::string sysroot;                     // FERRONA_SYSROOT ("" = unset)
  std::vector<std::string> args;           // options and commands
};

struct RunResult {
  int exitCode = -1;
  std::string output;  // standard output: log lines and "= " result lines
  std::string errors;  // standard error
  // The result lines without their "= " prefix.
  std::vector<std::string> results() const;
  // The log lines whose module is module, as "message" texts.
  std::vector<std::string> logOf(const std::string& module) const;
  // True when a log line "LEVEL: module: message" exists.
  bool hasLog(const std::string& level, const std::string& module, const std::string& message) const;
};

// Runs program (detect_runner when empty); work is a scratch folder for the
// library links, the configuration and the captured standard error.
RunResult RunDetect(const RunSpec& spec, const std::string& work, const std::string& program = "");

// Registers the AMD codec class with library as its in-process server in
// the registry store of FERRONA_REGISTRY_DIR (which children inherit).
void RegisterAmdCodecClass(const std::string& library);

// The NVIDIA fakes that make a complete CUDA binding.
std::vector<std::string> CudaLibraries();

}  // namespace detecttest
