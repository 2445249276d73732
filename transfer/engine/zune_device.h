// The Zune software's library as a target, in one of two modes (the Zune
// mode setting): mode 1 adds the converter's output folders + "zune" to the
// folders the Zune software monitors and copies nothing; mode 2 copies each
// file into the first monitored folder. The Zune software's values live in
// the registry store:
//   HKCU Software\Microsoft\Zune\Groveler  "MonitoredVideoFolders" (REG_MULTI_SZ)
//   HKLM SOFTWARE\Classes\Applications\zune.exe\shell\open\command  (default)
#pragma once

#include <string>
#include <vector>

#include "transfer/engine/content_copy_file.h"
#include "transfer/engine/device.h"

namespace vesk {

class Zune_Device : public Device {
 public:
  Zune_Device() = default;

  int kind() const override;
  int status() override;  // 1000 when open() succeeds
  // Reads the monitored folders (each kept with a trailing "/"); false when
  // the key or the value is missing.
  bool open() override;
  void close() override {}
  // Mode 2: a Zune_File; mode 1: a Zune_File_AddPath; otherwise nullptr.
  std::unique_ptr<Device_File> createWriter() override;
  int accept(Visitor& visitor) override;
  // Only in mode 2, where files are copied.
  bool canRename() const override;
  std::unique_ptr<Device_File> createReader() override;  // a Zune_File
  // The .WMV and .MP4 files below every monitored folder, at any depth;
  // false before a successful open().
  bool listExisting(std::vector<std::string>& names) override;
  // Mode 1: true, dir unchanged; mode 2: dir = the first monitored folder;
  // other modes (or no monitored folder): false.
  bool makeTargetDir(std::string& dir, const std::string& typeTag) override;

  const std::vector<std::string>& monitoredFolders() const { return folders_; }

  // The monitored folders as stored (no separator added); false when the
  // key or the value is missing.
  static bool readMonitoredFolders(std::vector<std::string>& folders);
  // The first monitored folder with a trailing "/", or "".
  static std::string zuneFolder();
  // Appends the default output folders of the two sibling converters.
  static void defaultOutputFolders(std::vector<std::string>& folders);
  // Appends the .WMV and .MP4 files below folder (depth first, names sorted
  // within a folder; symbolic links to folders are not followed).
  static void appendVideoFiles(const std::string& folder, std::vector<std::string>& out);

  enum StartResult { kZuneNotRegistered = -1, kZuneStartFailed = 0, kZuneStarted = 1 };
  // Starts the Zune program named by its registered open command (the path
  // up to and including "Zune.exe", ignoring case; no shell, no arguments).
  static StartResult startZuneSoftware();
  // The program path of an open command text.
  static std::string programOfCommand(const std::string& command);

 private:
  std::vector<std::string> folders_;
};

// Mode 1 writer: opening it adds each default output folder + "zune" to the
// monitored folders (once; the value is written only when it grew).
class Zune_File_AddPath : public Device_File {
 public:
  Zune_File_AddPath() = default;
  bool open(const std::string& path, uint32_t access) override;
  void close() override {}
  bool read(std::string& buffer) override;         // false
  bool write(const std::string& buffer) override;  // true: nothing to write
};

// Mode 2 writer: a byte copy that appears whole or not at all.
class Zune_File : public ContentCopy_File {
 public:
  Zune_File() = default;
};

}  // namespace vesk
