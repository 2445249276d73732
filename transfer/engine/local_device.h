// The local file system as a device: the source of every session.
#pragma once

#include <string>

#include "transfer/engine/device.h"

namespace vesk {

class Local_Device : public Device {
 public:
  Local_Device() = default;

  int kind() const override;
  int status() override;
  bool open() override;
  void close() override;
  std::unique_ptr<Device_File> createWriter() override;  // a Local_File (reads only)
  int accept(Visitor& visitor) override;
  bool canRename() const override { return true; }
  std::unique_ptr<Device_File> createReader() override;
  bool listExisting(std::vector<std::string>& names) override;                // true, adds nothing
  bool makeTargetDir(std::string& dir, const std::string& typeTag) override;  // false

  const std::string& folder() const { return folder_; }
  void setFolder(const std::string& folder) { folder_ = folder; }

 private:
  std::string folder_;
};

}  // namespace vesk
