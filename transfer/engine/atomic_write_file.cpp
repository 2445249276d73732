#include "transfer/engine/atomic_write_file.h"

#include "transfer/engine/engine_trace.h"

namespace vesk {

bool AtomicWrite_File::open(const std::string& path, uint32_t access) {
  setLastFailure(FileFailure::kNone);
  if (access != kAccessWrite) {
    setLastFailure(FileFailure::kIo);
    return false;
  }
  setPath(path);
  if (!writer_.open(path)) {
    setLastFailure(writer_.noFolder() ? FileFailure::kNoFolder : FileFailure::kIo);
    traceError(path + "Create with error %d.\n", writer_.lastError());
    return false;
  }
  return true;
}

void AtomicWrite_File::close() {
  if (writer_.isOpen()) commit();
}

bool AtomicWrite_File::read(std::string& /*buffer*/) { return false; }

bool AtomicWrite_File::write(const std::string& buffer) {
  if (!writer_.write(buffer.data(), buffer.size())) {
    setLastFailure(FileFailure::kIo);
    traceError("WriteFile failed with error %d.\n", writer_.lastError());
    return false;
  }
  return true;
}

bool AtomicWrite_File::commit() {
  if (!writer_.commit()) {
    setLastFailure(FileFailure::kIo);
    traceError("CloseHandle failed with error %d.\n", writer_.lastError());
    return false;
  }
  return true;
}

void AtomicWrite_File::discard() { writer_.discard(); }

}  // namespace vesk
