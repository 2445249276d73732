/*
 * Keeps the settings in memory and moves them to and from the current user's registry keys through
 * one shared key_, which each public method that uses it closes before returning. Reads fill only
 * the values they find, so defaults must be set first; writes use Create, so missing keys are
 * made. That is why the constructor runs resetDefaults() before load().
 */
#include "transfer/settings/settings_store.h"

#include "platform/files.h"
#include "platform/paths.h"

using namespace platform;

namespace {

const char* const kProgramKey = "Software\\Ferrona";
const char* const kVersionKey = "Software\\Ferrona\\V1";
const char* const kGeneralKey = "Software\\Ferrona\\V1\\General";
const char* const kItunesKey = "Software\\Ferrona\\V1\\ITunes";
const char* const kUsbKey = "Software\\Ferrona\\V1\\Usb";
const char* const kZuneKey = "Software\\Ferrona\\V1\\Zune";
const char* const kWindowKey = "Software\\Ferrona\\V1\\Window";
const char* const kZuneGrovelerKey = "Software\\Microsoft\\Zune\\Groveler\\";
const char* const kBrandAConverterKey = "Software\\Orvex\\V5\\Generic\\";
const char* const kSiblingConverterKey = "Software\\Quillon\\V1\\Generic\\";
constexpr DWORD kPathBufferSize = 260;

}  // namespace

const char* const SettingsStore::kNoZuneText = "Please Download and Install Zune Software.";
const char* const SettingsStore::kDefaultBrandArchivePassword = "QRM-7TD-WEN-KOL-PAV-HUS-DIR-MOK-ZEPHYRIS";

SettingsStore::SettingsStore(const std::string& programPath) : brandArchivePassword_(kDefaultBrandArchivePassword) {
  FileVersionText(programPath, versionText_);
  // Path is written and the V1 subkeys are created only when the program key can be made; key_ is
  // closed after either way.
  if (key_.Create(kHkeyCurrentUser, kProgramKey) == kErrorSuccess) {
    key_.SetString("Path", programPath.c_str());
    for (const char* key : {kVersionKey, kGeneralKey, kItunesKey, kUsbKey, kZuneKey}) {
      key_.Create(kHkeyCurrentUser, key);
    }
  }
  key_.Close();
  resetDefaults();
  load();
}

// There is no range check: any int is stored, and load() takes any stored DWORD the same way.
int SettingsStore::setSameNamePolicy(int policy) {
  int previous = sameNamePolicy_;
  sameNamePolicy_ = policy;
  return previous;
}

// Reads one string value into a zeroed 260-byte buffer; out changes only on success, and key_ is
// closed whether or not the key opened.
bool SettingsStore::readString(const char* key, const char* name, std::string& out) {
  bool ok = false;
  if (key_.Open(kHkeyCurrentUser, key) == kErrorSuccess) {
    char buffer[kPathBufferSize] = {};
    DWORD size = sizeof buffer;
    if (key_.QueryString(name, buffer, &size) == kErrorSuccess) {
      out = buffer;
      ok = true;
    }
  }
  key_.Close();
  return ok;
}

// Sets the same values as the member initialisers but leaves the path widths, version text and
// archive password as they are; it also looks up the monitored folder again.
void SettingsStore::resetDefaults() {
  language_ = 1033;
  sameNamePolicy_ = kRename;
  usbMode_ = 2;
  itunesMode_ = 1;
  zuneMode_ = 1;
  std::string folder;
  // A found folder gets kPathSeparatorText appended, e.g. a stored D:\Videos becomes D:\Videos
  // plus the separator; otherwise the folder reads as kNoZuneText.
  if (readString(kZuneGrovelerKey, "MonitoredVideoFolders", folder)) {
    zuneFolder_ = folder + kPathSeparatorText;
  } else {
    zuneFolder_ = kNoZuneText;
  }
}

// Leaves mode untouched when the key or its Mode value is missing; key_ is not closed here, and
// load() closes it at its end.
void SettingsStore::loadMode(const char* key, int& mode) {
  if (key_.Open(kHkeyCurrentUser, key) != kErrorSuccess) return;
  DWORD value = 0;
  if (key_.QueryDword("Mode", &value) == kErrorSuccess) mode = static_cast<int>(value);
}

bool SettingsStore::load() {
  if (key_.Open(kHkeyCurrentUser, kGeneralKey) == kErrorSuccess) {
    DWORD value = 0;
    // Only the low 16 bits are kept: a stored 0x10409 becomes 0x0409, which is 1033.
    if (key_.QueryDword("Language", &value) == kErrorSuccess) language_ = static_cast<uint16_t>(value & 0xffff);
    if (key_.QueryDword("Over", &value) == kErrorSuccess) sameNamePolicy_ = static_cast<int>(value);
  }
  loadMode(kUsbKey, usbMode_);
  loadMode(kItunesKey, itunesMode_);
  loadMode(kZuneKey, zuneMode_);
  // Column widths are read here, but only saveColumnWidths() writes them; save() does not.
  if (key_.Open(kHkeyCurrentUser, kWindowKey) == kErrorSuccess) {
    DWORD value = 0;
    if (key_.QueryDword("SourcePathWidth", &value) == kErrorSuccess) sourcePathWidth_ = static_cast<int>(value);
    if (key_.QueryDword("TargetPathWidth", &value) == kErrorSuccess) targetPathWidth_ = static_cast<int>(value);
  }
  std::string password;
  // The archive password keeps its built-in or earlier value unless the program key holds
  // ArchivePassword.
  if (readString(kProgramKey, "ArchivePassword", password)) brandArchivePassword_ = password;
  key_.Close();
  // Returns true whatever the registry did.
  return true;
}

void SettingsStore::saveMode(const char* key, int mode) {
  // Uses Create rather than Open, so a mode key that has been deleted is made again on save.
  if (key_.Create(kHkeyCurrentUser, key) != kErrorSuccess) return;
  key_.SetDword("Mode", static_cast<DWORD>(mode));
}

// Writes the language, same-name policy and three modes, but not the folder, widths or password;
// it returns true even when writes fail.
bool SettingsStore::save() {
  if (key_.Create(kHkeyCurrentUser, kGeneralKey) == kErrorSuccess) {
    key_.SetDword("Language", language_);
    key_.SetDword("Over", static_cast<DWORD>(sameNamePolicy_));
  }
  saveMode(kUsbKey, usbMode_);
  saveMode(kItunesKey, itunesMode_);
  saveMode(kZuneKey, zuneMode_);
  key_.Close();
  return true;
}

bool SettingsStore::saveColumnWidths() {
  bool ok = false;
  if (key_.Create(kHkeyCurrentUser, kWindowKey) == kErrorSuccess) {
    // Both writes must succeed for true; && stops after a failed source width, so the target width
    // is then not written.
    ok = key_.SetDword("SourcePathWidth", static_cast<DWORD>(sourcePathWidth_)) == kErrorSuccess &&
         key_.SetDword("TargetPathWidth", static_cast<DWORD>(targetPathWidth_)) == kErrorSuccess;
  }
  key_.Close();
  return ok;
}

// The registry then holds the defaults for General and the modes; column widths already stored
// there stay.
bool SettingsStore::resetAndSave() {
  resetDefaults();
  return save();
}

// Appends without clearing folders; a converter whose key or DefOutFolder value is absent adds
// nothing.
void SettingsStore::defaultOutputFolders(std::vector<std::string>& folders) {
  for (const char* key : {kBrandAConverterKey, kSiblingConverterKey}) {
    std::string folder;
    if (readString(key, "DefOutFolder", folder)) folders.push_back(folder);
  }
}
