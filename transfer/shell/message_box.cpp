/*
 * Routes modal boxes and dialogs through one place. While the program is ending, nothing is shown
 * and a non-consenting answer comes back; otherwise an installed hook answers; otherwise the
 * dialog runs modally while it is recorded on a stack, so RejectOpenDialogs can reject whatever is
 * open, innermost first.
 */
#include "transfer/shell/message_box.h"

#include <QDialog>
#include <QIcon>
#include <QPointer>
#include <vector>

#include "transfer/shell/termination_signals.h"

namespace shell {

namespace {

MessageHook& Hook() {
  static MessageHook hook;
  return hook;
}

ModalHook& DialogHook() {
  static ModalHook hook;
  return hook;
}

// The dialogs being shown modally, the innermost last.
std::vector<QPointer<QDialog>>& OpenDialogs() {
  static std::vector<QPointer<QDialog>> open;
  return open;
}

// Push before exec and pop after: nested modal loops return in reverse order, so the entry popped
// is this dialog's.
int ExecTracked(QDialog* dialog) {
  OpenDialogs().emplace_back(dialog);
  const int result = dialog->exec();
  OpenDialogs().pop_back();
  return result;
}

}  // namespace

QMessageBox::StandardButton ShowMessage(QWidget* parent, MessageKind kind, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons) {
  if (Ending()) return QMessageBox::NoButton;
  if (Hook()) return Hook()(MessageRequest{kind, title, text, buttons});
  // An about-box ignores the buttons asked for and has only OK.
  QMessageBox box(QMessageBox::NoIcon, title, text, kind == MessageKind::About ? QMessageBox::Ok : buttons, parent);
  if (kind == MessageKind::About) {
    // An about-box shows the application's icon.
    const QIcon icon = box.windowIcon();
    box.setIconPixmap(icon.pixmap(icon.actualSize(QSize(64, 64))));
  }
  return static_cast<QMessageBox::StandardButton>(ExecTracked(&box));
}

void SetMessageHook(MessageHook hook) { Hook() = std::move(hook); }

int ExecModal(QDialog* dialog) {
  if (Ending()) return QDialog::Rejected;
  if (DialogHook()) return DialogHook()(dialog);
  return ExecTracked(dialog);
}

void SetModalHook(ModalHook hook) { DialogHook() = std::move(hook); }

void RejectOpenDialogs() {
  // A copy, so stack changes during reject cannot disturb the walk; a null QPointer means that
  // dialog was already destroyed.
  const std::vector<QPointer<QDialog>> open = OpenDialogs();
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    if (!it->isNull()) (*it)->reject();
  }
}

}  // namespace shell
