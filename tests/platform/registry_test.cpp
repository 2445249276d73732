/*
 * Tests a registry emulation kept in hive files, with the user hive in a fresh scratch folder for
 * each test, so it starts missing every time. Covered are keys, typed values, case rules, the
 * 32-bit view redirection of machine software keys, enumeration order and key info, deletion,
 * handle rights, and the answers given for missing, read-only, damaged or foreign hives. The
 * fixture helpers wrap creating, opening, setting and reading text values and listing subkeys, and
 * turn the calls' numeric return codes into test results.
 */
#include "platform/registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/support/scratch.h"

namespace {

using namespace platform;
using testsupport::ScopedEnv;
using testsupport::ScratchDir;

class RegistryTest : public ::testing::Test {
 protected:
  ScratchDir dir_;
  ScopedEnv env_{"FERRONA_REGISTRY_DIR", dir_.path()};

  // Expects success; on failure the test goes on with a null handle.
  HKEY Create(HKEY root, const char* path, REGSAM access = kKeyAllAccess) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExA(root, path, 0, nullptr, 0, access, nullptr, &key, nullptr), 0) << path;
    return key;
  }
  LONG Open(HKEY root, const char* path, REGSAM access, HKEY* key) { return RegOpenKeyExA(root, path, 0, access, key); }
  // Closes any handle it opens, and counts any non-zero answer as absent.
  bool Exists(HKEY root, const char* path, REGSAM access = kKeyRead) {
    HKEY key = nullptr;
    LONG r = Open(root, path, access, &key);
    if (r == 0) RegCloseKey(key);
    return r == 0;
  }
  static void SetText(HKEY key, const char* name, const std::string& text) {
    ASSERT_EQ(RegSetValueExA(key, name, 0, kRegSz, reinterpret_cast<const uint8_t*>(text.c_str()),
                             static_cast<DWORD>(text.size() + 1)),
              0);
  }
  // Gives "<missing>" when the query fails. Otherwise it drops the last byte of the returned size,
  // which is the zero SetText stores; values over 512 bytes do not fit.
  static std::string Text(HKEY key, const char* name) {
    uint8_t buf[512];
    DWORD size = sizeof buf, type = 0;
    if (RegQueryValueExA(key, name, nullptr, &type, buf, &size) != 0) return "<missing>";
    return std::string(reinterpret_cast<char*>(buf), size ? size - 1 : 0);
  }
  // Stops at the first non-zero answer, so an error in the middle ends the list just as running
  // out of subkeys does.
  static std::vector<std::string> SubKeys(HKEY key) {
    std::vector<std::string> names;
    char name[256];
    for (DWORD i = 0; RegEnumKeyA(key, i, name, sizeof name) == 0; ++i) names.push_back(name);
    return names;
  }
};

TEST_F(RegistryTest, ValuesKeepTypeAndBytes) {
  struct Case {
    const char* name;
    DWORD type;
    std::string bytes;
  };
  // Every type keeps its exact bytes: a string without a zero stays unterminated, an empty binary
  // has size 0, and the empty name is the key's default value.
  const Case cases[] = {
      {"sz", kRegSz, std::string("hello\0", 6)},
      {"sz-unterminated", kRegSz, "raw"},
      {"expand", kRegExpandSz, std::string("%HOME%/x\0", 9)},
      {"multi", kRegMultiSz, std::string("a\0bc\0\0", 6)},
      {"dword", kRegDword, std::string("\x09\x04\x00\x00", 4)},
      {"qword", kRegQword, std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8)},
      {"binary", kRegBinary, std::string("\x00\xff\x00\x7f", 4)},
      {"empty-binary", kRegBinary, ""},
      {"", kRegSz, std::string("default\0", 8)},
  };
  HKEY key = Create(kHkeyCurrentUser, "Software\\Ferrona\\Types");
  for (const Case& c : cases) {
    ASSERT_EQ(RegSetValueExA(key, c.name, 0, c.type, reinterpret_cast<const uint8_t*>(c.bytes.data()),
                             static_cast<DWORD>(c.bytes.size())),
              0)
        << c.name;
  }
  for (const Case& c : cases) {
    DWORD type = 99, size = 0;
    // With a null buffer the query reports only the type and the size needed.
    ASSERT_EQ(RegQueryValueExA(key, c.name, nullptr, &type, nullptr, &size), 0) << c.name;
    EXPECT_EQ(type, c.type) << c.name;
    EXPECT_EQ(size, c.bytes.size()) << c.name;
    // Four spare bytes set to 0xEE show that the query writes no more than the value and reports
    // its exact size.
    std::vector<uint8_t> buf(c.bytes.size() + 4, 0xEE);
    size = static_cast<DWORD>(buf.size());
    ASSERT_EQ(RegQueryValueExA(key, c.name, nullptr, &type, buf.data(), &size), 0) << c.name;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf.data()), size), c.bytes) << c.name;
    if (!c.bytes.empty()) {
      // Too small a buffer: 234, the size needed, the buffer untouched.
      size = static_cast<DWORD>(c.bytes.size() - 1);
      std::fill(buf.begin(), buf.end(), 0xEE);
      EXPECT_EQ(RegQueryValueExA(key, c.name, nullptr, &type, buf.data(), &size), kErrorMoreData) << c.name;
      EXPECT_EQ(size, c.bytes.size());
      EXPECT_EQ(buf[0], 0xEE);
    }
  }
  // Values enumerate in creation order with their data.
  for (DWORD i = 0; i < std::size(cases); ++i) {
    char name[64];
    DWORD nameSize = sizeof name, type = 0;
    uint8_t data[64];
    DWORD dataSize = sizeof data;
    ASSERT_EQ(RegEnumValueA(key, i, name, &nameSize, nullptr, &type, data, &dataSize), 0);
    EXPECT_STREQ(name, cases[i].name);
    // The returned name size does not count the zero.
    EXPECT_EQ(nameSize, std::strlen(cases[i].name));
    EXPECT_EQ(type, cases[i].type);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), dataSize), cases[i].bytes);
  }
  char name[64];
  DWORD nameSize = sizeof name;
  // One past the last index answers no more items, even with null type and data pointers.
  EXPECT_EQ(RegEnumValueA(key, std::size(cases), name, &nameSize, nullptr, nullptr, nullptr, nullptr),
            kErrorNoMoreItems);
  EXPECT_EQ(RegQueryValueExA(key, "absent", nullptr, nullptr, nullptr, nullptr), kErrorFileNotFound);
  RegCloseKey(key);
}

TEST_F(RegistryTest, NamesCompareWithoutCaseAndKeepTheirCase) {
  HKEY key = Create(kHkeyCurrentUser, "Software\\Ferrona\\MixedCase");
  SetText(key, "Language", "first");
  SetText(key, "LANGUAGE", "second");  // the same value
  EXPECT_EQ(Text(key, "language"), "second");
  DWORD values = 0;
  ASSERT_EQ(RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                             nullptr, nullptr),
            0);
  // There is only one value: the second write replaced its data but kept the name as first
  // written.
  EXPECT_EQ(values, 1u);
  char name[32];
  DWORD nameSize = sizeof name;
  ASSERT_EQ(RegEnumValueA(key, 0, name, &nameSize, nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_STREQ(name, "Language");
  RegCloseKey(key);

  DWORD disposition = 0;
  HKEY again = nullptr;
  ASSERT_EQ(RegCreateKeyExA(kHkeyCurrentUser, "SOFTWARE\\ferrona\\mixedcase", 0, nullptr, 0, kKeyAllAccess, nullptr,
                            &again, &disposition),
            0);
  // Every level of the path differs in case, yet the existing key is found.
  EXPECT_EQ(disposition, kRegOpenedExistingKey);
  EXPECT_EQ(Text(again, "LaNgUaGe"), "second");
  RegCloseKey(again);
  HKEY ferrona = nullptr;
  ASSERT_EQ(Open(kHkeyCurrentUser, "software\\FERRONA", kKeyRead, &ferrona), 0);
  EXPECT_EQ(SubKeys(ferrona), std::vector<std::string>{"MixedCase"});
  RegCloseKey(ferrona);
  // Only ASCII letters fold: other bytes must match exactly.
  HKEY umlaut = Create(kHkeyCurrentUser, "Software\\\xC3\x84rger");
  RegCloseKey(umlaut);
  EXPECT_FALSE(Exists(kHkeyCurrentUser, "Software\\\xC3\xA4rger"));
  EXPECT_TRUE(Exists(kHkeyCurrentUser, "software\\\xC3\x84RGER"));
}

TEST_F(RegistryTest, MachineSoftwareIsRedirectedInTheDefaultView) {
  struct Case {
    HKEY root;
    const char* path;
    REGSAM view;
    const char* realPath;  // below HKLM as seen in the 64-bit view (for HKCU: below HKCU)
  };
  // Each realPath is where the key lands below HKLM in the 64-bit view. The default view and the
  // 32-bit flag put software keys under WOW6432Node, but the 64-bit flag does not.
  // Software\Classes and System paths are not redirected, HKCR maps to Software\Classes, and HKCC
  // maps to the current hardware profile.
  const Case cases[] = {
      {kHkeyLocalMachine, "Software\\Orvex\\V5", 0, "Software\\WOW6432Node\\Orvex\\V5"},
      {kHkeyLocalMachine, "SOFTWARE\\Quillon", kKeyWow64_32Key, "Software\\WOW6432Node\\Quillon"},
      {kHkeyLocalMachine, "Software\\Ferrona64", kKeyWow64_64Key, "Software\\Ferrona64"},
      {kHkeyLocalMachine, "Software\\Classes\\Applications\\zune.exe", 0, "Software\\Classes\\Applications\\zune.exe"},
      {kHkeyLocalMachine, "System\\Setup", 0, "System\\Setup"},
      {kHkeyClassesRoot, "CLSID\\{1234}\\InprocServer32", 0, "Software\\Classes\\CLSID\\{1234}\\InprocServer32"},
      {kHkeyCurrentConfig, "Display", 0, "System\\CurrentControlSet\\Hardware Profiles\\Current\\Display"},
  };
  for (const Case& c : cases) {
    HKEY key = Create(c.root, c.path, kKeyAllAccess | c.view);
    SetText(key, "where", c.path);
    RegCloseKey(key);
    HKEY real = nullptr;
    // The 64-bit flag turns redirection off, so each key is opened at its real path, and its value
    // shows the path it was written under.
    ASSERT_EQ(Open(kHkeyLocalMachine, c.realPath, kKeyRead | kKeyWow64_64Key, &real), 0) << c.path;
    EXPECT_EQ(Text(real, "where"), c.path);
    RegCloseKey(real);
  }
  // Written in the default view, the key is not at its plain place in the 64-bit view.
  EXPECT_FALSE(Exists(kHkeyLocalMachine, "Software\\Orvex", kKeyRead | kKeyWow64_64Key));
  EXPECT_TRUE(Exists(kHkeyLocalMachine, "Software\\Orvex\\V5"));
  EXPECT_FALSE(Exists(kHkeyLocalMachine, "Software\\Ferrona64"));
  // A handle on HKLM\Software in the default view redirects its children.
  HKEY software = nullptr;
  ASSERT_EQ(Open(kHkeyLocalMachine, "Software", kKeyRead, &software), 0);
  EXPECT_TRUE(Exists(software, "Orvex\\V5"));
  EXPECT_FALSE(Exists(software, "Ferrona64"));
  EXPECT_TRUE(Exists(software, "Ferrona64", kKeyRead | kKeyWow64_64Key));
  RegCloseKey(software);
  // The user hive has no views.
  HKEY user = Create(kHkeyCurrentUser, "Software\\Orvex");
  RegCloseKey(user);
  EXPECT_TRUE(Exists(kHkeyCurrentUser, "Software\\Orvex", kKeyRead | kKeyWow64_64Key));
}

TEST_F(RegistryTest, EnumeratesSubKeysInNameOrderAndReportsInfo) {
  HKEY key = Create(kHkeyCurrentUser, "Software\\List");
  for (const char* name : {"beta", "Alpha", "gamma", "ALPHA2", "Delta"}) RegCloseKey(Create(key, name));
  // Subkeys list in name order without case, whatever the creation order: Alpha, ALPHA2, beta.
  EXPECT_EQ(SubKeys(key), (std::vector<std::string>{"Alpha", "ALPHA2", "beta", "Delta", "gamma"}));
  char small[5];
  DWORD size = sizeof small;
  // At index 1, ALPHA2 needs 7 bytes with its zero, so 5 bytes are too few. On success, size
  // returns as 6, the length without the zero.
  EXPECT_EQ(RegEnumKeyExA(key, 1, small, &size, nullptr, nullptr, nullptr, nullptr), kErrorMoreData);
  size = 7;  // "ALPHA2" and its zero
  char fits[7];
  EXPECT_EQ(RegEnumKeyExA(key, 1, fits, &size, nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(size, 6u);
  EXPECT_STREQ(fits, "ALPHA2");
  EXPECT_EQ(RegEnumKeyA(key, 5, fits, sizeof fits), kErrorNoMoreItems);
  SetText(key, "LongestName", "12345");
  SetText(key, "x", "1");
  // maxSub is the longest subkey name, ALPHA2 at 6, and maxName the longest value name,
  // LongestName at 11. maxData is the largest data, "12345" stored with its zero at 6.
  DWORD subKeys = 0, maxSub = 0, values = 0, maxName = 0, maxData = 0;
  ASSERT_EQ(RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &subKeys, &maxSub, nullptr, &values, &maxName, &maxData,
                             nullptr, nullptr),
            0);
  EXPECT_EQ(subKeys, 5u);
  EXPECT_EQ(maxSub, 6u);
  EXPECT_EQ(values, 2u);
  EXPECT_EQ(maxName, 11u);
  EXPECT_EQ(maxData, 6u);
  RegCloseKey(key);
}

TEST_F(RegistryTest, DeletesOnlyKeysWithoutSubKeys) {
  HKEY key = Create(kHkeyCurrentUser, "Software\\Tree\\Leaf");
  SetText(key, "v", "1");
  RegCloseKey(key);
  HKEY tree = nullptr;
  ASSERT_EQ(Open(kHkeyCurrentUser, "Software\\Tree", kKeyAllAccess, &tree), 0);
  // A key that still has subkeys cannot be deleted: the answer is access denied, not a recursive
  // delete.
  EXPECT_EQ(RegDeleteKeyA(kHkeyCurrentUser, "Software\\Tree"), kErrorAccessDenied);
  EXPECT_EQ(RegDeleteKeyA(tree, "Missing"), kErrorFileNotFound);
  // Names match without case here too.
  EXPECT_EQ(RegDeleteKeyA(tree, "LEAF"), 0);
  EXPECT_FALSE(Exists(tree, "Leaf"));
  // A key made again under the old name starts without the old values.
  key = Create(tree, "Leaf");
  EXPECT_EQ(Text(key, "v"), "<missing>");
  RegCloseKey(key);
  EXPECT_EQ(RegDeleteKeyA(tree, "Leaf"), 0);
  EXPECT_EQ(RegDeleteKeyA(kHkeyCurrentUser, "Software\\Tree"), 0);
  // The handle of a deleted key answers 1018, and no key appears again.
  EXPECT_EQ(RegSetValueExA(tree, "x", 0, kRegBinary, nullptr, 0), kErrorKeyDeleted);
  EXPECT_EQ(RegQueryValueExA(tree, "x", nullptr, nullptr, nullptr, nullptr), kErrorKeyDeleted);
  HKEY child = nullptr;
  EXPECT_EQ(RegCreateKeyExA(tree, "Child", 0, nullptr, 0, kKeyAllAccess, nullptr, &child, nullptr), kErrorKeyDeleted);
  RegCloseKey(tree);
  EXPECT_FALSE(Exists(kHkeyCurrentUser, "Software\\Tree"));
  // Values go one by one.
  key = Create(kHkeyCurrentUser, "Software\\Values");
  SetText(key, "a", "1");
  // Value names also match without case, and a second delete finds nothing.
  EXPECT_EQ(RegDeleteValueA(key, "A"), 0);
  EXPECT_EQ(RegDeleteValueA(key, "a"), kErrorFileNotFound);
  RegCloseKey(key);
}

TEST_F(RegistryTest, DeleteTreeRemovesEverythingBelow) {
  for (const char* path : {"Software\\Big\\a\\b\\c", "Software\\Big\\a\\d", "Software\\Big\\e", "Software\\Keep"}) {
    HKEY key = Create(kHkeyCurrentUser, path);
    SetText(key, "v", path);
    RegCloseKey(key);
  }
  // Removes the key itself, every key below it at any depth and all their values, leaving siblings
  // alone. The path matches without case, and a second call finds nothing.
  EXPECT_EQ(RegDeleteTreeA(kHkeyCurrentUser, "Software\\BIG"), 0);
  EXPECT_FALSE(Exists(kHkeyCurrentUser, "Software\\Big"));
  HKEY software = nullptr;
  ASSERT_EQ(Open(kHkeyCurrentUser, "Software", kKeyRead, &software), 0);
  EXPECT_EQ(SubKeys(software), std::vector<std::string>{"Keep"});
  RegCloseKey(software);
  EXPECT_EQ(RegDeleteTreeA(kHkeyCurrentUser, "Software\\Big"), kErrorFileNotFound);
}

// Each call checks the rights its handle was opened with: read rights cannot set or delete values,
// and set rights cannot query or enumerate.
TEST_F(RegistryTest, AccessRightsOfHandlesAreChecked) {
  RegCloseKey(Create(kHkeyCurrentUser, "Software\\Rights"));
  HKEY readOnly = nullptr;
  ASSERT_EQ(Open(kHkeyCurrentUser, "Software\\Rights", kKeyRead, &readOnly), 0);
  EXPECT_EQ(RegSetValueExA(readOnly, "v", 0, kRegBinary, nullptr, 0), kErrorAccessDenied);
  EXPECT_EQ(RegDeleteValueA(readOnly, "v"), kErrorAccessDenied);
  RegCloseKey(readOnly);
  HKEY setOnly = nullptr;
  ASSERT_EQ(Open(kHkeyCurrentUser, "Software\\Rights", kKeySetValue, &setOnly), 0);
  EXPECT_EQ(RegSetValueExA(setOnly, "v", 0, kRegBinary, nullptr, 0), 0);
  EXPECT_EQ(RegQueryValueExA(setOnly, "v", nullptr, nullptr, nullptr, nullptr), kErrorAccessDenied);
  char name[16];
  EXPECT_EQ(RegEnumKeyA(setOnly, 0, name, sizeof name), kErrorAccessDenied);
  RegCloseKey(setOnly);
  int local = 0;
  // A pointer that is not a handle from this registry gets invalid handle, while closing a
  // predefined root is accepted.
  EXPECT_EQ(RegCloseKey(reinterpret_cast<HKEY>(&local)), kErrorInvalidHandle);
  EXPECT_EQ(RegCloseKey(kHkeyCurrentUser), 0);
  HKEY key = nullptr;
  // A 256-character key name is refused as an invalid parameter rather than reported as not found.
  EXPECT_EQ(Open(kHkeyCurrentUser, std::string(256, 'k').c_str(), kKeyRead, &key), kErrorInvalidParameter);
}

TEST_F(RegistryTest, HiveWithoutWritePermissionAnswersWritesWithAccessDenied) {
  HKEY key = Create(kHkeyCurrentUser, "Software\\Locked");
  SetText(key, "kept", "yes");
  RegCloseKey(key);
  const std::string hive = RegistryUserHivePath();
  ASSERT_EQ(hive, dir_ / "user.db");
  // Mode bits rule, for root as well: no write bit, no writes.
  ASSERT_EQ(chmod(hive.c_str(), 0444), 0);
  HKEY open = nullptr;
  ASSERT_EQ(Open(kHkeyCurrentUser, "Software\\Locked", kKeyRead, &open), 0);
  EXPECT_EQ(Text(open, "kept"), "yes");
  RegCloseKey(open);
  // Asking for write rights fails at open time, while opening for read still works.
  EXPECT_EQ(Open(kHkeyCurrentUser, "Software\\Locked", kKeyWrite, &open), kErrorAccessDenied);
  ASSERT_EQ(RegOpenKeyA(kHkeyCurrentUser, "Software\\Locked", &open), 0);  // read access only
  EXPECT_EQ(RegSetValueExA(open, "new", 0, kRegBinary, nullptr, 0), kErrorAccessDenied);
  RegCloseKey(open);
  HKEY created = nullptr;
  EXPECT_EQ(RegCreateKeyA(kHkeyCurrentUser, "Software\\Locked\\New", &created), kErrorAccessDenied);
  EXPECT_EQ(RegDeleteKeyA(kHkeyCurrentUser, "Software\\Locked"), kErrorAccessDenied);
  EXPECT_EQ(RegDeleteTreeA(kHkeyCurrentUser, "Software"), kErrorAccessDenied);
  EXPECT_EQ(RegSetValueA(kHkeyCurrentUser, "Software\\Locked", kRegSz, "x", 0), kErrorAccessDenied);
  // With the write bit back, the same file accepts writes again.
  ASSERT_EQ(chmod(hive.c_str(), 0600), 0);
  EXPECT_TRUE(Exists(kHkeyCurrentUser, "Software\\Locked"));
  key = Create(kHkeyCurrentUser, "Software\\Locked\\New");
  RegCloseKey(key);
}

TEST_F(RegistryTest, MissingHiveReadsEmptyAndIsNotCreatedByReading) {
  HKEY key = nullptr;
  // With no hive file, each read answers not found or no more items, and none of them creates a
  // user or machine hive file.
  EXPECT_EQ(Open(kHkeyCurrentUser, "Software\\Ferrona", kKeyRead, &key), kErrorFileNotFound);
  char name[16];
  EXPECT_EQ(RegEnumKeyA(kHkeyCurrentUser, 0, name, sizeof name), kErrorNoMoreItems);
  EXPECT_EQ(RegDeleteKeyA(kHkeyCurrentUser, "Software"), kErrorFileNotFound);
  EXPECT_EQ(RegQueryValueExA(kHkeyLocalMachine, "x", nullptr, nullptr, nullptr, nullptr), kErrorFileNotFound);
  EXPECT_FALSE(FileExists(RegistryUserHivePath()));
  EXPECT_FALSE(FileExists(RegistryMachineHivePath()));
}

TEST_F(RegistryTest, ForeignOrDamagedHiveFileIsAnErrorNotACrash) {
  testsupport::WriteFile(RegistryUserHivePath(), std::string(4096, 'x'));
  HKEY key = nullptr;
  // Content that is not a valid hive makes create and open fail with a non-zero code. The file is
  // left byte for byte as it was, not replaced by a new hive.
  LONG r = RegCreateKeyA(kHkeyCurrentUser, "Software", &key);
  EXPECT_NE(r, 0);
  EXPECT_EQ(Open(kHkeyCurrentUser, "Software", kKeyRead, &key) == 0, false);
  EXPECT_EQ(testsupport::ReadFile(RegistryUserHivePath()), std::string(4096, 'x'));
}

TEST_F(RegistryTest, UsersRootShowsTheCurrentUserHive) {
  HKEY key = Create(kHkeyCurrentUser, "Software\\Mine");
  SetText(key, "v", "mine");
  RegCloseKey(key);
  char user[256];
  // HKEY_USERS lists exactly one subkey, the current user, whose subtree is the user hive. Other
  // names are not found and cannot be created.
  ASSERT_EQ(RegEnumKeyA(kHkeyUsers, 0, user, sizeof user), 0);
  EXPECT_EQ(RegEnumKeyA(kHkeyUsers, 1, user + 100, 100), kErrorNoMoreItems);
  std::string path = std::string(user) + "\\Software\\Mine";
  HKEY viaUsers = nullptr;
  ASSERT_EQ(Open(kHkeyUsers, path.c_str(), kKeyRead, &viaUsers), 0);
  EXPECT_EQ(Text(viaUsers, "v"), "mine");
  RegCloseKey(viaUsers);
  EXPECT_EQ(Open(kHkeyUsers, "nobody-else\\Software", kKeyRead, &viaUsers), kErrorFileNotFound);
  HKEY made = nullptr;
  EXPECT_EQ(RegCreateKeyA(kHkeyUsers, "nobody-else", &made), kErrorAccessDenied);
}

TEST_F(RegistryTest, DefaultValueCalls) {
  // The missing key path is created and its default value set. The size read back is 7, the string
  // and its zero, not the 999 passed.
  ASSERT_EQ(RegSetValueA(kHkeyCurrentUser, "Software\\Def\\Sub", kRegSz, "lib.so", 999), 0);
  char buf[32];
  LONG size = sizeof buf;
  ASSERT_EQ(RegQueryValueA(kHkeyCurrentUser, "Software\\Def\\Sub", buf, &size), 0);
  EXPECT_STREQ(buf, "lib.so");
  EXPECT_EQ(size, 7);
  size = sizeof buf;
  ASSERT_EQ(RegQueryValueA(kHkeyCurrentUser, "Software\\Def", buf, &size), 0);  // no default value: ""
  EXPECT_STREQ(buf, "");
  size = 3;
  // Three bytes cannot hold the 7 needed, so the answer is more data.
  EXPECT_EQ(RegQueryValueA(kHkeyCurrentUser, "Software\\Def\\Sub", buf, &size), kErrorMoreData);
  EXPECT_EQ(RegQueryValueA(kHkeyCurrentUser, "Software\\None", buf, &size), kErrorFileNotFound);
}

TEST_F(RegistryTest, HivesFollowTheDataFolderWithoutOverride) {
  ScratchDir data;
  ScopedEnv noOverride("FERRONA_REGISTRY_DIR", std::nullopt);
  ScopedEnv xdg("XDG_DATA_HOME", data.path());
  // Without the override, the user hive goes under XDG_DATA_HOME and the machine hive under a
  // fixed system path.
  EXPECT_EQ(RegistryUserHivePath(), data / "ferrona/registry/user.db");
  EXPECT_EQ(RegistryMachineHivePath(), "/var/lib/ferrona/registry/machine.db");
  HKEY key = Create(kHkeyCurrentUser, "Software\\Here");
  RegCloseKey(key);
  struct stat st;
  ASSERT_EQ(stat((data / "ferrona/registry/user.db").c_str(), &st), 0);
  // The first write creates the folder with mode 0700 and the hive file with mode 0600.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(stat((data / "ferrona/registry").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

}  // namespace
