/*
 * Writes the files a PCI detection reads below a folder standing for "/": per device, a folder
 * holding class, vendor, device and enable files, an optional driver link and module version, plus
 * the kernel release and render node files.
 */
#include "tests/support/pci_fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "tests/support/scratch.h"

namespace testsupport {

namespace {

// Formats a value as a sysfs attribute, zero-padded to width hex digits with a newline: 0x1234 at
// width 4 gives "0x1234\n", 0x030000 at width 6 gives "0x030000\n".
std::string Hex(unsigned value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%0*x\n", width, value);
  return text;
}

}  // namespace

PciFixture::PciFixture(std::string root) : root_(std::move(root)) {}

// The error code swallows failures, and an existing bus folder is left as it is.
void PciFixture::MakeEmptyBus() {
  std::error_code ec;
  std::filesystem::create_directories(root_ + "sys/bus/pci/devices", ec);
}

void PciFixture::AddDevice(const PciDeviceSpec& spec) {
  const std::string dir = root_ + "sys/bus/pci/devices/" + spec.address + "/";
  WriteFile(dir + "class", Hex(spec.pciClass, 6));
  WriteFile(dir + "vendor", Hex(spec.vendor, 4));
  WriteFile(dir + "device", Hex(spec.device, 4));
  WriteFile(dir + "enable", spec.enabled ? "1\n" : "0\n");
  if (!spec.driver.empty()) {
    // A relative link whose last component is the driver name; if it cannot be made, for example
    // because it already exists, the test fails.
    const std::string target = "../../../bus/pci/drivers/" + spec.driver;
    if (symlink(target.c_str(), (dir + "driver").c_str()) != 0) ADD_FAILURE() << "symlink " << dir << "driver";
  }
  // The version file is written only when a version is given, below sys/module/ followed by the
  // driver name.
  if (!spec.moduleVersion.empty())
    WriteFile(root_ + "sys/module/" + spec.driver + "/version", spec.moduleVersion + "\n");
}

void PciFixture::SetKernelRelease(const std::string& release) {
  WriteFile(root_ + "proc/sys/kernel/osrelease", release + "\n");
}

// An empty regular file stands for the node.
void PciFixture::AddRenderNode(const std::string& name) { WriteFile(root_ + "dev/dri/" + name, ""); }

}  // namespace testsupport
