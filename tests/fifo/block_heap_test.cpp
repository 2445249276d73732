/*
 * Exercises a heap that lives inside a caller-supplied byte buffer, checking both its results and
 * the layout it writes into that buffer. GuardedHeap places the buffer between two guard zones of
 * a fixed fill byte, so a test can read and write raw words by offset and later prove that no byte
 * outside the buffer changed. Each test formats a fresh heap, drives Allocate and Free, and uses
 * Check, FreeBytes, UsedBytes and PayloadAt to confirm sizes, free-block counts and that freeing
 * merges neighbours. The layout pinned down here is a 32-byte heap header whose first two words
 * are the size-tree and address-tree roots, followed by blocks that each have a 32-byte header
 * before the payload. The last tests overwrite those words on purpose and require every later
 * operation to stay inside the buffer.
 */
#include "probe/fifo/block_heap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <vector>

namespace {

using libutilos::BlockHeap;
using libutilos::CEmptyLock;
using libutilos::CLock;
using libutilos::CLocker;

// A heap inside a larger allocation whose guard zones must stay untouched.
class GuardedHeap {
 public:
  // Width of each guard zone; the whole vector starts filled with one byte value so GuardsIntact
  // can compare every guard byte against it.
  static constexpr size_t kGuard = 4096;
  // memory_ is sized for the heap plus both guards; the heap is built in the body, after lock_
  // exists, and starts kGuard bytes in.
  explicit GuardedHeap(size_t size) : memory_(size + 2 * kGuard, 0xA5), size_(size) {
    heap_.reset(new BlockHeap(memory_.data() + kGuard, size, &lock_));
  }
  BlockHeap& heap() { return *heap_; }
  unsigned char* base() { return memory_.data() + kGuard; }
  // memcpy lets tests read and write 32-bit words at any offset, such as 44, without unaligned or
  // type-punned access.
  void Put(uint32_t offset, uint32_t value) { std::memcpy(base() + offset, &value, 4); }
  uint32_t Get(uint32_t offset) {
    uint32_t v;
    std::memcpy(&v, base() + offset, 4);
    return v;
  }
  // Scans both guards byte by byte; the second guard starts at kGuard + size_, right after the
  // heap's last byte.
  bool GuardsIntact() const {
    for (size_t i = 0; i < kGuard; ++i)
      if (memory_[i] != 0xA5 || memory_[kGuard + size_ + i] != 0xA5) return false;
    return true;
  }
  // True only if the whole range [p, p + bytes) lies within the heap's buffer, which is how
  // pointers from a damaged heap are checked.
  bool Inside(const void* p, uint32_t bytes) const {
    auto* q = static_cast<const unsigned char*>(p);
    return q >= memory_.data() + kGuard && q + bytes <= memory_.data() + kGuard + size_;
  }

 private:
  std::vector<unsigned char> memory_;
  size_t size_;
  CEmptyLock lock_;
  // Declared last, so it is destroyed before lock_ and memory_, both of which it points into.
  std::unique_ptr<BlockHeap> heap_;
};

// OffsetOf turns the pointer into a buffer offset and PayloadAt reports the payload size recorded
// there; size stays 0 if PayloadAt leaves it unwritten.
uint32_t PayloadSize(BlockHeap& heap, void* p) {
  uint32_t size = 0;
  heap.PayloadAt(heap.OffsetOf(p), &size);
  return size;
}

// Counts the calls a heap makes on its lock.
class CountingLock : public CLock {
 public:
  void Lock() override { ++locks; }
  void Unlock() override { ++unlocks; }
  // Only counts; nothing is actually locked, so a test sees exactly how often the heap enters and
  // leaves its lock.
  int locks = 0, unlocks = 0;
};

TEST(CLocker, ReentryByTheOwnerTakesTheLockOnce) {
  CountingLock lock;
  {
    CLocker outer(&lock);
    // A second locker on the same lock must not lock again: one Lock now, and one Unlock once both
    // scopes have ended.
    CLocker inner(&lock);
    EXPECT_EQ(lock.locks, 1);
  }
  EXPECT_EQ(lock.unlocks, 1);
  // The heap takes its lock around every allocation and free.
  std::vector<unsigned char> memory(4096);
  BlockHeap heap(memory.data(), memory.size(), &lock);
  ASSERT_TRUE(heap.Format());
  auto* p = heap.Allocate(10);
  ASSERT_TRUE(heap.Free(p));
  // One lock from the nested lockers plus one each for Format, Allocate and Free gives 4, and the
  // unlocks match.
  EXPECT_EQ(lock.locks, 4);
  EXPECT_EQ(lock.unlocks, 4);
}

TEST(BlockHeap, FormatMakesOneFreeBlock) {
  GuardedHeap g(65536);
  ASSERT_TRUE(g.heap().Format());
  BlockHeap::Stats stats;
  ASSERT_TRUE(g.heap().Check(&stats));
  EXPECT_EQ(stats.freeBlocks, 1u);
  // 64 bytes go to the heap header and the single free block's header: 65536 − 64 = 65472 payload
  // bytes.
  EXPECT_EQ(g.heap().FreeBytes(), 65536u - 64);
  EXPECT_EQ(g.heap().UsedBytes(), 0u);
  EXPECT_EQ(g.Get(0), 32u);       // size-tree root: the block header
  EXPECT_EQ(g.Get(4), 32u + 12);  // address-tree root: its address node
  EXPECT_EQ(g.Get(32), 65536u - 64);
  EXPECT_EQ(g.Get(44), 32u);  // own offset
}

TEST(BlockHeap, AllocationRoundsToTheNextMultipleOfEight) {
  // Payload size is (request | 7) + 1, so even an exact multiple of eight gains eight bytes: 8 →
  // 15 + 1 = 16, 100 → 103 + 1 = 104.
  struct Case {
    int32_t request;
    uint32_t payload;
  } cases[] = {{1, 8}, {7, 8}, {8, 16}, {9, 16}, {15, 16}, {16, 24}, {100, 104}, {268, 272}};
  for (const auto& c : cases) {
    GuardedHeap g(65536);
    ASSERT_TRUE(g.heap().Format());
    auto* p = g.heap().Allocate(c.request);
    ASSERT_NE(p, nullptr) << c.request;
    EXPECT_EQ(PayloadSize(g.heap(), p), c.payload) << c.request;
    EXPECT_EQ(g.heap().UsedBytes(), c.payload + 32) << c.request;  // the split's new header counts as used
    // Free bytes lose the payload plus the 32-byte header of the free block split off behind it;
    // for request 1 that is 65472 − 8 − 32 = 65432.
    EXPECT_EQ(g.heap().FreeBytes(), 65536u - 64 - c.payload - 32) << c.request;
    // request | 7 is the index of the last payload byte (request 9 → byte 15 of 16), which must
    // read zero after Allocate.
    EXPECT_EQ(p[c.request | 7], 0) << c.request;
    EXPECT_TRUE(g.heap().Check());
  }
}

TEST(BlockHeap, RejectsRequestsThatCannotFit) {
  GuardedHeap g(4096);
  ASSERT_TRUE(g.heap().Format());
  // Zero and negative requests fail outright; 4096 rounds to 4104, more than the 4032 free bytes.
  EXPECT_EQ(g.heap().Allocate(0), nullptr);
  EXPECT_EQ(g.heap().Allocate(-5), nullptr);
  EXPECT_EQ(g.heap().Allocate(4096), nullptr);
  // The largest that fits: free bytes - 32 >= rounded size.
  auto* p = g.heap().Allocate(4096 - 64 - 32 - 8);
  // 3992 rounds to 4000, and 4032 − 32 = 4000 meets the limit exactly.
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(g.heap().Check());
}

TEST(BlockHeap, HandsOutTheWholeBlockWhenTooLittleWouldRemain) {
  GuardedHeap g(4096);
  ASSERT_TRUE(g.heap().Format());
  uint32_t whole = 4096 - 64;
  // Rounded to whole - 32: the remainder would be an empty block.
  auto* p = g.heap().Allocate(static_cast<int32_t>(whole - 32 - 8));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(PayloadSize(g.heap(), p), whole);
  EXPECT_EQ(g.heap().FreeBytes(), 0u);
  // With no split there is no extra header, so used bytes equal the whole payload and nothing is
  // left free.
  EXPECT_EQ(g.heap().UsedBytes(), whole);
  EXPECT_EQ(g.heap().Allocate(1), nullptr);
  EXPECT_TRUE(g.heap().Free(p));
  // Freeing restores exactly the free bytes of the freshly formatted heap.
  EXPECT_EQ(g.heap().FreeBytes(), whole);
  EXPECT_TRUE(g.heap().Check());
}

TEST(BlockHeap, SameSizeBlocksShareOneTreeNodeAndComeBack) {
  GuardedHeap g(65536);
  ASSERT_TRUE(g.heap().Format());
  std::vector<unsigned char*> blocks;
  // Requests 56 and 200 round to payloads 64 and 208; alternating them puts a used 208-byte block
  // on both sides of every freed 64-byte block, so no free merges.
  for (int i = 0; i < 40; ++i) blocks.push_back(g.heap().Allocate(i % 2 ? 200 : 56));
  // Free every other block: twenty free blocks of the same size, none adjacent.
  for (size_t i = 0; i < blocks.size(); i += 2) ASSERT_TRUE(g.heap().Free(blocks[i]));
  BlockHeap::Stats stats;
  ASSERT_TRUE(g.heap().Check(&stats));
  // Twenty freed blocks plus the untouched tail behind block 39 make 21.
  EXPECT_EQ(stats.freeBlocks, 21u);
  // They are all found again for requests of their size.
  for (size_t i = 0; i < blocks.size(); i += 2) {
    auto* p = g.heap().Allocate(56);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(PayloadSize(g.heap(), p), 64u);
    // Every reuse lands before the last allocated block, so the twenty requests are served from
    // the freed blocks and not from the tail.
    EXPECT_LT(g.heap().OffsetOf(p), g.heap().OffsetOf(blocks.back()));
  }
  ASSERT_TRUE(g.heap().Check(&stats));
  // Only the tail is free once all twenty holes are taken again.
  EXPECT_EQ(stats.freeBlocks, 1u);
}

TEST(BlockHeap, FreeingMergesNeighboursBackIntoOneBlock) {
  // Orders of freeing: forwards, backwards, middle out.
  for (int order = 0; order < 3; ++order) {
    GuardedHeap g(16384);
    ASSERT_TRUE(g.heap().Format());
    std::vector<unsigned char*> blocks;
    for (int i = 0; i < 9; ++i) blocks.push_back(g.heap().Allocate(100 + 8 * i));
    std::vector<int> sequence;
    for (int i = 0; i < 9; ++i)
      sequence.push_back(order == 0 ? i : order == 1 ? 8 - i : (i % 2 ? 4 + (i + 1) / 2 : 4 - i / 2));
    for (int i : sequence) {
      ASSERT_TRUE(g.heap().Free(blocks[i])) << order << " " << i;
      // Checking after each free pins an inconsistent merge to the step that caused it.
      ASSERT_TRUE(g.heap().Check()) << order << " " << i;
    }
    BlockHeap::Stats stats;
    ASSERT_TRUE(g.heap().Check(&stats));
    EXPECT_EQ(stats.freeBlocks, 1u);
    // Back to a single free block of the full 16384 − 64 bytes.
    EXPECT_EQ(g.heap().FreeBytes(), 16384u - 64);
    EXPECT_EQ(g.heap().UsedBytes(), 0u);
  }
}

TEST(BlockHeap, InOrderFreesGrowTheFrontBlockPastOtherFreeSizes) {
  // A stream frees its oldest block, which joins the block freed before it.
  // Here that front block grows past two other free sizes (so it cannot
  // simply keep its place in the size tree) and finally meets one of them.
  GuardedHeap g(16384);
  ASSERT_TRUE(g.heap().Format());
  std::vector<unsigned char*> front;
  // Each 64-byte request gets a 72-byte payload, 104 bytes with its header, and the ten front
  // blocks sit back to back.
  for (int i = 0; i < 10; ++i) front.push_back(g.heap().Allocate(64));
  auto* big = g.heap().Allocate(500);
  auto* separator = g.heap().Allocate(64);
  auto* medium = g.heap().Allocate(300);
  auto* last = g.heap().Allocate(64);
  ASSERT_TRUE(big && separator && medium && last);
  // big (504) and medium (304) are freed first as two free sizes for the front block to overtake:
  // after four in-order frees it holds 72 + 3 × 104 = 384 bytes, past medium, and after six 592,
  // past big.
  ASSERT_TRUE(g.heap().Free(big));
  ASSERT_TRUE(g.heap().Free(medium));
  for (size_t i = 0; i < front.size(); ++i) {
    ASSERT_TRUE(g.heap().Free(front[i])) << i;
    BlockHeap::Stats stats;
    ASSERT_TRUE(g.heap().Check(&stats)) << i;
    // front, big and medium apart until the last front block joins big
    EXPECT_EQ(stats.freeBlocks, i + 1 < front.size() ? 4u : 3u) << i;
  }
  EXPECT_FALSE(g.heap().Free(front[9]));  // twice, right behind nothing free
  // The joined front block is the best fit for a request just above the
  // medium block's size.
  uint32_t before = g.heap().FreeBytes();
  // Asks for 312 bytes, rounded to 320: medium's 304 is too small and the merged front block is
  // smaller than the tail, so the best fit starts at front[0].
  auto* fit = g.heap().Allocate(PayloadSize(g.heap(), medium) + 8);
  ASSERT_NE(fit, nullptr);
  EXPECT_EQ(fit, front[0]);
  EXPECT_LT(g.heap().FreeBytes(), before);
  for (auto* p : {fit, separator, last}) ASSERT_TRUE(g.heap().Free(p));
  BlockHeap::Stats stats;
  ASSERT_TRUE(g.heap().Check(&stats));
  EXPECT_EQ(stats.freeBlocks, 1u);
  EXPECT_EQ(g.heap().UsedBytes(), 0u);
  EXPECT_TRUE(g.GuardsIntact());
}

TEST(BlockHeap, FreeIgnoresWhatItDidNotHandOut) {
  GuardedHeap g(16384);
  ASSERT_TRUE(g.heap().Format());
  auto* a = g.heap().Allocate(100);
  auto* b = g.heap().Allocate(100);
  unsigned char outside[64];
  uint32_t freeBefore = g.heap().FreeBytes();
  EXPECT_FALSE(g.heap().Free(nullptr));
  EXPECT_FALSE(g.heap().Free(outside));
  EXPECT_FALSE(g.heap().Free(a + 8));          // inside a payload
  EXPECT_FALSE(g.heap().Free(g.base() + 16));  // the heap header
  // None of the refused frees changed the free-byte count.
  EXPECT_EQ(g.heap().FreeBytes(), freeBefore);
  EXPECT_TRUE(g.heap().Free(a));
  EXPECT_FALSE(g.heap().Free(a));  // twice
  EXPECT_TRUE(g.heap().Check());
  EXPECT_TRUE(g.heap().Free(b));
  EXPECT_EQ(g.heap().UsedBytes(), 0u);
}

TEST(BlockHeap, RandomWorkKeepsBlocksApartAndTheBooksBalanced) {
  GuardedHeap g(1 << 18);
  ASSERT_TRUE(g.heap().Format());
  // The fixed seed makes the sequence of requests and frees the same on every run.
  std::mt19937 rng(7);
  std::map<unsigned char*, std::pair<int32_t, unsigned char>> live;
  for (int step = 0; step < 20000; ++step) {
    // About 55% allocations, and always one when nothing is live, so the heap keeps filling and
    // churning instead of emptying.
    if (live.empty() || rng() % 100 < 55) {
      int32_t n = static_cast<int32_t>(rng() % 3000) + 1;
      auto* p = g.heap().Allocate(n);
      // An allocation may fail when the heap is full or too fragmented; that step is skipped.
      if (!p) continue;
      ASSERT_TRUE(g.Inside(p, static_cast<uint32_t>(n)));
      // The low byte of the step number marks every byte of the block; a mismatch when it is freed
      // means another block overlapped it.
      auto mark = static_cast<unsigned char>(step);
      std::memset(p, mark, static_cast<size_t>(n));
      live[p] = {n, mark};
    } else {
      auto it = live.begin();
      // Frees a random live block, in no relation to allocation order.
      std::advance(it, rng() % live.size());
      for (int32_t i = 0; i < it->second.first; ++i) ASSERT_EQ(it->first[i], it->second.second) << "block overwritten";
      ASSERT_TRUE(g.heap().Free(it->first));
      live.erase(it);
    }
    // Check runs on every thousandth step, step 0 included.
    if (step % 1000 == 0) { ASSERT_TRUE(g.heap().Check()) << step; }
  }
  // Freeing the survivors must bring the heap back to one free block with nothing used.
  for (auto& kv : live) ASSERT_TRUE(g.heap().Free(kv.first));
  BlockHeap::Stats stats;
  ASSERT_TRUE(g.heap().Check(&stats));
  EXPECT_EQ(stats.freeBlocks, 1u);
  EXPECT_EQ(g.heap().UsedBytes(), 0u);
  EXPECT_TRUE(g.GuardsIntact());
}

TEST(BlockHeap, FreeRefusesABlockGrownOverAFreeNeighbour) {
  GuardedHeap g(16384);
  ASSERT_TRUE(g.heap().Format());
  auto* a = g.heap().Allocate(64);
  auto* b = g.heap().Allocate(64);
  auto* c = g.heap().Allocate(64);
  ASSERT_TRUE(a && b && c);
  ASSERT_TRUE(g.heap().Free(b));
  uint32_t freeBefore = g.heap().FreeBytes();
  // a's size now reaches into the free block b: freeing it would make two
  // free blocks overlap and hand the same bytes out twice later.
  uint32_t ha = g.heap().OffsetOf(a) - 32;
  // The size word starts the header 32 bytes before the payload; adding 16 stretches a over the
  // first 16 bytes of the free block b's header.
  g.Put(ha, g.Get(ha) + 16);
  // Free must refuse and leave the free bytes as they were.
  EXPECT_FALSE(g.heap().Free(a));
  EXPECT_EQ(g.heap().FreeBytes(), freeBefore);
  // Restoring the size makes the heap consistent again, after which both frees succeed and merge
  // with b.
  g.Put(ha, g.Get(ha) - 16);
  EXPECT_TRUE(g.heap().Check());
  EXPECT_TRUE(g.heap().Free(a));
  EXPECT_TRUE(g.heap().Free(c));
  EXPECT_TRUE(g.heap().Check());
  EXPECT_EQ(g.heap().UsedBytes(), 0u);
}

// Damage done to a heap holding a few used and free blocks.
struct Damage {
  const char* what;
  // headers holds the header offsets of all eight blocks, two of them free, so a case can aim at a
  // particular block.
  void (*apply)(GuardedHeap& g, const std::vector<uint32_t>& headers);
};

// Each case overwrites words at offsets the layout tests pin down; for example "address root into
// a payload" sets word 4 to h[1] + 40, eight bytes into block 1's payload, which starts at h[1] +
// 32.
const Damage kDamage[] = {
    {"size root out of range", [](GuardedHeap& g, const std::vector<uint32_t>&) { g.Put(0, 0xFFFFFFF0u); }},
    {"size root misaligned", [](GuardedHeap& g, const std::vector<uint32_t>&) { g.Put(0, 33); }},
    {"address root into a payload", [](GuardedHeap& g, const std::vector<uint32_t>& h) { g.Put(4, h[1] + 40); }},
    {"size tree child points at itself",
     [](GuardedHeap& g, const std::vector<uint32_t>&) {
       // Both child words of the size-tree root are pointed back at the root, so a walk that
       // followed them would never end.
       uint32_t root = g.Get(0);
       g.Put(root + 4, root);
       g.Put(root + 8, root);
     }},
    {"address tree cycle",
     [](GuardedHeap& g, const std::vector<uint32_t>&) {
       uint32_t root = g.Get(4);
       g.Put(root + 4, root);
       g.Put(root + 8, root);
     }},
    {"block size past the buffer", [](GuardedHeap& g, const std::vector<uint32_t>&) { g.Put(g.Get(0), 0x7FFFFFF8u); }},
    {"used block size past the buffer",
     [](GuardedHeap& g, const std::vector<uint32_t>& h) { g.Put(h[0], 0xFFFFFF00u); }},
    {"same-size list loops",
     [](GuardedHeap& g, const std::vector<uint32_t>&) {
       uint32_t root = g.Get(0);
       g.Put(root + 24, root);
       g.Put(root + 28, root);
     }},
    {"free bytes huge", [](GuardedHeap& g, const std::vector<uint32_t>&) { g.Put(8, 0xFFFFFFFFu); }},
    {"header all ones",
     [](GuardedHeap& g, const std::vector<uint32_t>&) {
       for (uint32_t o = 0; o < 32; o += 4) g.Put(o, 0xFFFFFFFFu);
     }},
    {"garbage everywhere",
     [](GuardedHeap& g, const std::vector<uint32_t>&) {
       std::mt19937 rng(3);
       // Overwrites every word of the 16384-byte buffer with values below 20000, some inside the
       // buffer and some past its end.
       for (uint32_t o = 0; o < 16384; o += 4) g.Put(o, rng() % 20000);
     }},
};

TEST(BlockHeap, DamagedHeapFailsOperationsWithoutLeavingTheBuffer) {
  for (const auto& damage : kDamage) {
    GuardedHeap g(16384);
    ASSERT_TRUE(g.heap().Format());
    std::vector<unsigned char*> blocks;
    // Requests of 64, 112, … 400 bytes; freeing blocks 2 and 5 gives the damage used and free
    // neighbours to work on.
    for (int i = 0; i < 8; ++i) blocks.push_back(g.heap().Allocate(64 + 48 * i));
    g.heap().Free(blocks[2]);
    g.heap().Free(blocks[5]);
    std::vector<uint32_t> headers;
    for (auto* p : blocks) headers.push_back(g.heap().OffsetOf(p) - 32);
    damage.apply(g, headers);
    for (int round = 0; round < 20; ++round) {
      auto* p = g.heap().Allocate(8 + 97 * round);
      if (p) {
        uint32_t size = 0;
        // Any pointer handed out must map back to a payload whose full size lies inside the
        // buffer; the memset then writes all of it so the guards would catch an overrun.
        ASSERT_NE(g.heap().PayloadAt(g.heap().OffsetOf(p), &size), nullptr) << damage.what;
        ASSERT_TRUE(g.Inside(p, size)) << damage.what;
        std::memset(p, 0x11, size);
      }
      // Results of Free and Check are ignored: after damage either answer is allowed, only writing
      // outside the buffer is not.
      g.heap().Free(blocks[round % blocks.size()]);
      g.heap().Check();
    }
    // The guards show that no operation wrote outside the heap's buffer for this damage case.
    EXPECT_TRUE(g.GuardsIntact()) << damage.what;
  }
}

}  // namespace
