// SettingsStore: Ambrill's user settings, kept under HKCU\Software\Ferrona.
// The in-memory values are the working values; the registry changes only
// through save() and resetAndSave(). Registry failures are silent: values keep
// their defaults or previous values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "transfer/settings/my_reg_key.h"

class SettingsStore {
 public:
  // Same-name policies.
  static constexpr int kRename = 1;
  static constexpr int kOverwrite = 2;
  static constexpr int kSkip = 3;
  // The text of zuneFolder() when the Zune software's folder is unknown.
  static const char* const kNoZuneText;
  // The password of the brand archive unless the registry names another.
  static const char* const kDefaultBrandArchivePassword;

  // Writes "Path" = programPath and makes the program keys (first start),
  // then resetDefaults() and load().
  explicit SettingsStore(const std::string& programPath);
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  bool load();
  bool save();
  void resetDefaults();
  bool resetAndSave();

  uint16_t language() const { return language_; }
  void setLanguage(uint32_t language) { language_ = static_cast<uint16_t>(language & 0xffff); }
  int sameNamePolicy() const { return sameNamePolicy_; }
  // Returns the previous policy.
  int setSameNamePolicy(int policy);
  int usbMode() const { return usbMode_; }
  void setUsbMode(int mode) { usbMode_ = mode; }
  int itunesMode() const { return itunesMode_; }
  void setItunesMode(int mode) { itunesMode_ = mode; }
  int zuneMode() const { return zuneMode_; }
  void setZuneMode(int mode) { zuneMode_ = mode; }

  // The Zune software's monitored video folder with "/" appended, or kNoZuneText.
  const std::string& zuneFolder() const { return zuneFolder_; }
  // "major.minor.build.revision" of the program file; empty without a version note.
  const std::string& versionText() const { return versionText_; }
  // "ArchivePassword" under Software\Ferrona (REG_SZ), else the built-in default.
  const std::string& brandArchivePassword() const { return brandArchivePassword_; }

  // Widths of the main window's Path columns that the user dragged, in
  // design pixels (0: never dragged). Kept under Software\Ferrona\V1\Window
  // by saveColumnWidths() alone; load() reads them, the defaults leave them.
  int sourcePathWidth() const { return sourcePathWidth_; }
  int targetPathWidth() const { return targetPathWidth_; }
  void setPathWidths(int source, int target) {
    sourcePathWidth_ = source;
    targetPathWidth_ = target;
  }
  bool saveColumnWidths();

  // Appends the default output folders of the two sibling converters that
  // are installed, brand A's first.
  void defaultOutputFolders(std::vector<std::string>& folders);

 private:
  void loadMode(const char* key, int& mode);
  void saveMode(const char* key, int mode);
  bool readString(const char* key, const char* name, std::string& out);

  std::string versionText_;
  uint16_t language_ = 1033;
  int sameNamePolicy_ = kRename;
  int usbMode_ = 2;
  int itunesMode_ = 1;
  int zuneMode_ = 1;
  int sourcePathWidth_ = 0;
  int targetPathWidth_ = 0;
  std::string zuneFolder_;
  std::string brandArchivePassword_;
  CMyRegKey key_;
};
