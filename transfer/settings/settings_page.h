// The base of the settings dialog's pages: a widget with the message
// interface, made for a page resource id. Pages answer two messages: 1133
// re-applies their texts in the current language, 1134 sets their controls
// from the settings store.
#pragma once

#include "transfer/shell/widget_base.h"

namespace settingsui {
constexpr int kMsgRetranslate = 1133;
constexpr int kMsgRefresh = 1134;
}  // namespace settingsui

class CSettingsPage : public QWidget, public QWidgetBase {
  Q_OBJECT
 public:
  CSettingsPage(int resourceId, QWidget* parent);

  int ResourceId() const { return resourceId_; }
  // Called by OK before the settings are saved; the pages here keep the store
  // up to date as the user clicks, so there is nothing left to apply.
  virtual void Apply();

  int WindowProc(int message, int w, QWidget* widget) override;

 protected:
  // Texts of the page in the current language.
  virtual void Retranslate() {}
  // Controls from the settings store.
  virtual void Refresh() {}

 private:
  int resourceId_;
};

// The same base for pages made of plain toolkit widgets.
class QSettingsPage : public CSettingsPage {
  Q_OBJECT
 public:
  QSettingsPage(int resourceId, QWidget* parent) : CSettingsPage(resourceId, parent) {}
};
