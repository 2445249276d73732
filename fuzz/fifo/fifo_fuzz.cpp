// Feeds arbitrary shared-table and heap contents to the stream's operations:
// whatever the other process left in shared memory, no operation may crash
// or reach outside the table or the buffer (checked by ASan: both live in
// exactly sized heap allocations in local mode).
//
// Input: byte 0 bit 0 set = raw mode, else patch mode.
//   raw:   the rest overlays the table's first 224 bytes (header and sixteen
//          entries), then the buffer from offset 0.
//   patch: byte 1 = blocks to commit, byte 2 = blocks to read and release,
//          then one size byte per committed block, then 7-byte patches
//          (target byte: bit 0 = buffer else table; offset u16; value u32).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "probe/fifo/fifo_stream.h"

namespace {

constexpr int32_t kBufferSize = 8192;
constexpr size_t kTablePrefix = 32 + 16 * 12;

libutilos::FifoStream& Stream() {
  static libutilos::FifoStream* stream = new libutilos::FifoStream("", false);
  return *stream;
}

void Prepare(libutilos::FifoStream& s, const uint8_t*& data, size_t& size) {
  uint32_t writes = size > 1 ? data[1] % 16 : 0;
  uint32_t reads = size > 2 ? data[2] % 16 : 0;
  size_t used = size < 3 ? size : 3;
  data += used;
  size -= used;
  for (uint32_t i = 0; i < writes; ++i) {
    int32_t n = size > 0 ? data[0] * 17 + 1 : 24;
    if (size > 0) {
      ++data;
      --size;
    }
    if (void* p = s.AcquireWriteBlock(n)) {
      std::memset(p, static_cast<int>(i), static_cast<size_t>(n));
      s.CommitWriteBlock(i % 3);
    }
  }
  for (uint32_t i = 0; i < reads; ++i) {
    int index = -1;
    if (s.TryAcquireReadBlock(index, i % 3)) s.ReleaseReadBlock(index);
  }
}

void Patch(libutilos::FifoStream& s, const uint8_t* data, size_t size) {
  for (; size >= 7; data += 7, size -= 7) {
    bool buffer = data[0] & 1;
    uint16_t offset;
    uint32_t value;
    std::memcpy(&offset, data + 1, 2);
    std::memcpy(&value, data + 3, 4);
    unsigned char* base = buffer ? s.BufferBytes() : s.TableBytes();
    size_t limit = buffer ? s.MappedBufferSize() : kTablePrefix;
    if (!base || limit < 4) continue;
    std::memcpy(base + offset % (limit - 3), &value, 4);
  }
}

void Overlay(libutilos::FifoStream& s, const uint8_t* data, size_t size) {
  size_t table = size < kTablePrefix ? size : kTablePrefix;
  std::memcpy(s.TableBytes(), data, table);
  data += table;
  size -= table;
  size_t buffer = size < s.MappedBufferSize() ? size : s.MappedBufferSize();
  std::memcpy(s.BufferBytes(), data, buffer);
}

// Reads every byte of a block the stream hands out.
uint32_t Touch(libutilos::FifoStream& s, void* p, int index) {
  uint32_t n = s.BlockSize(index);
  uint32_t sum = 0;
  for (uint32_t i = 0; i < n; ++i) sum += static_cast<const unsigned char*>(p)[i];
  return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  libutilos::FifoStream& s = Stream();
  if (!s.OpenLocal(kBufferSize, 8)) return 0;
  if (size > 0 && (data[0] & 1)) {
    Overlay(s, data + 1, size - 1);
  } else {
    Prepare(s, data, size);
    Patch(s, data, size);
  }
  volatile uint32_t sink = 0;
  for (uint32_t tag : {0u, 1u, 2u}) {
    for (int i = 0; i < 24; ++i) {
      int index = -1;
      void* p = s.TryAcquireReadBlock(index, tag);
      if (!p) break;
      sink = sink + Touch(s, p, index);
      if (i % 5 == 4) s.RequeueReadBlock(index, tag + 1);
      else s.ReleaseReadBlock(index);
    }
  }
  for (int32_t n : {1, 8, 100, 1000, 5000}) {
    if (void* p = s.AcquireWriteBlock(n)) {
      std::memset(p, 0xEE, static_cast<size_t>(n));
      if (n == 100) s.CancelWriteBlock();
      else s.CommitWriteBlock(0);
    }
  }
  sink = sink + s.UsedEntries() + s.FreeEntries() + s.UsedBufferBytes() + s.FreeBufferBytes();
  s.CheckHeap();
  s.ReleaseReadBlock(static_cast<int>(size % 5000));
  s.Reset();
  s.CommitWriteBlock(0);
  s.Close();
  return 0;
}
