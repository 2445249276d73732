// AppContext: Ambrill's process-wide application context. It holds the
// settings store, the device model, the state file's source name and target
// text, the status and progress channels and the text lookup, and it answers
// the engine's questions (it installs itself as the engine environment).
//
// The state file (UserAppDataFolder() + "Ferrona/init0.ferrona") carries the
// session from one start to the next: a task file is imported into it, the
// device model is built from it, and the files still assigned to targets are
// written back to it. Every write of it is atomic.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "transfer/engine/device_model.h"
#include "transfer/engine/engine_env.h"
#include "transfer/engine/progress_bar.h"
#include "transfer/engine/status_bar.h"
#include "transfer/settings/settings_store.h"

class AppContext : public vesk::EngineEnv {
 public:
  // Text lookup: the text of id in the current language; false for unknown ids.
  using TextLookup = std::function<bool(std::string& out, int id)>;

  AppContext();
  ~AppContext() override;
  AppContext(const AppContext&) = delete;
  AppContext& operator=(const AppContext&) = delete;

  // The process-wide context, created on first use.
  static AppContext& instance();
  // Destroys the process-wide context (after release()).
  static void destroyInstance();

  // vesk::EngineEnv
  vesk::StatusBar* statusChannel() override { return status_.get(); }
  vesk::ProgressBar* progressChannel() override { return progress_.get(); }
  bool lookupText(std::string& out, int id) override;
  int sameNamePolicy() override { return settings_.sameNamePolicy(); }
  int zuneMode() override { return settings_.zuneMode(); }

  // Owning holders: installing one deletes the previous object.
  void setStatusChannel(std::unique_ptr<vesk::StatusBar> channel) { status_ = std::move(channel); }
  void setProgressChannel(std::unique_ptr<vesk::ProgressBar> channel) { progress_ = std::move(channel); }
  // Replaces the text lookup (default: the built-in English table).
  void setTextLookup(TextLookup lookup) { lookup_ = std::move(lookup); }

  SettingsStore& settings() { return settings_; }
  DeviceModel* model() { return model_.get(); }
  const std::string& stateSourceName() const { return stateSourceName_; }
  const std::string& stateTargetText() const { return stateTargetText_; }

  // The raw command line: a task file named after the quoted program path is
  // imported (its result ignored).
  void takeCommandLine(const std::string& commandLine);
  // Copies the task file into the state file with every item selected.
  // False (the state file untouched) when the task does not load or the
  // state file cannot be written.
  bool importTaskFile(const std::string& path);
  // Registers the device kinds with the factory and builds the device model
  // from the state file (or local to local without one). False when the
  // state file exists but cannot be used.
  bool buildFromStateFile();
  // Writes the files still assigned to targets back to the state file. Does
  // nothing (false) for a session that did not start from a state file.
  bool saveStateFile();
  // saveStateFile, then the device model is deleted.
  void release();

  // UserAppDataFolder() + "Ferrona/", created when missing.
  std::string appDataFolder();
  std::string stateFilePath();
  // Uses another state file (tests, dry runs); empty restores the default.
  void setStateFilePath(const std::string& path) { stateFileOverride_ = path; }
  // The folder device profiles are read from (default: vesk::ProfileFolder()).
  std::string profileFolder() const;
  void setProfileFolder(const std::string& folder) { profileFolderOverride_ = folder; }

  static int deviceKindFromName(const std::string& word);

 private:
  SettingsStore settings_;
  std::unique_ptr<DeviceModel> model_;
  std::string stateSourceName_;
  std::string stateTargetText_;
  std::unique_ptr<vesk::StatusBar> status_;
  std::unique_ptr<vesk::ProgressBar> progress_;
  TextLookup lookup_;
  std::string stateFileOverride_;
  std::string profileFolderOverride_;
};
