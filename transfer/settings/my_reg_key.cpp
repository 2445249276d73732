/*
 * Wraps one open registry key (key_) behind the Win32 registry calls and turns their raw results
 * into checked values. Opening calls go through Replace, so a failed open leaves the previous key
 * in place. The destructor closes whatever is still open. The typed reads first ask only for the
 * type and size, then read the bytes. A read that meets another type gets the private code -1 and
 * sets the mismatch flag, which is never cleared. The DWORD read and write build the value byte by
 * byte, so the two use the same byte order.
 */
#include "transfer/settings/my_reg_key.h"

#include <cstring>

using namespace platform;

namespace {
// Win32 error numbers are never negative, so -1 cannot be confused with a real registry result.
constexpr LONG kTypeMismatch = -1;
}

CMyRegKey::~CMyRegKey() { Close(); }

// Only a successful open reaches Close(). After a failure the caller's old key is still held and
// still owned.
LONG CMyRegKey::Replace(LONG result, HKEY opened) {
  if (result != kErrorSuccess) return result;
  Close();
  key_ = opened;
  return kErrorSuccess;
}

LONG CMyRegKey::Create(HKEY root, const char* subKey) {
  HKEY opened = nullptr;
  LONG result = RegCreateKeyA(root, subKey, &opened);
  return Replace(result, opened);
}

LONG CMyRegKey::OpenEx(HKEY root, const char* subKey, REGSAM access) {
  HKEY opened = nullptr;
  LONG result = RegOpenKeyExA(root, subKey, 0, access, &opened);
  return Replace(result, opened);
}

LONG CMyRegKey::Open(HKEY root, const char* subKey) {
  HKEY opened = nullptr;
  LONG result = RegOpenKeyA(root, subKey, &opened);
  return Replace(result, opened);
}

// key_ is cleared even when RegCloseKey fails, so the destructor never closes the same handle
// twice.
LONG CMyRegKey::Close() {
  if (!key_) return kErrorSuccess;
  LONG r = RegCloseKey(key_);
  key_ = nullptr;
  return r;
}

LONG CMyRegKey::DeleteKey(const char* name) { return RegDeleteKeyA(key_, name); }

LONG CMyRegKey::DeleteValue(const char* name) { return RegDeleteValueA(key_, name); }

// No type check is done here. *size goes in as the buffer's capacity and comes back as the stored
// byte count.
LONG CMyRegKey::QueryValue(const char* name, void* buffer, DWORD* size) {
  return RegQueryValueExA(key_, name, nullptr, nullptr, static_cast<uint8_t*>(buffer), size);
}

LONG CMyRegKey::QueryString(const char* name, char* buffer, DWORD* size) {
  if (!buffer || !size || *size == 0) return kErrorInvalidParameter;
  DWORD type = kRegNone;
  DWORD needed = 0;
  // This first call passes no buffer, so only the type and needed size come back, and a wrong type
  // is caught before any bytes are copied.
  LONG r = RegQueryValueExA(key_, name, nullptr, &type, nullptr, &needed);
  if (r != kErrorSuccess) return r;
  if (type != kRegSz && type != kRegExpandSz && type != kRegMultiSz) {
    typeMismatch_ = true;
    return kTypeMismatch;
  }
  const DWORD capacity = *size;
  r = RegQueryValueExA(key_, name, nullptr, &type, reinterpret_cast<uint8_t*>(buffer), size);
  if (r != kErrorSuccess) return r;
  // A stored text need not end with its zero: the caller always gets one.
  if (*size == 0 || buffer[*size - 1] != '\0') {
    // Example: capacity 10, with "abc" stored without a zero. *size is 3, so the zero goes to
    // buffer[3] and *size becomes 4. If the same capacity holds 10 bytes with no zero, *size comes
    // back as 11 with ERROR_MORE_DATA.
    if (*size >= capacity) {
      *size = *size + 1;
      return kErrorMoreData;
    }
    buffer[*size] = '\0';
    ++*size;
  }
  return kErrorSuccess;
}

LONG CMyRegKey::QueryDword(const char* name, DWORD* value) {
  DWORD type = kRegNone;
  DWORD size = 0;
  LONG r = RegQueryValueExA(key_, name, nullptr, &type, nullptr, &size);
  if (r != kErrorSuccess) return r;
  // Here the type and the size are both checked before reading. The second read checks them again,
  // because the value can change between the two calls.
  if (type != kRegDword || size != sizeof(DWORD)) {
    typeMismatch_ = true;
    return kTypeMismatch;
  }
  uint8_t bytes[4];
  size = sizeof bytes;
  r = RegQueryValueExA(key_, name, nullptr, &type, bytes, &size);
  if (r != kErrorSuccess) return r;
  if (type != kRegDword || size != sizeof bytes) {
    typeMismatch_ = true;
    return kTypeMismatch;
  }
  // REG_DWORD is little-endian by definition.
  *value = static_cast<DWORD>(bytes[0]) | static_cast<DWORD>(bytes[1]) << 8 | static_cast<DWORD>(bytes[2]) << 16 |
           static_cast<DWORD>(bytes[3]) << 24;
  return kErrorSuccess;
}

LONG CMyRegKey::SetString(const char* name, const char* text) {
  if (!text) return kErrorInvalidParameter;
  // The written length counts the terminating zero, so "abc" is stored as 4 bytes.
  return RegSetValueExA(key_, name, 0, kRegSz, reinterpret_cast<const uint8_t*>(text),
                        static_cast<DWORD>(std::strlen(text) + 1));
}

// Same as SetString, but the registry result is dropped.
void CMyRegKey::PutString(const char* name, const char* text) { SetString(name, text); }

LONG CMyRegKey::SetDword(const char* name, DWORD value) {
  // These are the little-endian bytes that QueryDword puts back together.
  const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                            static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
  return RegSetValueExA(key_, name, 0, kRegDword, bytes, sizeof bytes);
}

LONG CMyRegKey::SetBinary(const char* name, const void* data, DWORD size) {
  return RegSetValueExA(key_, name, 0, kRegBinary, static_cast<const uint8_t*>(data), size);
}

LONG CMyRegKey::QueryDefaultValue(const char* subKey, char* buffer, LONG* size) {
  return RegQueryValueA(key_, subKey, buffer, size);
}

LONG CMyRegKey::SetDefaultValue(const char* subKey, const char* text) {
  return RegSetValueA(key_, subKey, kRegSz, text, 0);
}

LONG CMyRegKey::QueryInfo(RegKeyInfo* info) {
  if (!info) return kErrorInvalidParameter;
  // The whole structure is zeroed first, so any count the call does not fill stays 0, even on
  // failure.
  std::memset(info, 0, sizeof *info);
  DWORD classSize = sizeof info->className;
  LONG r = RegQueryInfoKeyA(key_, info->className, &classSize, nullptr, &info->subKeys, &info->maxSubKeyLength,
                            &info->maxClassLength, &info->values, &info->maxValueNameLength, &info->maxValueLength,
                            nullptr, nullptr);
  // The name is cut to fit the fixed buffer and always ends with a zero, whatever the call wrote.
  info->className[sizeof info->className - 1] = '\0';
  info->classNameLength = classSize;
  return r;
}

LONG CMyRegKey::EnumKey(DWORD index, RegKeyName* out) {
  if (!out) return kErrorInvalidParameter;
  // The size is reset on each call. The name is emptied first, so a failed call leaves an empty
  // name.
  out->size = sizeof out->name;
  out->name[0] = '\0';
  return RegEnumKeyA(key_, index, out->name, out->size);
}
