// Pieces shared by the drive listing and the eject code (and their tests).
#pragma once

#include <string>
#include <vector>

namespace platform {

// One line of /proc/self/mountinfo, escapes decoded.
struct MountEntry {
  std::string devnum;      // "major:minor"
  std::string root;        // folder of the file system that is mounted
  std::string mountPoint;  // where it is mounted (no trailing "/")
  std::string fsType;
  std::string source;
};

// The mounts of this process, in mount order (below the system root prefix).
std::vector<MountEntry> ReadMounts();

// Decodes the octal escapes (\040 blank, \011 tab, \012 newline, \134
// backslash) that mountinfo uses in paths.
std::string DecodeMountField(const std::string& field);

}  // namespace platform
