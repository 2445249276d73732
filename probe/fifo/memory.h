// Memory regions and the small lock interface that BlockHeap works with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/named_objects.h"

namespace libutilos {

// A pointer with the size of the region it points to.
template <typename T>
class CPtr {
 public:
  virtual ~CPtr() = default;
  T* get() const { return ptr_; }
  size_t size() const { return size_; }
  explicit operator bool() const { return ptr_ != nullptr; }

 protected:
  T* ptr_ = nullptr;
  size_t size_ = 0;
};

class CMemory : public CPtr<unsigned char> {
 public:
  CMemory() = default;
  CMemory(const CMemory&) = delete;
  CMemory& operator=(const CMemory&) = delete;
  virtual void Release() = 0;
};

// A zero-filled region from the process heap.
class CStdHeapMemory : public CMemory {
 public:
  ~CStdHeapMemory() override { Release(); }
  bool Allocate(size_t size);
  void Release() override;
};

// Private pages of the process.
class CVirtualMemory : public CMemory {
 public:
  ~CVirtualMemory() override { Release(); }
  bool Allocate(size_t size);
  void Release() override;
};

// A named mapping shared with other processes (private when the name is empty).
class CSharedMemory : public CVirtualMemory {
 public:
  ~CSharedMemory() override { Release(); }
  // Creates or opens the mapping; an existing one keeps its own size.
  bool Open(const std::string& name, size_t size, int* error = nullptr, std::string* reason = nullptr);
  bool AlreadyExisted() const { return existed_; }
  void Release() override;

 private:
  platform::SharedMapping mapping_;
  bool existed_ = false;
};

// The lock a BlockHeap takes around its work.
class CLock {
 public:
  virtual ~CLock() = default;
  virtual void Lock() = 0;
  virtual void Unlock() = 0;

 protected:
  // False for a lock that excludes nothing; CLocker then skips it outright.
  bool excludes_ = true;

 private:
  friend class CLocker;
  uint64_t owner_ = 0;
  int depth_ = 0;
};

// No exclusion at all: the stream's named mutex already serialises the heap.
class CEmptyLock : public CLock {
 public:
  CEmptyLock() { excludes_ = false; }
  void Lock() override {}
  void Unlock() override {}
};

// Holds a CLock for a scope; re-entries by the owning thread are counted and
// the lock is released when the count returns to 0.
class CLocker {
 public:
  explicit CLocker(CLock* lock) : lock_(lock && lock->excludes_ ? lock : nullptr) {
    if (lock_) Enter();
  }
  ~CLocker() {
    if (lock_) Leave();
  }
  CLocker(const CLocker&) = delete;
  CLocker& operator=(const CLocker&) = delete;

 private:
  void Enter();
  void Leave();
  CLock* lock_;
};

}  // namespace libutilos
