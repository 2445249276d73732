/*
 * Turns one raw record block into a single JSON line. RecordToJson reads the fixed 268-byte head
 * at fixed byte offsets (name 0–255, success 256, payload 260, result 264), then a tail of 32-bit
 * integers chosen by the check name, and for "cardinfo" an array of 1052-byte adapter entries.
 * Every read is checked against the block size. Text fields go through JsonEscape, which keeps
 * valid UTF-8 and escapes quotes, backslashes and control bytes.
 */
#include "probe/driver/host_records.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "probe/driver/check_record.h"

namespace kov {

namespace {

// memcpy is used because record offsets need not be aligned for int32_t; the bytes are taken in
// host byte order.
int32_t IntAt(const unsigned char* p) {
  int32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

uint32_t UintAt(const unsigned char* p) {
  uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Stops at the first NUL or at max, so a field with no terminator, such as a full 512-byte
// description, is cut at the field's end.
size_t BoundedLength(const unsigned char* p, size_t max) {
  const void* nul = std::memchr(p, 0, max);
  return nul ? static_cast<size_t>(static_cast<const unsigned char*>(nul) - p) : max;
}

std::string QuotedField(const unsigned char* p, size_t max) {
  return "\"" + JsonEscape(reinterpret_cast<const char*>(p), BoundedLength(p, max)) + "\"";
}

// Length of the valid UTF-8 sequence at s (of n bytes), 0 when invalid.
size_t Utf8Sequence(const unsigned char* s, size_t n) {
  unsigned char c = s[0];
  size_t len;
  uint32_t min;
  // Example: "é" is C3 A9, so c=0xC3 gives len 2, cp = 0xC3 & 0x1F = 0x03, then (0x03<<6)|0x29 =
  // 0xE9. Lead bytes C0, C1 and F5 and above never start a valid sequence.
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
    min = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    min = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    min = 0x10000;
  } else return 0;
  if (n < len) return 0;
  // 0x7F >> len is the lead byte's payload mask: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
  uint32_t cp = c & (0x7F >> len);
  for (size_t i = 1; i < len; ++i) {
    if ((s[i] & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (s[i] & 0x3F);
  }
  // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), values past U+10FFFF, and UTF-16
  // surrogates.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

// Tail length in 32-bit integers by check name.
size_t TailInts(const std::string& name) {
  // cuda: (276-268)/4 = 2 integers; intelcodec: (272-268)/4 = 1; every other name has none.
  if (name == "cuda") return (kCudaRecordSize - kCheckRecordSize) / 4;
  if (name == "intelcodec") return (kIntelRecordSize - kCheckRecordSize) / 4;
  return 0;
}

}  // namespace

std::string JsonEscape(const char* text, size_t length) {
  std::string out;
  out.reserve(length + 8);
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  for (size_t i = 0; i < length;) {
    unsigned char c = s[i];
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
      ++i;
    } else if (c < 0x20 || c == 0x7F) {
      char buf[8];
      switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: std::snprintf(buf, sizeof buf, "\\u%04x", c); out += buf;
      }
      ++i;
    } else if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
    } else if (size_t len = Utf8Sequence(s + i, length - i)) {
      out.append(text + i, len);
      i += len;
    } else {
      out += "\\ufffd";
      ++i;
    }
  }
  return out;
}

std::string RecordToJson(const unsigned char* block, size_t size) {
  // The empty string is the "no record" answer; a valid record never produces it, because its JSON
  // always starts with "{".
  if (!block || size < kCheckRecordSize) return std::string();
  size_t nameLength = BoundedLength(block, kCheckNameSize);
  std::string name(reinterpret_cast<const char*>(block), nameLength);
  uint32_t payload = UintAt(block + 260);
  std::string json = "{\"check\":\"" + JsonEscape(name.data(), name.size()) + "\"";
  json += ",\"success\":" + std::to_string(block[256]);
  json += ",\"payload\":" + std::to_string(payload);
  json += ",\"result\":" + std::to_string(IntAt(block + 264));
  json += ",\"tail\":[";
  size_t tail = TailInts(name);
  // Stops early when the block is shorter than the tail, so a 272-byte "cuda" block yields one
  // integer.
  for (size_t i = 0; i < tail && kCheckRecordSize + 4 * (i + 1) <= size; ++i) {
    if (i) json += ',';
    json += std::to_string(IntAt(block + kCheckRecordSize + 4 * i));
  }
  json += "]";
  if (name == "cardinfo") {
    // The count is bounded by both the payload field and the bytes present. Example: size
    // 268+2×1052 and payload 3×1052 give available 2 and count 3, so count becomes 2.
    size_t available = (size - kCheckRecordSize) / kCardInfoEntrySize;
    size_t count = payload / kCardInfoEntrySize;
    if (count > available) count = available;
    json += ",\"adapters\":[";
    for (size_t i = 0; i < count; ++i) {
      const unsigned char* e = block + kCheckRecordSize + i * kCardInfoEntrySize;
      if (i) json += ',';
      json += "{\"index\":" + std::to_string(IntAt(e + offsetof(CardInfoEntry, index)));
      json += ",\"description\":" + QuotedField(e + offsetof(CardInfoEntry, description), 512);
      json += ",\"cudaDriver\":" + QuotedField(e + offsetof(CardInfoEntry, cudaDriver), 260);
      json += ",\"cudaCapability\":" + QuotedField(e + offsetof(CardInfoEntry, cudaCapability), 260);
      json += "}";
    }
    json += "]";
  }
  json += "}";
  return json;
}

}  // namespace kov
