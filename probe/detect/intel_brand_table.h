// The brand table of the Quick Sync test.
#pragma once

#include <cstddef>

namespace kov {

constexpr size_t kQuickSyncBrandCount = 303;
extern const char* const kQuickSyncBrands[kQuickSyncBrandCount];

}  // namespace kov
