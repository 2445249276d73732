// An iPod reached through iTunes: every file is added to the iTunes library,
// from which iTunes brings it to the player. iTunes is reached through the
// automation seam (platform/automation.h); where it is not registered the
// target reports itself absent, as on a computer without iTunes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/automation.h"
#include "transfer/engine/device.h"

namespace vesk {

class Ipod_Device : public Device {
 public:
  Ipod_Device() = default;

  int kind() const override;
  // 1000 when the iTunes application object can be created (its version
  // text is kept), else 1001.
  int status() override;
  // Creates the application object and takes its library playlist.
  bool open() override;
  void close() override;
  // An Ipod_File bound to the library playlist; nullptr before open().
  std::unique_ptr<Device_File> createWriter() override;
  int accept(Visitor& visitor) override;
  bool canRename() const override { return false; }
  std::unique_ptr<Device_File> createReader() override;
  // The file locations of the tracks of iTunes' movies playlist (a track
  // without a location gives its name).
  bool listExisting(std::vector<std::string>& names) override;
  // True, dir unchanged: target names are the source paths.
  bool makeTargetDir(std::string& dir, const std::string& typeTag) override;

  const std::string& versionText() const { return version_; }
  // Creates the application object and asks iTunes to quit.
  static bool quitITunes();

 private:
  std::shared_ptr<platform::ITunesApplication> application_;
  std::shared_ptr<platform::ITunesLibraryPlaylist> library_;
  std::string version_;
};

// Adds one file to the iTunes library when it is opened; moves no bytes.
class Ipod_File : public Device_File {
 public:
  explicit Ipod_File(std::shared_ptr<platform::ITunesLibraryPlaylist> library) : library_(std::move(library)) {}
  // Hands path (in native form) to AddFile; the access is not examined.
  bool open(const std::string& path, uint32_t access) override;
  void close() override {}
  bool read(std::string& buffer) override;         // false
  bool write(const std::string& buffer) override;  // false

 private:
  std::shared_ptr<platform::ITunesLibraryPlaylist> library_;
};

}  // namespace vesk
