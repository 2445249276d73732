/*
 * Builds the display-adapter list by scanning the PCI device folder below the system root, keeping
 * entries whose class byte is 0x03, sorting them by numeric address and filling each with its IDs,
 * enable state, libpci name, bound driver and driver version. ListDisplayAdapters reuses that scan
 * and keeps only the enabled entries. PciDeviceName shares one libpci handle across the process
 * behind a mutex, creating it on first use. VersionParts and FirstRenderNode are standalone
 * helpers over a text and a folder listing.
 */
#include "platform/gpu_facts.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <tuple>

extern "C" {
#include <pci/pci.h>
}

#include "platform/files.h"
#include "platform/sysroot.h"

namespace platform {

namespace {

// The first line of a small sysfs file, without the line end.
bool ReadLine(const std::string& path, std::string& line) {
  std::string data;
  if (!ReadWholeFile(path, data)) return false;
  // With no line end, find_first_of gives npos and substr keeps the whole text.
  size_t end = data.find_first_of("\r\n");
  line = data.substr(0, end);
  return true;
}

bool ReadHex(const std::string& path, unsigned long& value) {
  std::string text;
  if (!ReadLine(path, text) || text.empty()) return false;
  char* end = nullptr;
  // Base 16 also accepts a leading "0x", as sysfs writes it; end stays at the start when no digit
  // was read, which makes the call fail.
  value = std::strtoul(text.c_str(), &end, 16);
  return end != text.c_str();
}

// "dddd:bb:dd.f" as numbers, so that domains of any width sort correctly.
std::tuple<unsigned long, unsigned long, unsigned long, unsigned long> AddressKey(const std::string& name) {
  unsigned long domain = 0, bus = 0, dev = 0, fn = 0;
  // A name not in this form gets the largest domain, so it sorts after every real address;
  // "0000:01:00.0" gives (0, 1, 0, 0).
  if (std::sscanf(name.c_str(), "%lx:%lx:%lx.%lx", &domain, &bus, &dev, &fn) != 4) domain = ~0ul;
  return {domain, bus, dev, fn};
}

std::vector<std::string> ListFolder(const std::string& path, bool& ok) {
  std::vector<std::string> names;
  ok = FolderEntryNames(path, names);
  return names;
}

std::string KernelRelease() {
  std::string release;
  // The file below the system root comes first so fixtures can supply a release; uname reports the
  // running kernel only when it is missing or empty.
  if (ReadLine(SysPath("/proc/sys/kernel/osrelease"), release) && !release.empty()) return release;
  struct utsname names {};
  return uname(&names) == 0 ? names.release : "";
}

std::string BoundDriver(const std::string& devicePath) {
  char target[4096];
  // readlink adds no terminating zero, so one byte is kept free for it; no driver link (nothing
  // bound) gives an empty name.
  ssize_t length = readlink((devicePath + "/driver").c_str(), target, sizeof target - 1);
  if (length <= 0) return "";
  target[length] = '\0';
  return FileNamePart(std::string(target));
}

// libpci reports database problems through callbacks that by default end
// the process; these only keep quiet. Name lookups never need the fatal one
// (no access method is initialised), but it must not return into libpci.
void PciQuiet(char*, ...) {}
// Installed as libpci's error callback, which must not return, so it reports the message and
// aborts.
__attribute__((noreturn)) void PciFatal(char* message, ...) {
  std::fprintf(stderr, "libpci: %s\n", message);
  std::abort();
}

}  // namespace

std::string PciDeviceName(uint16_t vendorId, uint16_t deviceId) {
  // One handle for the whole process, created under the lock on first use and kept; if pci_alloc
  // fails, the call returns empty and the next call tries again.
  static std::mutex lock;
  static pci_access* access = nullptr;
  std::lock_guard<std::mutex> guard(lock);
  if (!access) {
    access = pci_alloc();
    if (!access) return "";
    access->error = PciFatal;
    access->warning = PciQuiet;
    access->debug = PciQuiet;
  }
  char name[1024] = {0};
  // The database file only (no udev hwdb), so the names do not depend on
  // which extra databases a system carries.
  const char* text =
      pci_lookup_name(access, name, sizeof name, PCI_LOOKUP_VENDOR | PCI_LOOKUP_DEVICE | PCI_LOOKUP_NO_HWDB,
                      static_cast<int>(vendorId), static_cast<int>(deviceId));
  return text ? text : "";
}

bool ListDisplayDevices(std::vector<DisplayDevice>& devices) {
  devices.clear();
  const std::string root = SysPath("/sys/bus/pci/devices");
  bool ok = false;
  std::vector<std::string> names = ListFolder(root, ok);
  if (!ok) return false;
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return AddressKey(a) < AddressKey(b); });
  std::string release;
  for (const std::string& name : names) {
    const std::string path = root + "/" + name;
    unsigned long cls = 0, vendor = 0, device = 0;
    // The class is 24 bits with the base class in the top byte: 0x030000 gives 0x03 and is kept,
    // 0x020000 is skipped, as is a device whose class cannot be read.
    if (!ReadHex(path + "/class", cls) || ((cls >> 16) & 0xff) != 0x03) continue;
    // A failed read leaves the ID at 0.
    ReadHex(path + "/vendor", vendor);
    ReadHex(path + "/device", device);
    DisplayDevice entry;
    entry.address = name;
    entry.vendorId = static_cast<uint16_t>(vendor);
    entry.deviceId = static_cast<uint16_t>(device);
    std::string enable;
    // Only an enable file reading exactly "0" disables the device; a missing or unreadable file
    // counts as enabled.
    entry.enabled = !(ReadLine(path + "/enable", enable) && enable == "0");
    entry.description = PciDeviceName(entry.vendorId, entry.deviceId);
    entry.driver = BoundDriver(path);
    if (!entry.driver.empty()) {
      if (!ReadLine(SysPath("/sys/module/" + entry.driver + "/version"), entry.driverVersion) ||
          entry.driverVersion.empty()) {
        // The kernel release is read at most once per scan, and only when some driver has no
        // module version.
        if (release.empty()) release = KernelRelease();
        entry.driverVersion = release;
      }
    }
    devices.push_back(std::move(entry));
  }
  return true;
}

bool ListDisplayAdapters(std::vector<DisplayDevice>& adapters) {
  std::vector<DisplayDevice> all;
  adapters.clear();
  if (!ListDisplayDevices(all)) return false;
  for (DisplayDevice& device : all) {
    // Entries are moved out of the local list, which is discarded afterwards.
    if (device.enabled) adapters.push_back(std::move(device));
  }
  return true;
}

void VersionParts(const std::string& text, uint16_t parts[4]) {
  for (int i = 0; i < 4; ++i) parts[i] = 0;
  int part = 0;
  size_t i = 0;
  while (part < 4 && i < text.size()) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    unsigned long value = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      // Clamped at 0xffff so a long digit run saturates rather than overflowing: "70000" gives
      // 65535.
      value = std::min(value * 10 + static_cast<unsigned long>(text[i] - '0'), 0xfffful);
      ++i;
    }
    // For "535.104.05" this stores 535, 104 and 5, the loop then runs out of text, and parts[3]
    // keeps the 0 set above.
    parts[part++] = static_cast<uint16_t>(value);
  }
}

std::string FirstRenderNode() {
  const std::string folder = SysPath("/dev/dri");
  bool ok = false;
  long best = -1;
  for (const std::string& name : ListFolder(folder, ok)) {
    // A name must be "renderD" followed by at least one character, all of them digits.
    if (name.compare(0, 7, "renderD") != 0 || name.size() == 7) continue;
    if (!std::all_of(name.begin() + 7, name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
      continue;
    long number = std::strtol(name.c_str() + 7, nullptr, 10);
    // Numbers are compared as numbers, so renderD129 wins over renderD1000.
    if (best < 0 || number < best) best = number;
  }
  return best < 0 ? "" : folder + "/renderD" + std::to_string(best);
}

}  // namespace platform
