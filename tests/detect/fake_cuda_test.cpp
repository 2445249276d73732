// CUDA detection against the fake NVIDIA driver libraries, one child process per case.
#include <gtest/gtest.h>

#include "runner_client.h"
#include "tests/support/pci_fixture.h"
#include "tests/support/scratch.h"

namespace {

using detecttest::CudaLibraries;
using detecttest::RunDetect;
using detecttest::RunResult;
using detecttest::RunSpec;

// Ends each line with '\n', so an expected block of log lines can be written as one string.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Each case runs the runner in its own process with the listed fake libraries and configuration.
// It then checks the single result line, the best-device log line, and whether the early fallback
// ran.
TEST(FakeCudaTest, DetectionTable) {
  // bestLine holds 1 when a device was chosen (0 in the fallback), then the device index, the
  // estimate, major, minor and name. The estimates fit multiprocessors × cores per multiprocessor
  // × clock / 10000: 8 × 192 × 1000000 / 10000 = 153600 for the GTX 760, and 15 × 32 × 1401000 /
  // 10000 = 67248 for the GTX 480.
  struct Case {
    const char* name;
    std::vector<std::string> libraries;
    std::string config;
    std::vector<std::string> args;
    std::string result;    // the "= cuda ..." line
    std::string bestLine;  // "" = not logged
    bool earlyVersion;     // "CUDA Detect Ver Early." logged
  } cases[] = {
      {"3.0 device, 8 multiprocessors at 1 GHz",
       CudaLibraries(),
       "cuda.device NVIDIA GeForce GTX 760|3.0|8|1000000|0|0\n",
       {"cuda"},
       "cuda status=0 mode=1 capability=56",
       "bestCudaDetectInfo 1,0,153600,3,0,NVIDIA GeForce GTX 760",
       false},
      {"2.1 device scoring higher than the 3.5 device",
       CudaLibraries(),
       "cuda.device GeForce GTX 580|2.1|100|2000000|0|0\ncuda.device GeForce GTX 780|3.5|8|1000000|0|0\n",
       {"cuda"},
       "cuda status=0 mode=1 capability=56",
       "bestCudaDetectInfo 1,1,153600,3,5,GeForce GTX 780",
       false},
      {"two 2.x devices: the stronger one",
       CudaLibraries(),
       "cuda.device GeForce GT 430|2.1|2|700000|0|0\ncuda.device GeForce GTX 480|2.0|15|1401000|0|0\n",
       {"cuda"},
       "cuda status=0 mode=1 capability=56",
       "bestCudaDetectInfo 1,1,67248,2,0,GeForce GTX 480",
       false},
      {"1.1 device with a small benchmark: mode 0",
       CudaLibraries(),
       "cuda.device GeForce 8400 GS|1.1|1|1000000|0|0\n",
       {"cuda"},
       "cuda status=0 mode=0 capability=56",
       "bestCudaDetectInfo 1,0,800,1,1,GeForce 8400 GS",
       false},
      {"prohibited compute mode only: the fallback",
       CudaLibraries(),
       "cuda.device NVIDIA GeForce GTX 760|3.0|8|1000000|2|0\n",
       {"--memory-gib", "4", "cuda"},
       "cuda status=0 mode=1 capability=56",
       "bestCudaDetectInfo 0,0,0,0,0,",
       true},
      {"TCC device only: the fallback",
       CudaLibraries(),
       "cuda.device Tesla K20c|3.5|13|705500|0|1\n",
       {"--memory-gib", "4", "cuda"},
       "cuda status=0 mode=1 capability=56",
       "bestCudaDetectInfo 0,0,0,0,0,",
       true},
      {"Tesla by name with an old driver: the fallback with little memory",
       CudaLibraries(),
       "cuda.driver 3010\ncuda.device Tesla C2050|2.0|14|1150000|0|0\n",
       {"--memory-gib", "1", "cuda"},
       "cuda status=0 mode=0 capability=56",
       "bestCudaDetectInfo 0,0,0,0,0,",
       true},
      {"Tesla by name does not mark the next device",
       CudaLibraries(),
       "cuda.driver 3010\ncuda.device Tesla C2050|2.0|14|1150000|0|0\ncuda.device GeForce GTX 470|2.0|14|1215000|0|0\n",
       {"cuda"},
       "cuda status=0 mode=1 capability=56",
       "bestCudaDetectInfo 1,1,54432,2,0,GeForce GTX 470",
       false},
      {"fallback cannot create a context",
       CudaLibraries(),
       "cuda.ctx 2\ncuda.device NVIDIA GeForce GTX 760|3.0|8|1000000|2|0\n",
       {"cuda"},
       "cuda status=10 mode=0 capability=0",
       "bestCudaDetectInfo 0,0,0,0,0,",
       true},
      {"no devices: the fallback finds no device 0",
       CudaLibraries(),
       "",
       {"cuda"},
       "cuda status=10 mode=0 capability=0",
       "bestCudaDetectInfo 0,0,0,0,0,",
       true},
      {"absurd driver figures are bounded",
       CudaLibraries(),
       "cuda.device Big|3.0|2000000000|2000000000|0|0\ncuda.device Negative|3.0|8|-1000000|0|0\n",
       {"cuda"},
       "cuda status=0 mode=1 capability=56",
       "bestCudaDetectInfo 1,0,2147483647,3,0,Big",
       false},
      {"no encoder library: the binding is incomplete",
       {"libcuda.so.1", "libnvcuvid.so.1"},
       "cuda.device NVIDIA GeForce GTX 760|3.0|8|1000000|0|0\n",
       {"cuda"},
       "cuda status=4 mode=0 capability=0",
       "",
       false},
      {"no driver at all", {}, "", {"cuda"}, "cuda status=4 mode=0 capability=0", "", false},
  };
  // The table shows that a higher major version wins over a higher estimate (the 3.5 device beats
  // 100 multiprocessors at 2.1), that estimates are capped at 2147483647, and that 1.1 with 800
  // gives mode 0. In the fallback, 4 GiB of memory gives mode 1 and 1 GiB gives mode 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::ScratchDir work;
    // There is no fake folder and no PCI root, so only the listed libraries exist and the
    // detection runs without a card list.
    const RunResult run = RunDetect({c.libraries, "", c.config, "", c.args}, work.path());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // results() are the "= " lines without their prefix. Only the cuda command runs, so there is
    // exactly one.
    EXPECT_EQ(run.results(), std::vector<std::string>{c.result}) << run.output;
    // Only the bestCudaDetectInfo line is logged under this function name. It is absent when
    // binding the libraries fails before the scan.
    const std::vector<std::string> best = run.logOf("DetectVideoCard_CUDA");
    if (c.bestLine.empty()) {
      EXPECT_TRUE(best.empty()) << run.output;
    } else {
      EXPECT_EQ(best, std::vector<std::string>{c.bestLine}) << run.output;
    }
    // The early version runs only as the fallback, when the scan finds no usable device.
    EXPECT_EQ(run.hasLog("info", "DetectVideoCard_CUDA_Early_Version", "CUDA Detect Ver Early."), c.earlyVersion)
        << run.output;
  }
}

// The GTX 980 estimate is 16 × 192 × 1216000 / 10000 = 373555.2, logged as 373555. The 760 in
// compute mode 2 is logged but never benchmarked.
TEST(FakeCudaTest, ScanLogsEachDevice) {
  testsupport::ScratchDir work;
  const RunResult run = RunDetect({CudaLibraries(),
                                   "",
                                   "cuda.device NVIDIA GeForce GTX 980|5.2|16|1216000|0|0\n"
                                   "cuda.device NVIDIA GeForce GTX 760|3.0|8|1000000|2|0\n",
                                   "",
                                   {"cuda"}},
                                  work.path());
  EXPECT_EQ(run.results(), std::vector<std::string>{"cuda status=0 mode=1 capability=56"}) << run.output;
  // Both devices' compute modes are logged before any capability. The 760 gets a major/minor line
  // but no benchmark line.
  EXPECT_EQ(Joined(run.logOf("gpuGetMaxGflopsGLDeviceIdDRV")),
            "device_count - 2 - cuda_api_version = 6050 -\n"
            "bTCC - 0 - computeMode = 0 -\n"
            "bTCC - 0 - computeMode = 2 -\n"
            "major = 5, minor = 2, clockRate = 1216000\n"
            "deviceName - NVIDIA GeForce GTX 980 - benchmark  divided by 10000  = 373555 -\n"
            "major = 3, minor = 0, clockRate = 1000000\n");
  // 5.2 is not in the table: 192 cores are assumed, and said so.
  EXPECT_TRUE(run.hasLog("info", "_ConvertSMVer2CoresDRV",
                         "MapSMtoCores for SM 5.2 is undefined.  Default to use 192 Cores/SM"))
      << run.output;
  EXPECT_TRUE(run.hasLog("info", "DetectVideoCard_CUDA", "bestCudaDetectInfo 1,0,373555,5,2,NVIDIA GeForce GTX 980"));
}

// count_result 100 makes the device count call fail. The error is logged, the count becomes 0, and
// the fallback still reaches device 0.
TEST(FakeCudaTest, FailingDriverCallsAreLoggedAndTheScanGoesOn) {
  testsupport::ScratchDir work;
  RunResult run = RunDetect({CudaLibraries(),
                             "",
                             "cuda.count_result 100\ncuda.device NVIDIA GeForce GTX 760|3.0|8|1000000|0|0\n",
                             "",
                             {"--memory-gib", "4", "cuda"}},
                            work.path());
  EXPECT_TRUE(run.hasLog("ERROR", "__checkCudaErrors",
                         "Driver API error = 0100 \"CUDA_ERROR_NO_DEVICE (no CUDA-capable devices were detected)\" 2"))
      << run.output;
  EXPECT_TRUE(run.hasLog("info", "gpuGetMaxGflopsGLDeviceIdDRV", "device_count - 0 - cuda_api_version = 6050 -"));
  // Device 0 still answers the fallback.
  EXPECT_EQ(run.results(), std::vector<std::string>{"cuda status=0 mode=1 capability=56"}) << run.output;

  // A compute-mode query that fails with a code the error table lacks is logged as not found, and
  // the device is chosen anyway.
  testsupport::ScratchDir work2;
  run = RunDetect({CudaLibraries(),
                   "",
                   "cuda.mode_result 777\ncuda.device NVIDIA GeForce GTX 760|3.0|8|1000000|0|0\n",
                   "",
                   {"cuda"}},
                  work2.path());
  EXPECT_TRUE(run.hasLog("info", "getCudaAttribute", "returned 777 -> CUDA_ERROR not found!")) << run.output;
  EXPECT_EQ(run.results(), std::vector<std::string>{"cuda status=0 mode=1 capability=56"}) << run.output;
}

// The scan result is cached per process. A second cuda command reports the same status and
// capability, but mode 0 after a success, and the scan log appears only once.
TEST(FakeCudaTest, SecondCallReportsTheCachedValuesWithModeZero) {
  struct Case {
    const char* name;
    std::string config;
    std::string first;
    std::string second;
  } cases[] = {
      {"usable device", "cuda.device NVIDIA GeForce GTX 760|3.0|8|1000000|0|0\n", "cuda status=0 mode=1 capability=56",
       "cuda status=0 mode=0 capability=56"},
      {"answer of the fallback", "cuda.ctx 201\ncuda.device NVIDIA GeForce GTX 760|3.0|8|1000000|2|0\n",
       "cuda status=10 mode=0 capability=0", "cuda status=10 mode=0 capability=0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::ScratchDir work;
    // Both cuda commands run in one process, so they share the cache.
    const RunResult run = RunDetect({CudaLibraries(), "", c.config, "", {"cuda", "cuda"}}, work.path());
    EXPECT_EQ(run.results(), (std::vector<std::string>{c.first, c.second})) << run.output;
    EXPECT_EQ(run.logOf("DetectVideoCard_CUDA").size(), 1u) << "the scan runs once";
  }
}

// The statuses are 4 without libcuda, 5 without libnvcuvid, 7 when cuInit fails and 11 for
// capability 0.0. A context is destroyed in exactly the cases that get past cuInit. With 2 GiB,
// 1.3 gives mode 1 and 1.2 gives mode 0.
TEST(FakeCudaTest, EarlyVersionStatusCodes) {
  struct Case {
    const char* name;
    std::vector<std::string> libraries;
    std::string config;
    std::string result;
    bool destroysContext;
  } cases[] = {
      {"no libcuda", {}, "", "cuda-early status=4 mode=0 capability=0", false},
      {"no libnvcuvid", {"libcuda.so.1"}, "", "cuda-early status=5 mode=0 capability=0", false},
      {"cuInit fails",
       {"libcuda.so.1", "libnvcuvid.so.1"},
       "cuda.init 3\ncuda.device A|3.0\n",
       "cuda-early status=7 mode=0 capability=0",
       false},
      {"capability 0.0",
       {"libcuda.so.1", "libnvcuvid.so.1"},
       "cuda.device A|0.0\n",
       "cuda-early status=11 mode=0 capability=0",
       true},
      {"capability 1.3 with enough memory",
       {"libcuda.so.1", "libnvcuvid.so.1"},
       "cuda.device A|1.3\n",
       "cuda-early status=0 mode=1 capability=56",
       true},
      {"capability 1.2",
       {"libcuda.so.1", "libnvcuvid.so.1"},
       "cuda.device A|1.2\n",
       "cuda-early status=0 mode=0 capability=56",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::ScratchDir work;
    // The fake library records its calls in this file, which it is told about through the config
    // line "calls PATH".
    const std::string calls = work / "calls.txt";
    const RunResult run = RunDetect(
        {c.libraries, "", c.config + "calls " + calls + "\n", "", {"--memory-gib", "2", "cuda-early"}}, work.path());
    EXPECT_EQ(run.results(), std::vector<std::string>{c.result}) << run.output;
    EXPECT_EQ(testsupport::ReadFile(calls).find("cuCtxDestroy") != std::string::npos, c.destroysContext);
  }
}

// Two GK104 adapters, the second named GTX 680 by the PCI database, are matched against CUDA
// devices 760 and 1080. Only entry 0 matches a CUDA name and gets its texts, and driver 6050 shows
// as version 6.50.
TEST(FakeCudaTest, CardEntriesGetTheTextsOfTheirCudaDevice) {
  testsupport::ScratchDir root;
  testsupport::PciFixture pci(root.path());
  pci.AddDevice({"0000:01:00.0", 0x030000, 0x10de, 0x1187, true, "nvidia", "535.104.05"});
  pci.AddDevice({"0000:02:00.0", 0x030000, 0x10de, 0x1180, true, "nvidia", "535.104.05"});
  testsupport::ScratchDir work;
  const RunResult run = RunDetect({CudaLibraries(),
                                   "",
                                   "cuda.driver 6050\ncuda.device NVIDIA GeForce GTX 760|3.0|8|1000000|0|0\n"
                                   "cuda.device NVIDIA GeForce GTX 1080|6.1|20|1733000|0|0\n",
                                   root.path(),
                                   {"cards"}},
                                  work.path());
  // Entry 1 keeps an empty version and capability because "GeForce GTX 680" does not match
  // "GeForce GTX 1080".
  EXPECT_EQ(run.results(),
            (std::vector<std::string>{
                "cards count=2 filled=2",
                "entry 0 index=0 desc=NVIDIA Corporation GK104 [GeForce GTX 760] version=6.50 capability=3.0",
                "entry 1 index=1 desc=NVIDIA Corporation GK104 [GeForce GTX 680] version= capability=", "flags 1"}))
      << run.output;
  // The log gives the card count with the enabled count, each description, and then one line per
  // entry that received CUDA texts.
  EXPECT_EQ(run.logOf("GetVideoCardInfoEx"),
            (std::vector<std::string>{" Cards = 2, Enables = 2", " - NVIDIA Corporation GK104 [GeForce GTX 760]",
                                      " - NVIDIA Corporation GK104 [GeForce GTX 680]",
                                      " NVIDIA Corporation GK104 [GeForce GTX 760]  - 6.50 - 3.0"}))
      << run.output;
}

TEST(FakeCudaTest, NoCudaTextsWhenTheDriverDoesNotStart) {
  testsupport::ScratchDir root;
  testsupport::PciFixture pci(root.path());
  pci.AddDevice({"0000:01:00.0", 0x030000, 0x10de, 0x1187, true, "nvidia", "535.104.05"});
  // Neither a failing cuInit nor an empty configuration yields CUDA texts, but the entry is still
  // listed with empty fields.
  for (const std::string config : {"cuda.init 100\ncuda.device NVIDIA GeForce GTX 760|3.0|8|1000000|0|0\n", ""}) {
    testsupport::ScratchDir work;
    const RunResult run = RunDetect({CudaLibraries(), "", config, root.path(), {"cards"}}, work.path());
    EXPECT_EQ(run.results(),
              (std::vector<std::string>{
                  "cards count=1 filled=1",
                  "entry 0 index=0 desc=NVIDIA Corporation GK104 [GeForce GTX 760] version= capability=", "flags 1"}))
        << run.output;
  }
}

}  // namespace
