// The report records Kovcheck writes into the stream, one per check, each
// committed with tag 0. Integers are little-endian 32-bit.
#pragma once

#include <cstddef>
#include <cstdint>

#include "probe/detect/detections.h"

namespace kov {

constexpr uint32_t kRecordTag = 0;
constexpr size_t kCheckNameSize = 256;

struct CheckRecord {
  char name[kCheckNameSize];  // the keyword, NUL-terminated
  uint8_t success;            // 1 or 0
  uint8_t unspecified[3];
  uint32_t payloadBytes;  // cardinfo: n × 1052, else 0
  int32_t result;         // the check's main value
};
static_assert(sizeof(CheckRecord) == 268, "CheckRecord is 268 bytes");
constexpr size_t kCheckRecordSize = sizeof(CheckRecord);

// One display adapter of the "cardinfo" record.
struct CardInfoEntry {
  int32_t index;          // position in the display-adapter device list
  char description[512];  // not terminated when it fills all 512 bytes
  uint8_t zero[16];
  char cudaDriver[260];  // "%d.%d" or empty
  char cudaCapability[260];
};
static_assert(sizeof(CardInfoEntry) == kCardInfoEntrySize, "CardInfoEntry is 1052 bytes");

// Block sizes of the records.
constexpr size_t kDxvaRecordSize = 268;
constexpr size_t kCudaRecordSize = 276;
constexpr size_t kAtiRecordSize = 268;
constexpr size_t kIntelRecordSize = 272;

}  // namespace kov
