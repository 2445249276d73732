// Named kernel objects shared between processes: memory mappings, a mutex
// that survives a dying holder, and manual-reset events.
//
// Names: "/" + the name with every character outside [A-Za-z0-9._-]
// replaced by "_" (POSIX shared memory). An empty name gives an object
// private to the process. The process that created a named object removes
// the name when it closes it; a process that opened an existing one never does.
//
// Byte layout of the small objects (x86-64, glibc; docs/kovcheck.md has the
// whole protocol for processes written in other languages):
//   mutex (48 bytes):  +0 state word, +4 zero, +8 pthread_mutex_t (robust,
//                      process-shared; 40 bytes)
//   event (96 bytes):  +0 state word, +4 signalled (0 or 1), +8 the
//                      pthread_mutex_t (robust, process-shared), +48
//                      pthread_cond_t (process-shared, CLOCK_MONOTONIC; 48 bytes)
// The state word is 0 in a fresh object, 1 while one process initialises
// the pthread objects (it claims the object by changing 0 to 1 atomically)
// and 2 once they are ready.
//
// Every Open can say why it failed: reason (optional) receives a text that
// follows the object's name in a message ("is 8 bytes, smaller than the 48
// bytes of a mutex").
#pragma once

#include <pthread.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// Wait without a time-out.
constexpr uint32_t kInfiniteWait = 0xFFFFFFFFu;

// The shared-memory object name for a name (see above); empty stays empty.
std::string SharedObjectName(const std::string& name);

// sysconf(_SC_PAGESIZE).
size_t SystemPageSize();

// Processors online (sysconf(_SC_NPROCESSORS_ONLN)), at least 1.
unsigned ProcessorCount();

// Keeps the pages in memory where allowed (VirtualLock); the result is ignored.
void LockPages(void* address, size_t size);

// A read/write shared memory mapping.
class SharedMapping {
 public:
  SharedMapping() = default;
  ~SharedMapping();
  SharedMapping(const SharedMapping&) = delete;
  SharedMapping& operator=(const SharedMapping&) = delete;

  // Creates the object with size bytes (backing store reserved, zero-filled)
  // or opens the existing one, which is then mapped at its own size (waiting
  // briefly for its creator to size it). existed tells which happened. False
  // with a Win32 error number in error when nothing could be mapped.
  bool Open(const std::string& name, size_t size, bool* existed = nullptr, int* error = nullptr,
            std::string* reason = nullptr);
  void Close();

  unsigned char* data() const { return data_; }
  size_t size() const { return size_; }
  bool created() const { return created_; }
  bool isOpen() const { return data_ != nullptr; }

 private:
  unsigned char* data_ = nullptr;
  size_t size_ = 0;
  bool created_ = false;
  std::string objectName_;
};

// A process-shared mutex in its own small shared-memory object. A holder
// that dies releases it: the next owner makes it consistent and goes on.
class NamedMutex {
 public:
  NamedMutex() = default;
  ~NamedMutex() { Close(); }
  NamedMutex(const NamedMutex&) = delete;
  NamedMutex& operator=(const NamedMutex&) = delete;

  bool Open(const std::string& name, int* error = nullptr, std::string* reason = nullptr);
  void Close();
  bool isOpen() const { return mapping_.isOpen(); }

  // Waits for the mutex; false only when it cannot be had at all.
  bool Lock();
  void Unlock();
  // How many times this handle took the mutex over from a dead holder.
  int recoveredOwners() const { return recovered_; }

 private:
  struct Shared;
  Shared* shared() const;
  SharedMapping mapping_;
  int recovered_ = 0;
};

// A manual-reset event: a flag with a process-shared mutex and condition.
class NamedEvent {
 public:
  NamedEvent() = default;
  ~NamedEvent() { Close(); }
  NamedEvent(const NamedEvent&) = delete;
  NamedEvent& operator=(const NamedEvent&) = delete;

  // Creates the event (initially not signalled) or opens the existing one.
  bool Open(const std::string& name, int* error = nullptr, std::string* reason = nullptr);
  void Close();
  bool isOpen() const { return mapping_.isOpen(); }

  void Set();
  void Reset();
  // True when the event is (or becomes) signalled within timeoutMs.
  bool Wait(uint32_t timeoutMs);

 private:
  struct Shared;
  Shared* shared() const;
  SharedMapping mapping_;
};

}  // namespace platform
