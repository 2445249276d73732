// Reading Kovcheck's records back: one JSON object per record.
#pragma once

#include <cstddef>
#include <string>

namespace kov {

// Escapes text for a JSON string (without the quotes); invalid UTF-8 bytes
// become U+FFFD.
std::string JsonEscape(const char* text, size_t length);

// {"check":NAME,"success":0|1,"payload":N,"result":N,"tail":[...]} with the
// check's tail as 32-bit integers and, for "cardinfo", an "adapters" array.
// Every read stays within size bytes; empty when the block is too small to
// hold a record.
std::string RecordToJson(const unsigned char* block, size_t size);

}  // namespace kov
