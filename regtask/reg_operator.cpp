/*
 * Each IRegOperator task opens or creates root\path, makes one registry call and closes the key.
 * Registry error codes are reduced to S_OK or E_FAIL. The 64-bit setters always work under
 * HKEY_LOCAL_MACHINE with the 64-bit view flag. DeleteKeyTree removes a sub-key tree through
 * DeleteSubTree, which recurses so that children go before their parent.
 */
#include "regtask/reg_operator.h"

using namespace platform;

namespace {

constexpr REGSAM kTaskAccess = kKeyRead | kKeySetValue | kKeyCreateSubKey;

// Every failure code, not-found included, collapses to E_FAIL, so callers cannot tell failures
// apart.
HRESULT Result(LONG r) { return r == kErrorSuccess ? S_OK : E_FAIL; }

// RegCreateKeyExA opens the key when it exists and otherwise creates the missing keys along path.
// DeleteValue and DeleteKeyTree use it too, so they may create root\path.
LONG OpenOrCreate(HKEY root, const std::string& path, REGSAM access, HKEY* key) {
  return RegCreateKeyExA(root, path.c_str(), 0, nullptr, kRegOptionNonVolatile, access, nullptr, key, nullptr);
}

LONG SetValue(HKEY root, const std::string& path, REGSAM access, const std::string& name, DWORD type,
              const uint8_t* data, DWORD size) {
  HKEY key = nullptr;
  LONG r = OpenOrCreate(root, path, access, &key);
  if (r != kErrorSuccess) return r;
  r = RegSetValueExA(key, name.c_str(), 0, type, data, size);
  // The key is closed whether or not the set succeeded; r still carries the set's result.
  RegCloseKey(key);
  return r;
}

void DwordBytes(DWORD value, uint8_t (&bytes)[4]) {
  // Least significant byte first, the order REG_DWORD data uses: 0x12345678 gives 78 56 34 12.
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}

// Deletes parent\name after deleting its sub-keys one by one (always the
// first remaining one); the first error stops and is returned.
LONG DeleteSubTree(HKEY parent, const std::string& name, REGSAM view) {
  HKEY key = nullptr;
  LONG r = RegOpenKeyExA(parent, name.c_str(), 0, kTaskAccess | view, &key);
  if (r != kErrorSuccess) return r;
  for (;;) {
    char child[257];
    DWORD size = sizeof child;
    // Always index 0: deleting a child renumbers the rest, so advancing the index would skip keys.
    r = RegEnumKeyExA(key, 0, child, &size, nullptr, nullptr, nullptr, nullptr);
    if (r == kErrorNoMoreItems) break;
    // Any error ends the loop through the check below. That includes one from enumeration, such as
    // a name too long for child, and one from the nested delete.
    if (r == kErrorSuccess) r = DeleteSubTree(key, child, view);
    if (r != kErrorSuccess) {
      RegCloseKey(key);
      return r;
    }
  }
  RegCloseKey(key);
  // The key can only be removed once it has no children, which the loop has ensured. view is
  // passed again so the deletion happens in the same registry view.
  return RegDeleteKeyExA(parent, name.c_str(), view, 0);
}

}  // namespace

HRESULT JRegOperator::SetStringValue(HKEY root, const std::string& path, const std::string& name,
                                     const std::string& text) {
  return Result(SetValue(root, path, kTaskAccess, name, kRegSz, reinterpret_cast<const uint8_t*>(text.c_str()),
                         static_cast<DWORD>(text.size() + 1)));
}

HRESULT JRegOperator::SetDwordValue(HKEY root, const std::string& path, const std::string& name, DWORD value) {
  uint8_t bytes[4];
  DwordBytes(value, bytes);
  return Result(SetValue(root, path, kTaskAccess, name, kRegDword, bytes, sizeof bytes));
}

HRESULT JRegOperator::SetStringValue64(HKEY, const std::string& path, const std::string& name,
                                       const std::string& text) {
  HKEY key = nullptr;
  if (OpenOrCreate(kHkeyLocalMachine, path, kKeyWrite | kKeyWow64_64Key, &key) != kErrorSuccess) return E_FAIL;
  RegSetValueExA(key, name.c_str(), 0, kRegSz, reinterpret_cast<const uint8_t*>(text.c_str()),
                 static_cast<DWORD>(text.size() + 1));
  RegCloseKey(key);
  return S_OK;
}

HRESULT JRegOperator::SetDwordValue64(HKEY, const std::string& path, const std::string& name, DWORD value) {
  HKEY key = nullptr;
  if (OpenOrCreate(kHkeyLocalMachine, path, kKeyWrite | kKeyWow64_64Key, &key) != kErrorSuccess) return E_FAIL;
  uint8_t bytes[4];
  DwordBytes(value, bytes);
  RegSetValueExA(key, name.c_str(), 0, kRegDword, bytes, sizeof bytes);
  RegCloseKey(key);
  return S_OK;
}

HRESULT JRegOperator::DeleteValue(HKEY root, const std::string& path, const std::string& name) {
  HKEY key = nullptr;
  LONG r = OpenOrCreate(root, path, kTaskAccess, &key);
  if (r != kErrorSuccess) return E_FAIL;
  r = RegDeleteValueA(key, name.c_str());
  RegCloseKey(key);
  return Result(r);
}

HRESULT JRegOperator::DeleteKeyTree(HKEY root, const std::string& path, const std::string& name) {
  // An empty name would mean the key at path itself and everything below it
  // (with an empty path: the whole root). Such a task names no sub-key.
  if (name.find_first_not_of('\\') == std::string::npos) return E_FAIL;
  HKEY parent = nullptr;
  LONG r = OpenOrCreate(root, path, kTaskAccess, &parent);
  if (r != kErrorSuccess) return E_FAIL;
  // View 0 deletes in the default registry view, unlike the 64-bit setters.
  r = DeleteSubTree(parent, name, 0);
  RegCloseKey(parent);
  return Result(r);
}
