// kovcheck-host --explain: after the records, one line per check with the
// reasons the detections found, from the fake driver libraries; the records
// and the log are the same as without it.
#include <gtest/gtest.h>

#include <regex>
#include <utility>

#include "runner_client.h"
#include "tests/support/pci_fixture.h"
#include "tests/support/scratch.h"

#ifdef KOVCHECK_HOST

namespace {

using detecttest::RunDetect;
using detecttest::RunResult;

// The fields follow the PCI fixture's order: address, class code, vendor ID, device ID, enabled
// flag, kernel driver and driver version. The "controllers counted" case shows what the enabled
// flag does by turning it off.
const testsupport::PciDeviceSpec kGtx760 = {"0000:01:00.0", 0x030000, 0x10de, 0x1187, true, "nvidia", "535.104.05"};
const testsupport::PciDeviceSpec kRx580 = {"0000:03:00.0", 0x030000, 0x1002, 0x67df, true, "amdgpu", ""};
const testsupport::PciDeviceSpec kHd4000 = {"0000:00:02.0", 0x030000, 0x8086, 0x0162, true, "i915", ""};
// One fake CUDA device, given as name, compute capability, multiprocessor count, clock rate,
// compute mode and TCC flag. Cases that set the fifth field to 2 get the prohibited-mode answer,
// and those that set the sixth to 1 get the TCC answer.
const char kGtx760Device[] = "cuda.device NVIDIA GeForce GTX 760|3.0|8|1000000|0|0\n";

// Keeps the lines that start with prefix. Only text ended by '\n' counts as a line, so a last line
// without one is dropped. An empty prefix keeps every line.
std::vector<std::string> Lines(const std::string& text, const std::string& prefix) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', from)) {
    const std::string line = text.substr(from, end - from);
    if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    from = end + 1;
  }
  return lines;
}

// The explanation line of one check, "" when there is none.
std::string ExplanationOf(const RunResult& run, const std::string& check) {
  // Returns the first matching line only, so a check explained twice is compared by its first
  // line.
  for (const std::string& line : Lines(run.output, "explain " + check + ": ")) return line;
  return "";
}

// Describes the simulated machine: its PCI devices, whether a DRM render node exists, whether the
// AMD codec class is registered and which folder of fake libraries the host loads.
struct Machine {
  // The defaults let cases write {} for an empty machine or {{kRx580}, false, true} for an AMD
  // adapter with the codec class.
  Machine(std::vector<testsupport::PciDeviceSpec> devices = {}, bool renderNode = false, bool amdCodecClass = false,
          std::string fakeFolder = "")
      : devices(std::move(devices)),
        renderNode(renderNode),
        amdCodecClass(amdCodecClass),
        fakeFolder(std::move(fakeFolder)) {}
  std::vector<testsupport::PciDeviceSpec> devices;
  bool renderNode;
  bool amdCodecClass;
  std::string fakeFolder;  // "" = the fake folder
};

// Builds a fresh PCI tree, registry and work directory for each call, so no run sees another run's
// devices or registration.
RunResult RunHost(const Machine& machine, const std::vector<std::string>& libraries, const std::string& config,
                  std::vector<std::string> args) {
  testsupport::ScratchDir root;
  testsupport::PciFixture pci(root.path());
  for (const auto& device : machine.devices) pci.AddDevice(device);
  if (machine.renderNode) pci.AddRenderNode("renderD128");
  testsupport::ScratchDir registry;
  // The registry directory is set before the codec class is registered, so the registration and
  // the host run both use this scratch registry.
  testsupport::ScopedEnv registryDir("FERRONA_REGISTRY_DIR", registry.path());
  // Registers the class with the fake libnvcuvid as its library. Without it, aticodec answers
  // filter type 0 with "not registered".
  if (machine.amdCodecClass) detecttest::RegisterAmdCodecClass(std::string(FAKEGPU_DIR) + "/libnvcuvid.so.1");
  testsupport::ScratchDir work;
  // The spec carries, in order, the libraries to provide, the fake folder, the fake driver
  // configuration, the PCI root and the host's arguments.
  return RunDetect({libraries, machine.fakeFolder, config, root.path(), args}, work.path(), KOVCHECK_HOST);
}

// Each case names one check and the whole reason text expected for it. The reasons come from what
// the fake libraries answer under the case's config lines, so changing a fake's error texts
// changes these strings.
TEST(ExplainTest, EachCheckSaysWhy) {
  const std::vector<std::string> cuda = detecttest::CudaLibraries();
  const std::vector<std::string> va = {"libva.so.2", "libva-drm.so.2"};
  // The AMD platform vendor. The cases append the device fields, and a last field of 0 makes the
  // GPU fail to answer the codec's device values.
  const std::string amd = "opencl.platform Advanced Micro Devices, Inc.|";
  // Class 0x020000 is a network controller, so this machine has a readable PCI list but no display
  // controller.
  const testsupport::PciDeviceSpec network = {"0000:00:19.0", 0x020000, 0x8086, 0x1502, true, "e1000e", ""};
  struct Case {
    const char* name;
    Machine machine;
    std::vector<std::string> libraries;
    std::string config;
    std::vector<std::string> keywords;
    std::string check;
    std::string reason;  // the whole text after "explain CHECK: "
  } cases[] = {
      // cardinfo
      {"no PCI device list",
       {},
       {},
       "",
       {"cardinfo"},
       "cardinfo",
       "the PCI device list cannot be read, so no adapter is listed"},
      {"no display controller",
       {{network}},
       {},
       "",
       {"cardinfo"},
       "cardinfo",
       "no PCI display controller, so no adapter is listed"},
      {"controllers counted",
       {{kGtx760, {"0000:02:00.0", 0x030000, 0x10de, 0x1187, false, "", ""}}},
       {},
       "",
       {"cardinfo"},
       "cardinfo",
       "2 PCI display controllers, 1 of them enabled"},
      {"an Intel adapter hides the later ones",
       {{kHd4000, kGtx760}},
       {},
       "",
       {"cuda"},
       "cardinfo",
       "2 PCI display controllers, 2 of them enabled; the Intel adapter \"Intel Corporation IvyBridge GT2 [HD "
       "Graphics 4000]\" with a processor that is no Quick Sync one ends the list: the adapters after it are not "
       "examined"},
      // cuda
      {"no NVIDIA adapter",
       {{kRx580}},
       cuda,
       kGtx760Device,
       {"cuda"},
       "cuda",
       "no record: no NVIDIA adapter among the listed display adapters"},
      {"no NVIDIA driver library",
       {{kGtx760}},
       {},
       "",
       {"cuda"},
       "cuda",
       "status 4: no NVIDIA driver library: libcuda.so.1 cannot be loaded"},
      {"no video decoder library",
       {{kGtx760}},
       {"libcuda.so.1", "libnvidia-encode.so.1"},
       kGtx760Device,
       {"cuda"},
       "cuda",
       "status 4: no NVIDIA driver library: libnvcuvid.so.1 cannot be loaded"},
      {"a library without a device",
       {{kGtx760}},
       cuda,
       "cuda.ctx 101\n",
       {"cuda"},
       "cuda",
       "the driver library has no device (cuInit 0 CUDA_SUCCESS, cuDeviceGetCount 0, 0 devices); the device scan "
       "found no usable device; trying device 0 directly; status 10: no context on device 0 (cuCtxCreate 101 "
       "CUDA_ERROR_INVALID_DEVICE (device specified is not a valid CUDA device))"},
      {"prohibited compute mode",
       {{kGtx760}},
       cuda,
       "cuda.device NVIDIA GeForce GTX 760|3.0|8|1000000|2|0\ncuda.ctx 101\n",
       {"cuda"},
       "cuda",
       "device 0 \"NVIDIA GeForce GTX 760\" is in the prohibited compute mode; the device scan found no usable device; "
       "trying device 0 directly; status 10: no context on device 0 (cuCtxCreate 101 CUDA_ERROR_INVALID_DEVICE "
       "(device specified is not a valid CUDA device))"},
      {"cuInit fails",
       {{kGtx760}},
       cuda,
       "cuda.init 100\n",
       {"cuda"},
       "cuda",
       "the driver library has no device (cuInit 100 CUDA_ERROR_NO_DEVICE (no CUDA-capable devices were detected), "
       "cuDeviceGetCount 0, 0 devices); the device scan found no usable device; trying device 0 directly; status 7: "
       "cuInit failed with 100 CUDA_ERROR_NO_DEVICE (no CUDA-capable devices were detected)"},
      {"usable device",
       {{kGtx760}},
       cuda,
       kGtx760Device,
       {"cuda", "cuda"},
       "cuda",
       "device 0 \"NVIDIA GeForce GTX 760\", compute capability 3.0, estimate 153600: usable, mode type 1"},
      // dxva
      {"no render node", {}, va, "va.profiles 6\n", {"dxva"}, "dxva", "no DRM render node (/dev/dri/renderD*)"},
      {"libva-drm without its entry point",
       {{}, true, false, FAKEGPU_BROKEN_DIR},
       {"libva-drm.so.2"},
       "",
       {"dxva"},
       "dxva",
       "libva.so.2 or libva-drm.so.2 lacks one of vaGetDisplayDRM, vaInitialize, vaTerminate, vaMaxNumProfiles, "
       "vaQueryConfigProfiles"},
      {"the display does not initialise",
       {{}, true},
       va,
       "va.init -1\n",
       {"dxva"},
       "dxva",
       "vaInitialize failed with VA status -1 (no VA-API driver for the node)"},
      {"no H.264 decode profile",
       {{}, true},
       va,
       "va.profiles 1\n",
       {"dxva"},
       "dxva",
       "VA-API 1.17, 1 profiles: H.264 no (no H.264 decode profile), VC-1 no, MPEG-2 yes"},
      {"every decoder",
       {{}, true},
       va,
       "va.profiles 6 8 1\n",
       {"dxva"},
       "dxva",
       "VA-API 1.17, 3 profiles: H.264 yes, VC-1 yes, MPEG-2 yes"},
      // aticodec
      {"no AMD adapter",
       {{kGtx760}},
       {"libOpenCL.so.1"},
       amd + "2|1|4|8\n",
       {"aticodec"},
       "aticodec",
       "no record: no AMD adapter among the listed display adapters"},
      {"codec class not registered",
       {{kRx580}},
       {"libOpenCL.so.1"},
       amd + "2|1|4|8\n",
       {"aticodec"},
       "aticodec",
       "filter type 0: the AMD codec class is not registered (HKCR\\CLSID\\{758C0F02-DF95-11D2-8E75-00104B93CF06}"
       "\\InprocServer32 has no library)"},
      {"no OpenCL platform",
       {{kRx580}, false, true},
       {"libOpenCL.so.1"},
       "",
       {"aticodec"},
       "aticodec",
       "filter type 0: the OpenCL loader lists no platform"},
      {"a platform without GPU devices",
       {{kRx580}, false, true},
       {"libOpenCL.so.1"},
       "opencl.platform The pocl project|1|1|0|0\n",
       {"aticodec"},
       "aticodec",
       "filter type 0: the OpenCL platform \"The pocl project\" has no GPU device (1 devices, 1 of them CPUs)"},
      {"a GPU without the codec's values",
       {{kRx580}, false, true},
       {"libOpenCL.so.1"},
       amd + "2|1|4|0\n",
       {"aticodec"},
       "aticodec",
       "filter type 0: the first GPU of the OpenCL platform \"Advanced Micro Devices, Inc.\" does not answer the "
       "device values 0x10010 and 0x10011 the codec needs"},
      {"AMD GPU",
       {{kRx580}, false, true},
       {"libOpenCL.so.1"},
       amd + "2|1|4|8\n",
       {"aticodec"},
       "aticodec",
       "filter type 7: the OpenCL platform \"Advanced Micro Devices, Inc.\" has 1 GPU devices answering the codec's "
       "device values"},
      // intelcodec (the processor and the dispatcher are this machine's; see
      // intel_session_test.cpp for the dispatcher's answers)
      {"no processor record without cardinfo",
       {},
       {},
       "",
       {"intelcodec"},
       "intelcodec",
       "no record: the processor is examined only after the keyword cardinfo"},
  };
  // Every case passes --explain followed by its keywords. The check compared need not be a
  // keyword: the cardinfo case names only cuda.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = {"--explain"};
    args.insert(args.end(), c.keywords.begin(), c.keywords.end());
    const RunResult run = RunHost(c.machine, c.libraries, c.config, args);
    // A failing run stops the test, since its output would explain nothing.
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(ExplanationOf(run, c.check), "explain " + c.check + ": " + c.reason) << run.output;
  }
}

// Duplicate keywords, an unknown word and cardinfo named last must still give exactly three lines
// in a fixed order.
TEST(ExplainTest, OneLinePerCheckAfterTheRecords) {
  const RunResult run = RunHost({{kGtx760}}, detecttest::CudaLibraries(), kGtx760Device,
                                {"--explain", "dxva", "cuda", "other", "dxva", "cardinfo"});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::vector<std::string> explained = Lines(run.output, "explain ");
  // One line each for dxva and cuda, plus cardinfo. "other" and the second "dxva" add nothing.
  ASSERT_EQ(explained.size(), 3u) << run.output;
  // cardinfo always (its record always comes), then the keywords in the
  // order first named; words that are no keyword have none.
  EXPECT_EQ(explained[0].rfind("explain cardinfo: ", 0), 0u);
  EXPECT_EQ(explained[1].rfind("explain dxva: ", 0), 0u);
  EXPECT_EQ(explained[2].rfind("explain cuda: ", 0), 0u);
  // Records are the lines starting with '{'. If no '{' follows the first explanation, every record
  // was printed before it.
  const size_t firstExplanation = run.output.find("explain ");
  EXPECT_EQ(run.output.find('{', firstExplanation), std::string::npos) << "records come first";
}

// --explain must only add explanation lines: the records and the log must match a plain run on the
// same machine.
TEST(ExplainTest, RecordsAndLogAreTheSameWithoutIt) {
  // An NVIDIA adapter, an AMD adapter, a render node and the codec class, so every check gets past
  // its early refusals.
  const Machine machine = {{kGtx760, kRx580}, true, true};
  std::vector<std::string> libraries = detecttest::CudaLibraries();
  libraries.insert(libraries.end(), {"libOpenCL.so.1", "libva.so.2", "libva-drm.so.2"});
  const std::string config =
      std::string(kGtx760Device) + "opencl.platform Advanced Micro Devices, Inc.|2|1|4|8\nva.profiles 6 8 1\n";
  const std::vector<std::string> keywords = {"cardinfo", "dxva", "cuda", "aticodec", "intelcodec"};
  std::vector<std::string> explainArgs = {"--explain"};
  explainArgs.insert(explainArgs.end(), keywords.begin(), keywords.end());
  const RunResult plain = RunHost(machine, libraries, config, keywords);
  const RunResult explained = RunHost(machine, libraries, config, explainArgs);
  ASSERT_EQ(plain.exitCode, 0) << plain.errors;
  ASSERT_EQ(explained.exitCode, 0) << explained.errors;
  EXPECT_EQ(Lines(plain.output, "explain "), std::vector<std::string>());
  // The records must be equal in content and in order.
  EXPECT_EQ(Lines(explained.output, "{"), Lines(plain.output, "{"));
  // One explanation per keyword gives five lines, cardinfo included.
  EXPECT_EQ(Lines(explained.output, "explain ").size(), 5u) << explained.output;
  // The log, without its time stamps and the banner's date.
  auto log = [](const std::string& text) {
    // Removes time stamps such as "12:34:56:789 " and cuts the banner after its version word, so
    // "The Kovcheck X - rest" becomes "The Kovcheck X".
    return std::regex_replace(std::regex_replace(text, std::regex(R"(\d\d:\d\d:\d\d:\d\d\d )"), ""),
                              std::regex(R"(The Kovcheck ([^ ]+) - .*)"), "The Kovcheck $1");
  };
  // The host's log is in errors. It is compared only after both runs are stripped in the same way.
  EXPECT_EQ(log(explained.errors), log(plain.errors));
}

}  // namespace

#endif  // KOVCHECK_HOST
