// The detections against the real libraries of this machine (no GPU): the
// Media SDK dispatcher, libva and the OpenCL loader with its CPU platform.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/gpu_facts.h"
#include "runner_client.h"
#include "tests/support/pci_fixture.h"
#include "tests/support/scratch.h"

namespace {

using detecttest::RunDetect;
using detecttest::RunResult;

TEST(ThisMachineTest, MediaSdkWithoutRuntimeGivesModeZero) {
  testsupport::ScratchDir work;
  // Two "intel" commands, to see whether the session is tried again for the second.
  const RunResult run = RunDetect({{}, "", "", "", {"intel", "intel"}}, work.path());
  ASSERT_EQ(run.exitCode, 0);
  const std::vector<std::string> lines = run.logOf("intel_common::get_best_hardware_apiversion");
  // A line starting "imp = " means a runtime answered, and then the expectations below would not
  // hold.
  if (!lines.empty() && lines[0].rfind("Intel Media SDK. imp = ", 0) == 0)
    GTEST_SKIP() << "a Media SDK runtime is installed";
  // A single get_best_hardware_apiversion line for two commands means the session was tried once,
  // and both commands still report mode 0.
  ASSERT_EQ(lines.size(), 1u) << "the session is tried once\n" << run.output;
  EXPECT_EQ(lines[0].rfind("Intel Media SDK. MFXInit Fail -", 0), 0u) << lines[0];
  EXPECT_EQ(run.results(), (std::vector<std::string>{"intel 0", "intel 0"}));
}

TEST(ThisMachineTest, VaApiWithoutRenderNodeIs15) {
  // Checks this machine's real render nodes; the run below has no sysroot, so it sees the same
  // nodes.
  if (!platform::FirstRenderNode().empty()) GTEST_SKIP() << "this machine has a render node";
  testsupport::ScratchDir work;
  const RunResult run = RunDetect({{}, "", "", "", {"dxva"}}, work.path());
  EXPECT_EQ(run.results(), std::vector<std::string>{"dxva result=15 mask=0"}) << run.output;
}

TEST(ThisMachineTest, VaApiOnANodeThatIsNoDeviceIs17) {
  testsupport::ScratchDir root;
  testsupport::PciFixture pci(root.path());
  // The fixture puts a render node entry under the sysroot that is no device. That gives result
  // 17, where having no node at all gives 15.
  pci.AddRenderNode("renderD128");
  testsupport::ScratchDir work;
  const RunResult run = RunDetect({{}, "", "", root.path(), {"dxva"}}, work.path());
  EXPECT_EQ(run.results(), std::vector<std::string>{"dxva result=17 mask=0"}) << run.output;
}

TEST(ThisMachineTest, CpuOnlyOpenClPlatformGivesFilterTypeZero) {
  testsupport::ScratchDir work;
  const RunResult probe = RunDetect({{}, "", "", "", {"opencl-vendor"}}, work.path());
  ASSERT_EQ(probe.results().size(), 1u) << probe.output;
  // The vendor is the text after the "opencl-vendor " prefix; an empty vendor means no platform
  // was found.
  const std::string vendor = probe.results()[0].substr(std::strlen("opencl-vendor "));
  if (vendor.empty()) GTEST_SKIP() << "no OpenCL platform installed";
  // The filter type 0 expected below is for a platform that isn't AMD's.
  ASSERT_NE(vendor, "Advanced Micro Devices, Inc.");
  // The C library stands for the registered codec class, so the OpenCL part runs.
  testsupport::ScratchDir registry;
  testsupport::ScopedEnv registryDir("FERRONA_REGISTRY_DIR", registry.path());
  detecttest::RegisterAmdCodecClass("libc.so.6");
  // The same work folder is reused; RunDetect rewrites the configuration and the standard error
  // file for this run.
  const RunResult run = RunDetect({{}, "", "", "", {"ati"}}, work.path());
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.results(), std::vector<std::string>{"ati 0"}) << run.output;
  EXPECT_TRUE(run.hasLog("info", "get_ati_filter_type", "filter_type 0")) << run.output;
}

TEST(ThisMachineTest, AdapterListingOfThisMachineIsWellFormed) {
  testsupport::ScratchDir work;
  // "cuda" comes last, so its result is the final result line.
  const RunResult run = RunDetect({{}, "", "", "", {"list", "cards", "cuda"}}, work.path());
  ASSERT_EQ(run.exitCode, 0);
  const std::vector<std::string> results = run.results();
  ASSERT_FALSE(results.empty()) << run.output;
  EXPECT_EQ(results[0].rfind("cards count=", 0), 0u) << results[0];
  // No CUDA driver here.
  EXPECT_EQ(results.back(), "cuda status=4 mode=0 capability=0") << run.output;
}

}  // namespace
