// A device writer that stores the bytes it is given through an
// AtomicFileWriter: the base of every byte-copy writer (custom, PSP, Zune).
#pragma once

#include <string>

#include "transfer/engine/atomic_file_writer.h"
#include "transfer/engine/device_file.h"

namespace vesk {

class AtomicWrite_File : public Device_File {
 public:
  AtomicWrite_File() = default;
  ~AtomicWrite_File() override = default;  // the writer discards what was not committed

  // Only kAccessWrite; replaces an existing file of that name on commit.
  // Failures trace path + "Create with error %d.\n". Folders are not created.
  bool open(const std::string& path, uint32_t access) override;
  // Completes the file and places it and every held file at once.
  void close() override;
  bool read(std::string& buffer) override;  // always false
  // Failure traces "WriteFile failed with error %d.\n".
  bool write(const std::string& buffer) override;
  // From a local file the bytes move inside the kernel.
  ChunkResult copyChunkFrom(Device_File& reader, std::string& buffer) override;
  // Holds the completed file back; the run places held files in batches.
  bool commit() override;
  size_t heldCount() const override { return writer_.heldCount(); }
  bool settleDue() const override { return writer_.settleDue(); }
  void settle(std::vector<bool>& outcomes) override;
  void discard() override;
  bool storesContent() const override { return true; }
  bool identity(FileIdentity& out) const override { return writer_.isOpen() && writer_.replaced(out); }

  // The temporary file while a file is open (for tests and diagnostics).
  const std::string& tempPath() const { return writer_.tempPath(); }

 private:
  AtomicFileWriter writer_;
};

}  // namespace vesk
