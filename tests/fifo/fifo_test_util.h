// Small helpers of the stream tests.
#pragma once

#include <unistd.h>

#include <atomic>
#include <cstring>
#include <string>

#include "probe/fifo/fifo_stream.h"

namespace fifotest {

// A stream name no other test (or test run) uses.
inline std::string UniqueName(const char* what) {
  static std::atomic<int> counter{0};
  return std::string("ferrona-test-") + what + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
}

inline libutilos::FifoHeader HeaderOf(libutilos::FifoStream& stream) {
  libutilos::FifoHeader h{};
  stream.CopyHeader(&h, sizeof h);
  return h;
}

// Commits a block holding value (4 bytes) with tag; false when no block was granted.
inline bool CommitValue(libutilos::FifoStream& stream, uint32_t value, uint32_t tag = 0) {
  void* p = stream.AcquireWriteBlock(sizeof value);
  if (!p) return false;
  std::memcpy(p, &value, sizeof value);
  stream.CommitWriteBlock(tag);
  return true;
}

// Takes the next block of tag, reads its value and releases it; -1 when none.
inline int64_t TakeValue(libutilos::FifoStream& stream, uint32_t tag = 0) {
  int index = -1;
  void* p = stream.TryAcquireReadBlock(index, tag);
  if (!p) return -1;
  uint32_t value;
  std::memcpy(&value, p, sizeof value);
  stream.ReleaseReadBlock(index);
  return value;
}

}  // namespace fifotest
