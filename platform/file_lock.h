// An exclusive advisory lock on a file (flock), held for as long as the
// object lives, so that one process at a time works on what the file
// guards. The holder's process id is written into the lock file so that a
// waiting process can say whom it waits for. The lock goes with the process:
// a holder that dies, however it dies, lets the next one in.
#pragma once

#include <string>

namespace platform {

class ExclusiveFileLock {
 public:
  enum class Result {
    kLocked,       // this object holds the lock
    kBusy,         // another process holds it (only without waiting)
    kInterrupted,  // a signal ended the wait
    kFailed,       // the lock file cannot be opened (error() says why)
  };

  ExclusiveFileLock() = default;
  ~ExclusiveFileLock() { unlock(); }
  ExclusiveFileLock(const ExclusiveFileLock&) = delete;
  ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

  // Opens (creating it, private to the user) path and takes the lock; with
  // wait, blocks until it is free. A signal whose handler was installed
  // without SA_RESTART ends the wait (kInterrupted).
  Result lock(const std::string& path, bool wait);
  void unlock();
  bool locked() const { return fd_ >= 0; }
  // The system's text for a kFailed result.
  const std::string& error() const { return error_; }

  // The process id the holder of path wrote; 0 when unknown.
  static long holderOf(const std::string& path);

 private:
  int fd_ = -1;
  std::string error_;
};

}  // namespace platform
