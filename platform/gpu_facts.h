// The display adapters of the computer as the probe sees them: PCI display
// controllers (class 0x03xxxx) from /sys/bus/pci/devices, named through the
// PCI ID database (libpci), and the first DRM render node. Everything is read
// below FERRONA_SYSROOT (see sysroot.h), so tests present fixture hardware.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct DisplayDevice {
  std::string address;  // "0000:01:00.0"
  uint16_t vendorId = 0;
  uint16_t deviceId = 0;
  bool enabled = true;        // sysfs "enable" reads other than 0
  std::string description;    // vendor and device name, e.g. "NVIDIA Corporation GK104 [GeForce GTX 760]"
  std::string driver;         // the bound kernel driver; empty when none
  std::string driverVersion;  // the driver module's version, else the kernel release; empty without a driver
};

// Every display controller, disabled ones included, in PCI address order.
// False when the PCI device list cannot be read.
bool ListDisplayDevices(std::vector<DisplayDevice>& devices);

// The Direct3D-style adapter list: the enabled display controllers in order.
bool ListDisplayAdapters(std::vector<DisplayDevice>& adapters);

// The vendor and device name from the PCI ID database ("Device 1234" style
// numbers for IDs the database does not know).
std::string PciDeviceName(uint16_t vendorId, uint16_t deviceId);

// The four 16-bit parts of a version text, taken from its first four runs of
// digits ("535.104.05" gives 535, 104, 5, 0; "6.1.0-13-amd64" 6, 1, 0, 13).
void VersionParts(const std::string& text, uint16_t parts[4]);

// The first DRM render node (/dev/dri/renderD*, lowest number first) below
// the system root; empty when there is none.
std::string FirstRenderNode();

}  // namespace platform
