// BlockHeap: a first-fit-by-size allocator whose whole state lives inside the
// buffer it manages, so that two processes mapping the same buffer share it.
//
// Layout (all links are 32-bit byte offsets from the buffer start; an offset
// below 32 or not below the buffer size is null):
//   heap header at 0:  size-tree root, address-tree root, free bytes,
//                      used bytes, 16 zero bytes
//   block header (32 bytes before each payload):
//     +0 payload size (size-tree key)   +4 larger child   +8 smaller child
//     +12 own offset (address-tree key) +16 higher child  +20 lower child
//     +24 next same-size free block     +28 previous same-size free block
// Address-tree links point at a block's +12 field. Both trees are splay
// trees; only one free block per size sits in the size tree, the others hang
// in its same-size list.
//
// The other process is not trusted: every offset read from the buffer is
// checked (range, alignment, block inside the buffer) and every walk is
// bounded, so a damaged heap makes an operation fail, never touch memory
// outside the buffer or loop forever.
#pragma once

#include <cstddef>
#include <cstdint>

#include "probe/fifo/memory.h"

namespace libutilos {

class BlockHeap {
 public:
  static constexpr uint32_t kHeaderSize = 32;
  static constexpr uint32_t kBlockHeaderSize = 32;

  // The heap over [base, base + size); size is limited to 4 GiB - 1.
  BlockHeap(unsigned char* base, size_t size, CLock* lock);
  BlockHeap(const BlockHeap&) = delete;
  BlockHeap& operator=(const BlockHeap&) = delete;

  // Makes the whole buffer one free block. False when it is too small.
  bool Format();

  // A payload of at least n + 1 bytes (rounded to 8), or nullptr.
  unsigned char* Allocate(int32_t n);
  // Returns a payload to the heap; false (and nothing changed) for pointers
  // that are not handed-out blocks of this heap, or when the heap is damaged.
  bool Free(void* payload);
  // The same for the payload at a buffer offset (as PayloadAt takes it).
  bool FreeOffset(uint32_t offset);

  uint32_t FreeBytes() const;
  uint32_t UsedBytes() const;
  uint32_t Size() const { return size_; }
  unsigned char* Base() const { return base_; }

  // The payload at a buffer offset when it is a plausible handed-out block
  // lying inside the buffer, else nullptr; size receives its payload size.
  unsigned char* PayloadAt(uint32_t offset, uint32_t* size = nullptr) const;
  // Buffer offset of a payload pointer, 0 when it is outside the buffer.
  uint32_t OffsetOf(const void* payload) const;

  // Walks both trees and the same-size lists and checks every invariant;
  // true when the heap is whole. Counts the free blocks and their bytes.
  struct Stats {
    uint32_t freeBlocks = 0;
    uint64_t freePayloadBytes = 0;
  };
  bool Check(Stats* stats = nullptr) const;

 private:
  struct Corrupt {};
  enum Tree { kSizeTree, kAddressTree };

  [[noreturn]] __attribute__((noinline, cold)) static void ThrowCorrupt();
  // Every access to the buffer goes through these two: in range and aligned.
  uint32_t Read(uint32_t offset) const {
    if (offset >= wordLimit_ || (offset & 3) != 0) ThrowCorrupt();
    return __atomic_load_n(reinterpret_cast<const uint32_t*>(base_ + offset), __ATOMIC_RELAXED);
  }
  void Write(uint32_t offset, uint32_t value) {
    if (offset >= wordLimit_ || (offset & 3) != 0) ThrowCorrupt();
    __atomic_store_n(reinterpret_cast<uint32_t*>(base_ + offset), value, __ATOMIC_RELAXED);
  }
  // The same without the check, only for words inside a block header that
  // CheckBlock (or Node) has already placed wholly inside the buffer.
  uint32_t Get(uint32_t offset) const {
    return __atomic_load_n(reinterpret_cast<const uint32_t*>(base_ + offset), __ATOMIC_RELAXED);
  }
  void Put(uint32_t offset, uint32_t value) {
    __atomic_store_n(reinterpret_cast<uint32_t*>(base_ + offset), value, __ATOMIC_RELAXED);
  }
  bool IsNull(uint32_t offset) const { return offset < kHeaderSize || offset >= size_; }
  // Throws Corrupt unless h is a block header wholly inside the buffer.
  void CheckBlock(uint32_t h) const {
    if (h < kHeaderSize || (h & 7) != 0 || static_cast<uint64_t>(h) + kBlockHeaderSize > size_) ThrowCorrupt();
    uint32_t s = Get(h);
    if (s < 8 || (s & 7) != 0 || static_cast<uint64_t>(h) + kBlockHeaderSize + s > size_) ThrowCorrupt();
  }
  // A checked node of the tree (or 0 for null).
  uint32_t Node(Tree tree, uint32_t link) const {
    if (IsNull(link)) return 0;
    if (tree == kSizeTree) {
      CheckBlock(link);
      return link;
    }
    uint32_t h = link - 12;
    CheckBlock(h);
    if (Get(link) != h) ThrowCorrupt();
    return link;
  }
  // Fields of a node that Node (or CheckBlock) has checked.
  uint32_t Key(uint32_t node) const { return Get(node); }
  uint32_t Larger(uint32_t node) const { return Get(node + 4); }
  uint32_t Smaller(uint32_t node) const { return Get(node + 8); }
  uint32_t Splay(Tree tree, uint32_t root, uint32_t key);
  uint32_t RootOf(Tree tree) const { return Node(tree, Read(tree == kSizeTree ? 0 : 4)); }
  void SetRoot(Tree tree, uint32_t node);
  // node (not in the tree) as the new root beside t, the root just splayed
  // for node's key (or 0 for an empty tree); returns node.
  uint32_t BesideRoot(uint32_t node, uint32_t key, uint32_t t);
  // The tree without its root t, whose key is key; returns the new root.
  uint32_t WithoutRoot(Tree tree, uint32_t t, uint32_t key);
  // The node at the end of the chain of larger (or smaller) children.
  uint32_t Outermost(Tree tree, uint32_t node, bool larger) const;

  void InsertSize(uint32_t h);
  void RemoveSize(uint32_t h);
  void InsertAddress(uint32_t h);
  void RemoveAddress(uint32_t h);
  void ReplaceAddress(uint32_t h, uint32_t with);
  void ClearLinks(uint32_t h);
  bool GrowInPlace(uint32_t h, uint32_t newSize);
  bool FreeBehindAddressRoot(uint32_t h, uint32_t s);
  unsigned char* AllocateUnchecked(uint32_t n);
  bool FreeUnchecked(uint32_t h);

  unsigned char* base_;
  uint32_t size_;
  uint32_t wordLimit_;  // a 32-bit word may start below this offset (0: none)
  uint32_t maxSteps_;
  CLock* lock_;
};

}  // namespace libutilos
