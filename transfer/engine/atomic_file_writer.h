// Writes files so that each appears whole or not at all: the bytes go to a
// temporary file in the target folder ("." + name + ".part-XXXXXX", created
// exclusively), which is flushed to disk and only then renamed over the
// target name. A discarded file's temporary is removed and an earlier file of
// the target name stays untouched.
//
// Many small files would each pay a disk flush of their own, so a completed
// file may also be held back: held files are flushed together (one file
// system flush), renamed in the order they were completed, and their folders
// flushed once, when settle() is called.
//
// A temporary stays open and under an exclusive advisory lock (flock) until
// it is renamed or removed, held files included, so that a sweep for
// temporaries left by a killed run (orphan_temporaries.h) can tell a live
// file from an orphan. Held files therefore use descriptors; they are due
// for settling before they take more than half of the descriptor limit.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "transfer/engine/device_file.h"

namespace vesk {

class AtomicFileWriter {
 public:
  // Held files are due for settling past any of these.
  static constexpr uint64_t kSettleBytes = 256ull << 20;
  static constexpr size_t kSettleFiles = 4096;
  static constexpr std::chrono::milliseconds kSettleAge{3000};

  // The number of held files that makes a settle due: kSettleFiles, or half
  // the process's open-file limit (RLIMIT_NOFILE) when that is smaller,
  // since every held file keeps its descriptor open.
  static size_t heldFileLimit();

  AtomicFileWriter() = default;
  // Discards the open file; held files are settled (they were completed).
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Starts a new file for targetPath (a file still open is discarded first).
  // Fails without touching the disk when targetPath has no folder part
  // (noFolder() is then true) or names a folder. A new file gets the usual
  // mode (0666 less the umask); a replaced file keeps the permission bits of
  // the file it replaces.
  bool open(const std::string& targetPath);
  // Appends size bytes.
  bool write(const char* data, size_t size);
  // Appends up to maxBytes read from the descriptor inFd (at its offset),
  // inside the kernel where the file systems allow it. copied tells how many
  // bytes arrived; fewer than maxBytes means the end of the input. On
  // failure readFailed tells whether the input or this file failed.
  bool copyFrom(int inFd, size_t maxBytes, size_t& copied, bool& readFailed);
  // Flushes the file, renames it over the target name and flushes the
  // folder. On failure the temporary is removed and false returned.
  bool commit();
  // Completes the open file but holds it back until settle(); the
  // temporary stays open and locked. False when no file is open.
  bool hold();
  // Makes every held file visible: one flush of their data, then the renames
  // in hold order, then one flush per folder. outcomes gets one entry per
  // held file, in hold order; a file that could not be placed is removed.
  void settle(std::vector<bool>& outcomes);
  // Removes the open file's temporary; the target name is not touched.
  void discard();

  size_t heldCount() const { return held_.size(); }
  // True when held files have reached kSettleBytes, heldFileLimit() or kSettleAge.
  bool settleDue() const;

  bool isOpen() const { return fd_ >= 0; }
  bool noFolder() const { return noFolder_; }
  // The Win32 error number of the last failure (0 when none).
  int lastError() const { return lastError_; }
  const std::string& targetPath() const { return targetPath_; }
  // The file the target name held when open() was called; false when the
  // name was free.
  bool replaced(FileIdentity& out) const {
    if (!replaces_) return false;
    out = replaced_;
    return true;
  }
  // The temporary file of the open file (empty when none is open).
  const std::string& tempPath() const { return tempPath_; }

 private:
  struct Held {
    std::string tempPath;
    std::string targetPath;
    int fd;  // open and locked until the file is placed or removed
  };

  bool fail(int error);
  // Starts the write-back of what was written since the last start.
  void startWriteback();

  int fd_ = -1;
  bool noFolder_ = false;
  int lastError_ = 0;
  uint64_t written_ = 0;
  uint64_t writebackStart_ = 0;
  bool copyInKernel_ = true;
  bool replaces_ = false;
  FileIdentity replaced_;
  mutable size_t heldLimit_ = 0;
  std::string targetPath_;
  std::string tempPath_;
  std::vector<Held> held_;
  uint64_t heldBytes_ = 0;
  std::chrono::steady_clock::time_point heldSince_;
};

}  // namespace vesk
