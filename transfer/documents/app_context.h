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
#include <utility>
#include <vector>

#include "transfer/documents/task_document.h"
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
  // Records the arrivals at once: the state file is written again.
  void arrivalsDurable() override;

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
  // imported; a failed import leaves a notice and the previous state.
  void takeCommandLine(const std::string& commandLine);
  // The task-file part of the raw command line (empty: none).
  static std::string taskPathFromCommandLine(const std::string& commandLine);

  // The window's arguments, [--to PROFILE]... FILE...: a single argument
  // that is a task document is imported as a task; otherwise the files go
  // to the targets named with --to (queued there: queueAdded() is then
  // true), or else to the targets of the state file (not queued). False
  // with argumentError() for a bad argument. When there is no target to
  // send the files to, filesWithoutTarget() lists them for the caller to
  // ask which profile, then to call addFilesFor().
  bool takeArguments(const std::vector<std::string>& arguments);
  // Splits [--to PROFILE]... FILE... ; false with error for a bad argument.
  // taskFile is set when the only argument is a task document (a file
  // ending in .xml, or one that loads as a task).
  static bool splitArguments(const std::vector<std::string>& arguments, std::vector<std::string>& targets,
                             std::vector<std::string>& files, std::string& taskFile, std::string& error);
  // 1000 or 1001 for the device of an installed profile; 0 when the
  // profile does not load.
  int profileStatus(const std::string& name);
  // The targets files go to in this session when no --to names one: the
  // targets of the state file's session (none for a local-to-local start).
  std::vector<std::string> sessionTargets() const;
  const std::string& argumentError() const { return argumentError_; }
  const std::vector<std::string>& filesWithoutTarget() const { return filesWithoutTarget_; }
  bool addFilesFor(const std::vector<std::string>& files, const std::vector<std::string>& targets);
  bool queueAdded() const { return queueAdded_; }
  // After buildFromStateFile: queues the entries of the last import
  // (selected), for a start that named their device with --to.
  void queueLastImported();
  // The profile names of the profile folder, sorted.
  std::vector<std::string> installedProfiles() const;
  // Adds the task file's items to the state file, every one selected; the
  // files still queued there stay (one entry per file and target). False
  // (the state file untouched) when the task does not load or the state
  // file cannot be written; importError() then says which. An item
  // the task format cannot carry (a path holding "|" or the item
  // separator) is left out and named in a notice; the same file for the
  // same target is taken once.
  bool importTaskFile(const std::string& path);
  // The same for a task document already in memory; name stands for it in
  // messages.
  bool importTask(const profileex::commandLine& task, const std::string& name);
  // A task document for files sent to targets (profile names): each file
  // goes to each target, its type tag the upper-cased extension, relative
  // paths taken from the current folder. False when it cannot be built.
  static bool taskForFiles(const std::vector<std::string>& files, const std::vector<std::string>& targets,
                           profileex::commandLine& task);
  // The (source path, target) pairs of the last import or addition.
  const std::vector<std::pair<std::string, std::string>>& lastImported() const { return imported_; }
  // Adds a task's files to the running session (a task handed over by a
  // later start): its targets join the model (newTargets lists those that
  // were not there), its files become entries not yet queued (a file
  // already there for the same target is not added again), and the state
  // file is written. Returns the number of files added, or -1 with
  // importError() when the task does not load or its source device is not
  // the session's.
  int addTaskToSession(const std::string& path, std::vector<std::string>& newTargets);
  int addTaskToSession(const profileex::commandLine& task, const std::string& name,
                       std::vector<std::string>& newTargets);
  // The file whose lock makes one process at a time work on the queue.
  std::string queueLockPath() { return stateFilePath() + ".lock"; }
  const std::string& importError() const { return importError_; }
  // Registers the device kinds with the factory and builds the device model
  // from the state file (or local to local without one). A state file that
  // cannot be used does not stop the program: a damaged one is kept as
  // init0.ferrona.bad, one whose devices all lack a profile stays as it is,
  // and the model is local to local; a notice tells the user. False only
  // when no device can be made at all.
  bool buildFromStateFile();
  // Writes the files still assigned to targets (and not yet arrived) back to
  // the state file, with every target of the session, also one with nothing
  // left to send. Does nothing (false) for a session that did not start from
  // a state file; saveError() says why a write failed.
  bool saveStateFile();
  const std::string& saveError() const { return saveError_; }
  // After a failed write: whether the state file that stood there before is
  // still in place, unchanged.
  bool previousStateKept() const { return previousStateKept_; }
  // Messages for the user gathered since the last call (a refused item, a
  // state file that could not be used), in English.
  std::vector<std::string> takeNotices();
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
  // The local-to-local model of a start without a usable state file.
  bool buildLocalToLocal();
  // Loads a task document; importError() says why it does not load.
  bool loadTask(const std::string& path, profileex::commandLine& task);
  // The task's items that the format can carry, each pair once; refused
  // items leave notices.
  std::vector<std::string> carriedItems(const profileex::commandLine& task);

  SettingsStore settings_;
  std::unique_ptr<DeviceModel> model_;
  std::string stateSourceName_;
  std::string stateTargetText_;
  std::unique_ptr<vesk::StatusBar> status_;
  std::unique_ptr<vesk::ProgressBar> progress_;
  TextLookup lookup_;
  std::string stateFileOverride_;
  std::string importError_;
  std::string saveError_;
  bool previousStateKept_ = false;
  std::vector<std::string> notices_;
  std::vector<std::pair<std::string, std::string>> imported_;
  std::string argumentError_;
  std::vector<std::string> filesWithoutTarget_;
  bool queueAdded_ = false;
  std::string profileFolderOverride_;
};
