/*
 * Checks the graphics queries against a fake PCI tree built in a scratch folder: listing display
 * devices and adapters, naming devices by their IDs, finding the first render node, splitting
 * version strings into four numbers, and the test hooks that replace CPUID and the memory size.
 * The fixture members are built in the order they are declared. The folder therefore exists before
 * the PCI fixture and the sysroot override take its path, so every system path the queries read
 * resolves inside that folder.
 */
#include "platform/gpu_facts.h"

#include <gtest/gtest.h>

#include "platform/cpu_facts.h"
#include "tests/support/pci_fixture.h"
#include "tests/support/scratch.h"

namespace {

using testsupport::PciDeviceSpec;

class GpuFactsTest : public ::testing::Test {
 protected:
  testsupport::ScratchDir dir_;
  testsupport::PciFixture pci_{dir_.path()};
  // Declared last, so it is destroyed first: the variable is restored before the PCI fixture and
  // the folder go away.
  testsupport::ScopedEnv sysroot_{"FERRONA_SYSROOT", dir_.path()};
};

TEST_F(GpuFactsTest, ListsDisplayControllersInAddressOrderWithNamesAndDrivers) {
  // This release string is the fallback driver version, used for the device whose driver has no
  // module version of its own.
  pci_.SetKernelRelease("6.1.0-13-amd64");
  // Created out of order; a network controller and a wide PCI domain among them.
  pci_.AddDevice({"10000:00:02.0", 0x030000, 0x8086, 0x9a49, true, "i915", ""});
  // This entry is the one the listing leaves out, so three of the four devices remain.
  pci_.AddDevice({"0000:03:00.0", 0x020000, 0x8086, 0x10d3, true, "e1000e", ""});
  pci_.AddDevice({"0000:01:00.0", 0x030000, 0x10de, 0x1187, true, "nvidia", "535.104.05"});
  // Disabled and without a driver, it is still listed, with empty driver and version, so the
  // device listing does not filter on the enabled flag.
  pci_.AddDevice({"0000:00:02.0", 0x038000, 0x8086, 0x0162, false, "", ""});

  std::vector<platform::DisplayDevice> devices;
  ASSERT_TRUE(platform::ListDisplayDevices(devices));
  ASSERT_EQ(devices.size(), 3u);
  // Address order puts the five-digit domain 10000 after every 0000 domain, whatever the order the
  // devices were created in.
  EXPECT_EQ(devices[0].address, "0000:00:02.0");
  EXPECT_FALSE(devices[0].enabled);
  EXPECT_EQ(devices[0].description, "Intel Corporation IvyBridge GT2 [HD Graphics 4000]");
  EXPECT_EQ(devices[0].driver, "");
  EXPECT_EQ(devices[0].driverVersion, "");
  EXPECT_EQ(devices[1].address, "0000:01:00.0");
  EXPECT_TRUE(devices[1].enabled);
  EXPECT_EQ(devices[1].vendorId, 0x10de);
  EXPECT_EQ(devices[1].deviceId, 0x1187);
  EXPECT_EQ(devices[1].description, "NVIDIA Corporation GK104 [GeForce GTX 760]");
  EXPECT_EQ(devices[1].driver, "nvidia");
  EXPECT_EQ(devices[1].driverVersion, "535.104.05");
  EXPECT_EQ(devices[2].address, "10000:00:02.0");
  EXPECT_EQ(devices[2].description, "Intel Corporation TigerLake-LP GT2 [Iris Xe Graphics]");
  EXPECT_EQ(devices[2].driverVersion, "6.1.0-13-amd64");  // no module version: the kernel release

  // The adapter list drops 0000:00:02.0, which is both disabled and of class 0x038000, so this
  // test alone does not show which of the two decides.
  std::vector<platform::DisplayDevice> adapters;
  ASSERT_TRUE(platform::ListDisplayAdapters(adapters));
  ASSERT_EQ(adapters.size(), 2u);
  EXPECT_EQ(adapters[0].address, "0000:01:00.0");
  EXPECT_EQ(adapters[1].address, "10000:00:02.0");
}

// An ID without a known name is shown as the vendor name, then "Device", then the ID in four
// lowercase hex digits.
TEST_F(GpuFactsTest, UnknownIdsAreNamedByNumber) {
  pci_.AddDevice({"0000:01:00.0", 0x030000, 0x10de, 0xfff0, true, "", ""});
  std::vector<platform::DisplayDevice> devices;
  ASSERT_TRUE(platform::ListDisplayDevices(devices));
  ASSERT_EQ(devices.size(), 1u);
  EXPECT_EQ(devices[0].description, "NVIDIA Corporation Device fff0");
}

// Without a PCI tree both calls return false. Once an empty bus exists, the device list succeeds
// with no entries, so false means the list could not be read, not that it is empty.
TEST_F(GpuFactsTest, MissingDeviceListFailsAndEmptyBusIsEmpty) {
  std::vector<platform::DisplayDevice> devices;
  EXPECT_FALSE(platform::ListDisplayDevices(devices));
  EXPECT_FALSE(platform::ListDisplayAdapters(devices));
  pci_.MakeEmptyBus();
  EXPECT_TRUE(platform::ListDisplayDevices(devices));
  EXPECT_TRUE(devices.empty());
}

// Only renderD followed by digits counts: card0 and renderDx are skipped. Of 128 and 129 the lower
// wins, although 129 was added first, and the result is the full path under the sysroot.
TEST_F(GpuFactsTest, FirstRenderNodeIsTheLowestNumber) {
  EXPECT_EQ(platform::FirstRenderNode(), "");
  pci_.AddRenderNode("card0");
  EXPECT_EQ(platform::FirstRenderNode(), "");
  pci_.AddRenderNode("renderD129");
  pci_.AddRenderNode("renderD128");
  pci_.AddRenderNode("renderDx");
  EXPECT_EQ(platform::FirstRenderNode(), dir_.path() + "dev/dri/renderD128");
}

// Each run of digits fills the next part, and other characters only separate runs. Missing parts
// stay 0, and a run too large for 16 bits saturates: "v99999.1" gives 65535, then 1. In
// "6.1.0-13-amd64" the fourth run is 13, and 64, a fifth run, is dropped.
TEST(VersionPartsTest, TakesTheFirstFourDigitRuns) {
  struct Case {
    const char* text;
    uint16_t parts[4];
  } cases[] = {
      {"535.104.05", {535, 104, 5, 0}},    {"6.1.0-13-amd64", {6, 1, 0, 13}},
      {"9.18.13.4052", {9, 18, 13, 4052}}, {"", {0, 0, 0, 0}},
      {"v99999.1", {65535, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    uint16_t parts[4];
    platform::VersionParts(c.text, parts);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(parts[i], c.parts[i]) << c.text << " part " << i;
  }
}

// Puts leaf+1 into the first register and reports only leaves 0 and 1 as supported.
bool FakeCpuid(uint32_t leaf, uint32_t regs[4]) {
  regs[0] = leaf + 1;
  return leaf < 2;
}

// Passing nullptr or 0 to a hook brings back the real source. The memory check compares with the
// value read before the override, so it holds on any host.
TEST(CpuFactsTest, SeamsReplaceCpuidAndMemory) {
  uint32_t regs[4];
  platform::SetCpuidForTesting(FakeCpuid);
  EXPECT_TRUE(platform::Cpuid(1, regs));
  EXPECT_EQ(regs[0], 2u);
  EXPECT_FALSE(platform::Cpuid(7, regs));
  platform::SetCpuidForTesting(nullptr);
  const uint64_t real = platform::TotalPhysicalMemory();
  EXPECT_GT(real, 0u);
  // 3ull << 30 is 3 GiB.
  platform::SetPhysicalMemoryForTesting(3ull << 30);
  EXPECT_EQ(platform::TotalPhysicalMemory(), 3ull << 30);
  platform::SetPhysicalMemoryForTesting(0);
  EXPECT_EQ(platform::TotalPhysicalMemory(), real);
}

}  // namespace
