/*
 * Tests a stream of blocks whose entries sit in a ring in a shared table and whose payloads come
 * from a heap in a shared buffer, all opened by name. A writer reserves a block with
 * AcquireWriteBlock, fills it and commits it under a tag; readers acquire the oldest ready entry
 * of their tag and then release or requeue it, and the read index only advances over a run of
 * released entries. HeaderOf and TableBytes expose the table header so tests can check capacity,
 * indexes and fill state as the ring grows from its initial size up to 4096 entries and shrinks
 * back once empty. Further groups cover readers that only change entry states, waits and their
 * wake-ups, shared and local modes, object names and their removal, open failures with their exact
 * messages, and damaged table contents.
 */
#include "probe/fifo/fifo_stream.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <thread>

#include "tests/fifo/fifo_test_util.h"
#include "tests/support/wait.h"

namespace {

using fifotest::CommitValue;
using fifotest::HeaderOf;
using fifotest::TakeValue;
using libutilos::FifoStream;

// Each test gets a fresh 65536-byte shared stream with eight entries; name_ is declared before
// stream_, so the name is set when the stream is built from it.
class StreamTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(stream_.OpenShared(65536, 8)); }
  std::string name_ = fifotest::UniqueName("stream");
  FifoStream stream_{name_, true};
};

TEST_F(StreamTest, OpensWithTheGivenCapacityAndAFormattedHeap) {
  auto h = HeaderOf(stream_);
  EXPECT_EQ(h.bufferSize, 65536u);
  EXPECT_EQ(h.initialCapacity, 8u);
  EXPECT_EQ(h.capacity, 8u);
  EXPECT_EQ(stream_.EntryCapacity(), 8u);
  EXPECT_EQ(stream_.BufferSize(), 65536u);
  EXPECT_EQ(stream_.UsedEntries(), 0u);
  EXPECT_EQ(stream_.FreeEntries(), 8u);
  // One formatted free block: the heap's 32-byte header and the block's 32-byte header leave 65536
  // − 64.
  EXPECT_EQ(stream_.FreeBufferBytes(), 65536u - 64);
  EXPECT_STREQ(stream_.Name(), name_.c_str());
}

TEST_F(StreamTest, EighthUnreadCommitGrowsTheRingAndKeepsOrder) {
  // Seven unread commits fit in eight entries, leaving the write index at 7.
  for (uint32_t i = 0; i < 7; ++i) ASSERT_TRUE(CommitValue(stream_, i));
  EXPECT_EQ(HeaderOf(stream_).capacity, 8u);
  EXPECT_EQ(HeaderOf(stream_).writeIndex, 7u);
  // The eighth would wrap the write index to 0, onto the unread read index, so the ring grows to
  // 4096 and the write index moves on to 8 instead.
  ASSERT_TRUE(CommitValue(stream_, 7));
  auto h = HeaderOf(stream_);
  EXPECT_EQ(h.capacity, 4096u);
  EXPECT_EQ(h.writeIndex, 8u);
  EXPECT_EQ(h.readIndex, 0u);
  EXPECT_EQ(h.fillState, libutilos::kFifoHolding);
  for (uint32_t i = 8; i < 20; ++i) ASSERT_TRUE(CommitValue(stream_, i));
  // After growth all twenty values still come back in commit order.
  for (uint32_t i = 0; i < 20; ++i) ASSERT_EQ(TakeValue(stream_), i);
  EXPECT_EQ(TakeValue(stream_), -1);
}

TEST_F(StreamTest, GrowingAWrappedRingMovesItsHeadBehindTheOldEnd) {
  for (uint32_t i = 0; i < 3; ++i) ASSERT_TRUE(CommitValue(stream_, 100 + i));
  for (uint32_t i = 0; i < 3; ++i) ASSERT_EQ(TakeValue(stream_), 100 + i);
  EXPECT_EQ(HeaderOf(stream_).readIndex, 3u);
  // Eight more: the write index wraps to 3 == read index and the ring grows.
  for (uint32_t i = 0; i < 8; ++i) ASSERT_TRUE(CommitValue(stream_, i));
  auto h = HeaderOf(stream_);
  EXPECT_EQ(h.capacity, 4096u);
  EXPECT_EQ(h.readIndex, 3u);
  // Values 0 … 7 went to slots 3 … 7 and 0 … 2; the head slots 0 … 2 were moved to 8 … 10, so
  // writing continues at 11 and reads still run in order.
  EXPECT_EQ(h.writeIndex, 11u);
  ASSERT_TRUE(CommitValue(stream_, 8));
  for (uint32_t i = 0; i < 9; ++i) ASSERT_EQ(TakeValue(stream_), i);
}

TEST_F(StreamTest, GrownRingShrinksBackOnceEverythingIsReleased) {
  for (uint32_t i = 0; i < 12; ++i) ASSERT_TRUE(CommitValue(stream_, i));
  ASSERT_EQ(HeaderOf(stream_).capacity, 4096u);
  for (uint32_t i = 0; i < 11; ++i) ASSERT_EQ(TakeValue(stream_), i);
  // One unread entry keeps the grown capacity.
  EXPECT_EQ(HeaderOf(stream_).capacity, 4096u);
  ASSERT_EQ(TakeValue(stream_), 11);
  auto h = HeaderOf(stream_);
  // Releasing the last block returns the ring to its initial eight entries with both indexes at
  // zero.
  EXPECT_EQ(h.capacity, 8u);
  EXPECT_EQ(h.readIndex, 0u);
  EXPECT_EQ(h.writeIndex, 0u);
  EXPECT_EQ(h.fillState, libutilos::kFifoEmpty);
  EXPECT_EQ(stream_.UsedBufferBytes(), 0u);
  EXPECT_TRUE(stream_.CheckHeap());
}

TEST_F(StreamTest, ShrinkCarriesAReservedWriteToEntryZero) {
  for (uint32_t i = 0; i < 8; ++i) ASSERT_TRUE(CommitValue(stream_, i));
  ASSERT_EQ(HeaderOf(stream_).capacity, 4096u);
  // A write is reserved while the ring is grown; the reads that follow empty it and shrink it.
  void* reserved = stream_.AcquireWriteBlock(4);
  ASSERT_NE(reserved, nullptr);
  uint32_t value = 77;
  std::memcpy(reserved, &value, 4);
  for (uint32_t i = 0; i < 8; ++i) ASSERT_EQ(TakeValue(stream_), i);
  EXPECT_EQ(HeaderOf(stream_).capacity, 8u);
  // The reservation survives the shrink and commits into the smaller ring, so 77 comes back.
  stream_.CommitWriteBlock(0);
  EXPECT_EQ(TakeValue(stream_), 77);
}

TEST_F(StreamTest, OutOfOrderReleaseMovesTheReadIndexOnlyOverAContiguousRun) {
  ASSERT_TRUE(CommitValue(stream_, 0));
  ASSERT_TRUE(CommitValue(stream_, 1));
  int first = -1, second = -1;
  ASSERT_NE(stream_.TryAcquireReadBlock(first, 0), nullptr);
  ASSERT_NE(stream_.TryAcquireReadBlock(second, 0), nullptr);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  stream_.ReleaseReadBlock(second);
  // Releasing entry 1 alone cannot move the read index past the still-held entry 0, and both still
  // count as used.
  EXPECT_EQ(HeaderOf(stream_).readIndex, 0u);
  EXPECT_EQ(stream_.UsedEntries(), 2u);
  stream_.ReleaseReadBlock(first);
  // Releasing entry 0 then lets the index pass over both.
  EXPECT_EQ(HeaderOf(stream_).readIndex, 2u);
  EXPECT_EQ(stream_.UsedEntries(), 0u);
  EXPECT_EQ(stream_.UsedBufferBytes(), 0u);
}

TEST_F(StreamTest, ReadersTakeOnlyTheirTag) {
  ASSERT_TRUE(CommitValue(stream_, 10, 0));
  ASSERT_TRUE(CommitValue(stream_, 50, 5));
  ASSERT_TRUE(CommitValue(stream_, 11, 0));
  ASSERT_TRUE(CommitValue(stream_, 51, 5));
  // No entry has tag 7; tag-5 reads pass over the tag-0 entries ahead of them.
  EXPECT_EQ(TakeValue(stream_, 7), -1);
  EXPECT_EQ(TakeValue(stream_, 5), 50);
  EXPECT_EQ(TakeValue(stream_, 5), 51);
  EXPECT_EQ(TakeValue(stream_, 5), -1);
  EXPECT_EQ(HeaderOf(stream_).readIndex, 0u);  // entry 0 (tag 0) still unread
  EXPECT_EQ(TakeValue(stream_, 0), 10);
  EXPECT_EQ(TakeValue(stream_, 0), 11);
  EXPECT_EQ(stream_.UsedEntries(), 0u);
}

TEST_F(StreamTest, RequeuedBlockIsReadAgainUnderItsNewTag) {
  ASSERT_TRUE(CommitValue(stream_, 5, 0));
  int index = -1;
  ASSERT_NE(stream_.TryAcquireReadBlock(index, 0), nullptr);
  // After the requeue the entry carries tag 9 and is ready again, so only a tag-9 reader sees it.
  stream_.RequeueReadBlock(index, 9);
  EXPECT_EQ(TakeValue(stream_, 0), -1);
  EXPECT_EQ(TakeValue(stream_, 9), 5);
}

TEST_F(StreamTest, ResetEmptiesTheStreamAndBlocksCommitsUntilTheNextWrite) {
  ASSERT_TRUE(CommitValue(stream_, 1));
  void* p = stream_.AcquireWriteBlock(16);
  ASSERT_NE(p, nullptr);
  // Reset drops the committed entry and the outstanding reservation, bringing used bytes back to
  // zero.
  stream_.Reset();
  EXPECT_EQ(stream_.UsedEntries(), 0u);
  EXPECT_EQ(stream_.UsedBufferBytes(), 0u);
  EXPECT_EQ(HeaderOf(stream_).resetFlag, 1);
  stream_.CommitWriteBlock(0);  // does nothing while the reset flag is set
  EXPECT_EQ(stream_.UsedEntries(), 0u);
  int index = -1;
  EXPECT_EQ(stream_.TryAcquireReadBlock(index, 0), nullptr);
  ASSERT_TRUE(CommitValue(stream_, 2));  // the next acquire clears the flag
  EXPECT_EQ(HeaderOf(stream_).resetFlag, 0);
  EXPECT_EQ(TakeValue(stream_), 2);
  EXPECT_TRUE(stream_.CheckHeap());
}

TEST_F(StreamTest, OneWriteAtATimeAndCancelGivesTheBlockBack) {
  // A second reservation fails while the first is held, and writeReserved records the held one.
  ASSERT_NE(stream_.AcquireWriteBlock(100), nullptr);
  EXPECT_EQ(stream_.AcquireWriteBlock(100), nullptr);
  EXPECT_EQ(HeaderOf(stream_).writeReserved, 1);
  // Cancel hands the block back to the heap without creating an entry.
  stream_.CancelWriteBlock();
  EXPECT_EQ(stream_.UsedBufferBytes(), 0u);
  EXPECT_EQ(stream_.UsedEntries(), 0u);
  stream_.CommitWriteBlock(0);  // nothing reserved: nothing committed
  EXPECT_EQ(stream_.UsedEntries(), 0u);
  ASSERT_TRUE(CommitValue(stream_, 3));
  EXPECT_EQ(TakeValue(stream_), 3);
}

TEST_F(StreamTest, AllocationSizesSeenThroughTheStream) {
  // Through the stream the heap's rounding shows as payload (request | 7) + 1 plus a 32-byte
  // header: 268 → 272 + 32 = 304.
  struct Case {
    int32_t request;
    uint32_t used;
  } cases[] = {{1, 8 + 32}, {8, 16 + 32}, {268, 272 + 32}};
  for (const auto& c : cases) {
    void* p = stream_.AcquireWriteBlock(c.request);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(stream_.UsedBufferBytes(), c.used) << c.request;
    stream_.CancelWriteBlock();
  }
}

TEST_F(StreamTest, ASecondOpenerSeesTheSameBlocksAndDoesNotReformat) {
  ASSERT_TRUE(CommitValue(stream_, 41));
  ASSERT_TRUE(CommitValue(stream_, 42));
  uint32_t used = stream_.UsedBufferBytes();
  FifoStream other(name_, true);
  // Opening an existing name attaches to the same table and buffer without formatting the heap
  // again, so used bytes and both entries survive.
  ASSERT_TRUE(other.OpenShared(65536, 8));
  EXPECT_EQ(other.UsedBufferBytes(), used);
  EXPECT_EQ(other.UsedEntries(), 2u);
  // Either opener can take the next entry: once one has taken 41, the other gets 42.
  EXPECT_EQ(TakeValue(other), 41);
  EXPECT_EQ(TakeValue(stream_), 42);
}

// A shared-memory object as another process might have left it: size
// bytes, starting with the 32-bit word first.
void PlantObject(const std::string& object, size_t size, uint32_t first) {
  // O_EXCL makes the call fail if an object of that name already exists.
  int fd = shm_open(object.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
  ASSERT_GE(fd, 0) << object;
  // ftruncate gives the exact size with zero bytes; only the first 4-byte word is then written.
  ASSERT_EQ(ftruncate(fd, static_cast<off_t>(size)), 0);
  ASSERT_EQ(pwrite(fd, &first, sizeof first, 0), static_cast<ssize_t>(sizeof first));
  // The object outlives the descriptor until shm_unlink removes it.
  close(fd);
}

// What a reader in another language may do (docs/kovcheck.md): take a
// ready entry by setting its state to reading, then to released, leaving the
// block and the read index to the writer.
void ReleaseAsAForeignReader(FifoStream& stream, uint32_t index) {
  // Entries start 32 bytes into the table, after its header.
  auto* entry = reinterpret_cast<libutilos::FifoEntry*>(stream.TableBytes() + 32) + index;
  ASSERT_EQ(entry->state, libutilos::kEntryReady);
  // Two plain stores in order, Reading then Released, taking no lock and touching neither the read
  // index nor the heap.
  entry->state = libutilos::kEntryReading;
  entry->state = libutilos::kEntryReleased;
}

TEST(StreamForeignReader, BlocksLeftInReleasedEntriesAreFreedWhenTheWriterNeedsRoom) {
  FifoStream stream(fifotest::UniqueName("foreign"), true);
  ASSERT_TRUE(stream.OpenShared(8192, 8));
  uint32_t written = 0;
  while (CommitValue(stream, written)) ++written;  // the heap is full
  // More than eight commits fit, so the ring has grown by the time the heap runs out.
  ASSERT_GT(written, 8u);
  for (uint32_t i = 0; i < 3; ++i) ReleaseAsAForeignReader(stream, i);
  EXPECT_EQ(HeaderOf(stream).readIndex, 0u);  // nothing moved yet
  // The writer passes the three released entries and frees their blocks.
  ASSERT_TRUE(CommitValue(stream, 1000));
  // Only the three released entries at the head are passed; freeing their blocks gives the new
  // commit its room.
  EXPECT_EQ(HeaderOf(stream).readIndex, 3u);
  EXPECT_TRUE(stream.CheckHeap());
  for (uint32_t i = 3; i < written; ++i) ASSERT_EQ(TakeValue(stream), i);
  EXPECT_EQ(TakeValue(stream), 1000);
  EXPECT_EQ(stream.UsedBufferBytes(), 0u);
  // Once drained the ring is back at its initial capacity.
  EXPECT_EQ(stream.EntryCapacity(), 8u);
}

TEST(StreamForeignReader, AFullRingOfReleasedEntriesMakesRoomToo) {
  FifoStream stream(fifotest::UniqueName("foreign-ring"), true);
  ASSERT_TRUE(stream.OpenShared(1 << 20, 8));
  for (uint32_t i = 0; i < 4096; ++i) ASSERT_TRUE(CommitValue(stream, i));
  ASSERT_EQ(HeaderOf(stream).fillState, libutilos::kFifoFull);
  // One released entry at the read index is enough for the full ring to take another commit.
  ReleaseAsAForeignReader(stream, 0);
  ASSERT_TRUE(CommitValue(stream, 4096));
  for (uint32_t i = 1; i <= 4096; ++i) ASSERT_EQ(TakeValue(stream), i);
  EXPECT_TRUE(stream.CheckHeap());
}

TEST(StreamForeignReader, AZeroFilledBufferIsFormattedByTheFirstOpener) {
  // A host may create the buffer without knowing the heap: zero-filled.
  const std::string name = fifotest::UniqueName("zero");
  // The buffer's shared-memory name is "/" + stream name + "_SharedBuffer".
  const std::string object = "/" + name + "_SharedBuffer";
  // A zero-filled object of the right size; the first opener formats a heap over it.
  PlantObject(object, 65536, 0);
  {
    FifoStream stream(name, true);
    ASSERT_TRUE(stream.OpenShared(65536, 8));
    EXPECT_EQ(stream.FreeBufferBytes(), 65536u - 64);
    EXPECT_TRUE(stream.CheckHeap());
    ASSERT_TRUE(CommitValue(stream, 5));
    FifoStream second(name, true);  // a formatted heap stays as it is
    ASSERT_TRUE(second.OpenShared(65536, 8));
    EXPECT_EQ(TakeValue(second), 5);
  }
  // The planted object was not made by the stream, so the test removes it itself.
  shm_unlink(object.c_str());
}

TEST(StreamFull, RingStopsAt4096EntriesUntilAReaderFreesOne) {
  FifoStream stream(fifotest::UniqueName("full"), true);
  ASSERT_TRUE(stream.OpenShared(1 << 20, 8));
  // 4096 is the largest ring: the 4096th commit leaves it Full instead of growing.
  for (uint32_t i = 0; i < 4096; ++i) ASSERT_TRUE(CommitValue(stream, i)) << i;
  EXPECT_EQ(HeaderOf(stream).fillState, libutilos::kFifoFull);
  EXPECT_EQ(stream.FreeEntries(), 0u);
  EXPECT_EQ(stream.AcquireWriteBlock(4), nullptr);
  EXPECT_EQ(TakeValue(stream), 0);
  ASSERT_TRUE(CommitValue(stream, 4096));
  for (uint32_t i = 1; i <= 4096; ++i) ASSERT_EQ(TakeValue(stream), i);
  // After draining, the capacity is back to 8.
  EXPECT_EQ(stream.EntryCapacity(), 8u);
}

TEST(StreamFull, GrowingALargeWrappedRingStaysInsideTheTable) {
  // 3000 slots wrapped at index 2500: the head 0 … 2499 cannot move behind
  // the old end (that would run past entry 4095).
  FifoStream stream(fifotest::UniqueName("large"), true);
  ASSERT_TRUE(stream.OpenShared(1 << 20, 3000));
  for (uint32_t i = 0; i < 2500; ++i) ASSERT_TRUE(CommitValue(stream, i));
  for (uint32_t i = 0; i < 2500; ++i) ASSERT_EQ(TakeValue(stream), i);
  // These start at slot 2500, wrap past 2999 to 0 … 2499 and fill the ring exactly, which makes it
  // grow.
  for (uint32_t i = 0; i < 3000; ++i) ASSERT_TRUE(CommitValue(stream, 10000 + i)) << i;
  auto h = HeaderOf(stream);
  // The ring grows to 4096 all the same, with 3000 entries still used.
  EXPECT_EQ(h.capacity, 4096u);
  EXPECT_EQ(h.fillState, libutilos::kFifoHolding);
  EXPECT_EQ(stream.UsedEntries(), 3000u);
  // 3000 + 1096 = 4096, so these fill the grown ring.
  for (uint32_t i = 0; i < 1096; ++i) ASSERT_TRUE(CommitValue(stream, 20000 + i)) << i;
  EXPECT_EQ(stream.AcquireWriteBlock(4), nullptr);  // full at 4096
  for (uint32_t i = 0; i < 3000; ++i) ASSERT_EQ(TakeValue(stream), 10000 + i);
  for (uint32_t i = 0; i < 1096; ++i) ASSERT_EQ(TakeValue(stream), 20000 + i);
  // Emptying returns the ring to the 3000 entries it was opened with.
  EXPECT_EQ(stream.EntryCapacity(), 3000u);
  EXPECT_TRUE(stream.CheckHeap());
}

TEST(StreamFull, ALargeRingGrowsWhileItsReaderHoldsTheHead) {
  // 3000 slots wrapped at index 2500, and the reader is in the middle of the
  // oldest block when the ring fills: that block stays where it is, so its
  // release still finds it.
  FifoStream stream(fifotest::UniqueName("held-head"), true);
  ASSERT_TRUE(stream.OpenShared(1 << 20, 3000));
  for (uint32_t i = 0; i < 2500; ++i) ASSERT_TRUE(CommitValue(stream, i));
  for (uint32_t i = 0; i < 2500; ++i) ASSERT_EQ(TakeValue(stream), i);
  // 2999 commits leave one slot free, so the ring is not full yet.
  for (uint32_t i = 0; i < 2999; ++i) ASSERT_TRUE(CommitValue(stream, 10000 + i));
  int held = -1;
  void* p = stream.TryAcquireReadBlock(held, 0);
  ASSERT_NE(p, nullptr);
  // The oldest unread entry is 2500, the first of the 10000 series.
  ASSERT_EQ(held, 2500);
  ASSERT_TRUE(CommitValue(stream, 10000 + 2999));  // fills the ring: it grows
  EXPECT_EQ(stream.EntryCapacity(), 4096u);
  stream.ReleaseReadBlock(held);
  // The held entry kept index 2500 through the growth, so its release moves the read index just
  // past it.
  EXPECT_EQ(HeaderOf(stream).readIndex, 2501u);
  for (uint32_t i = 1; i < 3000; ++i) ASSERT_EQ(TakeValue(stream), 10000 + i);
  EXPECT_EQ(TakeValue(stream), -1);
  EXPECT_EQ(stream.EntryCapacity(), 3000u);
  EXPECT_EQ(stream.UsedBufferBytes(), 0u);
}

TEST(StreamFull, ARingDoesNotGrowOverABlockBeingReadOutOfOrder) {
  // The newest entries wrap round to slot 0, where the reader takes one out
  // of order (by its tag) and holds it as the ring fills. Growing would move
  // it away from the index the reader holds; the ring stays full instead
  // until the reader lets it go, and grows the next time it fills.
  FifoStream stream(fifotest::UniqueName("held-wrapped"), true);
  ASSERT_TRUE(stream.OpenShared(65536, 8));
  for (uint32_t i = 0; i < 3; ++i) ASSERT_TRUE(CommitValue(stream, i));
  for (uint32_t i = 0; i < 3; ++i) ASSERT_EQ(TakeValue(stream), i);
  for (uint32_t i = 3; i < 8; ++i) ASSERT_TRUE(CommitValue(stream, i));  // slots 3 … 7
  ASSERT_TRUE(CommitValue(stream, 50, 5));                               // slot 0, tag 5
  int held = -1;
  ASSERT_NE(stream.TryAcquireReadBlock(held, 5), nullptr);
  // The held slot 0 lies in the wrapped part of the ring, ahead of the unread slots 3 … 7.
  ASSERT_EQ(held, 0);
  ASSERT_TRUE(CommitValue(stream, 8));
  ASSERT_TRUE(CommitValue(stream, 9));  // slot 2: the ring is full
  EXPECT_EQ(HeaderOf(stream).fillState, libutilos::kFifoFull);
  EXPECT_EQ(stream.EntryCapacity(), 8u);
  // No growth and no room: the ring stays full while slot 0 is held.
  EXPECT_EQ(stream.AcquireWriteBlock(4), nullptr);
  stream.ReleaseReadBlock(held);
  // Releasing the held slot and reading 3 … 7 leaves 8 and 9 unread.
  for (uint32_t i = 3; i < 8; ++i) ASSERT_EQ(TakeValue(stream), i);
  for (uint32_t i = 10; i < 16; ++i) ASSERT_TRUE(CommitValue(stream, i));  // fills again: grows
  EXPECT_EQ(stream.EntryCapacity(), 4096u);
  for (uint32_t i = 8; i < 16; ++i) ASSERT_EQ(TakeValue(stream), i);
  EXPECT_EQ(TakeValue(stream), -1);
  // The tag-5 entry was released, so nothing is left under that tag.
  EXPECT_EQ(TakeValue(stream, 5), -1);
  EXPECT_EQ(stream.UsedBufferBytes(), 0u);
  EXPECT_TRUE(stream.CheckHeap());
}

TEST(StreamWaits, WaitsTimeOutWhenNothingComes) {
  FifoStream stream(fifotest::UniqueName("timeout"), true);
  ASSERT_TRUE(stream.OpenShared(8192, 8));
  int index = -1;
  EXPECT_EQ(stream.AcquireReadBlock(30, index, 0), nullptr);
  // A wait that timed out clears the waiting flag again.
  EXPECT_EQ(HeaderOf(stream).readerWaiting, 0);
  // Fill the heap so that a writer has to wait.
  ASSERT_NE(stream.AcquireWriteBlock(8192 - 64 - 40), nullptr);
  stream.CommitWriteBlock(0);
  // With the heap full, a 64-byte wait can only time out.
  EXPECT_EQ(stream.AcquireWriteBlockWait(30, 64), nullptr);
  EXPECT_EQ(HeaderOf(stream).writerWaiting, 0);
}

TEST(StreamWaits, ACommitWakesAWaitingReader) {
  FifoStream stream(fifotest::UniqueName("wake-read"), true);
  ASSERT_TRUE(stream.OpenShared(8192, 8));
  std::thread writer([&] {
    // Once the reader waits, so that the commit is what wakes it.
    testsupport::WaitUntil([&] { return HeaderOf(stream).readerWaiting != 0; });
    CommitValue(stream, 99, 3);
  });
  int index = -1;
  // The reader waits for tag 3, the tag the writer thread commits.
  void* p = stream.AcquireReadBlock(60000, index, 3);
  writer.join();
  ASSERT_NE(p, nullptr);
  uint32_t v;
  std::memcpy(&v, p, 4);
  EXPECT_EQ(v, 99u);
  stream.ReleaseReadBlock(index);
}

TEST(StreamWaits, AReleaseWakesAWaitingWriter) {
  FifoStream stream(fifotest::UniqueName("wake-write"), true);
  ASSERT_TRUE(stream.OpenShared(8192, 8));
  ASSERT_NE(stream.AcquireWriteBlock(8192 - 64 - 40), nullptr);
  stream.CommitWriteBlock(0);
  std::thread reader([&] {
    // Waits until the writer is blocked, then frees the one large block so the 1000-byte request
    // can be met.
    testsupport::WaitUntil([&] { return HeaderOf(stream).writerWaiting != 0; });
    int index = -1;
    if (stream.TryAcquireReadBlock(index, 0)) stream.ReleaseReadBlock(index);
  });
  void* p = stream.AcquireWriteBlockWait(60000, 1000);
  reader.join();
  EXPECT_NE(p, nullptr);
}

TEST(StreamWaits, StopFlagWakesWaitersEmptyHanded) {
  FifoStream stream(fifotest::UniqueName("stop"), true);
  ASSERT_TRUE(stream.OpenShared(8192, 8));
  std::atomic<bool> returned{false};
  std::thread reader([&] {
    int index = -1;
    // An infinite wait that only the stop flag can end.
    EXPECT_EQ(stream.AcquireReadBlock(platform::kInfiniteWait, index, 0), nullptr);
    returned = true;
  });
  EXPECT_TRUE(testsupport::WaitUntil([&] { return HeaderOf(stream).readerWaiting != 0; }));
  // Setting the stop flag wakes the waiting reader, which returns null.
  stream.SetStopFlag(1);
  reader.join();
  EXPECT_TRUE(returned);
  EXPECT_EQ(stream.StopFlag(), 1);
}

TEST(StreamModes, EachOpenBelongsToItsMode) {
  FifoStream local(fifotest::UniqueName("local"), false);
  // A stream constructed with false opens only locally, and one constructed with true only shared.
  EXPECT_FALSE(local.OpenShared(8192, 8));
  ASSERT_TRUE(local.OpenLocal(8192, 8));
  ASSERT_TRUE(CommitValue(local, 6));
  EXPECT_EQ(TakeValue(local), 6);
  FifoStream shared(fifotest::UniqueName("shared"), true);
  EXPECT_FALSE(shared.OpenLocal(8192, 8));
}

TEST(StreamNames, AnEmptyNameGivesPrivateObjects) {
  // /dev/shm is counted before and while the unnamed stream is open; equal counts show no named
  // object was created.
  auto before = std::distance(std::filesystem::directory_iterator("/dev/shm"), {});
  {
    FifoStream stream("", true);
    ASSERT_TRUE(stream.OpenShared(8192, 8));
    ASSERT_TRUE(CommitValue(stream, 8));
    EXPECT_EQ(TakeValue(stream), 8);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("/dev/shm"), {}), before);
  }
  // Space, slash and colon become '_', letters, digits, '.', '-' and '_' are kept, and a leading
  // '/' is added.
  EXPECT_EQ(platform::SharedObjectName("a b/c:d"), "/a_b_c_d");
  EXPECT_EQ(platform::SharedObjectName("Ok.name-1_2"), "/Ok.name-1_2");
}

TEST(StreamNames, TheCreatorRemovesTheNamesAndAnOpenerDoesNot) {
  std::string name = fifotest::UniqueName("names");
  // Each stream uses five objects named after it with these suffixes.
  auto exists = [&](const char* suffix) { return std::filesystem::exists("/dev/shm/" + name + suffix); };
  {
    FifoStream creator(name, true);
    ASSERT_TRUE(creator.OpenShared(8192, 8));
    {
      FifoStream opener(name, true);
      ASSERT_TRUE(opener.OpenShared(8192, 8));
    }
    for (const char* s : {"_Lock", "_ReadEvent", "_WriteEvent", "_SharedData", "_SharedBuffer"})
      EXPECT_TRUE(exists(s)) << s;
  }
  // Destroying the creator removes all five; the opener's destruction earlier left them in place.
  for (const char* s : {"_Lock", "_ReadEvent", "_WriteEvent", "_SharedData", "_SharedBuffer"})
    EXPECT_FALSE(exists(s)) << s;
}

TEST(StreamOpenFailure, NoBufferAtAllRaisesModuleError) {
  // "/" + name + "_SharedBuffer" is one character too long for a name,
  // while the table, lock and events still fit.
  std::string name(244, 'n');
  FifoStream stream(name, true);
  // A buffer that cannot be made throws instead of returning false.
  EXPECT_THROW(stream.OpenShared(65536, 8), smart::module_error);
}

TEST(StreamOpenFailure, AnExistingBufferTooSmallForAHeapIsRefused) {
  std::string name = fifotest::UniqueName("small");
  std::string object = "/" + name + "_SharedBuffer";
  // A 16-byte buffer object, below the 72-byte minimum given in the error messages.
  int fd = shm_open(object.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ftruncate(fd, 16), 0);
  close(fd);
  FifoStream stream(name, true);
  EXPECT_THROW(stream.OpenShared(65536, 8), smart::module_error);
  shm_unlink(object.c_str());
}

TEST(StreamOpenFailure, TheErrorNamesTheObjectThatCannotBeUsedAndWhy) {
  struct Case {
    const char* suffix;
    size_t size;
    // First word of the planted object: a lock or event accepts 0, 1 or 2 there, and a 1 that
    // stays for 2000 ms is reported as an initialisation that never finished.
    uint32_t stateWord;
    const char* what;
    const char* why;
  } cases[] = {
      {"_Lock", 8, 0, "the lock", "is 8 bytes, smaller than the 48 bytes of a mutex"},
      {"_Lock", 48, 0x41414141, "the lock", "is not initialised: its state word is 0x41414141, not 0, 1 or 2"},
      {"_ReadEvent", 8, 0, "the read event", "is 8 bytes, smaller than the 96 bytes of an event"},
      {"_WriteEvent", 96, 7, "the write event", "is not initialised: its state word is 0x00000007, not 0, 1 or 2"},
      {"_WriteEvent", 96, 1, "the write event",
       "was not initialised: its state word stayed 1 (being initialised) for 2000 ms"},
      {"_SharedData", 4096, 0, "the table", "is 4096 bytes, smaller than the 49184 bytes of a table"},
      {"_SharedBuffer", 16, 0, "the shared buffer", "is 16 bytes, not between 72 bytes and 4 GiB"},
  };
  for (const Case& c : cases) {
    const std::string name = fifotest::UniqueName("named");
    const std::string object = "/" + name + c.suffix;
    PlantObject(object, c.size, c.stateWord);
    {
      FifoStream stream(name, true);
      try {
        stream.OpenShared(65536, 8);
        ADD_FAILURE() << object << " was accepted";
      } catch (const smart::module_error& e) {
        // The message gives what failed, the object's path, the stream's name in quotes and the
        // reason.
        EXPECT_EQ(std::string(e.what()), std::string(c.what) + " " + object + " of stream \"" + name + "\" " + c.why);
      }
    }
    // The objects the stream made itself are gone with it; the planted one stays.
    EXPECT_TRUE(std::filesystem::exists("/dev/shm" + object)) << object;
    shm_unlink(object.c_str());
    for (const char* s : {"_Lock", "_ReadEvent", "_WriteEvent", "_SharedData", "_SharedBuffer"})
      EXPECT_FALSE(std::filesystem::exists("/dev/shm/" + name + s)) << s;
  }
}

TEST(StreamOpenFailure, ANameTooLongForAnObjectIsSaidForThatObject) {
  // "/" + name + suffix longer than NAME_MAX (255) fails for that suffix and
  // every longer one; the first object made is the one reported.
  struct Case {
    size_t length;
    const char* what;
    const char* suffix;
  } cases[] = {{251, "the lock", "_Lock"},
               {246, "the read event", "_ReadEvent"},
               {245, "the write event", "_WriteEvent"},
               {244, "the shared buffer", "_SharedBuffer"}};
  for (const Case& c : cases) {
    // For length 245, the name plus "_ReadEvent" is 255 characters and still fits while the name
    // plus "_WriteEvent" is 256, so the write event is the first object to fail.
    const std::string name(c.length, 'n');
    FifoStream stream(name, true);
    try {
      stream.OpenShared(65536, 8);
      ADD_FAILURE() << c.length;
    } catch (const smart::module_error& e) {
      // rfind with position 0 checks that the message starts with this object's description.
      EXPECT_EQ(std::string(e.what()).rfind(std::string(c.what) + " /" + name + c.suffix + " of stream", 0), 0u)
          << e.what();
      // The system's error text follows after a colon.
      EXPECT_NE(std::string(e.what()).find(": File name too long"), std::string::npos) << e.what();
    }
  }
}

// Damage written into the shared table by a misbehaving peer.
struct TableDamage {
  const char* what;
  size_t offset;
  uint32_t value;
};

TEST(StreamDamage, DamagedTableFailsOperationsSafely) {
  // Offsets into the table header: 4 initial capacity, 8 capacity, 12 read index, 16 write index,
  // 20 fill state.
  const TableDamage cases[] = {
      {"capacity zero", 8, 0},
      {"capacity above 4096", 8, 5000},
      {"initial capacity above capacity", 4, 9},
      {"read index past capacity", 12, 4095},
      {"write index past capacity", 16, 8},
      {"unknown fill state", 20, 7},
      {"empty ring with distinct indexes", 20, 0},
  };
  for (const auto& c : cases) {
    FifoStream stream(fifotest::UniqueName("damage"), true);
    ASSERT_TRUE(stream.OpenShared(65536, 8));
    ASSERT_TRUE(CommitValue(stream, 1));
    // The damage lands after one entry has been committed, so both a read and a write must refuse
    // it.
    std::memcpy(stream.TableBytes() + c.offset, &c.value, 4);
    int index = -1;
    EXPECT_EQ(stream.TryAcquireReadBlock(index, 0), nullptr) << c.what;
    EXPECT_EQ(stream.AcquireWriteBlock(16), nullptr) << c.what;
    // Release and commit are called on the damaged table anyway; afterwards UsedEntries must
    // report 0 and the heap must still check.
    stream.ReleaseReadBlock(0);
    stream.CommitWriteBlock(0);
    EXPECT_EQ(stream.UsedEntries(), 0u) << c.what;
    EXPECT_TRUE(stream.CheckHeap()) << c.what;
  }
}

TEST(StreamDamage, EntriesWithBadOffsetsAreDroppedAndTheRestStillFlows) {
  // Offsets in the heap header, past the buffer, off the eight-byte grid or not at a payload
  // start.
  const uint32_t badOffsets[] = {0, 8, 31, 65536, 0xFFFFFFF8u, 100 + 1, 96 /* inside a header */};
  for (uint32_t bad : badOffsets) {
    FifoStream stream(fifotest::UniqueName("entry"), true);
    ASSERT_TRUE(stream.OpenShared(65536, 8));
    ASSERT_TRUE(CommitValue(stream, 1));
    ASSERT_TRUE(CommitValue(stream, 2));
    auto* entry0 = reinterpret_cast<libutilos::FifoEntry*>(stream.TableBytes() + 32);
    // Only entry 0 is damaged; entry 1 still holds the value 2.
    entry0->offset = bad;
    int index = -1;
    void* p = stream.TryAcquireReadBlock(index, 0);
    ASSERT_NE(p, nullptr) << bad;
    // The bad entry is dropped and the read moves on to entry 1.
    EXPECT_EQ(index, 1) << bad;
    uint32_t v;
    std::memcpy(&v, p, 4);
    EXPECT_EQ(v, 2u) << bad;
    stream.ReleaseReadBlock(index);
    // With entry 0 dropped, releasing entry 1 leaves nothing used.
    EXPECT_EQ(stream.UsedEntries(), 0u) << bad;
    stream.ReleaseReadBlock(7);     // never acquired
    stream.ReleaseReadBlock(-1);    // out of range
    stream.ReleaseReadBlock(9999);  // out of range
    // An out-of-range index reports size 0.
    EXPECT_EQ(stream.BlockSize(9999), 0u);
  }
}

}  // namespace
