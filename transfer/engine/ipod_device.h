// An iPod reached through the iTunes seam (platform/automation.h): every file
// is added to the library, which brings it to the player. On Linux the seam's
// provider is the mounted iPod's own database: adding copies the file onto
// the iPod, and the library is saved (the database written) when the run
// settles its files. Where nothing answers, the target reports itself
// absent, as on a computer without iTunes.
#pragma once

#include <chrono>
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
  // text is kept), else 1001 (the provider's reason is kept).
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
  // The file name: the library keeps files under places of its own.
  std::string sameNameKey(const std::string& name) const override;

  const std::string& versionText() const { return version_; }
  // Why the last status() found no library; may be empty.
  const std::string& absentReason() const { return absentReason_; }
  platform::AutomationFailure absentKind() const { return absentKind_; }
  // Creates the application object and asks iTunes to quit (the iPod
  // provider removes the iPod safely).
  static bool quitITunes();

 private:
  std::shared_ptr<platform::ITunesApplication> application_;
  std::shared_ptr<platform::ITunesLibraryPlaylist> library_;
  std::string version_;
  std::string absentReason_;
  platform::AutomationFailure absentKind_ = platform::AutomationFailure::kNone;
};

// Adds one file to the iTunes library when it is opened; moves no bytes
// itself (the provider's progress goes to the progress channel). Added files
// are held: they count as arrived once the library is saved, which settle()
// does for all of them at once.
class Ipod_File : public Device_File {
 public:
  explicit Ipod_File(std::shared_ptr<platform::ITunesLibraryPlaylist> library) : library_(std::move(library)) {}
  // Hands path (in native form) to AddFile; the access is not examined.
  bool open(const std::string& path, uint32_t access) override;
  void close() override { added_ = false; }
  bool read(std::string& buffer) override;         // false
  bool write(const std::string& buffer) override;  // false
  // Holds the added file until the next save.
  bool commit() override;
  size_t heldCount() const override { return held_; }
  // Every 3 seconds of held files, so that a long run saves as it goes.
  bool settleDue() const override;
  // Saves the library: every held file arrived, or none did.
  void settle(std::vector<bool>& outcomes) override;

 private:
  std::shared_ptr<platform::ITunesLibraryPlaylist> library_;
  bool added_ = false;
  size_t held_ = 0;
  std::chrono::steady_clock::time_point firstHeld_;
};

}  // namespace vesk
