// The adapter entries of the cardinfo record from fixture PCI trees (adapters
// without NVIDIA ones; those are covered with the fake CUDA driver).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/cpu_facts.h"
#include "probe/detect/detections.h"
#include "tests/support/pci_fixture.h"
#include "tests/support/scratch.h"

namespace {

using testsupport::PciDeviceSpec;

// One entry of the cardinfo record, copied out of its fixed-size bytes by Cards.
struct Entry {
  uint32_t index;
  std::string description;
  std::string version;
  std::string capability;
};

// SetUp clears the process-wide vendor flags that GetVideoCardInfoEx sets. TearDown removes the
// Intel CPU record and the CPUID hook that a test may install, so later tests do not see them.
class VideoCardsTest : public ::testing::Test {
 protected:
  void SetUp() override { kov::processVendorFlags().bits = 0; }
  void TearDown() override {
    kov::setCurrentIntelCPUInfo(nullptr);
    platform::SetCpuidForTesting(nullptr);
  }

  // Runs both passes as the cardinfo check does; returns the entries of the record.
  std::vector<Entry> Cards(int& enabled, std::string& log) {
    // Captures stdout so the info lines written by both passes can be checked.
    testing::internal::CaptureStdout();
    // The -1 start value means a first pass that writes nothing also skips the second pass,
    // because enabled > 0 is required.
    enabled = -1;
    std::vector<Entry> entries;
    // The first pass, with a null buffer, only reports the number of enabled adapters through
    // enabled; the second pass fills one entry per enabled adapter.
    if (kov::GetVideoCardInfoEx(nullptr, enabled) && enabled > 0) {
      // Fills the block with 0xAA so that any byte the function did not write stands out: zero
      // reserved bytes and zero indexes prove they were written.
      std::vector<unsigned char> block(static_cast<size_t>(enabled) * kov::kCardInfoEntrySize, 0xAA);
      // count is a separate in/out copy, so enabled keeps the size the block was made for.
      int count = enabled;
      EXPECT_TRUE(kov::GetVideoCardInfoEx(block.data(), count));
      for (int i = 0; i < enabled; ++i) {
        // Entry i starts at i entry sizes into the block; entry 2, for example, starts at twice
        // kCardInfoEntrySize.
        const unsigned char* e = block.data() + static_cast<size_t>(i) * kov::kCardInfoEntrySize;
        Entry entry;
        // Layout: a 4-byte index at 0, a description of up to 512 bytes at 4, 16 reserved bytes at
        // 516 to 531, a version of up to 260 bytes at 532, and a capability of up to 260 bytes at
        // 792. strnlen caps each read at the field width when a field has no terminator.
        std::memcpy(&entry.index, e, 4);
        entry.description.assign(reinterpret_cast<const char*>(e + 4),
                                 strnlen(reinterpret_cast<const char*>(e + 4), 512));
        entry.version.assign(reinterpret_cast<const char*>(e + 532),
                             strnlen(reinterpret_cast<const char*>(e + 532), 260));
        entry.capability.assign(reinterpret_cast<const char*>(e + 792),
                                strnlen(reinterpret_cast<const char*>(e + 792), 260));
        // The reserved gap is checked in every entry, including entries the pass never examined.
        for (int z = 516; z < 532; ++z) EXPECT_EQ(e[z], 0) << "reserved bytes are zero";
        entries.push_back(entry);
      }
    }
    log = testing::internal::GetCapturedStdout();
    return entries;
  }

  // dir_ is declared first because members are built in declaration order, and pci_ and sysroot_
  // both use dir_.path().
  testsupport::ScratchDir dir_;
  testsupport::PciFixture pci_{dir_.path()};
  testsupport::ScopedEnv sysroot_{"FERRONA_SYSROOT", dir_.path()};
};

// kIris and kHd4000 share one address, as do kRadeon and kGtx760, so each case uses at most one
// device of each pair.
const PciDeviceSpec kRadeon = {"0000:01:00.0", 0x030000, 0x1002, 0x67df, true, "amdgpu", ""};
const PciDeviceSpec kIris = {"0000:00:02.0", 0x030000, 0x8086, 0x9a49, true, "i915", ""};
const PciDeviceSpec kHd4000 = {"0000:00:02.0", 0x030000, 0x8086, 0x0162, true, "i915", ""};
const PciDeviceSpec kGtx760 = {"0000:01:00.0", 0x030000, 0x10de, 0x1187, true, "nvidia", "535.104.05"};

// Four devices: virtio at index 0, a disabled adapter at 1, the Radeon at 2, and a non-display
// device (class 0x060100) that is not counted. The log reports 3 cards with 2 enabled. The indexes
// keep the gap left by the disabled card, and only the AMD flag gets set.
TEST_F(VideoCardsTest, DisabledAdapterIsCountedButNotListed) {
  pci_.AddDevice({"0000:00:01.0", 0x030000, 0x1af4, 0x1050, true, "virtio-pci", ""});
  pci_.AddDevice({"0000:00:02.0", 0x030000, 0x1234, 0x1111, false, "", ""});
  pci_.AddDevice(kRadeon);
  pci_.AddDevice({"0000:00:1f.0", 0x060100, 0x8086, 0x2918, true, "lpc_ich", ""});
  int enabled = 0;
  std::string log;
  const std::vector<Entry> entries = Cards(enabled, log);
  EXPECT_EQ(enabled, 2);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].index, 0u);
  EXPECT_EQ(entries[0].description, "Red Hat, Inc. Virtio 1.0 GPU");
  EXPECT_EQ(entries[1].index, 2u);
  EXPECT_EQ(entries[1].description,
            "Advanced Micro Devices, Inc. [AMD/ATI] Ellesmere [Radeon RX 470/480/570/570X/580/580X/590]");
  // The Radeon spec has no driver version, so both its version and its capability are empty.
  EXPECT_EQ(entries[1].version, "");
  EXPECT_EQ(entries[1].capability, "");
  EXPECT_EQ(kov::processVendorFlags().bits, static_cast<uint32_t>(kov::VendorFlags::kAmd));
  EXPECT_NE(log.find("info: GetVideoCardInfoEx:  Cards = 3, Enables = 2\n"), std::string::npos) << log;
  EXPECT_NE(log.find("info: GetVideoCardInfoEx:  - Red Hat, Inc. Virtio 1.0 GPU\n"), std::string::npos) << log;
}

// In the HD 4000 cases without a Quick Sync processor, only one entry has a description, the
// second entry stays zeroed and no vendor flag is set. The pass stops at the Intel adapter, so the
// adapter after it is never examined.
TEST_F(VideoCardsTest, IntelAdapterNeedsQuickSyncOrIris) {
  struct Case {
    const char* name;
    std::vector<PciDeviceSpec> devices;
    uint32_t quickSyncSignature;  // 0: no processor record
    size_t listed;                // entries with a description
    uint32_t flags;
  } cases[] = {
      {"Iris kept without the processor record",
       {kIris, kRadeon},
       0,
       2,
       kov::VendorFlags::kIntel | kov::VendorFlags::kAmd},
      {"HD 4000 ends the pass before NVIDIA", {kHd4000, kGtx760}, 0, 1, 0},
      {"HD 4000 on a processor without Quick Sync", {kHd4000, kRadeon}, 0x306A0, 1, 0},
      {"HD 4000 on a Quick Sync processor",
       {kHd4000, kRadeon},
       0x306A9,
       2,
       kov::VendorFlags::kIntel | kov::VendorFlags::kAmd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::ScratchDir dir;
    testsupport::PciFixture pci(dir.path());
    for (const auto& device : c.devices) pci.AddDevice(device);
    testsupport::ScopedEnv sysroot("FERRONA_SYSROOT", dir.path());
    kov::processVendorFlags().bits = 0;
    // The hook is a captureless lambda, so it cannot capture c; it reads this static instead,
    // which is reassigned for each case.
    static uint32_t signature;
    signature = c.quickSyncSignature;
    platform::SetCpuidForTesting([](uint32_t leaf, uint32_t regs[4]) {
      // Leaf 0 reports 1 as its highest leaf, leaf 1 returns the case's signature in the first
      // register, and every other leaf returns zeros. The hook reports success only for leaves 0,
      // 1 and 0x80000000.
      regs[0] = leaf == 0 ? 1 : leaf == 1 ? signature : 0;
      return leaf <= 1 || leaf == 0x80000000u;
    });
    kov::IntelCPUInfo record;
    // The record is a local, so it is installed only when a signature is given and removed again
    // at the end of the iteration, before it goes out of scope.
    kov::setCurrentIntelCPUInfo(c.quickSyncSignature ? &record : nullptr);
    int enabled = 0;
    std::string log;
    const std::vector<Entry> entries = Cards(enabled, log);
    // Every device in these cases is enabled, so the record always holds one entry per device,
    // even when the pass ends early.
    ASSERT_EQ(entries.size(), c.devices.size());
    size_t listed = 0;
    for (const Entry& e : entries) listed += e.description.empty() ? 0 : 1;
    EXPECT_EQ(listed, c.listed);
    EXPECT_EQ(entries[0].index, 0u);
    if (c.listed < entries.size()) { EXPECT_EQ(entries[1].index, 0u) << "unexamined entries stay zero"; }
    EXPECT_EQ(kov::processVendorFlags().bits, c.flags);
    kov::setCurrentIntelCPUInfo(nullptr);
  }
}

// With no device added to the fixture, the first pass and the filling pass both return false, and
// the listing logs error code 2.
TEST_F(VideoCardsTest, MissingDeviceListFailsBothPassesAndTheListing) {
  int count = 5;
  EXPECT_FALSE(kov::GetVideoCardInfoEx(nullptr, count));
  unsigned char entry[kov::kCardInfoEntrySize];
  count = 1;
  EXPECT_FALSE(kov::GetVideoCardInfoEx(entry, count));
  testing::internal::CaptureStdout();
  kov::DetectAllVideoCardInfos();
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("info: DetectAllVideoCardInfos: Query for VideoController failed. Error code = 2\n"),
            std::string::npos)
      << log;
}

// One entry plus 16 guard bytes, with count 1 while two adapters are enabled. The fill writes only
// one entry, leaves count at 1, and leaves every guard byte at 0xAA.
TEST_F(VideoCardsTest, FillingNeverPassesTheCountedEntries) {
  pci_.AddDevice({"0000:00:01.0", 0x030000, 0x1af4, 0x1050, true, "", ""});
  pci_.AddDevice(kRadeon);
  std::vector<unsigned char> block(kov::kCardInfoEntrySize + 16, 0xAA);
  int count = 1;
  testing::internal::CaptureStdout();
  EXPECT_TRUE(kov::GetVideoCardInfoEx(block.data(), count));
  // The captured output is discarded; capturing only keeps the log off the test output.
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(count, 1);
  for (size_t i = kov::kCardInfoEntrySize; i < block.size(); ++i) ASSERT_EQ(block[i], 0xAA) << "byte " << i;
}

// The listing includes disabled adapters, unlike the record. The GTX 760 logs its own driver
// version, the virtio adapter has none and logs the kernel release instead, and the disabled
// Radeon logs an empty driver and version, which leaves its trailing space.
TEST_F(VideoCardsTest, ControllerListingLogsNameAndDriver) {
  pci_.SetKernelRelease("6.1.0-13-amd64");
  pci_.AddDevice(kGtx760);
  pci_.AddDevice({"0000:02:00.0", 0x030000, 0x1af4, 0x1050, true, "virtio-pci", ""});
  pci_.AddDevice({"0000:03:00.0", 0x030000, 0x1002, 0x67df, false, "", ""});
  testing::internal::CaptureStdout();
  kov::DetectAllVideoCardInfos();
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("info: DetectAllVideoCardInfos: NVIDIA Corporation GK104 [GeForce GTX 760] nvidia 535.104.05\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("info: DetectAllVideoCardInfos: Red Hat, Inc. Virtio 1.0 GPU virtio-pci 6.1.0-13-amd64\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("info: DetectAllVideoCardInfos: Advanced Micro Devices, Inc. [AMD/ATI] Ellesmere [Radeon RX "
                     "470/480/570/570X/580/580X/590] \n"),
            std::string::npos)
      << log;
}

}  // namespace
