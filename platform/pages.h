// Private pages of the process, straight from the system.
#pragma once

#include <cstddef>

namespace platform {

// size bytes of zero-filled private read/write pages; nullptr on failure.
void* AllocatePages(size_t size);
// Gives back what AllocatePages handed out (nullptr is ignored).
void FreePages(void* pages, size_t size);

}  // namespace platform
