// The registry: a store of keys and typed values with the semantics and call
// shapes of the Win32 registry, kept in SQLite database files (hives).
//
// Names: the constants are the Win32 ones spelt as constants (HKEY_CURRENT_USER
// is kHkeyCurrentUser, REG_SZ kRegSz, KEY_READ kKeyRead), so that they never
// meet the macros of the Windows headers.
//
// Roots: kHkeyCurrentUser is the user hive; kHkeyLocalMachine the machine
// hive; kHkeyClassesRoot is HKLM\Software\Classes; kHkeyCurrentConfig is
// HKLM\System\CurrentControlSet\Hardware Profiles\Current; kHkeyUsers shows the
// user hive under the current user's login name.
//
// Hives: the user hive is $XDG_DATA_HOME (else ~/.local/share)
// /ferrona/registry/user.db, the machine hive /var/lib/ferrona/registry/
// machine.db. FERRONA_REGISTRY_DIR, when set and not empty, puts both files
// into that folder instead. A missing hive reads as empty and is created by the
// first write.
//
// Names: key paths use "\" between key names (empty parts are skipped); key
// and value names compare case-insensitively (ASCII) and keep the case they
// were created with. Sub-keys enumerate in name order, values in creation order.
//
// Views: the programs count as 32-bit programs. In the default view
// HKLM\Software\X (except Software\Classes and Software\WOW6432Node) is
// HKLM\Software\WOW6432Node\X; kKeyWow64_64Key gives HKLM\Software\X itself.
//
// Every call is one SQLite transaction: atomic, durable (rollback journal,
// synchronous=FULL) and safe with several processes and threads at once.
// Results are Win32 error numbers (platform/win_error.h): 0 success, 2 not
// found, 5 access denied (also every write to a hive the user may not write,
// and every hive file without write permission bits, even for root), 6 bad
// handle, 87 bad parameter, 234 more data, 259 no more items, 1018 the key
// of the handle was deleted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win_error.h"

namespace platform {

using LONG = int32_t;
using DWORD = uint32_t;
using REGSAM = uint32_t;

struct RegKeyObject;
using HKEY = RegKeyObject*;

struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};

// The predefined root handles (always open; closing them does nothing).
inline HKEY const kHkeyClassesRoot = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000000u));
inline HKEY const kHkeyCurrentUser = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000001u));
inline HKEY const kHkeyLocalMachine = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000002u));
inline HKEY const kHkeyUsers = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000003u));
inline HKEY const kHkeyCurrentConfig = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000005u));

// Value types.
constexpr DWORD kRegNone = 0;
constexpr DWORD kRegSz = 1;
constexpr DWORD kRegExpandSz = 2;
constexpr DWORD kRegBinary = 3;
constexpr DWORD kRegDword = 4;
constexpr DWORD kRegMultiSz = 7;
constexpr DWORD kRegQword = 11;

// Access rights and view bits.
constexpr REGSAM kKeyQueryValue = 0x0001;
constexpr REGSAM kKeySetValue = 0x0002;
constexpr REGSAM kKeyCreateSubKey = 0x0004;
constexpr REGSAM kKeyEnumerateSubKeys = 0x0008;
constexpr REGSAM kKeyNotify = 0x0010;
constexpr REGSAM kKeyCreateLink = 0x0020;
constexpr REGSAM kKeyWow64_64Key = 0x0100;
constexpr REGSAM kKeyWow64_32Key = 0x0200;
constexpr REGSAM kDelete = 0x00010000;
constexpr REGSAM kReadControl = 0x00020000;
constexpr REGSAM kKeyRead = kReadControl | kKeyQueryValue | kKeyEnumerateSubKeys | kKeyNotify;
constexpr REGSAM kKeyWrite = kReadControl | kKeySetValue | kKeyCreateSubKey;
constexpr REGSAM kKeyAllAccess = 0x000F003F;
constexpr REGSAM kMaximumAllowed = 0x02000000;

// RegCreateKeyExA options and dispositions.
constexpr DWORD kRegOptionNonVolatile = 0;
constexpr DWORD kRegOptionVolatile = 1;
constexpr DWORD kRegCreatedNewKey = 1;
constexpr DWORD kRegOpenedExistingKey = 2;

// Errors of the store itself (beside those of win_error.h).
constexpr LONG kErrorInvalidData = 13;
constexpr LONG kErrorRegistryCorrupt = 1015;
constexpr LONG kErrorRegistryIo = 1016;

// Opens or creates subKey below key (every missing key on the way is created).
// disposition (optional) receives kRegCreatedNewKey or kRegOpenedExistingKey.
LONG RegCreateKeyExA(HKEY key, const char* subKey, DWORD reserved, const char* className, DWORD options, REGSAM access,
                     const void* security, HKEY* result, DWORD* disposition);
// RegCreateKeyExA with the most access the hive allows, default view.
LONG RegCreateKeyA(HKEY key, const char* subKey, HKEY* result);
// Opens an existing key; an empty or null subKey opens key itself again.
LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD options, REGSAM access, HKEY* result);
// RegOpenKeyExA with the most access the hive allows, default view.
LONG RegOpenKeyA(HKEY key, const char* subKey, HKEY* result);
LONG RegCloseKey(HKEY key);

// Reads a value (null or empty name: the default value). With data null only
// the type and size are reported; with *dataSize too small the size needed is
// reported with 234 and data is left alone.
LONG RegQueryValueExA(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, uint8_t* data, DWORD* dataSize);
// Stores exactly dataSize bytes under the type given.
LONG RegSetValueExA(HKEY key, const char* valueName, DWORD reserved, DWORD type, const uint8_t* data, DWORD dataSize);
LONG RegDeleteValueA(HKEY key, const char* valueName);

// The default value of subKey (of key itself when empty) as text; a key
// without a default value reads as "". A value that is not kRegSz gives 13.
LONG RegQueryValueA(HKEY key, const char* subKey, char* data, LONG* dataSize);
// Creates subKey when needed and sets its default value (kRegSz, the text
// with its terminating zero; type must be kRegSz, dataSize is ignored).
LONG RegSetValueA(HKEY key, const char* subKey, DWORD type, const char* data, DWORD dataSize);

// Deletes subKey of key; 5 when it has sub-keys, 2 when missing. The Ex form
// takes the view bits of access.
LONG RegDeleteKeyA(HKEY key, const char* subKey);
LONG RegDeleteKeyExA(HKEY key, const char* subKey, REGSAM access, DWORD reserved);
// Deletes subKey with everything below it in one transaction (a null or
// empty subKey empties key itself).
LONG RegDeleteTreeA(HKEY key, const char* subKey);

// The index-th sub-key in name order; 259 past the end, 234 when the name
// (plus its zero) does not fit *nameSize. *nameSize receives the length.
LONG RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* nameSize, DWORD* reserved, char* className,
                   DWORD* classNameSize, FILETIME* lastWriteTime);
LONG RegEnumKeyA(HKEY key, DWORD index, char* name, DWORD nameSize);
// The index-th value in creation order, with its type and data.
LONG RegEnumValueA(HKEY key, DWORD index, char* valueName, DWORD* valueNameSize, DWORD* reserved, DWORD* type,
                   uint8_t* data, DWORD* dataSize);

// Counts and longest lengths (names in characters, data in bytes); every
// output is optional.
LONG RegQueryInfoKeyA(HKEY key, char* className, DWORD* classNameSize, DWORD* reserved, DWORD* subKeys,
                      DWORD* maxSubKeyLength, DWORD* maxClassLength, DWORD* values, DWORD* maxValueNameLength,
                      DWORD* maxValueLength, DWORD* securityDescriptorSize, FILETIME* lastWriteTime);

// One change of a batch (RegApplyChanges), below a predefined root.
struct RegChange {
  enum Kind { kCreateKey, kSetValue, kDeleteValue, kDeleteTree };
  Kind kind = kCreateKey;
  HKEY root = kHkeyCurrentUser;
  std::string subKey;     // below root ("" is the root itself)
  REGSAM view = 0;        // kKeyWow64_64Key for the machine hive's 64-bit view
  std::string valueName;  // kSetValue, kDeleteValue ("" the default value)
  DWORD type = kRegNone;  // kSetValue
  std::string data;       // kSetValue: the bytes stored
};

// Applies the changes in their order as one transaction across every hive
// they touch: all of them, or after any failure none. kSetValue creates the
// missing keys on its way; a key, tree or value that does not exist counts
// as deleted; kDeleteTree of a root empties it. Returns the first failure
// (5 for a hive the user may not write, before anything is changed) and
// sets *failed to the index of the change that failed, or to
// changes.size() when the commit itself failed.
LONG RegApplyChanges(const std::vector<RegChange>& changes, size_t* failed = nullptr);

// Where the hives are (for tools and documentation).
std::string RegistryUserHivePath();
std::string RegistryMachineHivePath();

}  // namespace platform
