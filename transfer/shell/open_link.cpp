/*
 * Opens a link with xdg-open run as an unowned QProcess, or with Qt's desktop services when
 * xdg-open is not found. When the opener fails, a message box showing the link is queued. Each
 * started process stays in a list until it finishes or fails to start, and is then removed and
 * deleted later. The parent widget is held through a QPointer, so a parent destroyed meanwhile
 * leaves the box without one.
 */
#include "transfer/shell/open_link.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "transfer/shell/message_box.h"

namespace shell {

namespace {

// Openers still running; one that outlives the program is left running (it
// may be the browser itself), never killed with it.
std::vector<QProcess*>& Running() {
  static std::vector<QProcess*> running;
  return running;
}

void Forget(QProcess* process) {
  auto& running = Running();
  running.erase(std::remove(running.begin(), running.end(), process), running.end());
  // deleteLater, because Forget runs inside the process's own signal handlers.
  process->deleteLater();
}

void ShowLink(const QPointer<QWidget>& parent, const QString& link) {
  // After the opener's signal has returned: the box runs its own loop.
  QTimer::singleShot(0, qApp, [parent, link] {
    // The lambda holds a copy of the QPointer, so a parent destroyed before the timer fires gives
    // a null parent.
    ShowMessage(
        parent.data(), MessageKind::Information, QStringLiteral("Ambrosk"),
        QCoreApplication::translate("CkovMoveItDlg", "No web browser could be opened. The page is at:\n%1").arg(link));
  });
}

}  // namespace

void OpenLinkOrShow(QWidget* parent, const QString& link) {
  const QPointer<QWidget> owner(parent);
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) {
    // Without xdg-open, Qt's result decides at once and no process is kept.
    if (!QDesktopServices::openUrl(QUrl(link))) ShowLink(owner, link);
    return;
  }
  // Has no Qt parent, so no widget's destruction takes it down; only Forget deletes it.
  auto* process = new QProcess();
  Running().push_back(process);
  process->setProgram(opener);
  process->setArguments({link});
  // The opener's output is discarded.
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), qApp,
                   [process, owner, link](int code, QProcess::ExitStatus status) {
                     // Anything but a normal exit with code 0 shows the link.
                     if (status != QProcess::NormalExit || code != 0) ShowLink(owner, link);
                     Forget(process);
                   });
  QObject::connect(process, &QProcess::errorOccurred, qApp, [process, owner, link](QProcess::ProcessError error) {
    // Only a failed start is handled here, because then no finished signal follows; for other
    // errors, such as a crash, finished still arrives and its handler forgets the process.
    if (error != QProcess::FailedToStart) return;
    ShowLink(owner, link);
    Forget(process);
  });
  process->start();
}

}  // namespace shell
