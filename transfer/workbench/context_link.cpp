/*
 * Forwards the window's needs to the AppContext singleton and adds files to the live session.
 * AddArgumentsToSession splits a later start's arguments, hands a task file to AddTaskToSession,
 * or resolves targets for loose files and passes them to AddFilesToSession, which builds a task
 * from them and imports it. Each adder sets error only when it returns -1 and collects the
 * context's notices on every path past the argument split.
 */
#include "transfer/workbench/context_link.h"

#include "transfer/documents/app_context.h"
#include "transfer/documents/task_document.h"

namespace workbench {

DeviceModel* Model() { return AppContext::instance().model(); }

void SetStatusChannel(std::unique_ptr<vesk::StatusBar> channel) {
  AppContext::instance().setStatusChannel(std::move(channel));
}

void SetProgressChannel(std::unique_ptr<vesk::ProgressBar> channel) {
  AppContext::instance().setProgressChannel(std::move(channel));
}

vesk::StatusBar* StatusChannel() { return AppContext::instance().statusChannel(); }

vesk::ProgressBar* ProgressChannel() { return AppContext::instance().progressChannel(); }

void ReleaseContext() {
  AppContext::instance().release();  // the state file keeps what is still queued
  // release has to come first, since it works on the instance that destroyInstance deletes.
  AppContext::destroyInstance();     // channels and settings go with it
}

SettingsStore& Settings() { return AppContext::instance().settings(); }

int UsbMode() { return AppContext::instance().settings().usbMode(); }
int ItunesMode() { return AppContext::instance().settings().itunesMode(); }
int ZuneMode() { return AppContext::instance().settings().zuneMode(); }

int AddTaskToSession(const std::string& path, std::vector<std::string>& newTargets, std::string& error,
                     std::vector<std::string>& notices) {
  AppContext& context = AppContext::instance();
  const int added = context.addTaskToSession(path, newTargets);
  if (added < 0) error = context.importError();
  notices = context.takeNotices();
  return added;
}

int AddFilesToSession(const std::vector<std::string>& files, const std::vector<std::string>& targets, bool queue,
                      std::vector<std::string>& newTargets, std::string& error, std::vector<std::string>& notices) {
  AppContext& context = AppContext::instance();
  profileex::commandLine task;
  int added = -1;
  // A failure to build the task still returns -1 with its own error text, and the notices are
  // still collected.
  if (!AppContext::taskForFiles(files, targets, task)) {
    error = "the files cannot be put into a task";
  } else {
    added = context.addTaskToSession(task, "of the files given", newTargets);
    if (added < 0) error = context.importError();
    // Only a successful import with queue set is queued; AddArgumentsToSession sets queue only
    // when the arguments named targets.
    if (added >= 0 && queue) context.queueLastImported();
  }
  notices = context.takeNotices();
  return added;
}

int AddArgumentsToSession(const std::vector<std::string>& arguments,
                          const std::function<bool(std::string& chosen)>& choose, std::vector<std::string>& newTargets,
                          std::string& error, std::vector<std::string>& notices) {
  AppContext& context = AppContext::instance();
  std::vector<std::string> targets;
  std::vector<std::string> files;
  std::string taskFile;
  if (!AppContext::splitArguments(arguments, targets, files, taskFile, error)) return -1;
  // A task file wins: loose files given along with it are not added.
  if (!taskFile.empty()) return AddTaskToSession(taskFile, newTargets, error, notices);
  if (files.empty()) return 0;
  const bool queue = !targets.empty();
  // queue was fixed before this fallback, so files sent to the session's own targets or to a
  // chosen device are added without being queued.
  if (targets.empty()) targets = context.sessionTargets();
  if (targets.empty()) {
    std::string chosen;
    // A missing chooser, a declined choice or an empty name adds nothing and returns 0 rather than
    // -1, so no error is reported.
    if (!choose || !choose(chosen) || chosen.empty()) return 0;
    targets.push_back(chosen);
  }
  return AddFilesToSession(files, targets, queue, newTargets, error, notices);
}

}  // namespace workbench
