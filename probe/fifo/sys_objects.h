// Thin owners of the stream's named objects: the lock, the two events and
// the mapping of the shared table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/named_objects.h"

namespace libutilos {

// The stream's cross-process lock.
class SysLock {
 public:
  // reason (optional) says why it failed (see platform/named_objects.h).
  bool Create(const std::string& name, std::string* reason = nullptr) { return mutex_.Open(name, nullptr, reason); }
  void Close() { mutex_.Close(); }
  bool IsOpen() const { return mutex_.isOpen(); }
  bool Lock() { return mutex_.Lock(); }
  void Unlock() { mutex_.Unlock(); }
  int RecoveredOwners() const { return mutex_.recoveredOwners(); }

 private:
  platform::NamedMutex mutex_;
};

// A manual-reset event.
class SysEvent {
 public:
  bool Create(const std::string& name, std::string* reason = nullptr) { return event_.Open(name, nullptr, reason); }
  void Close() { event_.Close(); }
  bool IsOpen() const { return event_.isOpen(); }
  void Set() { event_.Set(); }
  void Reset() { event_.Reset(); }
  bool Wait(uint32_t timeoutMs) { return event_.Wait(timeoutMs); }
  platform::NamedEvent* Handle() { return &event_; }

 private:
  platform::NamedEvent event_;
};

// A named read/write mapping of a fixed size.
class SysMem {
 public:
  bool Map(const std::string& name, size_t size, std::string* reason = nullptr) {
    return mapping_.Open(name, size, nullptr, nullptr, reason);
  }
  void Unmap() { mapping_.Close(); }
  unsigned char* Data() const { return mapping_.data(); }
  size_t Size() const { return mapping_.size(); }

 private:
  platform::SharedMapping mapping_;
};

// Takes a SysLock for a scope; locked() tells whether it was had.
class SysLockGuard {
 public:
  explicit SysLockGuard(SysLock& lock) : lock_(lock), locked_(lock.Lock()) {}
  ~SysLockGuard() {
    if (locked_) lock_.Unlock();
  }
  SysLockGuard(const SysLockGuard&) = delete;
  SysLockGuard& operator=(const SysLockGuard&) = delete;
  bool locked() const { return locked_; }
  void Unlock() {
    if (locked_) lock_.Unlock();
    locked_ = false;
  }
  bool Relock() {
    if (!locked_) locked_ = lock_.Lock();
    return locked_;
  }

 private:
  SysLock& lock_;
  bool locked_;
};

}  // namespace libutilos
