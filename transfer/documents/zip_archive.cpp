/*
 * Reads a zip archive held wholly in memory: open() or openBytes() copies the bytes, and index()
 * builds one ZipEntry per central-directory header whose name and data pointers point into that
 * copy. read() then decrypts the entry into a reusable work buffer when it is marked encrypted,
 * stores or inflates it, and checks its length and CRC-32. Entries are valid only while the
 * archive bytes stay unchanged, and clear() drops both together.
 */
#include "transfer/documents/zip_archive.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "platform/files.h"

namespace {

constexpr uint32_t kEndSignature = 0x06054b50;
constexpr uint32_t kCentralSignature = 0x02014b50;
constexpr size_t kCentralHeaderSize = 46;
constexpr size_t kLocalHeaderSize = 30;
constexpr size_t kEncryptionHeaderSize = 12;

uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t Le32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// One byte step of the reflected CRC-32, using the table zlib provides.
inline uint32_t CrcStep(const z_crc_t* table, uint32_t crc, uint8_t b) { return table[(crc ^ b) & 0xFF] ^ (crc >> 8); }

// Advances the three cipher keys by one plaintext byte; the constructor runs it over the password
// and read() over each decrypted byte, so both must use this same order.
inline void UpdateKeys(uint32_t keys[3], const z_crc_t* table, uint8_t b) {
  keys[0] = CrcStep(table, keys[0], b);
  keys[1] = (keys[1] + (keys[0] & 0xFF)) * 134775813u + 1;
  keys[2] = CrcStep(table, keys[2], uint8_t(keys[1] >> 24));
}

// The next keystream byte, taken from keys[2] only; it does not change the keys.
inline uint8_t DecryptByte(const uint32_t keys[3]) {
  const uint32_t t = (keys[2] & 0xFFFF) | 2;
  return uint8_t(((t * (t ^ 1)) >> 8) & 0xFF);
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

}  // namespace

ZipArchive::ZipArchive(const char* password) {
  // The reservation is only a starting size; index() reserves again from the directory's entry
  // count.
  entries_.reserve(90);
  if (password) {
    encrypted_ = true;
    keys_[0] = 0x12345678;
    keys_[1] = 0x23456789;
    keys_[2] = 0x34567890;
    const z_crc_t* table = get_crc_table();
    for (const char* p = password; *p; ++p) UpdateKeys(keys_, table, uint8_t(*p));
  }
}

ZipArchive::~ZipArchive() = default;

void ZipArchive::clear() {
  entries_.clear();
  bytes_.clear();
  bytes_.shrink_to_fit();
  path_.clear();
}

bool ZipArchive::open(const std::string& path) {
  if (!entries_.empty()) return false;
  // The directory addresses at most 4 GiB; a larger file, a folder or a
  // device is refused before anything is read.
  std::string data, reason;
  if (platform::ReadRegularFile(path, (uint64_t(1) << 32) - 1, data, reason) != platform::ReadResult::kOk) return false;
  bytes_ = std::move(data);
  // Only the first 260 characters of the path are kept.
  path_ = path.substr(0, 260);
  if (!index()) {
    clear();
    return false;
  }
  return true;
}

bool ZipArchive::openBytes(const void* data, size_t size) {
  if (!entries_.empty() || size >= (uint64_t(1) << 32)) return false;
  const uint8_t* p = static_cast<const uint8_t*>(data);
  bytes_.assign(reinterpret_cast<const char*>(p), size);
  if (!index()) {
    clear();
    return false;
  }
  return true;
}

bool ZipArchive::index() {
  const size_t size = bytes_.size();
  // Anything too short to hold a signature cannot contain an end record.
  if (size <= 4) return false;
  const uint8_t* base = reinterpret_cast<const uint8_t*>(bytes_.data());
  // The end record nearest to the end of the file whose directory lies
  // before it; a signature inside entry data or a comment is passed over.
  for (size_t at = size - 4 + 1; at-- > 0;) {
    if (Le32(base + at) != kEndSignature) continue;
    uint8_t rec[26] = {0};
    // Near the end of the file fewer than 26 bytes may follow the signature; the bytes that are
    // missing read as zero.
    std::memcpy(rec, base + at, std::min<size_t>(sizeof rec, size - at));
    const uint16_t count = Le16(rec + 10);
    const uint64_t cdSize = Le32(rec + 12);
    const uint64_t cdOffset = Le32(rec + 16);
    // An end record must come after the directory it describes; otherwise the search moves on to
    // an earlier signature.
    if (at < cdOffset + cdSize) continue;
    entries_.clear();
    // The entry count is only a hint: the loop below follows signatures. A count of 5 reserves 90
    // slots, a count of 5000 reserves 1010.
    entries_.reserve(std::min<size_t>(std::max<size_t>(count, 80), 1000) + 10);
    size_t cur = size_t(cdOffset);
    bool damaged = false;
    while (cur + 4 <= size && Le32(base + cur) == kCentralSignature) {
      if (cur + kCentralHeaderSize > size) {
        damaged = true;
        break;
      }
      const uint8_t* h = base + cur;
      ZipEntry e;
      e.flags = Le16(h + 8);
      e.method = Le16(h + 10);
      e.modTime = Le16(h + 12);
      e.modDate = Le16(h + 14);
      e.crc32 = Le32(h + 16);
      e.compressedSize = Le32(h + 20);
      e.uncompressedSize = Le32(h + 24);
      e.nameLength = Le16(h + 28);
      const size_t extra = Le16(h + 30), comment = Le16(h + 32);
      const uint64_t local = Le32(h + 42);
      // Computed in 64 bits so that three 16-bit lengths added to cur cannot wrap before the
      // bounds check.
      const uint64_t next = uint64_t(cur) + kCentralHeaderSize + e.nameLength + extra + comment;
      if (next > size || local + kLocalHeaderSize > size) {
        damaged = true;
        break;
      }
      e.name = reinterpret_cast<const char*>(h + kCentralHeaderSize);
      const uint8_t* lh = base + local;
      // The local header's own name and extra lengths (offsets 26 and 28) can differ from the
      // central copy, so the data offset is taken from them.
      const uint64_t dataOffset = local + kLocalHeaderSize + Le16(lh + 26) + Le16(lh + 28);
      if (dataOffset + e.compressedSize > size) {
        damaged = true;
        break;
      }
      e.data = base + dataOffset;
      entries_.push_back(e);
      cur = size_t(next);
    }
    // One bad header discards every entry, so a partly read directory is never exposed.
    if (damaged) {
      entries_.clear();
      return false;
    }
    return true;
  }
  return false;
}

const ZipEntry* ZipArchive::find(const std::string& name, int* index) const {
  for (size_t i = 0; i < entries_.size(); ++i) {
    const ZipEntry& e = entries_[i];
    if (e.removed || e.nameLength != name.size()) continue;
    bool same = true;
    // Compares ASCII letters without regard to case; other bytes must match exactly.
    for (size_t k = 0; k < name.size() && same; ++k) same = Lower(e.name[k]) == Lower(name[k]);
    if (same) {
      if (index) *index = int(i);
      return &e;
    }
  }
  return nullptr;
}

bool ZipArchive::read(const ZipEntry* entry, void* buffer, size_t length) {
  if (!entry || !buffer || length == 0 || length < entry->uncompressedSize) return false;
  if (entry->uncompressedSize > kMaxEntrySize) return false;
  const uint8_t* src = entry->data;
  size_t count = entry->compressedSize;
  if (entry->flags & 1) {
    if (!encrypted_ || count < kEncryptionHeaderSize) return false;
    uint32_t keys[3] = {keys_[0], keys_[1], keys_[2]};
    const z_crc_t* table = get_crc_table();
    // The buffer grows to at least 1 MiB and is kept, so later reads of smaller entries reuse it.
    if (work_.size() < count) work_.resize(std::max<size_t>(count, 1048576));
    for (size_t i = 0; i < count; ++i) {
      const uint8_t p = src[i] ^ DecryptByte(keys);
      work_[i] = p;
      UpdateKeys(keys, table, p);
    }
    // The first 12 decrypted bytes are the encryption header; they are only fed through the keys
    // and are not entry data.
    src = work_.data() + kEncryptionHeaderSize;
    count -= kEncryptionHeaderSize;
  }
  // Deflate expands at most about 1032 to 1: a larger claim is a lie, and
  // refusing it early keeps a hostile entry from costing memory.
  if (entry->method == 0 && count < entry->uncompressedSize) return false;
  // For example, 1000 compressed bytes may claim at most 1,033,024 uncompressed bytes.
  if (entry->method == 8 && entry->uncompressedSize > uint64_t(count) * 1032 + 1024) return false;
  // Extract into scratch first so that a failure leaves the buffer untouched.
  std::vector<uint8_t> out(entry->uncompressedSize);
  if (entry->method == 0) {
    if (!out.empty()) std::memcpy(out.data(), src, out.size());
  } else if (entry->method == 8) {
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    // Window bits of -15 select raw deflate with no zlib header or trailer, which is the form zip
    // entries store.
    if (inflateInit2(&zs, -15) != Z_OK) return false;
    uint8_t spare = 0;  // inflate wants some room even for an empty entry
    zs.next_in = const_cast<Bytef*>(src);
    zs.avail_in = uInt(count);
    zs.next_out = out.empty() ? &spare : out.data();
    zs.avail_out = out.empty() ? 0 : uInt(out.size());
    const int rc = inflate(&zs, Z_FINISH);
    const uLong produced = zs.total_out;
    inflateEnd(&zs);
    // Anything short of a finished stream that yields exactly the recorded size fails, including
    // truncated or surplus output.
    if (rc != Z_STREAM_END || produced != entry->uncompressedSize) return false;
  } else {
    return false;  // a method this reader does not know
  }
  // The CRC check comes before the copy, so a wrong password or damaged data leaves the caller's
  // buffer untouched.
  if (crc32(0L, out.data(), uInt(out.size())) != entry->crc32) return false;
  if (!out.empty()) std::memcpy(buffer, out.data(), out.size());
  return true;
}
