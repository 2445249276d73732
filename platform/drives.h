// Removable drives: listing the mounted volumes of removable or USB disks with
// their hardware vendor and product texts, their space and label, and safe
// removal through the udisks2 service.
//
// A drive is named by its mount root, a real folder ending with "/" (empty
// means no drive). /proc, /sys and /dev/disk are read below FERRONA_SYSROOT
// (platform/sysroot.h); mount roots are never prefixed. EjectDrive talks to
// udisks2 on the system bus, or on the bus whose address
// FERRONA_UDISKS_BUS_ADDRESS names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct RemovableDrive {
  std::string rootPath;    // mount root, ending with "/"
  std::string usbId;       // left empty by the listing
  std::string vendor;      // disk vendor text, cleaned; may be empty
  std::string product;     // disk model text, cleaned; may be empty
  std::string volumeName;  // file-system UUID; may be empty
};

// Appends one record per mounted volume of a removable disk (sysfs
// `removable` = 1, or a disk on a USB bus), in mount order; a volume mounted
// twice is listed once, at its first mount. Always true.
bool ListRemovableDrives(std::vector<RemovableDrive>& list);

// Cleans a descriptor text that starts at offset in buffer (size bytes): an
// offset of 0 or less, or beyond the buffer, gives "". Characters are copied
// while printable and not NUL; stopping at any other character gives "".
// The end of the buffer ends the text like a NUL. With swap the bytes of each
// pair are exchanged. Leading and trailing white space is trimmed.
std::string ReadDescriptorText(const char* buffer, size_t size, long offset, bool swap);

// True when mountRoot (with or without its trailing "/") is mounted now.
bool IsMounted(const std::string& mountRoot);

// The file-system label of the volume mounted at mountRoot, from
// /dev/disk/by-label; "" when it has none or the root is not mounted.
std::string VolumeLabel(const std::string& mountRoot);

// Total size and the space available to the caller, in bytes (statvfs).
bool DriveSpace(const std::string& mountRoot, uint64_t& totalBytes, uint64_t& freeBytes);

// Safely removes the drive that holds the volume mounted at mountRoot:
// unmounts every file system of that drive, then powers the drive off.
// A failed try (a busy file system vetoes) is repeated, at most three tries
// 500 ms apart. False when the root is unknown to the service, when the
// service cannot be reached, or when every try failed.
bool EjectDrive(const std::string& mountRoot);

}  // namespace platform
