#include "transfer/settings/settings_page.h"

CSettingsPage::CSettingsPage(int resourceId, QWidget* parent) : QWidget(parent), resourceId_(resourceId) {}

void CSettingsPage::Apply() {}

int CSettingsPage::WindowProc(int message, int, QWidget*) {
  if (message == settingsmsg::kRetranslate)
    Retranslate();
  else if (message == settingsmsg::kRefresh)
    Refresh();
  return 0;
}
