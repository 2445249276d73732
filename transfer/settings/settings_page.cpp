/*
 * Dispatches message 1133 to Retranslate and 1134 to Refresh; every other message is ignored, and
 * every call returns 0.
 */
#include "transfer/settings/settings_page.h"

CSettingsPage::CSettingsPage(int resourceId, QWidget* parent) : QWidget(parent), resourceId_(resourceId) {}

void CSettingsPage::Apply() {}

int CSettingsPage::WindowProc(int message, int, QWidget*) {
  if (message == settingsui::kMsgRetranslate) Retranslate();
  else if (message == settingsui::kMsgRefresh) Refresh();
  return 0;
}
