/*
 * Runs the settings and About dialogs modally and connects the main dialog's settings, tutorial
 * and about signals to them. Each dialog is created with a parent, run through shell::ExecModal
 * and deleted as soon as that returns.
 */
#include "transfer/app/window_actions.h"

#include "transfer/settings/common_setting.h"
#include "transfer/shell/about_dlg.h"
#include "transfer/shell/application_info.h"
#include "transfer/shell/message_box.h"
#include "transfer/shell/open_link.h"
#include "transfer/workbench/kov_move_it_dlg.h"

namespace settingsui {

void OpenSettings(QWidget* parent) {
  auto* dialog = new CCommonSetting(parent);
  shell::ExecModal(dialog);
  delete dialog;
}

void AttachToMainDialog(CkovMoveItDlg* dialog) {
  // The main dialog is also the context object, so these connections end when it is destroyed.
  QObject::connect(dialog, &CkovMoveItDlg::settingsRequested, dialog, [dialog] { OpenSettings(dialog); });
  QObject::connect(dialog, &CkovMoveItDlg::tutorialRequested, dialog,
                   [dialog] { shell::OpenLinkOrShow(dialog, QString::fromStdString(getApplicationInfo().link(1))); });
  QObject::connect(dialog, &CkovMoveItDlg::aboutRequested, dialog, [dialog] {
    auto* about = new CAboutDlg(dialog);
    shell::ExecModal(about);
    delete about;
  });
}

}  // namespace settingsui
