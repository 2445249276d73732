/*
 * Adapts AtomicFileWriter to the Device_File interface: open starts a temporary for the target
 * path, write and copyChunkFrom append to it, commit holds the completed file back, and settle or
 * close places held files under their names. Each writer failure becomes a FileFailure (kNoSpace
 * for the two disk-full errors, else kIo) and is traced with the writer's error number.
 */
#include "transfer/engine/atomic_write_file.h"

#include "platform/win_error.h"
#include "transfer/engine/engine_trace.h"
#include "transfer/engine/local_file.h"

namespace vesk {

namespace {

// A full file system is told apart from other write failures, so that the
// user hears that the device has no space left.
FileFailure failureOf(const AtomicFileWriter& writer) {
  const int error = writer.lastError();
  return error == platform::kErrorDiskFull || error == platform::kErrorHandleDiskFull ? FileFailure::kNoSpace
                                                                                      : FileFailure::kIo;
}

}  // namespace

bool AtomicWrite_File::open(const std::string& path, uint32_t access) {
  setLastFailure(FileFailure::kNone);
  if (access != kAccessWrite) {
    setLastFailure(FileFailure::kIo);
    return false;
  }
  setPath(path);
  if (!writer_.open(path)) {
    // A target without a folder part is reported as kNoFolder before the error number is looked
    // at, since the writer then fails without touching the disk.
    setLastFailure(writer_.noFolder() ? FileFailure::kNoFolder : failureOf(writer_));
    traceError(path + "Create with error %d.\n", writer_.lastError());
    return false;
  }
  return true;
}

void AtomicWrite_File::close() {
  if (writer_.isOpen()) commit();
  std::vector<bool> outcomes;
  settle(outcomes);
}

bool AtomicWrite_File::read(std::string& /*buffer*/) { return false; }

bool AtomicWrite_File::write(const std::string& buffer) {
  if (!writer_.write(buffer.data(), buffer.size())) {
    setLastFailure(failureOf(writer_));
    traceError("WriteFile failed with error %d.\n", writer_.lastError());
    return false;
  }
  return true;
}

ChunkResult AtomicWrite_File::copyChunkFrom(Device_File& reader, std::string& buffer) {
  auto* local = dynamic_cast<Local_File*>(&reader);
  // Only an open writer given a Local_File with a descriptor can copy in the kernel; anything else
  // takes the base class's read-then-write path.
  if (!local || local->descriptor() < 0 || !writer_.isOpen()) return Device_File::copyChunkFrom(reader, buffer);
  size_t copied = 0;
  bool readFailed = false;
  if (!writer_.copyFrom(local->descriptor(), kChunkSize, copied, readFailed)) {
    setLastFailure(readFailed ? FileFailure::kIo : failureOf(writer_));
    traceError(readFailed ? "ReadFile failed with error %d.\n" : "WriteFile failed with error %d.\n",
               writer_.lastError());
    return readFailed ? ChunkResult::kReadFailed : ChunkResult::kWriteFailed;
  }
  // A short count marks the end of the input, so 100,000 bytes copied of 262,144 gives kLast.
  return copied == kChunkSize ? ChunkResult::kMore : ChunkResult::kLast;
}

bool AtomicWrite_File::commit() {
  // This holds rather than commits: the file stays a locked temporary until settle() places it.
  if (!writer_.hold()) {
    setLastFailure(failureOf(writer_));
    traceError("CloseHandle failed with error %d.\n", writer_.lastError());
    return false;
  }
  return true;
}

void AtomicWrite_File::settle(std::vector<bool>& outcomes) {
  // Only the outcomes this call appends are checked, and each failed one records the writer's last
  // error.
  const size_t first = outcomes.size();
  writer_.settle(outcomes);
  for (size_t i = first; i < outcomes.size(); ++i) {
    if (!outcomes[i]) {
      setLastFailure(failureOf(writer_));
      traceError("WriteFile failed with error %d.\n", writer_.lastError());
    }
  }
}

void AtomicWrite_File::discard() { writer_.discard(); }

}  // namespace vesk
