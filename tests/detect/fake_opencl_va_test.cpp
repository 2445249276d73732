// The AMD OpenCL probe and the VA-API decoder probe against fake libraries.
#include <gtest/gtest.h>

#include "runner_client.h"
#include "tests/support/pci_fixture.h"
#include "tests/support/scratch.h"

namespace {

using detecttest::RunDetect;
using detecttest::RunResult;

const char kAmd[] = "Advanced Micro Devices, Inc.";

// Each case runs the detect runner against the fake libOpenCL.so.1, with a fresh registry and no
// PCI root, and asks for "ati" twice. It then checks three things: the two answers, the single log
// line, and whether any fake OpenCL call was recorded at all.
TEST(FakeOpenClTest, FilterTypeTable) {
  // Any library that loads stands for the registered codec class.
  const std::string codec = std::string(FAKEGPU_DIR) + "/libnvcuvid.so.1";
  // config becomes the FAKEGPU_CONFIG text; filterType is the number expected after "ati";
  // asksOpenCl says whether the calls file should end up non-empty.
  struct Case {
    const char* name;
    std::string config;
    std::string codecClass;  // "" = the class is not registered
    int filterType;
    bool asksOpenCl;
  } cases[] = {
      {"AMD GPU answering both values", std::string("opencl.platform ") + kAmd + "|2|1|4|8\n", codec, 7, true},
      {"AMD platform after another one",
       std::string("opencl.platform Intel(R) Corporation|1|1|0|0\nopencl.platform ") + kAmd + "|2|1|4|8\n", codec, 7,
       true},
      {"AMD platform first wins",
       std::string("opencl.platform ") + kAmd + "|2|1|4|8\nopencl.platform The pocl project|1|1|0|0\n", codec, 7, true},
      {"no AMD platform: the last one is used", "opencl.platform Some GPU Vendor|1|0|2|2\n", codec, 7, true},
      {"GPU-only AMD platform", std::string("opencl.platform ") + kAmd + "|1|0|4|8\n", codec, 7, true},
      {"second value 0", std::string("opencl.platform ") + kAmd + "|2|1|4|0\n", codec, 0, true},
      {"value query fails", std::string("opencl.platform ") + kAmd + "|2|1|-1|8\n", codec, 0, true},
      {"CPU devices only", std::string("opencl.platform ") + kAmd + "|1|1|4|8\n", codec, 0, true},
      {"vendor query fails", std::string("opencl.vendor_result -30\nopencl.platform ") + kAmd + "|2|1|4|8\n", codec, 0,
       true},
      {"no platform", "", codec, 0, true},
      {"class not registered", std::string("opencl.platform ") + kAmd + "|2|1|4|8\n", "", 0, false},
      {"class library does not load", std::string("opencl.platform ") + kAmd + "|2|1|4|8\n", "/nonexistent/codec.so", 0,
       false},
  };
  // Every case gets new scratch folders, so neither the calls file nor a registered class carries
  // over into the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::ScratchDir work;
    // The "calls PATH" line appended to the config makes every fake call append its name to this
    // file, so an empty file means the probe never called into OpenCL.
    const std::string calls = work / "calls.txt";
    testsupport::ScratchDir registry;
    // The registry folder is empty for each case, so only the class registered on the next line,
    // if any, is present.
    testsupport::ScopedEnv registryDir("FERRONA_REGISTRY_DIR", registry.path());
    if (!c.codecClass.empty()) detecttest::RegisterAmdCodecClass(c.codecClass);
    // The empty folder and root fields leave the fake folder and the PCI tree at their defaults;
    // only libOpenCL.so.1 is put in front.
    const RunResult run =
        RunDetect({{"libOpenCL.so.1"}, "", c.config + "calls " + calls + "\n", "", {"ati", "ati"}}, work.path());
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // For example, filterType 7 expects "ati 7" as both results, and 0 expects "ati 0".
    const std::string answer = "ati " + std::to_string(c.filterType);
    EXPECT_EQ(run.results(), (std::vector<std::string>{answer, answer})) << run.output;
    EXPECT_EQ(run.logOf("get_ati_filter_type"), std::vector<std::string>{"filter_type " + std::to_string(c.filterType)})
        << "computed and logged once\n"
        << run.output;
    // The two cases without a usable codec class expect no OpenCL call at all, while every other
    // case, even "no platform", expects at least one.
    EXPECT_EQ(!testsupport::ReadFile(calls).empty(), c.asksOpenCl);
  }
}

// Each case builds a PCI tree, optionally with a render node, and runs "dxva" twice, expecting the
// same result line both times.
TEST(FakeVaTest, DecoderProbeTable) {
  struct Case {
    const char* name;
    std::string folder;  // "" = the fake folder
    std::string config;
    bool renderNode;
    std::string result;
  } cases[] = {
      {"H.264, VC-1 and MPEG-2", "", "va.profiles 6 8 1 12\n", true, "dxva result=0 mask=7"},
      {"H.264 high and VP9 only", "", "va.profiles 7 19\n", true, "dxva result=0 mask=1"},
      {"deprecated H.264 baseline", "", "va.profiles 5\n", true, "dxva result=0 mask=1"},
      {"no decoders", "", "", true, "dxva result=0 mask=0"},
      {"vaInitialize fails", "", "va.init 1\nva.profiles 6\n", true, "dxva result=17 mask=0"},
      {"profile query fails", "", "va.query 1\nva.profiles 6\n", true, "dxva result=19 mask=0"},
      {"no render node", "", "va.profiles 6\n", false, "dxva result=15 mask=0"},
      {"libva-drm without its entry point", FAKEGPU_BROKEN_DIR, "", true, "dxva result=9 mask=0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::ScratchDir root;
    testsupport::PciFixture pci(root.path());
    // Without renderD128 there is no node to open; the "no render node" case expects result=15
    // even though profiles are configured.
    if (c.renderNode) pci.AddRenderNode("renderD128");
    testsupport::ScratchDir work;
    std::vector<std::string> libraries = {"libva-drm.so.2"};
    // The broken folder case loads only libva-drm.so.2, the one lacking vaGetDisplayDRM, so
    // libva.so.2 is not put in front there.
    if (c.folder.empty()) libraries.push_back("libva.so.2");
    const RunResult run = RunDetect({libraries, c.folder, c.config, root.path(), {"dxva", "dxva"}}, work.path());
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.results(), (std::vector<std::string>{c.result, c.result})) << run.output;
  }
}

}  // namespace
