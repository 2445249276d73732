/*
 * Tracks whether write or copyChunkFrom was called since open, and makes commit discard the
 * temporary and fail when neither was.
 */
#include "transfer/engine/content_copy_file.h"

#include "platform/trace.h"

namespace vesk {

bool ContentCopy_File::open(const std::string& path, uint32_t access) {
  gotContent_ = false;
  return AtomicWrite_File::open(path, access);
}

bool ContentCopy_File::write(const std::string& buffer) {
  // This is set even for an empty buffer, so a zero-length write still counts as content.
  gotContent_ = true;
  return AtomicWrite_File::write(buffer);
}

ChunkResult ContentCopy_File::copyChunkFrom(Device_File& reader, std::string& buffer) {
  gotContent_ = true;
  return AtomicWrite_File::copyChunkFrom(reader, buffer);
}

bool ContentCopy_File::commit() {
  if (!gotContent_) {
    discard();
    platform::Trace(path() + ": no content was handed over; nothing written");
    return false;
  }
  return AtomicWrite_File::commit();
}

}  // namespace vesk
