// What the window needs of the application context: the device model, the
// two channels it installs, the settings the pages read, and the release at
// Stop/Close (state file written, model deleted). All on the UI thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

class DeviceModel;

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
// Settings the device pages act on.
int UsbMode();
int ItunesMode();
int ZuneMode();

}  // namespace workbench
