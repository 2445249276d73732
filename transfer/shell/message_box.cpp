#include "transfer/shell/message_box.h"

namespace shell {

namespace {
MessageHook& Hook() {
  static MessageHook hook;
  return hook;
}
}  // namespace

QMessageBox::StandardButton ShowMessage(QWidget* parent, MessageKind kind, const QString& title,
                                        const QString& text,
                                        QMessageBox::StandardButtons buttons) {
  if (Hook()) return Hook()(MessageRequest{kind, title, text, buttons});
  if (kind == MessageKind::About) {
    QMessageBox::about(parent, title, text);
    return QMessageBox::Ok;
  }
  QMessageBox box(QMessageBox::NoIcon, title, text, buttons, parent);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

void SetMessageHook(MessageHook hook) { Hook() = std::move(hook); }

}  // namespace shell

#include <QDialog>

namespace shell {

namespace {
ModalHook& DialogHook() {
  static ModalHook hook;
  return hook;
}
}  // namespace

int ExecModal(QDialog* dialog) {
  if (DialogHook()) return DialogHook()(dialog);
  return dialog->exec();
}

void SetModalHook(ModalHook hook) { DialogHook() = std::move(hook); }

}  // namespace shell
