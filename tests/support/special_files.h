// Files that are not plain files, for the tests of every reader and writer:
// FIFOs, pseudo-terminals, sparse files far over any limit, and a "full"
// device node made in a private mount namespace.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// A file every reader must refuse without blocking or allocating, and the
// reason it must give.
struct RefusedFile {
  std::string name;  // for messages
  std::string path;
  std::string reason;  // the whole reason text
};

// Makes in folder: a FIFO with no writer, a folder, a link to /dev/zero and a
// sparse file of 64 GiB; with /dev/zero itself. tooLargeReason is the reason
// the sparse file gets ("is larger than 256 MiB").
std::vector<RefusedFile> MakeRefusedFiles(const std::string& folder, const std::string& tooLargeReason);

// Creates a file of size bytes that takes no room on disk.
void MakeSparseFile(const std::string& path, uint64_t size);

// The other end of a FIFO, in a thread of its own: reads everything until
// the writer closes, or (leaveAtOnce) opens and closes again without reading.
class FifoReader {
 public:
  explicit FifoReader(const std::string& path, bool leaveAtOnce = false);
  ~FifoReader();
  FifoReader(const FifoReader&) = delete;
  FifoReader& operator=(const FifoReader&) = delete;
  // Waits for the end and returns what was read. A reader still waiting for
  // a writer (nothing ever opened the FIFO) is let go with an empty result.
  std::string Join();

 private:
  std::string path_;
  std::string data_;
  std::atomic<bool> opened_{false};
  std::thread thread_;
};

// A pseudo-terminal: a character device of our own, not one of the system's.
class PseudoTerminal {
 public:
  PseudoTerminal();
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;
  // The device node of the terminal side (/dev/pts/N).
  const std::string& devicePath() const { return devicePath_; }
  // The next bytes written to the terminal side: waits until that many have
  // come (or nothing more comes for a long while) and returns what came.
  std::string Read(size_t bytes);

 private:
  int master_ = -1;
  std::string devicePath_;
};

// Runs body in a child process with a private mount namespace, where a
// fresh tmpfs holds "full", a node of the full device (1, 7: every write
// fails with "No space left on device"); nothing is left behind. body gets
// the node's path and returns the child's exit code. Returns that code, or
// kNoDeviceNamespace when the namespace or node could not be made (it needs
// root).
constexpr int kNoDeviceNamespace = 125;
int WithFullDeviceNode(const std::function<int(const std::string& node)>& body);

}  // namespace testsupport
