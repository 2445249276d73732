// The byte-copy writer of the device targets (PSP, Zune in copy mode): an
// AtomicWrite_File that completes a file only when it was given its content.
// Opened and closed with nothing written (a profile whose write type hands
// over only the name), it leaves nothing behind and reports the failure,
// instead of putting an empty file in place of the video.
#pragma once

#include <string>

#include "transfer/engine/atomic_write_file.h"

namespace vesk {

class ContentCopy_File : public AtomicWrite_File {
 public:
  ContentCopy_File() = default;

  bool open(const std::string& path, uint32_t access) override;
  bool write(const std::string& buffer) override;
  ChunkResult copyChunkFrom(Device_File& reader, std::string& buffer) override;
  // False, and nothing written, when the file never received any content.
  bool commit() override;

 private:
  bool gotContent_ = false;
};

}  // namespace vesk
