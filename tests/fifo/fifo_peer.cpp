// The other process of the two-process stream tests.
//   fifo_peer write NAME SIZE COUNT            commits COUNT blocks "block N" (tag 0)
//   fifo_peer hold-lock NAME                   takes the stream's lock, says "locked", sleeps
//   fifo_peer stress-writer NAME SIZE COUNT SEED  writes the stress sequence
//   fifo_peer wait-read NAME SIZE TIMEOUT      waits for one block, prints its text
//   fifo_peer trickle-writer NAME SIZE COUNT   commits COUNT numbered 500-byte
//                                              blocks with pauses of 0 to 300 us
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/named_objects.h"
#include "probe/fifo/fifo_stream.h"
#include "tests/fifo/stress_blocks.h"

namespace {

int Write(const std::string& name, int size, int count) {
  libutilos::FifoStream stream(name, true);
  if (!stream.OpenShared(size, 8)) return 2;
  for (int i = 0; i < count; ++i) {
    std::string text = "block " + std::to_string(i);
    void* p = stream.AcquireWriteBlock(static_cast<int32_t>(text.size() + 1));
    if (!p) return 3;
    std::memcpy(p, text.c_str(), text.size() + 1);
    stream.CommitWriteBlock(0);
  }
  return 0;
}

int HoldLock(const std::string& name) {
  platform::NamedMutex mutex;
  if (!mutex.Open(name + "_Lock") || !mutex.Lock()) return 2;
  std::printf("locked\n");
  std::fflush(stdout);
  for (;;) pause();
}

int StressWriter(const std::string& name, int size, uint32_t count, uint32_t seed) {
  libutilos::FifoStream stream(name, true);
  if (!stream.OpenShared(size, 8)) return 2;
  for (uint32_t seq = 0; seq < count; ++seq) {
    int32_t n = fifotest::StressBlockSize(seed, seq);
    void* p = nullptr;
    for (int tries = 0; !p && tries < 12; ++tries) p = stream.AcquireWriteBlockWait(5000, n);
    if (!p) {
      std::fprintf(stderr, "no block for %u after a minute\n", seq);
      return 3;
    }
    fifotest::FillStressBlock(seed, seq, static_cast<unsigned char*>(p), static_cast<size_t>(n));
    stream.CommitWriteBlock(0);
  }
  return 0;
}

// Pauses that fall on both sides of the time after which a waiting side
// stops keeping out of the way, and far below and above it.
constexpr useconds_t kTricklePauses[] = {0, 0, 5, 30, 0, 300, 10, 0, 60};

int TrickleWriter(const std::string& name, int size, uint32_t count) {
  libutilos::FifoStream stream(name, true);
  if (!stream.OpenShared(size, 8)) return 2;
  for (uint32_t seq = 0; seq < count; ++seq) {
    void* p = nullptr;
    for (int tries = 0; !p && tries < 12; ++tries) p = stream.AcquireWriteBlockWait(5000, 500);
    if (!p) {
      std::fprintf(stderr, "no block for %u after a minute\n", seq);
      return 3;
    }
    std::memset(p, 0, 500);
    std::memcpy(p, &seq, sizeof seq);
    stream.CommitWriteBlock(0);
    if (useconds_t pause = kTricklePauses[seq % (sizeof kTricklePauses / sizeof *kTricklePauses)]) usleep(pause);
  }
  return 0;
}

int WaitRead(const std::string& name, int size, uint32_t timeoutMs) {
  libutilos::FifoStream stream(name, true);
  if (!stream.OpenShared(size, 8)) return 2;
  std::printf("ready\n");
  std::fflush(stdout);
  int index = -1;
  void* p = stream.AcquireReadBlock(timeoutMs, index, 0);
  if (!p) {
    std::printf("timeout\n");
    return 1;
  }
  uint32_t bytes = stream.BlockSize(index);
  std::printf("%.*s\n", static_cast<int>(strnlen(static_cast<const char*>(p), bytes)), static_cast<const char*>(p));
  stream.ReleaseReadBlock(index);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> a(argv, argv + argc);
  try {
    if (a.size() == 5 && a[1] == "write") return Write(a[2], std::atoi(a[3].c_str()), std::atoi(a[4].c_str()));
    if (a.size() == 3 && a[1] == "hold-lock") return HoldLock(a[2]);
    if (a.size() == 6 && a[1] == "stress-writer")
      return StressWriter(a[2], std::atoi(a[3].c_str()), static_cast<uint32_t>(std::atol(a[4].c_str())),
                          static_cast<uint32_t>(std::atol(a[5].c_str())));
    if (a.size() == 5 && a[1] == "trickle-writer")
      return TrickleWriter(a[2], std::atoi(a[3].c_str()), static_cast<uint32_t>(std::atol(a[4].c_str())));
    if (a.size() == 5 && a[1] == "wait-read")
      return WaitRead(a[2], std::atoi(a[3].c_str()), static_cast<uint32_t>(std::atol(a[4].c_str())));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 4;
  }
  std::fprintf(stderr, "bad arguments\n");
  return 64;
}
