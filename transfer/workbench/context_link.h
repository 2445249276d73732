// What the window needs of the application context: the device model, the
// two channels it installs, the settings the pages read, and the release at
// Stop/Close (state file written, model deleted). All on the UI thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class DeviceModel;
class SettingsStore;

namespace vesk {
class StatusBar;
class ProgressBar;
}  // namespace vesk

namespace workbench {

// The model of the live context, or nullptr once released.
DeviceModel* Model();
// Installs the channels (owned by the context; earlier ones are deleted).
void SetStatusChannel(std::unique_ptr<vesk::StatusBar> channel);
void SetProgressChannel(std::unique_ptr<vesk::ProgressBar> channel);
vesk::StatusBar* StatusChannel();
vesk::ProgressBar* ProgressChannel();
// Writes the state file with the files still queued and deletes the model.
void ReleaseContext();
// Adds a task's files to the live session (see AppContext::addTaskToSession):
// the number added, or -1 with error set; newTargets get the targets that
// joined, notices the messages for the user.
int AddTaskToSession(const std::string& path, std::vector<std::string>& newTargets, std::string& error,
                     std::vector<std::string>& notices);
// Adds what a later start was given (see AppContext::splitArguments): a task
// file as above; files go to the devices named with --to (queued there), or
// to the session's targets, or to the device that choose picks (false:
// nothing is added). Returns the number of files added, -1 with error.
int AddArgumentsToSession(const std::vector<std::string>& arguments,
                          const std::function<bool(std::string& chosen)>& choose, std::vector<std::string>& newTargets,
                          std::string& error, std::vector<std::string>& notices);
// Adds files for the targets to the live session, queued or not.
int AddFilesToSession(const std::vector<std::string>& files, const std::vector<std::string>& targets, bool queue,
                      std::vector<std::string>& newTargets, std::string& error, std::vector<std::string>& notices);
// The live context's settings.
SettingsStore& Settings();
// Settings the device pages act on.
int UsbMode();
int ItunesMode();
int ZuneMode();

}  // namespace workbench
