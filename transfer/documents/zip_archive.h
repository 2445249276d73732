// ZipArchive: reads entries out of a zip archive held in memory, undoing the
// traditional PKWARE encryption and raw deflate. The password comes from the
// caller; nothing here knows any archive's password.
//
// Every offset and size read from the archive is checked against its bounds:
// a damaged or hostile archive makes open() or read() return false, never
// read outside the archive or the caller's buffer. An extracted entry must
// match its recorded size and CRC-32, so a wrong password or damaged data is
// reported as false instead of handing back garbage.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ZipEntry {
  uint8_t removed = 0;
  uint16_t method = 0;
  uint16_t nameLength = 0;
  uint16_t modTime = 0;
  uint16_t modDate = 0;
  uint32_t crc32 = 0;
  uint32_t compressedSize = 0;
  uint32_t uncompressedSize = 0;
  const char* name = nullptr;      // into the archive bytes, not terminated
  const uint8_t* data = nullptr;   // the entry's stored bytes in the archive
  uint16_t flags = 0;              // bit 0: encrypted
  uint8_t writeFlags[2] = {0, 0};  // kept for the writing side (unused)

  std::string nameText() const { return std::string(name, nameLength); }
};

class ZipArchive {
 public:
  // Largest entry read() extracts; larger entries are refused.
  static constexpr uint32_t kMaxEntrySize = 256u * 1024 * 1024;

  // password: nullptr for an archive without encryption.
  explicit ZipArchive(const char* password = nullptr);
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  // Reads the archive file and indexes its central directory. False when
  // entries are already loaded, the file cannot be read or is not a valid
  // archive; a failed open leaves no entries.
  bool open(const std::string& path);
  // The same from bytes in memory (copied).
  bool openBytes(const void* data, size_t size);

  // The first entry whose name equals name without regard to ASCII case.
  const ZipEntry* find(const std::string& name, int* index = nullptr) const;
  const std::vector<ZipEntry>& entries() const { return entries_; }

  // Extracts entry into buffer (length at least its uncompressed size).
  // Fails without touching the buffer when it is too small.
  bool read(const ZipEntry* entry, void* buffer, size_t length);

 private:
  bool index();
  void clear();

  std::vector<ZipEntry> entries_;
  std::string bytes_;          // the archive file
  std::vector<uint8_t> work_;  // decrypted bytes
  std::string path_;
  bool encrypted_ = false;
  uint32_t keys_[3] = {0, 0, 0};
};
