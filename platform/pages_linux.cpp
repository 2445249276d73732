/*
 * Hands out and takes back anonymous private pages with mmap and munmap.
 */
#include "platform/pages.h"

#include <sys/mman.h>

namespace platform {

void* AllocatePages(size_t size) {
  // Zero bytes gives nullptr without calling mmap.
  if (size == 0) return nullptr;
  void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return p == MAP_FAILED ? nullptr : p;
}

void FreePages(void* pages, size_t size) {
  if (pages) ::munmap(pages, size);
}

}  // namespace platform
