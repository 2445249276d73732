// A target described entirely by its profile: the write path names the
// folders into which the files of each type tag are copied.
#pragma once

#include "transfer/engine/device.h"

namespace vesk {

class Custom_Device : public Device {
 public:
  Custom_Device() = default;

  int kind() const override;
  int status() override;
  bool open() override;
  void close() override;
  std::unique_ptr<Device_File> createWriter() override;  // a Custom_File
  int accept(Visitor& visitor) override;
  bool canRename() const override { return true; }
  std::unique_ptr<Device_File> createReader() override;  // a Custom_File (writes only)
  // The listings of every write-path folder, in order; false without a write path.
  bool listExisting(std::vector<std::string>& names) override;
  bool makeTargetDir(std::string& dir, const std::string& typeTag) override;  // false
};

}  // namespace vesk
