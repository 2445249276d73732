/*
 * Checks SettingsStore against a registry emulation whose hive lives in a scratch directory named
 * by FERRONA_REGISTRY_DIR, so each test starts with an empty user hive. The helpers write raw
 * typed values with the Reg* calls before a store is built, and read back what save wrote. A store
 * reads the registry in its constructor, so values must be planted before it is made. The tests
 * cover first-run defaults and keys, the save, load and reset round trip, values of the wrong type
 * or size, folders read from other programs' keys, and a hive file that cannot be written. The
 * last test drives CMyRegKey directly.
 */
#include "transfer/settings/settings_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/registry.h"
#include "tests/support/scratch.h"

namespace {

using namespace platform;
using testsupport::ScopedEnv;
using testsupport::ScratchDir;

// dir_ is declared before env_, so the scratch directory exists when env_ points the registry at
// it, and env_ is restored before the directory goes away.
class SettingsStoreTest : public ::testing::Test {
 protected:
  ScratchDir dir_;
  ScopedEnv env_{"FERRONA_REGISTRY_DIR", dir_.path()};
  const std::string program_ = "/opt/ferrona/Ambrill";

  // Creates the key if needed and stores bytes verbatim under type, so tests can plant values
  // whose type and length disagree; a nonzero result records a fatal failure and leaves the
  // helper.
  static void Set(const char* path, const char* name, DWORD type, const std::string& bytes) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyA(kHkeyCurrentUser, path, &key), 0);
    ASSERT_EQ(RegSetValueExA(key, name, 0, type, reinterpret_cast<const uint8_t*>(bytes.data()),
                             static_cast<DWORD>(bytes.size())),
              0);
    RegCloseKey(key);
  }
  // Packs v little-endian into four bytes: (1u << 16) | 1033 is 0x00010409 and is stored as 09 04
  // 01 00.
  static void SetDword(const char* path, const char* name, DWORD v) {
    Set(path, name, kRegDword,
        std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                    static_cast<char>(v >> 24)});
  }
  // Appends the terminating zero that string values carry, so the stored size is the text length
  // plus one.
  static std::string Sz(const std::string& text) { return text + std::string(1, '\0'); }
  // Returns 9999 when the key cannot be opened, so an expected 0 tells an existing empty key from
  // a missing one.
  static DWORD ValueCount(const char* path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(kHkeyCurrentUser, path, 0, kKeyRead, &key) != 0) return 9999;
    DWORD values = 0;
    RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr, nullptr,
                     nullptr);
    RegCloseKey(key);
    return values;
  }
  // Returns "no key" or "missing" instead of a number, so a failed expectation shows why; a value
  // of another type counts as missing.
  static std::string ReadDword(const char* path, const char* name) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(kHkeyCurrentUser, path, 0, kKeyRead, &key) != 0) return "no key";
    DWORD type = 0, value = 0, size = sizeof value;
    LONG r = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<uint8_t*>(&value), &size);
    RegCloseKey(key);
    if (r != 0 || type != kRegDword) return "missing";
    return std::to_string(value);
  }
};

// A first run with nothing in the hive: every getter gives its default, Path holds the program
// path, and the version subkeys are created empty.
TEST_F(SettingsStoreTest, FreshUserGetsDefaultsAndTheProgramKeys) {
  SettingsStore store(program_);
  EXPECT_EQ(store.language(), 1033);
  EXPECT_EQ(store.sameNamePolicy(), SettingsStore::kRename);
  EXPECT_EQ(store.usbMode(), 2);
  EXPECT_EQ(store.itunesMode(), 1);
  EXPECT_EQ(store.zuneMode(), 1);
  EXPECT_EQ(store.zuneFolder(), "Please Download and Install Zune Software.");
  EXPECT_EQ(store.versionText(), "");  // the path names no program file
  EXPECT_EQ(store.brandArchivePassword(), "QRM-7TD-WEN-KOL-PAV-HUS-DIR-MOK-ZEPHYRIS");
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(kHkeyCurrentUser, "Software\\Ferrona", 0, kKeyRead, &key), 0);
  char path[260];
  DWORD size = sizeof path;
  ASSERT_EQ(RegQueryValueExA(key, "Path", nullptr, nullptr, reinterpret_cast<uint8_t*>(path), &size), 0);
  EXPECT_STREQ(path, program_.c_str());
  // The stored size counts the terminating zero.
  EXPECT_EQ(size, program_.size() + 1);
  RegCloseKey(key);
  for (const char* sub : {"Software\\Ferrona\\V1", "Software\\Ferrona\\V1\\General", "Software\\Ferrona\\V1\\ITunes",
                          "Software\\Ferrona\\V1\\Usb", "Software\\Ferrona\\V1\\Zune"}) {
    EXPECT_EQ(ValueCount(sub), 0u) << sub;  // the key exists, still without values
  }
  // Without the other converters' keys, nothing is appended.
  std::vector<std::string> folders;
  store.defaultOutputFolders(folders);
  EXPECT_TRUE(folders.empty());
}

// Values set on one store and saved are seen both in the raw registry and by a second store.
TEST_F(SettingsStoreTest, SaveWritesEveryValueAndLoadReadsItBack) {
  {
    SettingsStore store(program_);
    // The high bit set here does not survive: the stored and reloaded value is 1031.
    store.setLanguage(0x00010000 | 1031);
    // setSameNamePolicy returns the previous policy, kRename on a fresh store; kSkip is stored as
    // 3, as checked below.
    EXPECT_EQ(store.setSameNamePolicy(SettingsStore::kSkip), SettingsStore::kRename);
    store.setUsbMode(1);
    store.setItunesMode(2);
    store.setZuneMode(2);
    EXPECT_TRUE(store.save());
  }
  EXPECT_EQ(ReadDword("Software\\Ferrona\\V1\\General", "Language"), "1031");
  EXPECT_EQ(ReadDword("Software\\Ferrona\\V1\\General", "Over"), "3");
  EXPECT_EQ(ReadDword("Software\\Ferrona\\V1\\Usb", "Mode"), "1");
  EXPECT_EQ(ReadDword("Software\\Ferrona\\V1\\ITunes", "Mode"), "2");
  EXPECT_EQ(ReadDword("Software\\Ferrona\\V1\\Zune", "Mode"), "2");
  // A new store picks up the saved values in its constructor.
  SettingsStore again(program_);
  EXPECT_EQ(again.language(), 1031);
  EXPECT_EQ(again.sameNamePolicy(), 3);
  EXPECT_EQ(again.usbMode(), 1);
  EXPECT_EQ(again.itunesMode(), 2);
  EXPECT_EQ(again.zuneMode(), 2);
  // Cancel: working values changed, then load brings the stored ones back.
  again.setUsbMode(2);
  again.load();
  EXPECT_EQ(again.usbMode(), 1);
  // Default: resetAndSave writes the defaults.
  EXPECT_TRUE(again.resetAndSave());
  // After the reset, 1033 and 2 are written again: the same defaults a fresh store reports.
  EXPECT_EQ(ReadDword("Software\\Ferrona\\V1\\General", "Language"), "1033");
  EXPECT_EQ(ReadDword("Software\\Ferrona\\V1\\Usb", "Mode"), "2");
}

// Each planted value is wrong in one way; the store falls back to that setting's default while
// still reading the well-formed Zune mode.
TEST_F(SettingsStoreTest, WrongTypesAndHighBitsAreHandled) {
  // A string "2" where a DWORD belongs is ignored, so the policy stays kRename and does not become
  // 2.
  Set("Software\\Ferrona\\V1\\General", "Over", kRegSz, Sz("2"));
  // 1033 with bit 16 set; the store reports 1033.
  SetDword("Software\\Ferrona\\V1\\General", "Language", (1u << 16) | 1033u);
  // The right bytes for 1 under a binary type: usbMode keeps its default of 2.
  Set("Software\\Ferrona\\V1\\Usb", "Mode", kRegBinary, std::string("\x01\x00\x00\x00", 4));
  Set("Software\\Ferrona\\V1\\ITunes", "Mode", kRegDword, std::string("\x02\x00", 2));  // too short
  SetDword("Software\\Ferrona\\V1\\Zune", "Mode", 2);
  SettingsStore store(program_);
  EXPECT_EQ(store.sameNamePolicy(), SettingsStore::kRename);
  EXPECT_EQ(store.language(), 1033);
  EXPECT_EQ(store.usbMode(), 2);
  EXPECT_EQ(store.itunesMode(), 1);
  EXPECT_EQ(store.zuneMode(), 2);
}

// The Zune folder is the first entry of a multi-string value with a slash appended; the second
// entry is not used.
TEST_F(SettingsStoreTest, ZuneFolderAndConverterFoldersComeFromOtherSoftware) {
  Set("Software\\Microsoft\\Zune\\Groveler", "MonitoredVideoFolders", kRegMultiSz,
      std::string("/home/u/Videos\0/srv/more\0\0", 27));
  Set("Software\\Quillon\\V1\\Generic", "DefOutFolder", kRegSz, Sz("/home/u/Quillon"));
  Set("Software\\Orvex\\V5\\Generic", "DefOutFolder", kRegSz, Sz("/home/u/Orvex"));
  SettingsStore store(program_);
  EXPECT_EQ(store.zuneFolder(), "/home/u/Videos/");
  // The call appends to what the vector already holds, keeps "already" first, and adds the Orvex
  // folder before the Quillon one.
  std::vector<std::string> folders{"already"};
  store.defaultOutputFolders(folders);
  EXPECT_EQ(folders, (std::vector<std::string>{"already", "/home/u/Orvex", "/home/u/Quillon"}));
}

TEST_F(SettingsStoreTest, OverlongOrWrongTypedForeignTextsAreIgnored) {
  // Too long, and of plain string type where a multi-string is read: the Zune text falls back to
  // kNoZuneText.
  Set("Software\\Microsoft\\Zune\\Groveler", "MonitoredVideoFolders", kRegSz, std::string(300, 'z'));
  // A DWORD where text belongs is skipped.
  Set("Software\\Orvex\\V5\\Generic", "DefOutFolder", kRegDword, std::string(4, '\1'));
  Set("Software\\Quillon\\V1\\Generic", "DefOutFolder", kRegSz, std::string(260, 'q'));  // no zero, no room for one
  SettingsStore store(program_);
  EXPECT_EQ(store.zuneFolder(), SettingsStore::kNoZuneText);
  std::vector<std::string> folders;
  store.defaultOutputFolders(folders);
  EXPECT_TRUE(folders.empty());
}

// The archive password is read from the program key like any other setting, and resetAndSave
// leaves the value it read in place.
TEST_F(SettingsStoreTest, BrandArchivePasswordIsASetting) {
  Set("Software\\Ferrona", "ArchivePassword", kRegSz, Sz("other-secret"));
  SettingsStore store(program_);
  EXPECT_EQ(store.brandArchivePassword(), "other-secret");
  store.resetAndSave();
  EXPECT_EQ(store.brandArchivePassword(), "other-secret");
}

// With an empty, read-only hive file, the store keeps its defaults and whatever is set on it, save
// still reports success, and the file stays unchanged.
TEST_F(SettingsStoreTest, UnwritableHiveKeepsDefaultsSilently) {
  testsupport::WriteFile(RegistryUserHivePath(), "");
  ASSERT_EQ(chmod(RegistryUserHivePath().c_str(), 0444), 0);
  SettingsStore store(program_);
  store.setZuneMode(2);
  EXPECT_TRUE(store.save());
  EXPECT_EQ(store.zuneMode(), 2);
  EXPECT_EQ(store.language(), 1033);
  EXPECT_EQ(testsupport::ReadFile(RegistryUserHivePath()), "");
}

// Close on a key that was never opened returns 0, a failed Open keeps the previous handle, and
// typed queries flag a type clash.
TEST(MyRegKey, OpeningReplacesOnlyOnSuccessAndTypedReadsFlagMismatch) {
  ScratchDir dir;
  ScopedEnv env("FERRONA_REGISTRY_DIR", dir.path());
  CMyRegKey key;
  EXPECT_EQ(key.Close(), 0);
  ASSERT_EQ(key.Create(kHkeyCurrentUser, "Software\\Test"), 0);
  HKEY first = key.handle();
  EXPECT_EQ(key.Open(kHkeyCurrentUser, "Software\\Missing"), kErrorFileNotFound);
  EXPECT_EQ(key.handle(), first);
  ASSERT_EQ(key.SetString("s", "text"), 0);
  ASSERT_EQ(key.SetDword("d", 0xFFFFFFFFu), 0);
  DWORD value = 0;
  EXPECT_EQ(key.QueryDword("d", &value), 0);
  EXPECT_EQ(value, 0xFFFFFFFFu);
  EXPECT_FALSE(key.typeMismatch());
  // Reading the string "s" as a DWORD returns -1 and raises typeMismatch, which the good read
  // before it left false.
  EXPECT_EQ(key.QueryDword("s", &value), -1);
  EXPECT_TRUE(key.typeMismatch());
  char text[8];
  DWORD size = sizeof text;
  EXPECT_EQ(key.QueryString("s", text, &size), 0);
  EXPECT_STREQ(text, "text");
  // "text" needs five bytes with its zero, so a four-byte buffer gets kErrorMoreData.
  size = 4;
  EXPECT_EQ(key.QueryString("s", text, &size), kErrorMoreData);
  // Creates subkey Sub with "lib" as its default value, which QueryDefaultValue reads back through
  // the parent.
  ASSERT_EQ(key.SetDefaultValue("Sub", "lib"), 0);
  LONG lsize = sizeof text;
  EXPECT_EQ(key.QueryDefaultValue("Sub", text, &lsize), 0);
  EXPECT_STREQ(text, "lib");
  RegKeyInfo info;
  ASSERT_EQ(key.QueryInfo(&info), 0);
  EXPECT_EQ(info.subKeys, 1u);
  // Two values, s and d; the default value belongs to Sub, not to this key.
  EXPECT_EQ(info.values, 2u);
  RegKeyName name;
  ASSERT_EQ(key.EnumKey(0, &name), 0);
  EXPECT_STREQ(name.name, "Sub");
  // The reported size is 256, the buffer size, not the three characters of "Sub".
  EXPECT_EQ(name.size, 256u);
  EXPECT_EQ(key.EnumKey(1, &name), kErrorNoMoreItems);
  EXPECT_EQ(key.DeleteKey("Sub"), 0);
  EXPECT_EQ(key.DeleteValue("s"), 0);
  EXPECT_EQ(key.Close(), 0);
  // Close also clears the handle.
  EXPECT_EQ(key.handle(), nullptr);
}

}  // namespace
