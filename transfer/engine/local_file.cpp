#include "transfer/engine/local_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_io.h"
#include "platform/win_error.h"
#include "transfer/engine/engine_trace.h"

namespace vesk {

Local_File::~Local_File() { close(); }

bool Local_File::open(const std::string& path, uint32_t access) {
  if (access != kAccessRead) return false;
  close();
  setPath(path);
  // Non-blocking so that a FIFO or device node cannot hang the open; only
  // regular files are read.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  int error = fd < 0 ? platform::LastWin32Error() : 0;
  struct stat st;
  if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
    error = platform::kErrorAccessDenied;
    ::close(fd);
    fd = -1;
  }
  if (fd < 0) {
    setLastFailure(FileFailure::kIo);
    traceError(path + "Create with error %d.\n", error);
    return false;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  fd_ = fd;
  return true;
}

void Local_File::close() {
  if (fd_ < 0) return;
  if (::close(fd_) != 0) traceError("CloseHandle failed with error %d.\n", platform::LastWin32Error());
  fd_ = -1;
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
