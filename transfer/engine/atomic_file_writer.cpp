#include "transfer/engine/atomic_file_writer.h"

#include <algorithm>
#include <cerrno>
#include <random>
#include <vector>

#include "platform/file_io.h"
#include "platform/files.h"
#include "platform/win_error.h"

namespace vesk {

namespace {

// Longest file name most file systems take.
constexpr size_t kMaxNameBytes = 255;

// Written bytes after which their write-back to the disk is started.
constexpr uint64_t kWritebackStep = 8ull << 20;

std::string randomSuffix() {
  static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static thread_local std::mt19937_64 engine{std::random_device{}()};
  std::string suffix(6, 'x');
  for (char& c : suffix) c = kChars[engine() % (sizeof(kChars) - 1)];
  return suffix;
}

// "." + name + ".part-XXXXXX", with name cut so that the whole stays a legal
// file name however long the target's name is.
std::string tempName(const std::string& name) {
  const std::string tail = ".part-" + randomSuffix();
  size_t room = kMaxNameBytes - 1 - tail.size();
  std::string kept = name.size() > room ? name.substr(0, room) : name;
  return "." + kept + tail;
}

// Takes the writer's lock on a freshly created temporary. kSwept when the
// file must be given up: a sweep holds it or has already removed it (it
// found the file before the lock was taken and judged it an orphan); the
// sweep removes it. A file system without locks leaves the file unlocked;
// sweeps leave such files alone too. kFailed when the file could not be
// looked at: it is ours (locked), and the caller removes it.
enum class Lock { kTaken, kSwept, kFailed };
Lock lockNewTemporary(int fd) {
  if (!platform::TryLockExclusive(fd) && errno == EWOULDBLOCK) return Lock::kSwept;
  platform::FileStatus facts;
  if (!platform::StatusOf(fd, facts)) return Lock::kFailed;
  return facts.links > 0 ? Lock::kTaken : Lock::kSwept;
}

bool syncFolder(const std::string& folder) { return platform::FlushFolder(folder); }

}  // namespace

size_t AtomicFileWriter::heldFileLimit() {
  const uint64_t limit = platform::OpenFileLimit();
  if (limit == 0) return kSettleFiles;
  const uint64_t half = limit / 2;
  return half >= kSettleFiles ? kSettleFiles : std::max<size_t>(1, static_cast<size_t>(half));
}

AtomicFileWriter::~AtomicFileWriter() {
  discard();
  std::vector<bool> outcomes;
  settle(outcomes);
}

bool AtomicFileWriter::fail(int error) {
  lastError_ = error;
  return false;
}

bool AtomicFileWriter::open(const std::string& targetPath) {
  discard();
  noFolder_ = false;
  replaces_ = false;
  lastError_ = 0;
  const std::string folder = platform::DirectoryPart(targetPath);
  const std::string name = platform::FileNamePart(targetPath);
  if (folder.empty()) {
    noFolder_ = true;
    return fail(platform::kErrorPathNotFound);
  }
  if (name.empty()) return fail(platform::kErrorInvalidName);

  // A replaced file keeps its permission bits; a new one gets the usual mode.
  platform::FileStatus existing;
  replaces_ = platform::StatusOf(targetPath, existing);
  if (replaces_ && existing.kind == platform::FileKind::kFolder) return fail(platform::kErrorAccessDenied);
  replaced_ = {existing.device, existing.inode};

  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string temp = folder + tempName(name);
    int fd = platform::CreateExclusive(temp);
    if (fd >= 0) {
      const Lock lock = lockNewTemporary(fd);
      if (lock == Lock::kSwept) {
        platform::CloseFile(fd);  // the sweep that holds it removes it
        continue;
      }
      if (lock == Lock::kFailed) {
        const int error = platform::LastWin32Error();
        platform::RemoveFile(temp);  // removed before it is unlocked
        platform::CloseFile(fd);
        return fail(error);
      }
      if (replaces_) platform::SetPermissions(fd, existing.permissions);
      fd_ = fd;
      written_ = 0;
      writebackStart_ = 0;
      copyInKernel_ = true;
      targetPath_ = targetPath;
      tempPath_ = temp;
      return true;
    }
    if (errno != EEXIST) return fail(platform::LastWin32Error());
  }
  return fail(platform::kErrorFileExists);
}

bool AtomicFileWriter::write(const char* data, size_t size) {
  if (fd_ < 0) return fail(platform::kErrorInvalidHandle);
  if (!platform::WriteFully(fd_, data, size)) return fail(platform::LastWin32Error());
  written_ += size;
  startWriteback();
  return true;
}

bool AtomicFileWriter::copyFrom(int inFd, size_t maxBytes, size_t& copied, bool& readFailed) {
  copied = 0;
  readFailed = false;
  if (fd_ < 0) return fail(platform::kErrorInvalidHandle);
  std::vector<char> buffer;
  while (copied < maxBytes) {
    if (copyInKernel_) {
      ssize_t done = platform::CopyRange(inFd, fd_, maxBytes - copied);
      if (done < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
        copyInKernel_ = false;  // not between these files: copy through memory
        continue;
      }
      if (done < 0) return fail(platform::LastWin32Error());
      if (done == 0) break;
      copied += static_cast<size_t>(done);
      written_ += static_cast<uint64_t>(done);
      continue;
    }
    buffer.resize(maxBytes - copied);
    ssize_t got = platform::ReadSome(inFd, buffer.data(), buffer.size());
    if (got < 0) {
      readFailed = true;
      return fail(platform::LastWin32Error());
    }
    if (got == 0) break;
    if (!write(buffer.data(), static_cast<size_t>(got))) return false;
    copied += static_cast<size_t>(got);
  }
  startWriteback();
  return true;
}

void AtomicFileWriter::startWriteback() {
  // Start writing back what has piled up, so that the final flush has little
  // left to do and a large file does not fill memory with dirty pages.
  if (written_ - writebackStart_ < kWritebackStep) return;
  platform::StartWriteback(fd_, writebackStart_, written_ - writebackStart_);
  writebackStart_ = written_;
}

bool AtomicFileWriter::commit() {
  if (fd_ < 0) return fail(platform::kErrorInvalidHandle);
  if (!platform::FlushFile(fd_)) {
    int error = platform::LastWin32Error();
    discard();
    return fail(error);
  }
  // Renamed while still open, so that the lock covers the temporary until
  // it has its final name.
  if (!platform::RenameFile(tempPath_, targetPath_)) {
    int error = platform::LastWin32Error();
    discard();
    return fail(error);
  }
  platform::CloseFile(fd_);  // flushed above: nothing left to report
  fd_ = -1;
  tempPath_.clear();
  // The file is in place; a folder that cannot be flushed is reported.
  if (!syncFolder(platform::DirectoryPart(targetPath_))) return fail(platform::LastWin32Error());
  return true;
}

bool AtomicFileWriter::hold() {
  if (fd_ < 0) return fail(platform::kErrorInvalidHandle);
  // What is not on its way to the disk yet starts now, so that the flush
  // that settles the held files finds their data written (it then takes a
  // fraction of the time it takes when it has to write it all itself).
  if (written_ > writebackStart_) platform::StartWriteback(fd_, writebackStart_, 0);
  if (held_.empty()) heldSince_ = std::chrono::steady_clock::now();
  held_.push_back({tempPath_, targetPath_, fd_});
  heldBytes_ += written_;
  fd_ = -1;
  tempPath_.clear();
  return true;
}

bool AtomicFileWriter::settleDue() const {
  if (held_.empty()) return false;
  if (heldLimit_ == 0) heldLimit_ = heldFileLimit();  // asked once per writer
  return heldBytes_ >= kSettleBytes || held_.size() >= heldLimit_ ||
         std::chrono::steady_clock::now() - heldSince_ >= kSettleAge;
}

void AtomicFileWriter::settle(std::vector<bool>& outcomes) {
  if (held_.empty()) return;
  std::vector<Held> held;
  held.swap(held_);
  heldBytes_ = 0;

  // One file: flush just that file. Several: one flush of their file system
  // covers all of them.
  const bool flushed =
      held.size() == 1 ? platform::FlushFile(held.front().fd) : platform::FlushFileSystem(held.front().fd);
  if (!flushed) lastError_ = platform::LastWin32Error();

  std::vector<std::string> folders;
  const size_t first = outcomes.size();
  for (const Held& file : held) {
    bool placed = flushed && platform::RenameFile(file.tempPath, file.targetPath);
    if (!placed) {
      if (flushed) lastError_ = platform::LastWin32Error();
      platform::RemoveFile(file.tempPath);
    } else {
      std::string folder = platform::DirectoryPart(file.targetPath);
      if (folders.empty() || folders.back() != folder) folders.push_back(std::move(folder));
    }
    platform::CloseFile(file.fd);  // placed or removed: the lock has done its work
    outcomes.push_back(placed);
  }
  // The renames are durable once their folders are flushed; a folder that
  // cannot be flushed fails the files placed in it.
  std::sort(folders.begin(), folders.end());
  folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
  for (const std::string& folder : folders) {
    if (syncFolder(folder)) continue;
    lastError_ = platform::LastWin32Error();
    for (size_t i = 0; i < held.size(); ++i) {
      if (outcomes[first + i] && platform::DirectoryPart(held[i].targetPath) == folder) outcomes[first + i] = false;
    }
  }
}

void AtomicFileWriter::discard() {
  // Removed before it is closed: a sweep never finds it unlocked.
  if (!tempPath_.empty()) {
    platform::RemoveFile(tempPath_);
    tempPath_.clear();
  }
  if (fd_ >= 0) {
    platform::CloseFile(fd_);
    fd_ = -1;
  }
}

}  // namespace vesk
