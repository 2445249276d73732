#include "transfer/workbench/context_link.h"

#include "transfer/documents/app_context.h"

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
  AppContext::destroyInstance();     // channels and settings go with it
}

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

}  // namespace workbench
