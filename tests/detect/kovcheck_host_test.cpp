// The detections through the probe itself: kovcheck-host runs Kovcheck on a
// fresh stream and prints its records as JSON lines, one per record.
#include <gtest/gtest.h>

#include <filesystem>

#include "runner_client.h"
#include "tests/support/child_process.h"
#include "tests/support/pci_fixture.h"
#include "tests/support/scratch.h"

#ifdef KOVCHECK_HOST

namespace {

using detecttest::RunDetect;
using detecttest::RunResult;

// The record lines of a run (standard output holds nothing else).
std::vector<std::string> Records(const RunResult& run) {
  // Splits on '\n'; text after the last newline is dropped, unlike in Lines of runner_client.cpp.
  // Every kept line must look like a JSON object longer than two characters.
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t end = run.output.find('\n'); end != std::string::npos; end = run.output.find('\n', from)) {
    lines.push_back(run.output.substr(from, end - from));
    from = end + 1;
  }
  for (const std::string& line : lines) {
    EXPECT_TRUE(line.size() > 2 && line.front() == '{' && line.back() == '}') << "not a record: " << line;
  }
  return lines;
}

// The record of one check, "" when there is none.
std::string RecordOf(const std::vector<std::string>& records, const std::string& check) {
  for (const std::string& record : records) {
    // rfind at position 0 is a prefix test. The first record whose check field matches is
    // returned, so with a repeated check only the earliest one is seen.
    if (record.rfind("{\"check\":\"" + check + "\"", 0) == 0) return record;
  }
  return "";
}

// These are the expected adapter entries. The Radeon one keeps index 2 though it is second in the
// list: by this expectation the disabled device at 0000:02:00.0 is left out of the list but not
// out of the numbering.
const char kGtx760Entry[] =
    "{\"index\":0,\"description\":\"NVIDIA Corporation GK104 [GeForce GTX 760]\",\"cudaDriver\":\"6.50\","
    "\"cudaCapability\":\"3.0\"}";
const char kRadeonEntry[] =
    "{\"index\":2,\"description\":\"Advanced Micro Devices, Inc. [AMD/ATI] Ellesmere "
    "[Radeon RX 470/480/570/570X/580/580X/590]\",\"cudaDriver\":\"\",\"cudaCapability\":\"\"}";

TEST(KovcheckHostTest, FakeNvidiaAndAmdMachine) {
  testsupport::ScratchDir root;
  testsupport::PciFixture pci(root.path());
  pci.AddDevice({"0000:01:00.0", 0x030000, 0x10de, 0x1187, true, "nvidia", "535.104.05"});
  // This device is added with its flag false and no driver. It still counts as a card but not as
  // enabled, which gives "Cards = 3, Enables = 2" below.
  pci.AddDevice({"0000:02:00.0", 0x030000, 0x1234, 0x1111, false, "", ""});
  pci.AddDevice({"0000:03:00.0", 0x030000, 0x1002, 0x67df, true, "amdgpu", ""});
  pci.AddRenderNode("renderD128");
  testsupport::ScratchDir registry;
  testsupport::ScopedEnv registryDir("FERRONA_REGISTRY_DIR", registry.path());
  // Registers the codec class in the registry folder set just above, with a library from the fake
  // folder as its server, so the aticodec check finds a registered class.
  detecttest::RegisterAmdCodecClass(std::string(FAKEGPU_DIR) + "/libnvcuvid.so.1");
  testsupport::ScratchDir work;
  std::vector<std::string> libraries = detecttest::CudaLibraries();
  // OpenCL and VA-API libraries from the fake folder join the CUDA set, so each requested check
  // binds to a fake.
  libraries.insert(libraries.end(), {"libOpenCL.so.1", "libva.so.2", "libva-drm.so.2"});
  // An empty fakeFolder means the build's fake folder. The config text lists a CUDA device, an AMD
  // OpenCL platform and VA profiles, and root.path() becomes FERRONA_SYSROOT.
  const RunResult run = RunDetect({libraries,
                                   "",
                                   "cuda.device NVIDIA GeForce GTX 760|3.0|8|1000000|0|0\n"
                                   "opencl.platform Advanced Micro Devices, Inc.|2|1|4|8\n"
                                   "va.profiles 6 8 1\n",
                                   root.path(),
                                   {"cardinfo", "dxva", "cuda", "aticodec", "cuda"}},
                                  work.path(), KOVCHECK_HOST);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::vector<std::string> records = Records(run);
  EXPECT_EQ(
      RecordOf(records, "cardinfo"),
      std::string("{\"check\":\"cardinfo\",\"success\":1,\"payload\":2104,\"result\":0,\"tail\":[],\"adapters\":[") +
          kGtx760Entry + "," + kRadeonEntry + "]}");
  EXPECT_EQ(RecordOf(records, "dxva"), "{\"check\":\"dxva\",\"success\":1,\"payload\":0,\"result\":7,\"tail\":[]}");
  EXPECT_EQ(RecordOf(records, "aticodec"),
            "{\"check\":\"aticodec\",\"success\":1,\"payload\":0,\"result\":7,\"tail\":[]}");
  // The probe keeps the first answer: the second "cuda" reports the same
  // status and capability, with mode type 0.
  std::vector<std::string> cuda;
  // Collects every cuda record, because RecordOf would return only the first of the two.
  for (const std::string& record : records) {
    if (record.rfind("{\"check\":\"cuda\"", 0) == 0) cuda.push_back(record);
  }
  EXPECT_EQ(cuda, (std::vector<std::string>{
                      "{\"check\":\"cuda\",\"success\":1,\"payload\":0,\"result\":1,\"tail\":[1,56]}",
                      "{\"check\":\"cuda\",\"success\":1,\"payload\":0,\"result\":0,\"tail\":[0,56]}"}));
  // The second search starts one past the first hit, so any second scan's log line would be found.
  const size_t scan = run.errors.find("bestCudaDetectInfo");
  ASSERT_NE(scan, std::string::npos) << run.errors;
  EXPECT_EQ(run.errors.find("bestCudaDetectInfo", scan + 1), std::string::npos) << "the devices are scanned once";
  // Kovcheck's log goes to the host's standard error.
  EXPECT_NE(run.errors.find("info: GetVideoCardInfoEx:  Cards = 3, Enables = 2\n"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("info: DetectVideoCard_CUDA: bestCudaDetectInfo 1,0,153600,3,0,NVIDIA GeForce GTX 760\n"),
            std::string::npos)
      << run.errors;
  // The second status line is searched from the first one's position, which also checks that mode
  // 1 is logged before mode 0.
  const size_t first = run.errors.find("info: kov_check::check_cuda: cudaStatus = 0 , modeType = 1 , devCap = 56\n");
  EXPECT_NE(first, std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("info: kov_check::check_cuda: cudaStatus = 0 , modeType = 0 , devCap = 56\n", first),
            std::string::npos)
      << run.errors;
  EXPECT_NE(run.errors.find("info: get_ati_filter_type: filter_type 7\n"), std::string::npos) << run.errors;
}

TEST(KovcheckHostTest, RecordsAreReadWhileKovcheckRuns) {
  // Six adapters make a cardinfo record of 6616 bytes in an 8 KiB stream
  // (8128 bytes for blocks); with four dxva records (304 each) the cuda one
  // (312) fits only when the host has read and released some already.
  testsupport::ScratchDir root;
  testsupport::PciFixture pci(root.path());
  // Odd i gives an NVIDIA adapter and even i an AMD one: three of each, at 0000:01:00.0 to
  // 0000:06:00.0.
  for (int i = 1; i <= 6; ++i) {
    const std::string address = "0000:0" + std::to_string(i) + ":00.0";
    if (i % 2) pci.AddDevice({address, 0x030000, 0x10de, 0x1187, true, "nvidia", "535.104.05"});
    else pci.AddDevice({address, 0x030000, 0x1002, 0x67df, true, "amdgpu", ""});
  }
  testsupport::ScratchDir work;
  // The library links are made here by hand, because this test starts the host with ChildProcess
  // instead of RunDetect.
  std::filesystem::create_directories(work / "libs");
  for (const std::string& library : detecttest::CudaLibraries())
    std::filesystem::create_symlink(std::string(FAKEGPU_DIR) + "/" + library, work / "libs/" + library);
  // Kovcheck's device scan for "cuda" waits until the hold file is gone.
  testsupport::WriteFile(work / "hold", "");
  // Lists one GTX 760 and the hold file's path; the fake reads it through FAKEGPU_CONFIG, set
  // below.
  testsupport::WriteFile(work / "fakegpu.conf",
                         "cuda.device NVIDIA GeForce GTX 760|3.0|8|1000000|0|0\ncuda.hold " + work / "hold" + "\n");
  testsupport::ScratchDir registry;
  testsupport::ScopedEnv libraries("LD_LIBRARY_PATH", work / "libs");
  testsupport::ScopedEnv config("FAKEGPU_CONFIG", work / "fakegpu.conf");
  testsupport::ScopedEnv sysroot("FERRONA_SYSROOT", root.path());
  testsupport::ScopedEnv registryDir("FERRONA_REGISTRY_DIR", registry.path());

  // --size 8192 gives the 8 KiB stream of the opening comment. cardinfo's 6616 bytes plus four
  // dxva records of 304 make 7832 bytes, and the 312-byte cuda record would make 8144, which is
  // over the 8128 bytes for blocks.
  testsupport::ChildProcess host({KOVCHECK_HOST, "--size", "8192", "cardinfo", "dxva", "dxva", "dxva", "dxva", "cuda"});
  ASSERT_TRUE(host.started());
  std::string line;
  // These come while Kovcheck still runs, held in its device scan.
  for (const char* check : {"cardinfo", "dxva", "dxva", "dxva", "dxva"}) {
    // ReadLine waits for the next line. Getting all five while the hold file still exists shows
    // that the host passes records on before Kovcheck finishes.
    ASSERT_TRUE(host.ReadLine(line)) << check;
    EXPECT_EQ(line.rfind(std::string("{\"check\":\"") + check + "\"", 0), 0u) << line;
  }
  // Removing the hold file lets the device scan finish, so the cuda record is written once space
  // has been released.
  std::filesystem::remove(work / "hold");
  ASSERT_TRUE(host.ReadLine(line));
  EXPECT_EQ(line, "{\"check\":\"cuda\",\"success\":1,\"payload\":0,\"result\":1,\"tail\":[1,56]}");
  // No further line comes: the output ends after the cuda record.
  EXPECT_FALSE(host.ReadLine(line)) << line;
  EXPECT_EQ(host.Wait(), 0);
}

TEST(KovcheckHostTest, IntelHd4000BeforeNvidiaHidesIt) {
  testsupport::ScratchDir root;
  testsupport::PciFixture pci(root.path());
  pci.AddDevice({"0000:00:02.0", 0x030000, 0x8086, 0x0162, true, "i915", ""});
  pci.AddDevice({"0000:01:00.0", 0x030000, 0x10de, 0x1187, true, "nvidia", "535.104.05"});
  testsupport::ScratchDir work;
  // "cuda" alone: the cardinfo check runs first, before any processor record
  // exists, so the Intel adapter fails the Quick Sync test on any processor.
  const RunResult run = RunDetect({detecttest::CudaLibraries(),
                                   "",
                                   "cuda.device NVIDIA GeForce GTX 760|3.0|8|1000000|0|0\n",
                                   root.path(),
                                   {"cuda"}},
                                  work.path(), KOVCHECK_HOST);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::vector<std::string> records = Records(run);
  // Only the cardinfo record appears, with no cuda record. The NVIDIA adapter shows as an entry
  // with index 0 and empty fields.
  ASSERT_EQ(records.size(), 1u) << run.output;
  EXPECT_EQ(records[0],
            "{\"check\":\"cardinfo\",\"success\":1,\"payload\":2104,\"result\":0,\"tail\":[],\"adapters\":["
            "{\"index\":0,\"description\":\"Intel Corporation IvyBridge GT2 [HD Graphics 4000]\",\"cudaDriver\":\"\","
            "\"cudaCapability\":\"\"},"
            "{\"index\":0,\"description\":\"\",\"cudaDriver\":\"\",\"cudaCapability\":\"\"}]}");
}

// Runs against this machine with no fakes, no config and no sysroot. So only the shape of the
// records is checked, plus the expectations tied to what the log reports.
TEST(KovcheckHostTest, ThisMachineGivesWellFormedRecords) {
  testsupport::ScratchDir work;
  const RunResult run =
      RunDetect({{}, "", "", "", {"cardinfo", "dxva", "cuda", "aticodec", "intelcodec"}}, work.path(), KOVCHECK_HOST);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::vector<std::string> records = Records(run);
  // At least cardinfo and dxva come back, whatever the machine has.
  ASSERT_GE(records.size(), 2u) << run.output;
  EXPECT_EQ(records[0].rfind("{\"check\":\"cardinfo\",\"success\":1,", 0), 0u) << records[0];
  const std::string dxva = RecordOf(records, "dxva");
  EXPECT_EQ(dxva.rfind("{\"check\":\"dxva\",", 0), 0u) << run.output;
  // "Cards = 0" in the log means no display controller was found, so the exact empty cardinfo
  // record is known.
  if (run.errors.find("info: GetVideoCardInfoEx:  Cards = 0,") != std::string::npos) {
    // No display controller: neither vendor check reports.
    EXPECT_EQ(RecordOf(records, "cuda"), "");
    EXPECT_EQ(RecordOf(records, "aticodec"), "");
    EXPECT_EQ(RecordOf(records, "cardinfo"),
              "{\"check\":\"cardinfo\",\"success\":1,\"payload\":0,\"result\":0,\"tail\":[],\"adapters\":[]}");
  }
  // When the dispatcher's MFXInit failed, an intelcodec record, if there is one, must carry result
  // 0 and tail [1].
  if (run.errors.find("info: intel_common::get_best_hardware_apiversion: Intel Media SDK. MFXInit Fail ") !=
      std::string::npos) {
    const std::string intel = RecordOf(records, "intelcodec");
    if (!intel.empty()) {
      EXPECT_EQ(intel, "{\"check\":\"intelcodec\",\"success\":1,\"payload\":0,\"result\":0,\"tail\":[1]}");
    }
  }
}

}  // namespace

#endif  // KOVCHECK_HOST
