// CMyRegKey: a small owner of one open registry key. Every operation returns
// the Win32 error number (0 = success) unless said otherwise; typed reads that
// meet a value of another type set the mismatch flag and return -1.
#pragma once

#include <cstdint>

#include "platform/registry.h"

// What QueryInfo reports about the open key.
struct RegKeyInfo {
  char className[100];  // always terminated
  platform::DWORD classNameLength;
  platform::DWORD subKeys;
  platform::DWORD maxSubKeyLength;
  platform::DWORD maxClassLength;
  platform::DWORD values;
  platform::DWORD maxValueNameLength;
  platform::DWORD maxValueLength;
};

// One sub-key name from EnumKey; size receives the buffer size (256).
struct RegKeyName {
  char name[256];
  platform::DWORD size;
};

class CMyRegKey {
 public:
  CMyRegKey() = default;
  virtual ~CMyRegKey();
  CMyRegKey(const CMyRegKey&) = delete;
  CMyRegKey& operator=(const CMyRegKey&) = delete;

  // Opening or creating replaces the open key only once the new one is open.
  platform::LONG Create(platform::HKEY root, const char* subKey);
  platform::LONG OpenEx(platform::HKEY root, const char* subKey, platform::REGSAM access);
  platform::LONG Open(platform::HKEY root, const char* subKey);
  // 0 and nothing else when no key is open.
  platform::LONG Close();

  platform::LONG DeleteKey(const char* name);
  platform::LONG DeleteValue(const char* name);

  // Raw bytes of any type; *size is the buffer size in, the value's size out.
  platform::LONG QueryValue(const char* name, void* buffer, platform::DWORD* size);
  // REG_SZ, REG_EXPAND_SZ or REG_MULTI_SZ; the text in buffer is always
  // terminated (234 when the text and its zero do not fit).
  platform::LONG QueryString(const char* name, char* buffer, platform::DWORD* size);
  // Only a REG_DWORD of 4 bytes.
  platform::LONG QueryDword(const char* name, platform::DWORD* value);

  // REG_SZ with the terminating zero.
  platform::LONG SetString(const char* name, const char* text);
  void PutString(const char* name, const char* text);
  platform::LONG SetDword(const char* name, platform::DWORD value);
  platform::LONG SetBinary(const char* name, const void* data, platform::DWORD size);

  // The default value of subKey (of the open key when empty).
  platform::LONG QueryDefaultValue(const char* subKey, char* buffer, platform::LONG* size);
  platform::LONG SetDefaultValue(const char* subKey, const char* text);

  platform::LONG QueryInfo(RegKeyInfo* info);
  platform::LONG EnumKey(platform::DWORD index, RegKeyName* out);

  platform::HKEY handle() const { return key_; }
  bool typeMismatch() const { return typeMismatch_; }

 private:
  platform::LONG Replace(platform::LONG result, platform::HKEY opened);

  platform::HKEY key_ = nullptr;
  bool typeMismatch_ = false;
};
