// A Windows Mobile device reached through Windows Media Player: each file is
// added to the player's local libraries, which synchronise it to the device.
// The player is reached through the automation seam (platform/automation.h);
// where it is not registered the target reports itself absent.
#pragma once

#include <string>
#include <vector>

#include "transfer/engine/device.h"

namespace vesk {

class WindowsMobile_Device : public Device {
 public:
  WindowsMobile_Device() = default;

  int kind() const override;
  int status() override;  // 1000 when open() succeeds
  // True when the player can be created and is version 11 or later.
  bool open() override;
  void close() override {}
  std::unique_ptr<Device_File> createWriter() override;  // a WindowsMobile_File
  int accept(Visitor& visitor) override;
  bool canRename() const override { return false; }
  std::unique_ptr<Device_File> createReader() override;
  // The source URLs of the video items of every local library.
  bool listExisting(std::vector<std::string>& names) override;
  // True, dir unchanged: target names are the source paths.
  bool makeTargetDir(std::string& dir, const std::string& typeTag) override;

  // True when the leading number of a version text is below 11.
  static bool versionBelow11(const std::string& version);
};

// Adds one file to every local library of the player when opened.
class WindowsMobile_File : public Device_File {
 public:
  WindowsMobile_File() = default;
  bool open(const std::string& path, uint32_t access) override;
  void close() override {}
  bool read(std::string& buffer) override;         // false
  bool write(const std::string& buffer) override;  // false
};

}  // namespace vesk
