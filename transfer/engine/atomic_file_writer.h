// Writes a file so that it appears whole or not at all: the bytes go to a
// temporary file in the target folder, which is flushed to disk and renamed
// over the target name only when the writer is committed. A discarded or
// abandoned writer removes its temporary and leaves an earlier file of the
// target name untouched.
#pragma once

#include <cstddef>
#include <string>

namespace vesk {

class AtomicFileWriter {
 public:
  AtomicFileWriter() = default;
  ~AtomicFileWriter();  // discards an uncommitted file
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Starts a new file for targetPath (a file still open is discarded first).
  // Fails without touching the disk when targetPath has no folder part
  // (noFolder() is then true). A new file gets the usual mode (0666 less the
  // umask); a replaced file keeps the permission bits of the file it replaces.
  bool open(const std::string& targetPath);
  // Appends size bytes.
  bool write(const char* data, size_t size);
  // Flushes the file, renames it over the target name and flushes the
  // folder. On failure the temporary is removed and false returned.
  bool commit();
  // Removes the temporary; the target name is not touched.
  void discard();

  bool isOpen() const { return fd_ >= 0; }
  bool noFolder() const { return noFolder_; }
  // The Win32 error number of the last failure (0 when none).
  int lastError() const { return lastError_; }
  const std::string& targetPath() const { return targetPath_; }
  // The temporary file of the open file (empty when none is open).
  const std::string& tempPath() const { return tempPath_; }

 private:
  bool fail(int error);

  int fd_ = -1;
  bool noFolder_ = false;
  int lastError_ = 0;
  std::string targetPath_;
  std::string tempPath_;
};

}  // namespace vesk
