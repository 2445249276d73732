// Every modal message box and dialog of the program goes through here, so
// that tests can answer them (with a hook installed, no dialog is shown and
// the hook's answer is returned instead), and so that a program that is
// ending (termination_signals.h) asks nobody: then nothing is shown, and the
// dialogs still open can be rejected.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

namespace shell {

enum class MessageKind { About, Information, Question };

struct MessageRequest {
  MessageKind kind;
  QString title;
  QString text;
  QMessageBox::StandardButtons buttons;
};

using MessageHook = std::function<QMessageBox::StandardButton(const MessageRequest&)>;

// Shows a modal message box (kind About: an about-box; Information: one OK
// button, no icon; Question: the given buttons) and returns the button pressed.
// While the program is ending: nothing is shown, and the answer is
// QMessageBox::NoButton (never a consent).
QMessageBox::StandardButton ShowMessage(QWidget* parent, MessageKind kind, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// Installs a hook that answers every message box instead of showing it; an
// empty hook restores the real boxes.
void SetMessageHook(MessageHook hook);

}  // namespace shell

class QDialog;

namespace shell {

using ModalHook = std::function<int(QDialog*)>;

// Runs dialog modally and returns its result; with a hook installed the hook
// gets the dialog instead (tests read and close it there) and its answer is
// returned. While the program is ending: not shown, QDialog::Rejected.
int ExecModal(QDialog* dialog);
void SetModalHook(ModalHook hook);

// Rejects every message box and dialog that ShowMessage or ExecModal is
// showing, the innermost first.
void RejectOpenDialogs();

}  // namespace shell
