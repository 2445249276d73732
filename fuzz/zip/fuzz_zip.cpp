// Opens arbitrary bytes as an archive (password "pw") and extracts every entry.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "transfer/documents/zip_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const char* password : {"pw", static_cast<const char*>(nullptr)}) {
    ZipArchive zip(password);
    if (!zip.openBytes(data, size)) continue;
    for (const ZipEntry& e : zip.entries()) {
      zip.find(e.nameText());
      if (e.uncompressedSize > (1u << 20)) continue;
      std::vector<uint8_t> out(size_t(e.uncompressedSize) + 1);
      zip.read(&e, out.data(), out.size());
    }
  }
  return 0;
}
