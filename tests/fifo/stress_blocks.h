// The block sequence of the two-process stress run: both sides derive every
// block's size and bytes from the seed and its sequence number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace fifotest {

constexpr int32_t kMaxStressBlock = 8192;

inline uint32_t Mix(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

// Size of block seq: 1 to 8192 bytes.
inline int32_t StressBlockSize(uint32_t seed, uint32_t seq) {
  return static_cast<int32_t>(Mix(seed * 0x9e3779b9U + seq) % kMaxStressBlock) + 1;
}

// Fills the block's bytes.
inline void FillStressBlock(uint32_t seed, uint32_t seq, unsigned char* out, size_t size) {
  uint32_t x = Mix(seed ^ (seq * 0x85ebca6bU)) | 1;
  size_t i = 0;
  for (; i + 4 <= size; i += 4) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    std::memcpy(out + i, &x, 4);
  }
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  for (; i < size; ++i) out[i] = static_cast<unsigned char>(x >> (8 * (i & 3)));
}

// FNV-1a over the bytes.
inline uint32_t Checksum(const unsigned char* data, size_t size) {
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
  return h;
}

}  // namespace fifotest
