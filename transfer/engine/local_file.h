// A file of the local file system, opened for reading in chunks.
#pragma once

#include "transfer/engine/device_file.h"

namespace vesk {

class Local_File : public Device_File {
 public:
  Local_File() = default;
  ~Local_File() override;

  // Only kAccessRead; the path must name a regular file. Failure traces
  // path + "Create with error %d.\n".
  bool open(const std::string& path, uint32_t access) override;
  void close() override;
  // Up to kChunkSize bytes; true exactly when a full chunk was read. A failed
  // read traces "ReadFile failed with error %d.\n" and returns false.
  bool read(std::string& buffer) override;
  bool write(const std::string& buffer) override;  // always false

  // The open file's descriptor (-1 when closed), for in-kernel copies.
  int descriptor() const { return fd_; }
  // Both as the file was when it was opened.
  bool knownSize(uint64_t& bytes) const override;
  bool identity(FileIdentity& out) const override;

 private:
  int fd_ = -1;
  uint64_t size_ = 0;
  FileIdentity identity_;
};

}  // namespace vesk
