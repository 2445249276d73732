#include "probe/fifo/fifo_stream.h"

#include <chrono>
#include <cstdio>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace libutilos {

namespace {

template <typename T>
T Ld(const T& field) {
  return __atomic_load_n(&field, __ATOMIC_RELAXED);
}

template <typename T>
void St(T& field, T value) {
  __atomic_store_n(&field, value, __ATOMIC_RELAXED);
}

// The ring index after i (no division on the hot paths).
inline uint32_t Next(uint32_t i, uint32_t capacity) { return i + 1 >= capacity ? 0 : i + 1; }

void ClearEntry(FifoEntry& e) {
  St(e.offset, 0u);
  St(e.tag, 0u);
  St(e.state, static_cast<uint32_t>(kEntryFree));
}

void CopyEntry(FifoEntry& to, const FifoEntry& from) {
  St(to.offset, Ld(from.offset));
  St(to.tag, Ld(from.tag));
  St(to.state, Ld(from.state));
}

std::string Suffixed(const std::string& name, const char* suffix) {
  // An empty stream name gives objects private to the process.
  return name.empty() ? std::string() : name + suffix;
}

using Clock = std::chrono::steady_clock;

// Milliseconds left until deadline (kInfiniteWait when there is none).
uint32_t Remaining(bool infinite, Clock::time_point deadline) {
  if (infinite) return platform::kInfiniteWait;
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  if (left <= 0) return 0;
  return left >= static_cast<long long>(platform::kInfiniteWait) ? platform::kInfiniteWait - 1
                                                                 : static_cast<uint32_t>(left);
}

inline void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
  _mm_pause();
#endif
}

// Before a side sleeps on its event it lets a busy other side run on alone
// for a while, looking at the header without the lock now and then. Two
// processes that trade the lock (and the table's cache lines) for every
// block move far fewer blocks than one that fills or drains a long run
// while the other keeps out of its way. The look comes every few
// microseconds, so that it seldom pulls a line from the working side.
constexpr auto kLookEvery = std::chrono::microseconds(2);
// The reader waits for this many ready entries (or a full ring, or a writer
// that has to wait itself); the writer waits until no more than this many
// entries and an eighth of the buffer are in use, or the ring is empty.
constexpr uint32_t kReaderBatch = 4096;
constexpr uint32_t kWriterResume = 64;
// The other side counts as paused after this long without progress, and no
// side keeps out of the way longer than the batch limit.
constexpr auto kQuiet = std::chrono::microseconds(20);
constexpr auto kBatchLimit = std::chrono::microseconds(1000);
// Looking on only pays while the other side runs on a processor of its own.
// A look that comes this late means this side lost its processor in between:
// the processors are busy with more than the two sides.
constexpr auto kPreempted = std::chrono::microseconds(50);
// After a wait in which looking on did not pay (the other side stood still,
// or this side was preempted), the next waits sleep at once: 1, 2, 4 … up to
// this many, so that a side sharing a processor with the other, or with
// other work, gives it up instead of burning the time the other side needs.
constexpr uint32_t kMaxSleepsWithoutLook = 64;

}  // namespace

// The ring's indexes, copied out of the shared header once and checked.
struct FifoStream::Ring {
  uint32_t initial;
  uint32_t capacity;
  uint32_t read;
  uint32_t write;
  uint32_t fill;
};

FifoStream::FifoStream(const std::string& name, bool shared) : name_(name), shared_(shared) {
  std::string why;
  if (!lock_.Create(Suffixed(name, "_Lock"), &why)) lockProblem_ = Describe("lock", "_Lock") + " " + why;
  OpenEvents(true, &eventProblem_);
  if (shared_) {
    if (!tableMem_.Map(Suffixed(name, "_SharedData"), kFifoTableSize, &why)) {
      tableProblem_ = Describe("table", "_SharedData") + " " + why;
    } else if (tableMem_.Size() < kFifoTableSize) {
      tableProblem_ = Describe("table", "_SharedData") + " is " + std::to_string(tableMem_.Size()) +
                      " bytes, smaller than the " + std::to_string(kFifoTableSize) + " bytes of a table";
    } else {
      table_ = tableMem_.Data();
    }
  } else {
    localTable_.reset(new unsigned char[kFifoTableSize]());
    table_ = localTable_.get();
  }
}

FifoStream::~FifoStream() {
  Close();
  table_ = nullptr;
  tableMem_.Unmap();
  localTable_.reset();
  CloseEvents();
  lock_.Close();
}

std::string FifoStream::Describe(const char* what, const char* suffix) const {
  std::string text = std::string("the ") + what;
  if (!name_.empty()) text += " " + platform::SharedObjectName(name_ + suffix);
  return text + " of stream \"" + name_ + "\"";
}

bool FifoStream::OpenEvents(bool named, std::string* problem) {
  // An event still open is the same object the name refers to: keep it, so
  // that a process that already waits on it is not left behind.
  std::string why;
  if (!readEvent_.IsOpen() && !readEvent_.Create(named ? Suffixed(name_, "_ReadEvent") : std::string(), &why)) {
    if (problem) *problem = Describe("read event", "_ReadEvent") + " " + why;
    return false;
  }
  if (!writeEvent_.IsOpen() && !writeEvent_.Create(named ? Suffixed(name_, "_WriteEvent") : std::string(), &why)) {
    if (problem) *problem = Describe("write event", "_WriteEvent") + " " + why;
    return false;
  }
  return true;
}

void FifoStream::CloseEvents() {
  readEvent_.Close();
  writeEvent_.Close();
}

bool FifoStream::OpenShared(int32_t size, uint32_t slots) {
  Close();
  if (!shared_) return false;
  // Each object that cannot be used is named, in the order they are made.
  if (!lock_.IsOpen())
    throw smart::module_error(lockProblem_.empty() ? Describe("lock", "_Lock") + " is not open" : lockProblem_, size);
  if (!eventProblem_.empty()) throw smart::module_error(eventProblem_, size);
  std::string problem;
  if (!OpenEvents(true, &problem)) throw smart::module_error(problem, size);
  if (!table_)
    throw smart::module_error(tableProblem_.empty() ? Describe("table", "_SharedData") + " is not open" : tableProblem_,
                              size);
  if (slots < 1) slots = 1;
  if (slots > kFifoMaxEntries) slots = kFifoMaxEntries;
  const int64_t pageSize = static_cast<int64_t>(platform::SystemPageSize());
  const int64_t step = size > 0 ? (size / 4) & ~static_cast<int64_t>(4095) : 0;
  std::unique_ptr<CSharedMemory> memory;
  int64_t granted = size;
  const size_t smallest = 2 * BlockHeap::kHeaderSize + 8;
  std::string why;
  for (int attempt = 0; attempt < 3 && !memory; ++attempt) {
    int64_t trySize = size - attempt * step;
    int64_t pages = trySize / 4096 > 1 ? trySize / 4096 : 1;
    int64_t bytes = pages * pageSize;
    auto candidate = std::make_unique<CSharedMemory>();
    if (bytes > 0xFFFFFFF8LL) {
      why = "cannot be made with " + std::to_string(bytes) + " bytes: a heap holds at most 4 GiB";
    } else if (candidate->Open(Suffixed(name_, "_SharedBuffer"), static_cast<size_t>(bytes), nullptr, &why)) {
      if (candidate->size() < smallest || candidate->size() > 0xFFFFFFF8u) {
        why = "is " + std::to_string(candidate->size()) + " bytes, not between " + std::to_string(smallest) +
              " bytes and 4 GiB";
      } else {
        memory = std::move(candidate);
        granted = trySize;
      }
    }
    // (A trace of "shared fifo stream decreased from %x to %x" belongs here;
    // the probe never switches tracing on.)
  }
  if (!memory) throw smart::module_error(Describe("shared buffer", "_SharedBuffer") + " " + why, size);
  platform::LockPages(memory->get(), memory->size());
  heap_ = std::make_unique<BlockHeap>(memory->get(), memory->size(), &heapLock_);
  bool created = !memory->AlreadyExisted();
  memory_ = std::move(memory);
  {
    SysLockGuard guard(lock_);
    // A heap whose free and used counters are both 0 was never formatted (a
    // formatted one always counts its bytes): the buffer is new, made by
    // this process or zero-filled by another one. Whoever sees that first,
    // under the lock, formats it.
    if (created || (heap_->FreeBytes() == 0 && heap_->UsedBytes() == 0)) heap_->Format();
    FifoHeader* h = header();
    St(h->bufferSize, static_cast<uint32_t>(granted));
    // The side that finds the stream in use keeps its ring as it stands.
    uint32_t capacity = Ld(h->capacity), initial = Ld(h->initialCapacity);
    bool ringValid = capacity >= 1 && capacity <= kFifoMaxEntries && initial >= 1 && initial <= capacity;
    if (created || !ringValid) {
      St(h->initialCapacity, slots);
      St(h->capacity, slots);
    }
  }
  OpenEvents(true);
  return true;
}

bool FifoStream::OpenLocal(int32_t size, uint32_t slots) {
  Close();
  if (shared_) return false;
  if (slots < 1) slots = 1;
  if (slots > kFifoMaxEntries) slots = kFifoMaxEntries;
  const int64_t step = size > 0 ? (size / 4) & ~static_cast<int64_t>(4095) : 0;
  std::unique_ptr<CStdHeapMemory> memory;
  int64_t granted = size;
  for (int attempt = 0; attempt < 3 && !memory; ++attempt) {
    int64_t trySize = size - attempt * step;
    if (trySize < static_cast<int64_t>(2 * BlockHeap::kHeaderSize + 8)) break;
    auto candidate = std::make_unique<CStdHeapMemory>();
    if (candidate->Allocate(static_cast<size_t>(trySize))) {
      memory = std::move(candidate);
      granted = trySize;
    }
  }
  if (!memory) throw smart::module_error("cannot allocate the buffer of stream \"" + name_ + "\"", size);
  heap_ = std::make_unique<BlockHeap>(memory->get(), memory->size(), &heapLock_);
  memory_ = std::move(memory);
  {
    SysLockGuard guard(lock_);
    heap_->Format();
    FifoHeader* h = header();
    St(h->bufferSize, static_cast<uint32_t>(granted));
    St(h->initialCapacity, slots);
    St(h->capacity, slots);
  }
  CloseEvents();
  OpenEvents(false);
  return true;
}

void FifoStream::Close() {
  if (!heap_) return;
  {
    SysLockGuard guard(lock_);
    if (table_) St(header()->bufferSize, 0u);
  }
  heap_.reset();
  memory_.reset();
  CloseEvents();
}

bool FifoStream::LoadRing(Ring& ring) const {
  if (!table_) return false;
  const FifoHeader* h = header();
  ring.initial = Ld(h->initialCapacity);
  ring.capacity = Ld(h->capacity);
  ring.read = Ld(h->readIndex);
  ring.write = Ld(h->writeIndex);
  ring.fill = Ld(h->fillState);
  if (ring.capacity < 1 || ring.capacity > kFifoMaxEntries) return false;
  if (ring.initial < 1 || ring.initial > ring.capacity) return false;
  if (ring.read >= ring.capacity || ring.write >= ring.capacity) return false;
  switch (ring.fill) {
    case kFifoEmpty:
    case kFifoFull: return ring.read == ring.write;
    case kFifoHolding: return ring.read != ring.write;
    default: return false;
  }
}

uint32_t FifoStream::UsedOf(const Ring& ring) const {
  if (ring.fill == kFifoFull) return ring.capacity;
  if (ring.fill == kFifoEmpty) return 0;
  return ring.write >= ring.read ? ring.write - ring.read : ring.write + ring.capacity - ring.read;
}

void FifoStream::AdvanceWriter(Ring& ring) {
  FifoHeader* h = header();
  FifoEntry* e = entries();
  ring.write = Next(ring.write, ring.capacity);
  if (ring.read != ring.write) {
    ring.fill = kFifoHolding;
  } else {
    ring.fill = kFifoFull;
    if (ring.capacity < kFifoMaxEntries && !HeldBefore(ring.read)) {
      // Grow to the whole table. The entries read … old-1 stay where they
      // are; the wrapped part 0 … read-1 continues behind the old end, and
      // what does not fit there wraps round to slot 0 again, in order.
      uint32_t old = ring.capacity;
      uint32_t room = kFifoMaxEntries - old;
      uint32_t head = ring.read;
      uint32_t behind = head < room ? head : room;
      for (uint32_t i = 0; i < behind; ++i) {
        CopyEntry(e[old + i], e[i]);
        ClearEntry(e[i]);
      }
      for (uint32_t i = behind; i < head; ++i) {
        CopyEntry(e[i - behind], e[i]);
        ClearEntry(e[i]);
      }
      ring.capacity = kFifoMaxEntries;
      ring.write = old + head < kFifoMaxEntries ? old + head : old + head - kFifoMaxEntries;
      ring.fill = kFifoHolding;
    }
  }
  St(h->capacity, ring.capacity);
  St(h->writeIndex, ring.write);
  St(h->fillState, ring.fill);
}

bool FifoStream::HeldBefore(uint32_t read) const {
  // Growth moves the entries 0 … read-1. A reader holding one of them (taken
  // out of order, by tag) would release a slot that no longer holds it, and
  // the read index could never pass the moved copy: the ring then stays
  // full, as at its largest size, until that block is released.
  const FifoEntry* e = entries();
  for (uint32_t i = 0; i < read; ++i)
    if (Ld(e[i].state) == kEntryReading) return true;
  return false;
}

void FifoStream::AdvanceReader(Ring& ring) {
  FifoHeader* h = header();
  FifoEntry* e = entries();
  ring.read = Next(ring.read, ring.capacity);
  if (ring.read != ring.write) {
    ring.fill = kFifoHolding;
  } else {
    ring.fill = kFifoEmpty;
    if (ring.capacity > ring.initial) {
      // Shrink back; the entry at the write index may hold a reserved write.
      ring.capacity = ring.initial;
      if (ring.write != 0) {
        CopyEntry(e[0], e[ring.write]);
        ClearEntry(e[ring.write]);
      }
      ring.read = ring.write = 0;
    }
  }
  St(h->capacity, ring.capacity);
  St(h->readIndex, ring.read);
  St(h->writeIndex, ring.write);
  St(h->fillState, ring.fill);
}

void* FifoStream::ReserveLocked(const Ring& ring, int32_t size) {
  if (ring.fill == kFifoFull) return nullptr;
  FifoEntry& e = entries()[ring.write];
  if (Ld(e.state) != kEntryFree) return nullptr;
  void* payload = heap_->Allocate(size);
  if (payload) {
    St(header()->writeReserved, uint8_t{1});
    St(e.offset, heap_->OffsetOf(payload));
    St(e.state, static_cast<uint32_t>(kEntryWriting));
  }
  return payload;
}

void* FifoStream::AcquireWriteLocked(int32_t size) {
  if (!table_) return nullptr;
  FifoHeader* h = header();
  void* payload = nullptr;
  Ring ring;
  if (heap_ && LoadRing(ring) && !Ld(h->writeReserved)) {
    payload = ReserveLocked(ring, size);
    // A reader may only mark the entries it is done with released and leave
    // their blocks and the read index to the writer: when there is no room,
    // pass those and try once more.
    if (!payload && PassReleased(ring)) payload = ReserveLocked(ring, size);
  }
  St(h->resetFlag, uint8_t{0});
  return payload;
}

void* FifoStream::AcquireWriteBlock(int32_t size) {
  SysLockGuard guard(lock_);
  if (!guard.locked()) return nullptr;
  return AcquireWriteLocked(size);
}

bool FifoStream::PassReleased(Ring& ring) {
  // The read index passes only a contiguous run of released entries. A block
  // that a released entry still holds is freed on the way.
  FifoEntry* e = entries();
  bool passed = false;
  for (uint32_t k = 0, n = UsedOf(ring); k < n && ring.fill != kFifoEmpty; ++k) {
    FifoEntry& entry = e[ring.read];
    if (Ld(entry.state) != kEntryReleased) break;
    if (uint32_t offset = Ld(entry.offset); offset != 0 && heap_) heap_->FreeOffset(offset);  // checks the offset
    ClearEntry(entry);
    AdvanceReader(ring);
    passed = true;
  }
  return passed;
}

FifoEntry* FifoStream::TakeReservedLocked(Ring& ring) {
  // Commits and cancels do nothing after a Reset or without a reserved write.
  FifoHeader* h = header();
  if (!table_ || Ld(h->resetFlag) || !Ld(h->writeReserved)) return nullptr;
  St(h->writeReserved, uint8_t{0});
  if (!LoadRing(ring)) return nullptr;
  FifoEntry& e = entries()[ring.write];
  return Ld(e.state) == kEntryWriting ? &e : nullptr;
}

void FifoStream::CommitWriteBlock(uint32_t tag) {
  SysLockGuard guard(lock_);
  Ring ring;
  FifoEntry* reserved = guard.locked() ? TakeReservedLocked(ring) : nullptr;
  if (!reserved) return;
  FifoEntry& e = *reserved;
  FifoHeader* h = header();
  St(e.tag, tag);
  St(e.state, static_cast<uint32_t>(kEntryReady));
  AdvanceWriter(ring);
  // The event is set after the lock is let go: a waiting reader then finds
  // the lock free when it wakes. (It is manual-reset, so a set that comes
  // late is never lost, at most one extra wake-up.)
  bool wake = Ld(h->readerWaiting) != 0;
  guard.Unlock();
  if (wake) readEvent_.Set();
}

void FifoStream::CancelWriteBlock() {
  SysLockGuard guard(lock_);
  Ring ring;
  FifoEntry* reserved = guard.locked() ? TakeReservedLocked(ring) : nullptr;
  if (!reserved) return;
  FifoEntry& e = *reserved;
  if (heap_) heap_->FreeOffset(Ld(e.offset));
  St(e.offset, 0u);
  St(e.state, static_cast<uint32_t>(kEntryFree));
}

void* FifoStream::TryAcquireReadLocked(int& index, uint32_t tag) {
  if (!table_ || !heap_ || Ld(header()->resetFlag)) return nullptr;
  Ring ring;
  if (!LoadRing(ring) || ring.fill == kFifoEmpty) return nullptr;
  FifoEntry* e = entries();
  uint32_t used = UsedOf(ring);
  bool dropped = false;
  void* found = nullptr;
  for (uint32_t k = 0, i = ring.read; k < used; ++k, i = Next(i, ring.capacity)) {
    if (Ld(e[i].state) != kEntryReady || Ld(e[i].tag) != tag) continue;
    void* payload = heap_->PayloadAt(Ld(e[i].offset));
    if (!payload) {
      // A ready entry without a valid block can never be read: drop it.
      St(e[i].offset, 0u);
      St(e[i].state, static_cast<uint32_t>(kEntryReleased));
      dropped = true;
      continue;
    }
    St(e[i].state, static_cast<uint32_t>(kEntryReading));
    index = static_cast<int>(i);
    found = payload;
    break;
  }
  if (dropped) PassReleased(ring);
  return found;
}

void* FifoStream::TryAcquireReadBlock(int& index, uint32_t tag) {
  SysLockGuard guard(lock_);
  if (!guard.locked()) return nullptr;
  return TryAcquireReadLocked(index, tag);
}

bool FifoStream::LetOtherSideRun(bool reader, bool infinite, Clock::time_point deadline) {
  // Only worth it when the other side has a processor of its own: polling
  // on a shared one would only delay the side it waits for.
  static const bool multiCore = platform::ProcessorCount() > 1;
  if (!multiCore || !table_ || !heap_) return false;
  LookState& state = look_[reader ? 0 : 1];
  constexpr auto kRelaxed = std::memory_order_relaxed;
  if (uint32_t left = state.sleepsLeft.load(kRelaxed); left > 0) {
    state.sleepsLeft.store(left - 1, kRelaxed);
    return false;
  }
  // Looking on that did not pay doubles the number of waits that skip it.
  auto unpaid = [&state] {
    uint32_t backoff = state.backoff.load(kRelaxed);
    backoff = backoff == 0 ? 1 : (backoff >= kMaxSleepsWithoutLook ? kMaxSleepsWithoutLook : backoff * 2);
    state.backoff.store(backoff, kRelaxed);
    state.sleepsLeft.store(backoff, kRelaxed);
  };
  auto paid = [&state] { state.backoff.store(0, kRelaxed); };
  const FifoHeader* h = header();
  const auto start = Clock::now();
  auto lastMove = start;
  uint64_t last = ~0ull;
  bool moved = false;
  auto now = start;
  for (bool first = true;; first = false) {
    const auto lookAt = now + kLookEvery;
    bool preempted = false;
    for (auto before = now; !preempted && (now = Clock::now()) < lookAt; before = now) {
      preempted = now - before >= kPreempted;
      for (int i = 0; i < 8; ++i) CpuRelax();
    }
    if (preempted || now - lookAt >= kPreempted) {
      // Off the processor meanwhile: take what came, then sleep if need be.
      unpaid();
      return true;
    }
    if (Ld(h->stopFlag)) return true;
    // Read without the lock, so the fields may come from different moments:
    // only their ranges are checked, enough for a hint.
    Ring ring{0, Ld(h->capacity), Ld(h->readIndex), Ld(h->writeIndex), Ld(h->fillState)};
    if (ring.capacity == 0 || ring.capacity > kFifoMaxEntries || ring.read >= ring.capacity ||
        ring.write >= ring.capacity)
      return false;
    const uint32_t used = UsedOf(ring), fill = ring.fill;
    uint64_t progress = reader ? ring.write : (static_cast<uint64_t>(ring.read) << 32) | heap_->UsedBytes();
    if (!first && progress != last) {
      moved = true;
      lastMove = now;
    }
    last = progress;
    bool ready = reader ? (fill == kFifoFull || Ld(h->writerWaiting) || used >= kReaderBatch)
                        : (fill == kFifoEmpty || (used <= kWriterResume && heap_->UsedBytes() <= heap_->Size() / 8));
    if (ready) {
      if (moved) paid();
      return true;
    }
    // A paused other side: take what is there, or sleep if nothing came.
    if (now - lastMove >= kQuiet) {
      if (moved) paid();
      else unpaid();
      return moved;
    }
    if (now - start >= kBatchLimit || (!infinite && now >= deadline)) {
      if (moved) paid();
      return true;
    }
  }
}

bool FifoStream::WaitFor(SysEvent& event, bool reader, uint32_t timeoutMs) {
  bool signalled = event.Wait(timeoutMs);
  SysLockGuard guard(lock_);
  if (guard.locked() && table_) {
    if (reader) St(header()->readerWaiting, uint8_t{0});
    else St(header()->writerWaiting, uint8_t{0});
  }
  return signalled;
}

template <typename TryLocked>
void* FifoStream::AcquireWaiting(bool reader, uint32_t timeoutMs, TryLocked tryLocked) {
  SysEvent& event = reader ? readEvent_ : writeEvent_;
  auto tryOnce = [&]() -> void* {
    SysLockGuard guard(lock_);
    return guard.locked() && table_ ? tryLocked() : nullptr;
  };
  // The clock is read only when the first try comes back empty.
  if (void* p = tryOnce()) return p;
  const bool infinite = timeoutMs == platform::kInfiniteWait;
  const auto deadline = Clock::now() + std::chrono::milliseconds(infinite ? 0 : timeoutMs);
  bool mayLetRun = true;
  for (;;) {
    {
      // Try and announce the wait under one hold of the lock, so that the
      // other side's move in between cannot slip past without setting the
      // event.
      SysLockGuard guard(lock_);
      if (!guard.locked() || !table_) return nullptr;
      if (void* p = tryLocked()) return p;
      if (mayLetRun && !Ld(header()->stopFlag) && Remaining(infinite, deadline) > 0) {
        // Once per wake-up, so that a retry that still fails sleeps.
        mayLetRun = false;
        guard.Unlock();
        if (LetOtherSideRun(reader, infinite, deadline)) continue;
        if (!guard.Relock()) return nullptr;
        if (void* p = tryLocked()) return p;
      }
      event.Reset();
      if (Ld(header()->stopFlag)) return nullptr;
      St(reader ? header()->readerWaiting : header()->writerWaiting, uint8_t{1});
    }
    uint32_t left = Remaining(infinite, deadline);
    bool signalled = left > 0 && WaitFor(event, reader, left);
    mayLetRun = true;
    if (!signalled) {
      if (left == 0) WaitFor(event, reader, 0);
      return tryOnce();
    }
  }
}

void* FifoStream::AcquireReadBlock(uint32_t timeoutMs, int& index, uint32_t tag) {
  return AcquireWaiting(true, timeoutMs, [&] { return TryAcquireReadLocked(index, tag); });
}

void* FifoStream::AcquireWriteBlockWait(uint32_t timeoutMs, int32_t size) {
  return AcquireWaiting(false, timeoutMs, [&] { return AcquireWriteLocked(size); });
}

void FifoStream::ReleaseReadBlock(int index) {
  SysLockGuard guard(lock_);
  if (!guard.locked() || !table_) return;
  FifoHeader* h = header();
  if (Ld(h->resetFlag)) return;
  Ring ring;
  if (!LoadRing(ring) || index < 0 || static_cast<uint32_t>(index) >= ring.capacity) return;
  FifoEntry& entry = entries()[index];
  uint32_t state = Ld(entry.state);
  if (state != kEntryReading && state != kEntryReady) return;
  St(entry.state, static_cast<uint32_t>(kEntryReleased));
  if (heap_) heap_->FreeOffset(Ld(entry.offset));  // checks the offset itself
  St(entry.offset, 0u);
  PassReleased(ring);
  bool wake = Ld(h->writerWaiting) != 0;
  guard.Unlock();
  if (wake) writeEvent_.Set();
}

void FifoStream::RequeueReadBlock(int index, uint32_t tag) {
  SysLockGuard guard(lock_);
  if (!guard.locked() || !table_) return;
  Ring ring;
  if (!LoadRing(ring) || index < 0 || static_cast<uint32_t>(index) >= ring.capacity) return;
  FifoEntry& entry = entries()[index];
  if (Ld(entry.state) != kEntryReading) return;
  St(entry.tag, tag);
  St(entry.state, static_cast<uint32_t>(kEntryReady));
}

void FifoStream::Reset() {
  SysLockGuard guard(lock_);
  if (!guard.locked() || !table_) return;
  FifoHeader* h = header();
  St(h->resetFlag, uint8_t{1});
  FifoEntry* e = entries();
  uint32_t capacity = Ld(h->capacity);
  if (capacity < 1 || capacity > kFifoMaxEntries) capacity = kFifoMaxEntries;
  for (uint32_t i = 0; i < capacity; ++i) {
    uint32_t offset = Ld(e[i].offset);
    if (offset < BlockHeap::kHeaderSize) continue;
    if (heap_) heap_->FreeOffset(offset);
    St(e[i].offset, 0u);
  }
  readEvent_.Reset();
  writeEvent_.Reset();
  St(h->readIndex, 0u);
  St(h->writeIndex, 0u);
  St(h->fillState, static_cast<uint32_t>(kFifoEmpty));
  St(h->writeReserved, uint8_t{0});
  St(h->stopFlag, uint8_t{0});
  for (uint32_t i = 0; i < kFifoMaxEntries; ++i) ClearEntry(e[i]);
}

uint32_t FifoStream::UsedEntries() {
  SysLockGuard guard(lock_);
  Ring ring;
  if (!guard.locked() || !LoadRing(ring)) return 0;
  return UsedOf(ring);
}

uint32_t FifoStream::FreeEntries() {
  SysLockGuard guard(lock_);
  Ring ring;
  if (!guard.locked() || !LoadRing(ring)) return 0;
  return ring.capacity - UsedOf(ring);
}

uint32_t FifoStream::UsedBufferBytes() {
  SysLockGuard guard(lock_);
  return guard.locked() && heap_ ? heap_->UsedBytes() : 0;
}

uint32_t FifoStream::FreeBufferBytes() {
  SysLockGuard guard(lock_);
  return guard.locked() && heap_ ? heap_->FreeBytes() : 0;
}

bool FifoStream::CheckHeap(BlockHeap::Stats* stats) {
  SysLockGuard guard(lock_);
  return guard.locked() && heap_ && heap_->Check(stats);
}

uint32_t FifoStream::BufferSize() {
  SysLockGuard guard(lock_);
  return guard.locked() && table_ ? Ld(header()->bufferSize) : 0;
}

uint32_t FifoStream::EntryCapacity() {
  SysLockGuard guard(lock_);
  return guard.locked() && table_ ? Ld(header()->capacity) : 0;
}

void FifoStream::SetStopFlag(uint8_t value) {
  if (table_) St(header()->stopFlag, value);
  readEvent_.Set();
  writeEvent_.Set();
}

uint8_t FifoStream::StopFlag() { return table_ ? Ld(header()->stopFlag) : 0; }

void FifoStream::CopyHeader(void* destination, size_t size) {
  if (!destination || size < sizeof(FifoHeader)) return;
  SysLockGuard guard(lock_);
  if (!guard.locked() || !table_) return;
  std::memcpy(destination, table_, sizeof(FifoHeader));
}

uint32_t FifoStream::BlockSize(int index) {
  SysLockGuard guard(lock_);
  Ring ring;
  if (!guard.locked() || !heap_ || !LoadRing(ring) || index < 0 || static_cast<uint32_t>(index) >= ring.capacity)
    return 0;
  uint32_t size = 0;
  heap_->PayloadAt(Ld(entries()[index].offset), &size);
  return size;
}

}  // namespace libutilos
