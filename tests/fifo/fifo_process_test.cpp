// The stream between two processes: the other side is tests/fifo/fifo_peer.
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "probe/fifo/fifo_stream.h"
#include "tests/fifo/fifo_test_util.h"
#include "tests/fifo/stress_blocks.h"
#include "tests/support/child_process.h"

namespace {

using libutilos::FifoStream;
using testsupport::ChildProcess;
using testsupport::RunProcess;

// Path of the peer executable, supplied to the build as the FIFO_PEER_PATH macro.
const std::string kPeer = FIFO_PEER_PATH;

// Takes the next tag-0 block without waiting and sets index for the caller's release; with nothing
// ready it returns an empty string, and strnlen bounded by BlockSize stops at the block's end even
// without a terminating zero.
std::string ReadText(FifoStream& stream, int& index) {
  void* p = stream.TryAcquireReadBlock(index, 0);
  if (!p) return std::string();
  uint32_t size = stream.BlockSize(index);
  return std::string(static_cast<const char*>(p), strnlen(static_cast<const char*>(p), size));
}

TEST(StreamProcesses, BlocksWrittenByTheOtherProcessArriveInOrder) {
  std::string name = fifotest::UniqueName("peer-write");
  FifoStream stream(name, true);
  ASSERT_TRUE(stream.OpenShared(65536, 8));
  ASSERT_TRUE(fifotest::CommitValue(stream, 5, 9));  // ours, kept by the opener
  auto result = RunProcess({kPeer, "write", name, "65536", "12"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // Twelve peer blocks plus our tag-9 entry exceed the eight starting entries, and the growth the
  // peer made is seen here through the shared table.
  EXPECT_EQ(stream.EntryCapacity(), 4096u);  // grew on the peer's side
  for (int i = 0; i < 12; ++i) {
    int index = -1;
    // Tag-0 reads skip our tag-9 entry, so the peer's blocks come back numbered 0 to 11.
    EXPECT_EQ(ReadText(stream, index), "block " + std::to_string(i));
    stream.ReleaseReadBlock(index);
  }
  EXPECT_EQ(fifotest::TakeValue(stream, 9), 5);
  EXPECT_EQ(stream.UsedBufferBytes(), 0u);
  EXPECT_TRUE(stream.CheckHeap());
}

TEST(StreamProcesses, ACommitWakesAReaderInTheOtherProcess) {
  std::string name = fifotest::UniqueName("peer-wake");
  FifoStream stream(name, true);
  ASSERT_TRUE(stream.OpenShared(65536, 8));
  ChildProcess peer({kPeer, "wait-read", name, "65536", "60000"});
  ASSERT_TRUE(peer.started());
  std::string line;
  // Waiting for "ready" means the peer has opened the stream and is about to wait before we
  // commit.
  ASSERT_TRUE(peer.ReadLine(line));
  ASSERT_EQ(line, "ready");
  void* p = stream.AcquireWriteBlock(6);
  ASSERT_NE(p, nullptr);
  // Six bytes include the terminating zero that the peer's strnlen stops at.
  std::memcpy(p, "hello", 6);
  stream.CommitWriteBlock(0);
  ASSERT_TRUE(peer.ReadLine(line));
  EXPECT_EQ(line, "hello");
  EXPECT_EQ(peer.Wait(), 0);
}

TEST(StreamProcesses, AWaitInTheOtherProcessTimesOut) {
  std::string name = fifotest::UniqueName("peer-timeout");
  FifoStream stream(name, true);
  ASSERT_TRUE(stream.OpenShared(65536, 8));
  auto result = RunProcess({kPeer, "wait-read", name, "65536", "50"});
  EXPECT_EQ(result.exitCode, 1);
  // 50 ms pass with nothing committed, so the peer prints timeout and exits with 1.
  EXPECT_EQ(result.out, "ready\ntimeout\n");
}

TEST(StreamProcesses, AHolderKilledWhileHoldingTheLockDoesNotBlockUs) {
  std::string name = fifotest::UniqueName("peer-kill");
  FifoStream stream(name, true);
  ASSERT_TRUE(stream.OpenShared(65536, 8));
  ASSERT_TRUE(fifotest::CommitValue(stream, 1));
  ChildProcess peer({kPeer, "hold-lock", name});
  std::string line;
  ASSERT_TRUE(peer.ReadLine(line));
  ASSERT_EQ(line, "locked");
  // A thread of ours is already waiting for the lock when the holder dies.
  std::atomic<uint32_t> used{0};
  // This thread blocks behind the lock the peer holds and only finishes once that lock has been
  // recovered from the killed holder.
  std::thread waiter([&] { used = stream.UsedEntries(); });
  peer.Kill(SIGKILL);
  // ChildProcess reports a death by signal as 128 plus the signal number.
  EXPECT_EQ(peer.Wait(), 128 + SIGKILL);
  waiter.join();
  EXPECT_EQ(used.load(), 1u);
  // Exactly one abandoned owner was recovered, and the entries before and after the kill still
  // come out in order.
  EXPECT_EQ(stream.RecoveredLockOwners(), 1);
  ASSERT_TRUE(fifotest::CommitValue(stream, 2));
  EXPECT_EQ(fifotest::TakeValue(stream), 1);
  EXPECT_EQ(fifotest::TakeValue(stream), 2);
}

TEST(StreamProcesses, BlocksThatComeAndGoInFitsAndStartsAllArrive) {
  // Both sides pause now and then, for less and for more than the time a
  // waiting side keeps out of the way of a busy one; the small buffer makes
  // the writer wait for room too. A wake-up lost on either side would show
  // as a wait that runs into its time-out.
  constexpr uint32_t kBlocks = 3000;
  // Reader pauses in microseconds, cycled by sequence number; the writer cycles its own list, so
  // the two sides drift in and out of step.
  constexpr useconds_t kReaderPauses[] = {0, 40, 0, 0, 250, 0, 15};
  std::string name = fifotest::UniqueName("trickle");
  FifoStream stream(name, true);
  ASSERT_TRUE(stream.OpenShared(16384, 8));
  ChildProcess writer({kPeer, "trickle-writer", name, "16384", std::to_string(kBlocks)});
  ASSERT_TRUE(writer.started());
  for (uint32_t seq = 0; seq < kBlocks; ++seq) {
    int index = -1;
    // Up to 20 s per block; the writer gives itself up to a minute per block in 5 s tries.
    void* p = stream.AcquireReadBlock(20000, index, 0);
    ASSERT_NE(p, nullptr) << "block " << seq << " never came";
    uint32_t got = 0;
    std::memcpy(&got, p, sizeof got);
    // The writer puts the sequence number in the first four bytes, so a lost or reordered block
    // fails here.
    ASSERT_EQ(got, seq);
    stream.ReleaseReadBlock(index);
    if (useconds_t pause = kReaderPauses[seq % (sizeof kReaderPauses / sizeof *kReaderPauses)]) usleep(pause);
  }
  EXPECT_EQ(writer.Wait(), 0);
  EXPECT_EQ(stream.UsedEntries(), 0u);
  EXPECT_EQ(stream.UsedBufferBytes(), 0u);
  EXPECT_TRUE(stream.CheckHeap());
}

TEST(StreamProcesses, StressRandomBlocksAtFullSpeed) {
  constexpr uint32_t kBlocks = 200000;
  constexpr uint32_t kSeed = 2024;
  constexpr int kBufferSize = 256 * 1024;
  std::string name = fifotest::UniqueName("stress");
  FifoStream stream(name, true);
  ASSERT_TRUE(stream.OpenShared(kBufferSize, 8));
  ChildProcess writer(
      {kPeer, "stress-writer", name, std::to_string(kBufferSize), std::to_string(kBlocks), std::to_string(kSeed)});
  ASSERT_TRUE(writer.started());
  std::vector<unsigned char> expected(fifotest::kMaxStressBlock);
  uint32_t bad = 0;
  for (uint32_t seq = 0; seq < kBlocks; ++seq) {
    int index = -1;
    void* p = nullptr;
    // Up to twelve 5 s tries, matching the writer's one-minute limit per block.
    for (int tries = 0; !p && tries < 12; ++tries) p = stream.AcquireReadBlock(5000, index, 0);
    ASSERT_NE(p, nullptr) << "block " << seq << " never came";
    auto n = static_cast<uint32_t>(fifotest::StressBlockSize(kSeed, seq));
    // The heap rounds sizes up, so the block may be larger than requested and only its first n
    // bytes are compared.
    ASSERT_GE(stream.BlockSize(index), n);
    fifotest::FillStressBlock(kSeed, seq, expected.data(), n);
    // Checksum and byte comparison both run; a mismatch is counted instead of asserted so every
    // block is still read and released.
    if (fifotest::Checksum(static_cast<unsigned char*>(p), n) != fifotest::Checksum(expected.data(), n) ||
        std::memcmp(p, expected.data(), n) != 0)
      ++bad;
    stream.ReleaseReadBlock(index);
  }
  EXPECT_EQ(writer.Wait(), 0);
  EXPECT_EQ(bad, 0u);
  EXPECT_EQ(stream.UsedEntries(), 0u);
  // Everything released: the books add up and the heap is one free block.
  uint32_t mapped = stream.MappedBufferSize();
  // Free plus used plus 64 bytes of heap header and first block header must equal the mapped size;
  // the uint64_t cast keeps the sum from wrapping.
  EXPECT_EQ(static_cast<uint64_t>(stream.FreeBufferBytes()) + stream.UsedBufferBytes() + 64, mapped);
  EXPECT_EQ(stream.UsedBufferBytes(), 0u);
  libutilos::BlockHeap::Stats stats;
  ASSERT_TRUE(stream.CheckHeap(&stats));
  EXPECT_EQ(stats.freeBlocks, 1u);
  EXPECT_EQ(stats.freePayloadBytes, mapped - 64u);
}

}  // namespace
