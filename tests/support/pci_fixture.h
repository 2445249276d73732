// A fixture system tree for the adapter detections: PCI devices under
// sys/bus/pci/devices, driver module versions, the kernel release and DRM
// render nodes, below a scratch folder that FERRONA_SYSROOT points at.
#pragma once

#include <cstdint>
#include <string>

namespace testsupport {

struct PciDeviceSpec {
  std::string address;  // "0000:01:00.0"
  uint32_t pciClass = 0x030000;
  uint16_t vendor = 0;
  uint16_t device = 0;
  bool enabled = true;
  std::string driver;         // empty: no driver bound
  std::string moduleVersion;  // empty: the module has no version file
};

class PciFixture {
 public:
  // root is the folder that stands for "/" (ends with "/").
  explicit PciFixture(std::string root);
  void AddDevice(const PciDeviceSpec& spec);
  void SetKernelRelease(const std::string& release);
  void AddRenderNode(const std::string& name);  // "renderD128"
  // An empty PCI device folder (a machine without PCI devices).
  void MakeEmptyBus();
  const std::string& root() const { return root_; }

 private:
  std::string root_;
};

}  // namespace testsupport
