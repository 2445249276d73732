#include "transfer/workbench/context_link.h"

#include "transfer/engine/device_model.h"
#include "transfer/engine/engine_env.h"
#include "transfer/engine/progress_bar.h"
#include "transfer/engine/status_bar.h"
#include "platform/paths.h"
#include "transfer/settings/settings_store.h"
#include "transfer/shell/app_text.h"

namespace workbench {

namespace {

// Until the application context lands this holds the session itself.
class Link : public vesk::EngineEnv {
 public:
  vesk::StatusBar* statusChannel() override { return status.get(); }
  vesk::ProgressBar* progressChannel() override { return progress.get(); }
  bool lookupText(std::string& out, int id) override {
    QString text;
    if (!shell::AppText(id, text)) return false;
    out = text.toLocal8Bit().toStdString();
    return true;
  }
  int sameNamePolicy() override { return Settings().sameNamePolicy(); }
  int zuneMode() override { return Settings().zuneMode(); }
  SettingsStore& Settings() {
    if (!settings) settings = std::make_unique<SettingsStore>(platform::ProgramFilePath());
    return *settings;
  }

  std::unique_ptr<SettingsStore> settings;
  std::unique_ptr<DeviceModel> model;
  std::unique_ptr<vesk::StatusBar> status;
  std::unique_ptr<vesk::ProgressBar> progress;
};

Link& L() {
  static Link link;
  return link;
}

}  // namespace

void InstallModel(std::unique_ptr<DeviceModel> model) {
  L().settings.reset();  // read afresh for the new session
  L().model = std::move(model);
  vesk::setEngineEnv(&L());
}

DeviceModel* Model() { return L().model.get(); }

void SetStatusChannel(std::unique_ptr<vesk::StatusBar> channel) { L().status = std::move(channel); }

void SetProgressChannel(std::unique_ptr<vesk::ProgressBar> channel) { L().progress = std::move(channel); }

vesk::StatusBar* StatusChannel() { return L().status.get(); }

vesk::ProgressBar* ProgressChannel() { return L().progress.get(); }

void ReleaseContext() {
  L().model.reset();
  L().status.reset();
  L().progress.reset();
}

int UsbMode() { return L().Settings().usbMode(); }
int ItunesMode() { return L().Settings().itunesMode(); }
int ZuneMode() { return L().Settings().zuneMode(); }

}  // namespace workbench
