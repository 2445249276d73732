// Connects the main dialog's Setting button and help menu: the settings
// dialog, the brand's tutorial page in the browser, and the About box.
#pragma once

class CkovMoveItDlg;
class QWidget;

namespace settingsui {

void AttachToMainDialog(CkovMoveItDlg* dialog);
// Opens the settings dialog modally over parent and deletes it afterwards.
void OpenSettings(QWidget* parent);

}  // namespace settingsui
