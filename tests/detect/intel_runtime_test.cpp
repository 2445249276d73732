// The Intel session through the oneVPL dispatcher (libvpl) with fake
// runtimes: the oneVPL GPU runtime (libmfx-gen.so.1.2) and the legacy Media
// SDK runtime (libmfxhw64.so.1), each put in front through LD_LIBRARY_PATH.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "runner_client.h"
#include "tests/support/pci_fixture.h"
#include "tests/support/scratch.h"

namespace {

using detecttest::RunDetect;
using detecttest::RunResult;

const char kGen[] = "libmfx-gen.so.1.2";
const char kLegacy[] = "libmfxhw64.so.1";
const testsupport::PciDeviceSpec kHd4000 = {"0000:00:02.0", 0x030000, 0x8086, 0x0162, true, "i915", ""};
const testsupport::PciDeviceSpec kGtx760 = {"0000:01:00.0", 0x030000, 0x10de, 0x1187, true, "nvidia", "535.104.05"};

// An installed runtime of that name, which the dispatcher would also find.
bool SystemHas(const std::string& library) {
  for (const char* folder : {"/usr/lib/x86_64-linux-gnu/", "/lib/x86_64-linux-gnu/", "/usr/lib64/", "/usr/lib/"}) {
    if (std::filesystem::exists(folder + library)) return true;
  }
  return false;
}

// The runtimes' calls in order ("mfxgen MFXInitEx", ...).
std::vector<std::string> Calls(const std::string& path) {
  std::vector<std::string> calls;
  const std::string text = testsupport::ReadFile(path);
  size_t from = 0;
  for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', from)) {
    calls.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return calls;
}

bool Called(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

TEST(IntelRuntimeTest, BothRuntimesServeTheSession) {
  struct Case {
    const char* name;
    std::vector<std::string> runtimes;
    std::vector<testsupport::PciDeviceSpec> adapters;
    std::string config;
    std::string serving;  // the runtime whose session is used: "mfxgen" or "mfxhw"
    std::string apiLog;   // the dispatcher's answer as logged
    int modeType;
  } cases[] = {
      {"oneVPL GPU runtime",
       {kGen},
       {kHd4000},
       "mfxgen.version 1.255\n",
       "mfxgen",
       "Intel Media SDK. imp = 1026, API Level: 1.255",
       259},
      {"legacy Media SDK runtime",
       {kLegacy},
       {kHd4000},
       "mfxhw.version 1.27\n",
       "mfxhw",
       "Intel Media SDK. imp = 1026, API Level: 1.27",
       259},
      {"both: the oneVPL runtime comes first",
       {kGen, kLegacy},
       {kHd4000},
       "mfxgen.version 1.255\nmfxhw.version 1.27\n",
       "mfxgen",
       "Intel Media SDK. imp = 1026, API Level: 1.255",
       259},
      {"the oneVPL runtime fails, the legacy one serves",
       {kGen, kLegacy},
       {kHd4000},
       "mfxgen.init -3\nmfxhw.version 1.27\n",
       "mfxhw",
       "Intel Media SDK. imp = 1026, API Level: 1.27",
       259},
      // Adapters count in PCI address order: the Intel one is the second.
      {"second adapter",
       {kGen},
       {kGtx760, {"0000:02:00.0", 0x030000, 0x8086, 0x0162, true, "i915", ""}},
       "mfxgen.version 1.255\nmfxgen.impl 0x405\n",
       "mfxgen",
       "Intel Media SDK. imp = 1029, API Level: 1.255",
       259},
      {"the adapter is no Intel one",
       {kGen},
       {kGtx760},
       "mfxgen.version 1.255\n",
       "mfxgen",
       "Intel Media SDK. imp = 1026, API Level: 1.255",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An installed oneVPL GPU runtime would come before a fake legacy one.
    if (c.serving == "mfxhw" && SystemHas(kGen)) continue;
    testsupport::ScratchDir root;
    testsupport::PciFixture pci(root.path());
    for (const auto& adapter : c.adapters) pci.AddDevice(adapter);
    testsupport::ScratchDir work;
    const std::string calls = work / "calls.txt";
    const RunResult run =
        RunDetect({c.runtimes, "", c.config + "calls " + calls + "\n", root.path(), {"intel"}}, work.path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.results(), std::vector<std::string>{"intel " + std::to_string(c.modeType)}) << run.output;
    EXPECT_TRUE(run.hasLog("info", "intel_common::get_best_hardware_apiversion", c.apiLog)) << run.output;
    const std::vector<std::string> made = Calls(calls);
    EXPECT_TRUE(Called(made, c.serving + " MFXQueryIMPL")) << testsupport::ReadFile(calls);
    const std::string other = c.serving == "mfxgen" ? "mfxhw" : "mfxgen";
    EXPECT_FALSE(Called(made, other + " MFXQueryIMPL")) << testsupport::ReadFile(calls);
    // With an Intel adapter behind the implementation the session is opened
    // again on it, and kept.
    if (c.modeType == 259) {
      EXPECT_TRUE(run.hasLog("info", "intel_common::init_mfx_session", "- after init - 0 ")) << run.output;
    } else {
      EXPECT_TRUE(run.hasLog("info", "intel_common::init_mfx_session", "- before init - -13 ")) << run.output;
    }
  }
}

TEST(IntelRuntimeTest, NoRuntimeAnswers) {
  testsupport::ScratchDir root;
  testsupport::PciFixture pci(root.path());
  pci.AddDevice(kHd4000);
  testsupport::ScratchDir work;
  const std::string calls = work / "calls.txt";
  const RunResult run =
      RunDetect({{kGen, kLegacy}, "", "mfxgen.init -3\nmfxhw.init -3\ncalls " + calls + "\n", root.path(), {"intel"}},
                work.path());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  // Both runtimes were asked, the oneVPL one first.
  const std::vector<std::string> made = Calls(calls);
  const auto gen = std::find(made.begin(), made.end(), "mfxgen MFXInitEx");
  const auto legacy = std::find(made.begin(), made.end(), "mfxhw MFXInitEx");
  ASSERT_NE(gen, made.end()) << testsupport::ReadFile(calls);
  ASSERT_NE(legacy, made.end()) << testsupport::ReadFile(calls);
  EXPECT_LT(gen - made.begin(), legacy - made.begin());
  // An installed runtime would be asked next.
  if (SystemHas(kGen) || SystemHas(kLegacy)) GTEST_SKIP() << "an Intel video runtime is installed on this machine";
  EXPECT_EQ(run.results(), std::vector<std::string>{"intel 0"}) << run.output;
  EXPECT_TRUE(run.hasLog("info", "intel_common::get_best_hardware_apiversion", "Intel Media SDK. MFXInit Fail -3"))
      << run.output;
}

}  // namespace
