// The .reg parser on arbitrary bytes: it must never crash, and every value it
// accepts must format into a line that parses back to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "regtask/regtool/reg_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  regfile::ParseResult result = regfile::Parse(bytes);
  if (!result.ok) return 0;
  for (const regfile::KeyBlock& key : result.keys) {
    for (const regfile::ValueEntry& value : key.values) {
      if (value.remove) continue;
      std::string again = "REGEDIT4\n[K]\n" + regfile::FormatValue(value.name, value.type, value.data) + "\n";
      regfile::ParseResult round = regfile::Parse(again);
      if (!round.ok || round.keys.size() != 1 || round.keys[0].values.size() != 1) std::abort();
      const regfile::ValueEntry& back = round.keys[0].values[0];
      if (back.name != value.name || back.type != value.type || back.data != value.data) std::abort();
    }
  }
  return 0;
}
