// libutilos::FifoStream: a queue of variable-sized byte blocks shared by two
// processes through named objects derived from the stream name N:
//   N_Lock          the mutex that guards the table and the heap
//   N_ReadEvent     set for a waiting reader when a block is committed
//   N_WriteEvent    set for a waiting writer when a block is released
//   N_SharedData    the table: 32-byte FifoHeader + 4096 FifoEntry records
//   N_SharedBuffer  the BlockHeap holding the blocks
// A writer reserves a block, fills it and commits it with a 32-bit tag; a
// reader takes ready blocks by tag (oldest first), reads them in place and
// releases them. The entry ring starts with the open's slot count and grows
// to 4096 entries when it fills, shrinking back once it is empty again.
// docs/kovcheck.md gives the byte layout of every object and the protocol
// for a peer written in another language; such a reader may only mark its
// entries released, and the writer then frees their blocks when it needs room.
//
// Everything read from the shared table is validated before use (indexes,
// states, capacities, block offsets); damaged shared memory makes an
// operation fail instead of reaching outside the mappings.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/named_objects.h"
#include "probe/fifo/block_heap.h"
#include "probe/fifo/memory.h"
#include "probe/fifo/module_error.h"
#include "probe/fifo/sys_objects.h"

namespace libutilos {

constexpr uint32_t kFifoMaxEntries = 4096;

enum FifoFillState : uint32_t { kFifoEmpty = 0, kFifoFull = 1, kFifoHolding = 2 };
enum FifoEntryState : uint32_t {
  kEntryFree = 0,
  kEntryWriting = 1,
  kEntryReady = 2,
  kEntryReading = 3,
  kEntryReleased = 4,
};

struct FifoHeader {
  uint32_t bufferSize;
  uint32_t initialCapacity;
  uint32_t capacity;
  uint32_t readIndex;
  uint32_t writeIndex;
  uint32_t fillState;
  uint8_t writeReserved;
  uint8_t readerWaiting;
  uint8_t writerWaiting;
  uint8_t stopFlag;
  uint8_t resetFlag;
  uint8_t padding[3];
};
struct FifoEntry {
  uint32_t offset;
  uint32_t tag;
  uint32_t state;
};
static_assert(sizeof(FifoHeader) == 32, "FifoHeader is 32 bytes");
static_assert(sizeof(FifoEntry) == 12, "FifoEntry is 12 bytes");

constexpr size_t kFifoTableSize = sizeof(FifoHeader) + kFifoMaxEntries * sizeof(FifoEntry);  // 49184

class FifoStreamBase {
 public:
  virtual ~FifoStreamBase() = default;
  virtual bool OpenLocal(int32_t size, uint32_t slots) = 0;
  virtual bool OpenShared(int32_t size, uint32_t slots) = 0;
  virtual void Close() = 0;
  virtual void NoOp() = 0;
  virtual void Reset() = 0;
  virtual void* TryAcquireReadBlock(int& index, uint32_t tag) = 0;
  virtual void* AcquireReadBlock(uint32_t timeoutMs, int& index, uint32_t tag) = 0;
  virtual void ReleaseReadBlock(int index) = 0;
  virtual void RequeueReadBlock(int index, uint32_t tag) = 0;
  virtual void* AcquireWriteBlock(int32_t size) = 0;
  virtual void* AcquireWriteBlockWait(uint32_t timeoutMs, int32_t size) = 0;
  virtual void CommitWriteBlock(uint32_t tag) = 0;
  virtual void CancelWriteBlock() = 0;
  virtual uint32_t UsedEntries() = 0;
  virtual uint32_t FreeEntries() = 0;
  virtual const char* Name() const = 0;
  virtual uint32_t UsedBufferBytes() = 0;
  virtual uint32_t BufferSize() = 0;
  virtual uint32_t EntryCapacity() = 0;
  virtual void SetStopFlag(uint8_t value) = 0;
  virtual uint8_t StopFlag() = 0;
  virtual platform::NamedEvent* ReadEventHandle() = 0;
  virtual platform::NamedEvent* WriteEventHandle() = 0;
  virtual void CopyHeader(void* destination, size_t size) = 0;
};

class FifoStream : public FifoStreamBase {
 public:
  // Creates (or opens) the lock and the events; in shared mode also maps the
  // table, zero-filled when this process creates it.
  FifoStream(const std::string& name, bool shared);
  ~FifoStream() override;
  FifoStream(const FifoStream&) = delete;
  FifoStream& operator=(const FifoStream&) = delete;

  // False in the wrong mode. OpenShared raises smart::module_error naming
  // the first object that cannot be used (the lock, an event, the table, or
  // the buffer when none can be had even at the reduced sizes) and why.
  bool OpenLocal(int32_t size, uint32_t slots) override;
  bool OpenShared(int32_t size, uint32_t slots) override;
  void Close() override;
  void NoOp() override {}
  void Reset() override;
  void* TryAcquireReadBlock(int& index, uint32_t tag) override;
  void* AcquireReadBlock(uint32_t timeoutMs, int& index, uint32_t tag) override;
  void ReleaseReadBlock(int index) override;
  void RequeueReadBlock(int index, uint32_t tag) override;
  void* AcquireWriteBlock(int32_t size) override;
  void* AcquireWriteBlockWait(uint32_t timeoutMs, int32_t size) override;
  void CommitWriteBlock(uint32_t tag) override;
  void CancelWriteBlock() override;
  uint32_t UsedEntries() override;
  uint32_t FreeEntries() override;
  const char* Name() const override { return name_.c_str(); }
  uint32_t UsedBufferBytes() override;
  uint32_t BufferSize() override;
  uint32_t EntryCapacity() override;
  void SetStopFlag(uint8_t value) override;
  uint8_t StopFlag() override;
  platform::NamedEvent* ReadEventHandle() override { return readEvent_.Handle(); }
  platform::NamedEvent* WriteEventHandle() override { return writeEvent_.Handle(); }
  void CopyHeader(void* destination, size_t size) override;

  // Payload size of the block held by an acquired entry (0 when there is
  // none or its offset is not valid); readers bound their reads by it.
  uint32_t BlockSize(int index);
  // Heap figures and a full consistency walk (for diagnostics and tests).
  uint32_t FreeBufferBytes();
  uint32_t MappedBufferSize() const { return heap_ ? heap_->Size() : 0; }
  bool CheckHeap(BlockHeap::Stats* stats = nullptr);
  // The raw table and buffer (diagnostics, tests and fuzzing).
  unsigned char* TableBytes() const { return table_; }
  unsigned char* BufferBytes() const { return heap_ ? heap_->Base() : nullptr; }
  // Times this process took the lock over from a holder that died.
  int RecoveredLockOwners() const { return lock_.RecoveredOwners(); }

 private:
  FifoHeader* header() const { return reinterpret_cast<FifoHeader*>(table_); }
  FifoEntry* entries() const { return reinterpret_cast<FifoEntry*>(table_ + sizeof(FifoHeader)); }
  struct Ring;
  bool LoadRing(Ring& ring) const;
  void AdvanceWriter(Ring& ring);
  bool HeldBefore(uint32_t read) const;
  // Moves the read index over the released entries at its head; true when
  // it moved.
  bool PassReleased(Ring& ring);
  // A block for the entry at the write index, or nullptr (lock held).
  void* ReserveLocked(const Ring& ring, int32_t size);
  FifoEntry* TakeReservedLocked(Ring& ring);
  void AdvanceReader(Ring& ring);
  uint32_t UsedOf(const Ring& ring) const;
  void* TryAcquireReadLocked(int& index, uint32_t tag);
  void* AcquireWriteLocked(int32_t size);
  bool WaitFor(SysEvent& event, bool reader, uint32_t timeoutMs);
  bool LetOtherSideRun(bool reader, bool infinite, std::chrono::steady_clock::time_point deadline);
  // Tries under the lock and, while that finds nothing, waits for the
  // reader's or the writer's event until the time-out.
  template <typename TryLocked>
  void* AcquireWaiting(bool reader, uint32_t timeoutMs, TryLocked tryLocked);
  // Opens the events not yet open; false with the first failure in problem.
  bool OpenEvents(bool named, std::string* problem = nullptr);
  void CloseEvents();
  // "the lock /N_Lock of stream "N"", for messages.
  std::string Describe(const char* what, const char* suffix) const;

  std::string name_;
  bool shared_;
  CEmptyLock heapLock_;
  std::unique_ptr<BlockHeap> heap_;
  std::unique_ptr<CMemory> memory_;
  SysLock lock_;
  SysEvent readEvent_;
  SysEvent writeEvent_;
  unsigned char* table_ = nullptr;
  SysMem tableMem_;
  std::unique_ptr<unsigned char[]> localTable_;
  // Why the lock, an event or the table could not be had when the stream
  // was made (empty when they were).
  std::string lockProblem_;
  std::string eventProblem_;
  std::string tableProblem_;
  // Per side (reader, writer): how looking on before sleeping has paid of
  // late; waits after one that did not pay sleep at once (see
  // fifo_stream.cpp). Atomic only because threads may share a side.
  struct LookState {
    std::atomic<uint32_t> backoff{0};
    std::atomic<uint32_t> sleepsLeft{0};
  };
  LookState look_[2];
};

}  // namespace libutilos
