// A Windows Mobile device reached through the Windows Media Player seam
// (platform/automation.h): each file is added to the player's local
// libraries, which bring it to the device. On Linux the seam's provider is
// the first MTP device, whose library is its video folder. Where nothing
// answers, the target reports itself absent.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/automation.h"
#include "transfer/engine/device.h"

namespace vesk {

class WindowsMobile_Device : public Device {
 public:
  WindowsMobile_Device() = default;

  int kind() const override;
  // 1000 when the player can be created and is usable (its version text
  // is kept), else 1001 (the provider's reason is kept).
  int status() override;
  // True when the player can be created and is version 11 or later, or
  // names a device; the player is kept for the run's writers until close().
  bool open() override;
  void close() override;
  std::unique_ptr<Device_File> createWriter() override;  // a WindowsMobile_File
  int accept(Visitor& visitor) override;
  bool canRename() const override { return false; }
  std::unique_ptr<Device_File> createReader() override;
  // The source URLs of the video items of every local library.
  bool listExisting(std::vector<std::string>& names) override;
  // True, dir unchanged: target names are the source paths.
  bool makeTargetDir(std::string& dir, const std::string& typeTag) override;
  // The file name: the libraries keep files under places of their own.
  std::string sameNameKey(const std::string& name) const override;

  // The player's version, or the name of the device the provider reached.
  const std::string& versionText() const { return version_; }
  // Why the last status() found no usable player; may be empty.
  const std::string& absentReason() const { return absentReason_; }

  // True when the leading number of a version text is below 11.
  static bool versionBelow11(const std::string& version);

 private:
  std::shared_ptr<platform::MediaPlayer> player_;
  std::string version_;
  std::string absentReason_;
};

// Adds one file to every local library of the player when opened (the
// provider's progress goes to the progress channel); true when at least
// one library took it.
class WindowsMobile_File : public Device_File {
 public:
  explicit WindowsMobile_File(std::shared_ptr<platform::MediaPlayer> player = nullptr) : player_(std::move(player)) {}
  bool open(const std::string& path, uint32_t access) override;
  void close() override {}
  bool read(std::string& buffer) override;         // false
  bool write(const std::string& buffer) override;  // false

 private:
  std::shared_ptr<platform::MediaPlayer> player_;  // the device's, or made per file
};

}  // namespace vesk
