/*
 * Builds the non-regular files readers and writers are tested against and drives the blocking
 * ones: a FIFO read in its own thread, a pseudo-terminal whose master side the test reads, and a
 * forked child with a full device node in its own mount namespace. FifoReader's thread and Join
 * share data_ and opened_; data_ is read only after the join.
 */
#include "tests/support/special_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace testsupport {

void MakeSparseFile(const std::string& path, uint64_t size) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0) << path;
  // Extending an empty file with ftruncate writes no data, so the size takes no disk blocks.
  EXPECT_EQ(ftruncate(fd, static_cast<off_t>(size)), 0) << path;
  close(fd);
}

std::vector<RefusedFile> MakeRefusedFiles(const std::string& folder, const std::string& tooLargeReason) {
  const std::string fifo = folder + "fifo";
  const std::string dir = folder + "folder";
  const std::string zeroLink = folder + "zero-link";
  const std::string sparse = folder + "sparse";
  // Each item is created fresh and checked, so a second call on one folder fails on the existing
  // names; /dev/zero itself is listed without creating anything.
  EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(mkdir(dir.c_str(), 0700), 0);
  EXPECT_EQ(symlink("/dev/zero", zeroLink.c_str()), 0);
  MakeSparseFile(sparse, uint64_t(64) << 30);
  return {
      {"a FIFO without writer", fifo, "is a FIFO, not a regular file"},
      {"a folder", dir, "is a folder, not a regular file"},
      {"/dev/zero", "/dev/zero", "is a character device, not a regular file"},
      {"a link to /dev/zero", zeroLink, "is a character device, not a regular file"},
      {"a sparse file of 64 GiB", sparse, tooLargeReason},
  };
}

FifoReader::FifoReader(const std::string& path, bool leaveAtOnce) : path_(path) {
  thread_ = std::thread([this, leaveAtOnce] {
    // opened_ is set whether or not open succeeded, telling Join that the thread no longer waits
    // in open.
    int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC);  // waits for a writer
    opened_ = true;
    if (fd < 0) return;
    char buffer[65536];
    while (!leaveAtOnce) {
      ssize_t n = read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      // Zero means every writer has closed, the end of the data; other errors end the read too.
      if (n <= 0) break;
      data_.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
  });
}

FifoReader::~FifoReader() { Join(); }

std::string FifoReader::Join() {
  if (!thread_.joinable()) return data_;
  // A writer that opens and closes at once ends a reader still waiting.
  while (!opened_) {
    // A non-blocking write open fails while no reader has the FIFO open, so this retries until the
    // thread is inside its open; the open releases it and the immediate close gives it end of
    // file.
    int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
      close(fd);
      break;
    }
    std::this_thread::yield();
  }
  thread_.join();
  return data_;
}

PseudoTerminal::PseudoTerminal() {
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  // The terminal side can be opened only after grantpt and unlockpt; on any failure devicePath_
  // stays empty and the test is marked failed.
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
    ADD_FAILURE() << "no pseudo-terminal";
    return;
  }
  char name[128];
  if (ptsname_r(master_, name, sizeof name) != 0) {
    ADD_FAILURE() << "no pseudo-terminal name";
    return;
  }
  devicePath_ = name;
  // Raw: the terminal passes bytes unchanged (no "\n" to "\r\n").
  termios mode{};
  if (tcgetattr(master_, &mode) == 0) {
    cfmakeraw(&mode);
    tcsetattr(master_, TCSANOW, &mode);
  }
}

PseudoTerminal::~PseudoTerminal() {
  if (master_ >= 0) close(master_);
}

std::string PseudoTerminal::Read(size_t bytes) {
  std::string out;
  char buffer[4096];
  while (out.size() < bytes) {
    pollfd in{master_, POLLIN, 0};
    // A guard against a test that would hang, not a measure of speed.
    if (poll(&in, 1, 30000) <= 0) break;
    // Reads no more than still wanted, so later bytes stay for the next Read; a timeout, end or
    // error returns what came so far.
    ssize_t n = read(master_, buffer, std::min(sizeof buffer, bytes - out.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    out.append(buffer, static_cast<size_t>(n));
  }
  return out;
}

int WithFullDeviceNode(const std::function<int(const std::string& node)>& body) {
  pid_t pid = fork();
  if (pid < 0) return kNoDeviceNamespace;
  if (pid == 0) {
    char folder[] = "/tmp/ferrona-dev-XXXXXX";
    // Making every mount below / private keeps the tmpfs mount from propagating to the parent's
    // namespace.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        !mkdtemp(folder)) {
      _exit(kNoDeviceNamespace);
    }
    // The folder is made outside the tmpfs and removed once the tmpfs is gone
    // with the namespace; the node only ever exists inside it.
    const std::string node = std::string(folder) + "/full";
    int code = kNoDeviceNamespace;
    if (mount("tmpfs", folder, "tmpfs", 0, "size=1m,mode=0755") == 0) {
      // The body's result becomes the child's exit code; _exit skips the exit handlers and stdio
      // flushing inherited from the parent.
      if (mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0) code = body(node);
      umount2(folder, MNT_DETACH);
    }
    rmdir(folder);
    _exit(code);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    // A failed fork or wait gives kNoDeviceNamespace as well.
    if (errno != EINTR) return kNoDeviceNamespace;
  }
  // A child killed by a signal maps to 128 plus its number, as shells report it: signal 11 gives
  // 139.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace testsupport
