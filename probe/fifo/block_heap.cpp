#include "probe/fifo/block_heap.h"

#include <vector>

namespace libutilos {

namespace {

constexpr uint32_t kSizeRoot = 0;
constexpr uint32_t kAddressRoot = 4;
constexpr uint32_t kFreeBytes = 8;
constexpr uint32_t kUsedBytes = 12;

// Block header fields.
constexpr uint32_t kSize = 0;
constexpr uint32_t kLarger = 4;
constexpr uint32_t kSmaller = 8;
constexpr uint32_t kOwnOffset = 12;
constexpr uint32_t kHigher = 16;
constexpr uint32_t kLower = 20;
constexpr uint32_t kNext = 24;
constexpr uint32_t kPrevious = 28;

// Smallest payload a split leaves behind.
constexpr uint32_t kMinPayload = 8;

}  // namespace

BlockHeap::BlockHeap(unsigned char* base, size_t size, CLock* lock) : base_(base), lock_(lock) {
  size_t usable = size > 0xFFFFFFF8u ? 0xFFFFFFF8u : size;
  size_ = base ? static_cast<uint32_t>(usable & ~static_cast<size_t>(7)) : 0;
  wordLimit_ = size_ >= 4 ? size_ - 3 : 0;
  maxSteps_ = size_ / (kBlockHeaderSize + kMinPayload) + 2;
}

void BlockHeap::ThrowCorrupt() { throw Corrupt(); }

uint32_t BlockHeap::Outermost(Tree tree, uint32_t node, bool larger) const {
  for (uint32_t steps = 0;; ++steps) {
    if (steps > maxSteps_) throw Corrupt();
    uint32_t next = Node(tree, larger ? Larger(node) : Smaller(node));
    if (!next) return node;
    node = next;
  }
}

uint32_t BlockHeap::BesideRoot(uint32_t node, uint32_t key, uint32_t t) {
  if (!t) {
    Put(node + kLarger, 0);
    Put(node + kSmaller, 0);
  } else if (key < Key(t)) {
    Put(node + kSmaller, Smaller(t));
    Put(node + kLarger, t);
    Put(t + kSmaller, 0);
  } else {
    Put(node + kLarger, Larger(t));
    Put(node + kSmaller, t);
    Put(t + kLarger, 0);
  }
  return node;
}

uint32_t BlockHeap::WithoutRoot(Tree tree, uint32_t t, uint32_t key) {
  uint32_t smaller = Node(tree, Smaller(t));
  uint32_t larger = Larger(t);
  if (!smaller) return larger;
  uint32_t x = Splay(tree, smaller, key);  // the largest of the smaller ones
  Put(x + kLarger, larger);
  return x;
}

void BlockHeap::SetRoot(Tree tree, uint32_t node) { Write(tree == kSizeTree ? kSizeRoot : kAddressRoot, node); }

// Top-down splay: brings the node with the key, or the last node on its
// search path (its neighbour in key order), to the root and returns it. Both
// trees keep the key at +0, the larger child at +4 and the smaller at +8 of
// the node (an address node is its block header + 12).
uint32_t BlockHeap::Splay(Tree tree, uint32_t root, uint32_t key) {
  uint32_t holdLarger = 0, holdSmaller = 0;  // the temporary header's children
  uint32_t leftMax = 0, rightMin = 0;        // 0 = the temporary header
  auto setLarger = [&](uint32_t node, uint32_t value) {
    if (node) Put(node + kLarger, value);
    else holdLarger = value;
  };
  auto setSmaller = [&](uint32_t node, uint32_t value) {
    if (node) Put(node + kSmaller, value);
    else holdSmaller = value;
  };
  uint32_t t = root;
  for (uint32_t steps = 0;; ++steps) {
    if (steps > maxSteps_) throw Corrupt();  // a cycle or a damaged tree
    uint32_t k = Key(t);
    if (key < k) {
      uint32_t c = Node(tree, Smaller(t));
      if (!c) break;
      if (key < Key(c)) {
        Put(t + kSmaller, Larger(c));
        Put(c + kLarger, t);
        t = c;
        c = Node(tree, Smaller(t));
        if (!c) break;
      }
      setSmaller(rightMin, t);
      rightMin = t;
      t = c;
    } else if (key > k) {
      uint32_t c = Node(tree, Larger(t));
      if (!c) break;
      if (key > Key(c)) {
        Put(t + kLarger, Smaller(c));
        Put(c + kSmaller, t);
        t = c;
        c = Node(tree, Larger(t));
        if (!c) break;
      }
      setLarger(leftMax, t);
      leftMax = t;
      t = c;
    } else {
      break;
    }
  }
  setLarger(leftMax, Smaller(t));
  setSmaller(rightMin, Larger(t));
  Put(t + kSmaller, holdLarger);
  Put(t + kLarger, holdSmaller);
  return t;
}

// h: a checked block header (see CheckBlock).
void BlockHeap::ClearLinks(uint32_t h) {
  Put(h + kLarger, 0);
  Put(h + kSmaller, 0);
  Put(h + kHigher, 0);
  Put(h + kLower, 0);
  Put(h + kNext, 0);
  Put(h + kPrevious, 0);
}

void BlockHeap::InsertSize(uint32_t h) {
  uint32_t s = Get(h + kSize);
  Put(h + kLarger, 0);
  Put(h + kSmaller, 0);
  Put(h + kNext, 0);
  Put(h + kPrevious, 0);
  uint32_t root = RootOf(kSizeTree);
  if (!root) {
    SetRoot(kSizeTree, h);
    return;
  }
  uint32_t t = Splay(kSizeTree, root, s);
  if (Key(t) == s) {
    // Same size: into the list, right after the tree member.
    uint32_t n = Get(t + kNext);
    if (!IsNull(n)) {
      CheckBlock(n);
      Put(n + kPrevious, h);
    }
    Put(h + kNext, n);
    Put(h + kPrevious, t);
    Put(t + kNext, h);
    SetRoot(kSizeTree, t);
  } else {
    SetRoot(kSizeTree, BesideRoot(h, s, t));
  }
}

void BlockHeap::RemoveSize(uint32_t h) {
  uint32_t prev = Get(h + kPrevious);
  if (!IsNull(prev)) {
    // A list member: unlink it.
    CheckBlock(prev);
    if (Get(prev + kNext) != h) throw Corrupt();
    uint32_t n = Get(h + kNext);
    Put(prev + kNext, n);
    if (!IsNull(n)) {
      CheckBlock(n);
      Put(n + kPrevious, prev);
    }
  } else {
    uint32_t root = RootOf(kSizeTree);
    if (!root) throw Corrupt();
    uint32_t s = Get(h + kSize);
    uint32_t t = Splay(kSizeTree, root, s);
    SetRoot(kSizeTree, t);
    if (t != h) throw Corrupt();
    uint32_t n = Get(h + kNext);
    if (!IsNull(n)) {
      // The next block of the same size takes its place in the tree.
      CheckBlock(n);
      if (Get(n + kSize) != s) throw Corrupt();
      Put(n + kLarger, Larger(h));
      Put(n + kSmaller, Smaller(h));
      Put(n + kPrevious, 0);
      SetRoot(kSizeTree, n);
    } else {
      SetRoot(kSizeTree, WithoutRoot(kSizeTree, h, s));
    }
  }
  Put(h + kLarger, 0);
  Put(h + kSmaller, 0);
  Put(h + kNext, 0);
  Put(h + kPrevious, 0);
}

void BlockHeap::InsertAddress(uint32_t h) {
  uint32_t a = h + kOwnOffset;
  Put(a, h);
  Put(h + kHigher, 0);
  Put(h + kLower, 0);
  uint32_t root = RootOf(kAddressTree);
  if (!root) {
    SetRoot(kAddressTree, a);
    return;
  }
  uint32_t t = Splay(kAddressTree, root, h);
  if (Key(t) == h) {
    SetRoot(kAddressTree, t);
    throw Corrupt();
  }
  SetRoot(kAddressTree, BesideRoot(a, h, t));
}

void BlockHeap::RemoveAddress(uint32_t h) {
  uint32_t a = h + kOwnOffset;
  uint32_t root = RootOf(kAddressTree);
  if (!root) throw Corrupt();
  uint32_t t = Splay(kAddressTree, root, h);
  SetRoot(kAddressTree, t);
  if (t != a) throw Corrupt();
  SetRoot(kAddressTree, WithoutRoot(kAddressTree, a, h));
  Put(h + kHigher, 0);
  Put(h + kLower, 0);
}

void BlockHeap::ReplaceAddress(uint32_t h, uint32_t with) {
  // Valid only when no other free block lies between the two addresses:
  // the new node takes the old one's place and keeps the order.
  uint32_t a = h + kOwnOffset;
  uint32_t root = RootOf(kAddressTree);
  if (!root) throw Corrupt();
  uint32_t t = Splay(kAddressTree, root, h);
  SetRoot(kAddressTree, t);
  if (t != a) throw Corrupt();
  uint32_t b = with + kOwnOffset;
  Put(b, with);
  Put(b + kLarger, Larger(a));
  Put(b + kSmaller, Smaller(a));
  SetRoot(kAddressTree, b);
  Put(h + kHigher, 0);
  Put(h + kLower, 0);
}

// Raises a free block's size without taking it out of the size tree, where
// that keeps the tree in order: the block is its size's tree member with no
// same-size list, and every larger size in the tree stays larger. A stream
// frees its blocks in order, each joining the one freed before it, so this
// is the usual case: one splay instead of three.
bool BlockHeap::GrowInPlace(uint32_t h, uint32_t newSize) {
  if (!IsNull(Get(h + kPrevious)) || !IsNull(Get(h + kNext))) return false;
  uint32_t root = RootOf(kSizeTree);
  if (!root) throw Corrupt();
  uint32_t t = Splay(kSizeTree, root, Get(h + kSize));
  SetRoot(kSizeTree, t);
  if (t != h) throw Corrupt();  // a free block outside every list is the tree member
  if (uint32_t c = Node(kSizeTree, Larger(t))) {
    if (Key(Outermost(kSizeTree, c, false)) <= newSize) return false;
  }
  Put(h + kSize, newSize);
  return true;
}

bool BlockHeap::Format() {
  CLocker locker(lock_);
  if (size_ < 2 * kHeaderSize + kMinPayload) return false;
  try {
    for (uint32_t off = 0; off < kHeaderSize; off += 4) Write(off, 0);
    uint32_t h = kHeaderSize;
    Put(h + kSize, size_ - 2 * kHeaderSize);
    Put(h + kOwnOffset, h);
    ClearLinks(h);
    Write(kFreeBytes, size_ - 2 * kHeaderSize);
    Write(kUsedBytes, 0);
    InsertSize(h);
    InsertAddress(h);
    return true;
  } catch (const Corrupt&) { return false; }
}

unsigned char* BlockHeap::AllocateUnchecked(uint32_t n) {
  uint64_t rounded = (static_cast<uint64_t>(n) + 8) & ~static_cast<uint64_t>(7);
  uint32_t freeBytes = Read(kFreeBytes);
  if (freeBytes < kHeaderSize || freeBytes - kHeaderSize < rounded) return nullptr;
  uint32_t r = static_cast<uint32_t>(rounded);
  uint32_t root = RootOf(kSizeTree);
  if (!root) return nullptr;
  uint32_t t = Splay(kSizeTree, root, r);
  SetRoot(kSizeTree, t);
  uint32_t found = t;
  if (Key(t) < r) {
    // t is the largest block below r: take the smallest above it.
    found = Node(kSizeTree, Larger(t));
    if (!found) return nullptr;
    found = Outermost(kSizeTree, found, false);
  }
  // A same-size list member comes off without touching the tree.
  uint32_t b = found;
  uint32_t listed = Get(found + kNext);
  if (!IsNull(listed)) {
    CheckBlock(listed);
    b = listed;
  }
  if (Get(b + kOwnOffset) != b) throw Corrupt();
  uint32_t bs = Get(b + kSize);
  uint32_t counted;
  if (static_cast<uint64_t>(bs) < static_cast<uint64_t>(r) + kBlockHeaderSize + kMinPayload) {
    if (b == t) {
      // The splayed root itself, with no same-size list: take it out of the
      // size tree directly instead of splaying for it again.
      SetRoot(kSizeTree, WithoutRoot(kSizeTree, t, bs));
    } else {
      RemoveSize(b);
    }
    RemoveAddress(b);
    counted = bs;  // too little left for a block of its own
  } else {
    // The rest of the block becomes a free block of its own; in address
    // order it simply takes the handed block's place, and in size order too
    // when b is the size-tree root and nothing smaller lies in between.
    uint32_t rest = b + kBlockHeaderSize + r;
    uint32_t restSize = bs - r - kBlockHeaderSize;
    bool inPlace = b == t && IsNull(Get(b + kNext)) && IsNull(Get(b + kPrevious));
    if (inPlace) {
      if (uint32_t c = Node(kSizeTree, Smaller(b))) inPlace = Key(Outermost(kSizeTree, c, true)) < restSize;
    }
    uint32_t larger = Larger(b), smaller = Smaller(b);
    if (!inPlace) RemoveSize(b);
    Put(rest + kSize, restSize);
    Put(rest + kOwnOffset, rest);
    ClearLinks(rest);
    ReplaceAddress(b, rest);
    if (inPlace) {
      Put(rest + kLarger, larger);
      Put(rest + kSmaller, smaller);
      SetRoot(kSizeTree, rest);
    } else {
      InsertSize(rest);
    }
    Put(b + kSize, r);
    counted = r + kBlockHeaderSize;
  }
  Write(kFreeBytes, Read(kFreeBytes) - counted);
  Write(kUsedBytes, Read(kUsedBytes) + counted);
  ClearLinks(b);
  Put(b + kOwnOffset, b);
  unsigned char* payload = base_ + b + kBlockHeaderSize;
  payload[n | 7] = 0;
  return payload;
}

unsigned char* BlockHeap::Allocate(int32_t n) {
  if (n <= 0 || !base_) return nullptr;
  CLocker locker(lock_);
  try {
    return AllocateUnchecked(static_cast<uint32_t>(n));
  } catch (const Corrupt&) { return nullptr; }
}

bool BlockHeap::FreeUnchecked(uint32_t h) {
  CheckBlock(h);
  if (Get(h + kOwnOffset) != h) return false;  // not a block header
  uint32_t s = Get(h + kSize);
  if (FreeBehindAddressRoot(h, s)) return true;
  // One splay answers all three questions: is h already free (freed twice),
  // and which free blocks lie nearest below and above it. After splaying a
  // missing key the root is one of its two neighbours; the other is the
  // nearest node of the root's subtree on h's side.
  uint32_t below = 0, above = 0, t = 0;
  if (uint32_t root = RootOf(kAddressTree)) {
    t = Splay(kAddressTree, root, h);
    SetRoot(kAddressTree, t);
    uint32_t k = Key(t);
    if (k == h) return false;
    bool rootBelow = k < h;
    (rootBelow ? below : above) = k;
    if (uint32_t c = Node(kAddressTree, rootBelow ? Larger(t) : Smaller(t)))
      (rootBelow ? above : below) = Key(Outermost(kAddressTree, c, !rootBelow));
  }
  uint64_t next = static_cast<uint64_t>(h) + kBlockHeaderSize + s;
  uint64_t belowEnd = below ? static_cast<uint64_t>(below) + kBlockHeaderSize + Get(below + kSize) : 0;
  // A used block overlapping a free one means the heap is damaged.
  if (belowEnd > h || (above && next > above)) throw Corrupt();
  bool joinsBelow = below && belowEnd == h;
  bool joinsAbove = above && next == above;
  Write(kFreeBytes, Read(kFreeBytes) + s);
  Write(kUsedBytes, Read(kUsedBytes) - s);
  if (!joinsBelow && !joinsAbove) {
    // The common case of a stream: the block sits between used blocks. It
    // goes in as the address tree's new root right beside t, as an insert
    // would do after splaying the same key.
    SetRoot(kAddressTree, BesideRoot(h + kOwnOffset, h, t));
    InsertSize(h);  // sets the size-tree and list links
    return true;
  }
  if (joinsAbove) {
    uint32_t nx = above;
    RemoveSize(nx);
    if (joinsBelow) {
      RemoveAddress(nx);
    } else {
      ClearLinks(h);
      ReplaceAddress(nx, h);  // nothing free lies between h and nx
    }
    s += Get(nx + kSize) + kBlockHeaderSize;
    Put(h + kSize, s);
    Write(kFreeBytes, Read(kFreeBytes) + kBlockHeaderSize);
    Write(kUsedBytes, Read(kUsedBytes) - kBlockHeaderSize);
  }
  if (joinsBelow) {
    uint32_t grown = Get(below + kSize) + s + kBlockHeaderSize;
    if (!GrowInPlace(below, grown)) {
      RemoveSize(below);
      Put(below + kSize, grown);
      InsertSize(below);
    }
    Write(kFreeBytes, Read(kFreeBytes) + kBlockHeaderSize);
    Write(kUsedBytes, Read(kUsedBytes) - kBlockHeaderSize);
    return true;
  }
  InsertSize(h);  // joined the block above only: h took its address-tree place
  return true;
}

// The usual free of a stream: the block right behind the address tree's
// root, which is the free block its predecessor joined a moment ago. It
// joins that block too, found without a splay. (In a whole heap a free
// block never has a free neighbour, so h cannot already be free here.)
// False, with nothing changed, when the case does not apply.
bool BlockHeap::FreeBehindAddressRoot(uint32_t h, uint32_t s) {
  uint32_t root = RootOf(kAddressTree);
  if (!root) return false;
  uint32_t below = Key(root);
  if (below >= h) return false;
  uint64_t belowEnd = static_cast<uint64_t>(below) + kBlockHeaderSize + Get(below + kSize);
  if (belowEnd != h) return false;
  // The nearest free block above: the smallest address beyond the root.
  if (uint32_t c = Node(kAddressTree, Larger(root))) {
    uint64_t next = static_cast<uint64_t>(h) + kBlockHeaderSize + s;
    // joins it too, or overlaps it: the full path decides
    if (next >= Key(Outermost(kAddressTree, c, false))) return false;
  }
  uint32_t grown = Get(below + kSize) + s + kBlockHeaderSize;
  if (!GrowInPlace(below, grown)) {
    RemoveSize(below);
    Put(below + kSize, grown);
    InsertSize(below);
  }
  Write(kFreeBytes, Read(kFreeBytes) + s + kBlockHeaderSize);
  Write(kUsedBytes, Read(kUsedBytes) - s - kBlockHeaderSize);
  return true;
}

bool BlockHeap::Free(void* payload) { return FreeOffset(OffsetOf(payload)); }

bool BlockHeap::FreeOffset(uint32_t offset) {
  if (offset < kHeaderSize + kBlockHeaderSize || offset >= size_) return false;
  CLocker locker(lock_);
  try {
    return FreeUnchecked(offset - kBlockHeaderSize);
  } catch (const Corrupt&) { return false; }
}

uint32_t BlockHeap::FreeBytes() const {
  try {
    return Read(kFreeBytes);
  } catch (const Corrupt&) { return 0; }
}

uint32_t BlockHeap::UsedBytes() const {
  try {
    return Read(kUsedBytes);
  } catch (const Corrupt&) { return 0; }
}

uint32_t BlockHeap::OffsetOf(const void* payload) const {
  auto* p = static_cast<const unsigned char*>(payload);
  if (!p || !base_ || p < base_ || p >= base_ + size_) return 0;
  return static_cast<uint32_t>(p - base_);
}

unsigned char* BlockHeap::PayloadAt(uint32_t offset, uint32_t* size) const {
  if (size) *size = 0;
  if (offset < kHeaderSize + kBlockHeaderSize || (offset & 7) != 0 || offset >= size_) return nullptr;
  uint32_t h = offset - kBlockHeaderSize;
  try {
    CheckBlock(h);
    if (Get(h + kOwnOffset) != h) return nullptr;
    if (size) *size = Get(h + kSize);
  } catch (const Corrupt&) { return nullptr; }
  return base_ + offset;
}

bool BlockHeap::Check(Stats* stats) const {
  if (stats) *stats = Stats();
  if (size_ < 2 * kHeaderSize + kMinPayload) return false;
  try {
    // Address tree in order: ascending, inside the buffer, no overlaps and
    // no two free neighbours left unmerged.
    std::vector<uint32_t> stack;
    uint32_t visits = 0, count = 0;
    uint64_t total = 0, lastEnd = 0;
    uint32_t node = RootOf(kAddressTree);
    while (node || !stack.empty()) {
      while (node) {
        if (++visits > maxSteps_) return false;
        stack.push_back(node);
        node = Node(kAddressTree, Smaller(node));
      }
      node = stack.back();
      stack.pop_back();
      uint32_t h = node - kOwnOffset;
      if (h < lastEnd || (count > 0 && h == lastEnd)) return false;
      uint32_t s = Get(h + kSize);
      lastEnd = static_cast<uint64_t>(h) + kBlockHeaderSize + s;
      total += s;
      ++count;
      node = Node(kAddressTree, Larger(node));
    }
    // Size tree in order with its same-size lists: ascending sizes, list
    // links consistent, and exactly the blocks of the address tree.
    uint32_t sizeCount = 0;
    uint64_t sizeTotal = 0;
    int64_t lastSize = -1;
    visits = 0;
    node = RootOf(kSizeTree);
    while (node || !stack.empty()) {
      while (node) {
        if (++visits > maxSteps_) return false;
        stack.push_back(node);
        node = Node(kSizeTree, Smaller(node));
      }
      node = stack.back();
      stack.pop_back();
      uint32_t s = Get(node + kSize);
      if (static_cast<int64_t>(s) <= lastSize || !IsNull(Get(node + kPrevious))) return false;
      lastSize = s;
      uint32_t prev = node;
      for (uint32_t member = node; member;) {
        if (++sizeCount > count) return false;
        if (Get(member + kSize) != s || Get(member + kOwnOffset) != member) return false;
        sizeTotal += s;
        uint32_t n = Get(member + kNext);
        if (IsNull(n)) break;
        CheckBlock(n);
        if (Get(n + kPrevious) != member) return false;
        prev = member;
        member = n;
      }
      (void)prev;
      node = Node(kSizeTree, Larger(node));
    }
    if (sizeCount != count || sizeTotal != total) return false;
    if (Read(kFreeBytes) != total) return false;
    if (static_cast<uint64_t>(Read(kFreeBytes)) + Read(kUsedBytes) + 2 * kHeaderSize != size_) return false;
    if (stats) {
      stats->freeBlocks = count;
      stats->freePayloadBytes = total;
    }
    return true;
  } catch (const Corrupt&) { return false; }
}

}  // namespace libutilos
