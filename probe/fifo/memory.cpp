/*
 * Each region's Allocate or Open first releases any earlier region, then records the pointer and
 * size that CPtr exposes; on failure both stay null and zero. Release resets the fields, so the
 * destructors can call it again without harm. CLocker counts re-entries by the thread that owns a
 * CLock.
 */
#include "probe/fifo/memory.h"

#include <cstdlib>

#include "platform/pages.h"
#include "platform/process.h"

namespace libutilos {

bool CStdHeapMemory::Allocate(size_t size) {
  Release();
  if (size == 0) return false;
  // calloc zero-fills the region; when it fails, size_ stays 0 to match the null pointer.
  ptr_ = static_cast<unsigned char*>(std::calloc(size, 1));
  size_ = ptr_ ? size : 0;
  return ptr_ != nullptr;
}

void CStdHeapMemory::Release() {
  std::free(ptr_);
  ptr_ = nullptr;
  size_ = 0;
}

bool CVirtualMemory::Allocate(size_t size) {
  Release();
  if (size == 0) return false;
  void* p = platform::AllocatePages(size);
  if (!p) return false;
  ptr_ = static_cast<unsigned char*>(p);
  size_ = size;
  return true;
}

void CVirtualMemory::Release() {
  platform::FreePages(ptr_, size_);
  ptr_ = nullptr;
  size_ = 0;
}

bool CSharedMemory::Open(const std::string& name, size_t size, int* error, std::string* reason) {
  Release();
  if (!mapping_.Open(name, size, &existed_, error, reason)) return false;
  ptr_ = mapping_.data();
  size_ = mapping_.size();
  return true;
}

void CSharedMemory::Release() {
  mapping_.Close();
  ptr_ = nullptr;
  size_ = 0;
  existed_ = false;
}

void CLocker::Enter() {
  uint64_t self = platform::CurrentThreadId();
  // A nested entry on the owning thread only raises depth_. For example, two nested CLockers on
  // one thread give depths 1, 2, 1, 0 with a single Lock and a single Unlock.
  if (lock_->depth_ > 0 && lock_->owner_ == self) {
    ++lock_->depth_;
    return;
  }
  lock_->Lock();
  lock_->owner_ = self;
  lock_->depth_ = 1;
}

void CLocker::Leave() {
  if (--lock_->depth_ == 0) {
    lock_->owner_ = 0;
    lock_->Unlock();
  }
}

}  // namespace libutilos
