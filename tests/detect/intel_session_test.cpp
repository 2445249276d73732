// The Media SDK session logic against a scripted dispatcher and fixture adapters.
#include <gtest/gtest.h>

#include "probe/detect/intel_detect.h"
#include "tests/support/pci_fixture.h"
#include "tests/support/scratch.h"

namespace {

// Drives the fake dispatcher below; SetUp and each loop case reset it to these defaults, so every
// run starts with zero calls and with both MFXInit calls succeeding on a plain hardware
// implementation.
struct Script {
  mfxStatus probeStatus = MFX_ERR_NONE;  // the first MFXInit (any hardware)
  mfxStatus openStatus = MFX_ERR_NONE;   // the MFXInit of the kept session
  mfxIMPL implementation = MFX_IMPL_HARDWARE;
  // inits counts the FakeInit calls and also picks the answer: call 0 gets probeStatus and every
  // later call gets openStatus. closes counts FakeClose calls. lastRequested keeps the
  // implementation asked for by the latest FakeInit.
  int inits = 0;
  int closes = 0;
  mfxIMPL lastRequested = 0;
} g_script;

// Only its address is used, as the session handle FakeInit hands out; none of the fakes reads
// through it.
int g_token;

// The post-increment makes the first call of a run the probe, so a test that wants the probe
// status again must reset inits to 0. A session is written only on success, so a failing call
// leaves *session untouched.
mfxStatus FakeInit(mfxIMPL impl, mfxVersion*, mfxSession* session) {
  g_script.lastRequested = impl;
  const mfxStatus status = g_script.inits++ == 0 ? g_script.probeStatus : g_script.openStatus;
  if (status == MFX_ERR_NONE) *session = reinterpret_cast<mfxSession>(&g_token);
  return status;
}
mfxStatus FakeQueryImpl(mfxSession, mfxIMPL* impl) {
  *impl = g_script.implementation;
  return MFX_ERR_NONE;
}
// Fixed at 1.35, the API level that the log and explanation expectations below show.
mfxStatus FakeQueryVersion(mfxSession, mfxVersion* version) {
  version->Major = 1;
  version->Minor = 35;
  return MFX_ERR_NONE;
}
mfxStatus FakeClose(mfxSession) {
  ++g_script.closes;
  return MFX_ERR_NONE;
}
// SetUp installs this table and TearDown removes it again, so no later test runs against the
// fakes.
const intel_common::MfxApi kFake = {FakeInit, FakeQueryImpl, FakeQueryVersion, FakeClose};

class IntelSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_script = Script();
    intel_common::SetMfxApiForTesting(&kFake);
    pci_.SetKernelRelease("6.1.0-13-amd64");
  }
  void TearDown() override { intel_common::SetMfxApiForTesting(nullptr); }

  testsupport::ScratchDir dir_;
  testsupport::PciFixture pci_{dir_.path()};
  // Members are built in declaration order, so the devices folder exists before FERRONA_SYSROOT
  // points at it.
  testsupport::ScopedEnv sysroot_{"FERRONA_SYSROOT", dir_.path()};
};

// 0x030000 is the PCI class of a VGA display controller; 0x8086 is Intel's vendor ID and 0x10de
// NVIDIA's.
const testsupport::PciDeviceSpec kIntelHd4000 = {"0000:00:02.0", 0x030000, 0x8086, 0x0162, true, "i915", ""};
const testsupport::PciDeviceSpec kGtx760 = {"0000:01:00.0", 0x030000, 0x10de, 0x1187, true, "nvidia", "535.104.05"};

TEST_F(IntelSessionTest, SessionOpensOnAnIntelAdapter) {
  pci_.AddDevice(kIntelHd4000);
  // The 1026 in the expected log is this value: MFX_IMPL_HARDWARE (2) plus MFX_IMPL_VIA_VAAPI
  // (1024).
  g_script.implementation = MFX_IMPL_HARDWARE | MFX_IMPL_VIA_VAAPI;
  testing::internal::CaptureStdout();
  EXPECT_TRUE(intel_common::init_mfx_session());
  const std::string log = testing::internal::GetCapturedStdout();
  // There are two MFXInit calls, the probe on any hardware and then the kept session. The kept
  // session asks for exactly the implementation the probe reported, as lastRequested shows.
  EXPECT_EQ(g_script.inits, 2);
  EXPECT_EQ(g_script.closes, 1) << "the probing session is closed, the kept one stays open";
  EXPECT_EQ(g_script.lastRequested, MFX_IMPL_HARDWARE | MFX_IMPL_VIA_VAAPI);
  for (const char* line :
       {"info: intel_common::get_best_hardware_apiversion: Intel Media SDK. imp = 1026, API Level: 1.35\n",
        "info: intel_common::DetectIntelCardAttachedMonitor: Des - Intel Corporation IvyBridge GT2 [HD Graphics 4000] "
        "Ven - 8086 \n",
        "info: intel_common::DetectIntelCardAttachedMonitor: DriverVer - 6.1.0.13 \n",
        "info: intel_common::init_mfx_session: - before init - 0 \n",
        "info: intel_common::init_mfx_session: - after init - 0 \n"}) {
    // Each line is searched anywhere in the log, so neither its order nor any extra lines matter.
    EXPECT_NE(log.find(line), std::string::npos) << line << "in\n" << log;
  }
}

TEST_F(IntelSessionTest, NoSessionWithoutAnIntelAdapterBehindTheImplementation) {
  struct Case {
    const char* name;
    std::vector<testsupport::PciDeviceSpec> devices;
    mfxIMPL implementation;
    bool logsAdapter;
  } cases[] = {
      {"software implementation", {kIntelHd4000}, MFX_IMPL_SOFTWARE, false},
      {"second adapter missing", {kIntelHd4000}, MFX_IMPL_HARDWARE2, false},
      {"adapter 0 is NVIDIA", {kGtx760}, MFX_IMPL_HARDWARE, true},
      {"disabled Intel is no adapter",
       {{"0000:00:02.0", 0x030000, 0x8086, 0x0162, false, "", ""}, kGtx760},
       MFX_IMPL_HARDWARE,
       true},
  };
  // Each case builds its own scratch folder, devices and FERRONA_SYSROOT, because SetUp runs once
  // per test and not once per case; g_script is reset for the same reason.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::ScratchDir dir;
    testsupport::PciFixture pci(dir.path());
    for (const auto& device : c.devices) pci.AddDevice(device);
    testsupport::ScopedEnv sysroot("FERRONA_SYSROOT", dir.path());
    g_script = Script();
    g_script.implementation = c.implementation;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(intel_common::init_mfx_session());
    const std::string log = testing::internal::GetCapturedStdout();
    // The probe succeeds, and then the adapter check ends the attempt before the kept session's
    // MFXInit. The before-init line carries -13 in every case.
    EXPECT_EQ(g_script.inits, 1) << "no session is opened";
    EXPECT_NE(log.find("info: intel_common::init_mfx_session: - before init - -13 \n"), std::string::npos) << log;
    EXPECT_EQ(log.find("- after init -"), std::string::npos) << log;
    // Des is logged only when an adapter at the implementation's index was found, as in the two
    // NVIDIA cases. It is not logged for a software implementation or a missing second adapter.
    EXPECT_EQ(log.find("Des - ") != std::string::npos, c.logsAdapter) << log;
  }
}

TEST_F(IntelSessionTest, DispatcherFailuresEndInNoSession) {
  pci_.AddDevice(kIntelHd4000);
  g_script.probeStatus = MFX_ERR_UNSUPPORTED;
  testing::internal::CaptureStdout();
  // When the probe fails, the best API version comes back as 0.0 and the failure code -3 is
  // logged.
  const mfxVersion version = intel_common::get_best_hardware_apiversion();
  EXPECT_EQ(version.Major, 0);
  EXPECT_EQ(version.Minor, 0);
  // Resetting the count makes the next FakeInit a probe again, so init_mfx_session meets the same
  // MFX_ERR_UNSUPPORTED and stops before its before-init line.
  g_script.inits = 0;
  EXPECT_FALSE(intel_common::init_mfx_session());
  std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("info: intel_common::get_best_hardware_apiversion: Intel Media SDK. MFXInit Fail -3\n"),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("- before init -"), std::string::npos) << log;

  // The probe works, the kept session does not open.
  g_script = Script();
  g_script.openStatus = MFX_ERR_DEVICE_FAILED;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(intel_common::init_mfx_session());
  log = testing::internal::GetCapturedStdout();
  // The probe succeeded, so the before-init line shows 0, and the kept session's -17 is logged
  // after init.
  EXPECT_NE(log.find("- before init - 0 \n"), std::string::npos) << log;
  EXPECT_NE(log.find("- after init - -17 \n"), std::string::npos) << log;
}

TEST_F(IntelSessionTest, ExplanationsGiveTheDispatchersCodes) {
  struct Case {
    const char* name;
    std::vector<testsupport::PciDeviceSpec> devices;
    mfxIMPL implementation;
    mfxStatus probeStatus;
    mfxStatus openStatus;
    std::string reasons;
  } cases[] = {
      {"no runtime",
       {kIntelHd4000},
       MFX_IMPL_HARDWARE,
       MFX_ERR_UNSUPPORTED,
       MFX_ERR_NONE,
       "intelcodec\tmode type 0: MFXInit on any hardware implementation answered -3 (MFX_ERR_UNSUPPORTED, no runtime "
       "serves it)\n"},
      {"session on the Intel adapter",
       {kIntelHd4000},
       MFX_IMPL_HARDWARE | MFX_IMPL_VIA_VAAPI,
       MFX_ERR_NONE,
       MFX_ERR_NONE,
       "intelcodec\tMFXInit on any hardware implementation opened implementation 1026, API 1.35\n"
       "intelcodec\tmode type 259: a hardware session on implementation 1026, API 1.35\n"},
      {"kept session fails",
       {kIntelHd4000},
       MFX_IMPL_HARDWARE,
       MFX_ERR_NONE,
       MFX_ERR_DEVICE_FAILED,
       "intelcodec\tMFXInit on any hardware implementation opened implementation 2, API 1.35\n"
       "intelcodec\tmode type 0: MFXInit on hardware implementation 2 answered -17 (MFX_ERR_DEVICE_FAILED)\n"},
      {"adapter is NVIDIA",
       {kGtx760},
       MFX_IMPL_HARDWARE,
       MFX_ERR_NONE,
       MFX_ERR_NONE,
       "intelcodec\tMFXInit on any hardware implementation opened implementation 2, API 1.35\n"
       "intelcodec\tmode type 0: hardware implementation 2 is on adapter 1 \"NVIDIA Corporation GK104 [GeForce GTX "
       "760]\", which is no Intel one\n"},
      {"second adapter missing",
       {kIntelHd4000},
       MFX_IMPL_HARDWARE2,
       MFX_ERR_NONE,
       MFX_ERR_NONE,
       "intelcodec\tMFXInit on any hardware implementation opened implementation 5, API 1.35\n"
       "intelcodec\tmode type 0: hardware implementation 5 has no enabled display adapter 2\n"},
      {"software implementation",
       {kIntelHd4000},
       MFX_IMPL_SOFTWARE,
       MFX_ERR_NONE,
       MFX_ERR_NONE,
       "intelcodec\tMFXInit on any hardware implementation opened implementation 1, API 1.35\n"
       "intelcodec\tmode type 0: implementation 1 is no hardware one\n"},
  };
  // Each case points KOVCHECK_EXPLAIN at a file and compares the whole file after one
  // init_mfx_session, so every line written and its order count.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::ScratchDir dir;
    testsupport::PciFixture pci(dir.path());
    for (const auto& device : c.devices) pci.AddDevice(device);
    testsupport::ScopedEnv sysroot("FERRONA_SYSROOT", dir.path());
    // The explanation file starts empty, so the comparison sees only this run's lines.
    testsupport::WriteFile(dir / "explain", "");
    testsupport::ScopedEnv explain("KOVCHECK_EXPLAIN", dir / "explain");
    g_script = Script();
    g_script.implementation = c.implementation;
    g_script.probeStatus = c.probeStatus;
    g_script.openStatus = c.openStatus;
    testing::internal::CaptureStdout();
    intel_common::init_mfx_session();
    // The captured log is thrown away; capturing only keeps it out of the test output.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(testsupport::ReadFile(dir / "explain"), c.reasons);
  }
}

}  // namespace
