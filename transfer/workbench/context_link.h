// What the window needs of the application context: the device model, the
// two channels it installs, the settings the pages read, and the release at
// Stop/Close (state file written, model deleted). All on the UI thread.
#pragma once

#include <memory>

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
// Settings the device pages act on.
int UsbMode();
int ItunesMode();
int ZuneMode();

}  // namespace workbench
