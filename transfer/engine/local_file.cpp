#include "transfer/engine/local_file.h"

#include "platform/file_io.h"
#include "platform/win_error.h"
#include "transfer/engine/engine_trace.h"

namespace vesk {

namespace {

// Files up to this size are read in one go of the default read-ahead; larger
// ones are announced as read in order, which widens it.
constexpr uint64_t kAdviseFromBytes = 1ull << 20;

}  // namespace

Local_File::~Local_File() { close(); }

bool Local_File::open(const std::string& path, uint32_t access) {
  if (access != kAccessRead) return false;
  close();
  setPath(path);
  // Only regular files are read; opening a FIFO or device node never hangs.
  platform::FileStatus facts;
  int fd = platform::OpenForReading(path, facts);
  int error = fd < 0 ? platform::LastWin32Error() : 0;
  if (fd >= 0 && facts.kind != platform::FileKind::kRegular) {
    error = platform::kErrorAccessDenied;
    platform::CloseFile(fd);
    fd = -1;
  }
  if (fd < 0) {
    setLastFailure(FileFailure::kIo);
    traceError(path + "Create with error %d.\n", error);
    return false;
  }
  if (facts.size > kAdviseFromBytes) platform::AdviseReading(fd, platform::ReadAdvice::kSequential);
  fd_ = fd;
  size_ = facts.size;
  identity_ = {facts.device, facts.inode};
  return true;
}

void Local_File::close() {
  if (fd_ < 0) return;
  if (!platform::CloseFile(fd_)) traceError("CloseHandle failed with error %d.\n", platform::LastWin32Error());
  fd_ = -1;
}

bool Local_File::knownSize(uint64_t& bytes) const {
  if (fd_ < 0) return false;
  bytes = size_;
  return true;
}

bool Local_File::identity(FileIdentity& out) const {
  if (fd_ < 0) return false;
  out = identity_;
  return true;
}

bool Local_File::read(std::string& buffer) {
  setLastFailure(FileFailure::kNone);
  if (fd_ < 0) {
    buffer.clear();
    return false;
  }
  buffer.resize(kChunkSize);  // keeps the allocation of earlier chunks
  size_t filled = 0;
  while (filled < kChunkSize) {
    ssize_t got = platform::ReadSome(fd_, &buffer[filled], kChunkSize - filled);
    if (got < 0) {
      // The chunk is dropped rather than handed on half read; lastFailure
      // tells the caller that the file is incomplete.
      traceError("ReadFile failed with error %d.\n", platform::LastWin32Error());
      setLastFailure(FileFailure::kIo);
      buffer.clear();
      return false;
    }
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  buffer.resize(filled);
  return filled == kChunkSize;
}

bool Local_File::write(const std::string& /*buffer*/) { return false; }

}  // namespace vesk
