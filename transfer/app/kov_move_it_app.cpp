#include "transfer/app/kov_move_it_app.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFont>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "platform/file_lock.h"
#include "transfer/app/window_actions.h"
#include "transfer/documents/app_context.h"
#include "transfer/shell/app_text.h"
#include "transfer/shell/kov_main_widget.h"
#include "transfer/shell/message_box.h"
#include "transfer/shell/single_instance.h"
#include "transfer/shell/ui_metrics.h"
#include "transfer/workbench/choose_profile_dlg.h"
#include "transfer/workbench/context_link.h"
#include "transfer/workbench/kov_move_it_dlg.h"

CkovMoveItApp theApp;

namespace {

// With AMBRILL_EXIT_WHEN_SHOWN set, the program reports the time from start
// to the first shown window on stderr and closes (start-up benchmark).
QElapsedTimer& ProcessClock() {
  static QElapsedTimer clock = [] {
    QElapsedTimer started;
    started.start();
    return started;
  }();
  return clock;
}

std::function<void(int)>& TranslationLoader() {
  static std::function<void(int)> loader;
  return loader;
}

}  // namespace

void CkovMoveItApp::SetTranslationLoader(std::function<void(int)> loader) { TranslationLoader() = std::move(loader); }

void CkovMoveItApp::InstallTextLookup() {
  AppContext::instance().setTextLookup([](std::string& out, int id) {
    QString text;
    if (!GetAppString(id, text)) return false;
    out = text.toLocal8Bit().toStdString();
    return true;
  });
}

CkovMoveItApp::CkovMoveItApp() { ProcessClock(); }

CkovMoveItApp::~CkovMoveItApp() = default;

bool CkovMoveItApp::GetAppString(int id, QString& out) { return shell::AppText(id, out); }

int CkovMoveItApp::run() {
  AppContext& context = AppContext::instance();
  InstallTextLookup();

  // One window per queue: a running one takes this start's task (or just
  // comes to the front), else this process holds the queue for its life.
  std::vector<std::string> arguments = arguments_;
  if (arguments.empty()) {
    const std::string task = AppContext::taskPathFromCommandLine(commandLine_);
    if (!task.empty()) arguments.push_back(task);
  }
  // For the running window: paths made absolute here, where they were given.
  QStringList handed;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const QString argument = QString::fromLocal8Bit(arguments[i].c_str());
    const bool option =
        argument == "--to" || argument.startsWith("--to=") || argument == "--" || (i > 0 && arguments[i - 1] == "--to");
    handed << (option ? argument : QFileInfo(argument).absoluteFilePath());
  }
  const QString key = shell::InstanceKey(context.stateFilePath());
  if (shell::SingleInstance::HandOver(key, handed, 1000)) return 0;
  platform::ExclusiveFileLock queueLock;
  const std::string lockPath = context.queueLockPath();
  platform::ExclusiveFileLock::Result locked = queueLock.lock(lockPath, false);
  // Another window may be starting up and not answer yet.
  for (int attempt = 0; attempt < 10 && locked == platform::ExclusiveFileLock::Result::kBusy; ++attempt) {
    QThread::msleep(200);
    if (shell::SingleInstance::HandOver(key, handed, 500)) return 0;
    locked = queueLock.lock(lockPath, false);
  }
  if (locked == platform::ExclusiveFileLock::Result::kBusy) {
    const long holder = platform::ExclusiveFileLock::holderOf(lockPath);
    const QString text = QCoreApplication::translate("CkovMoveItApp",
                                                     "Another transfer (process %1) is working on the queued files. "
                                                     "Start Ambrosk again when it has finished.")
                             .arg(holder);
    std::fprintf(stderr, "ambrill: %s\n", text.toLocal8Bit().constData());
    if (std::getenv("AMBRILL_EXIT_WHEN_SHOWN") == nullptr)
      shell::ShowMessage(nullptr, shell::MessageKind::Information, "Ambrosk", text);
    return 0;
  }
  if (locked == platform::ExclusiveFileLock::Result::kFailed)
    std::fprintf(stderr, "ambrill: the queue's lock file %s cannot be opened (%s); going on without it\n",
                 lockPath.c_str(), queueLock.error().c_str());
  shell::SingleInstance instance(key);
  if (!instance.Listen()) std::fprintf(stderr, "ambrill: later starts cannot reach this window\n");

  // A task file, or files for the devices named with --to, for the devices
  // of the last run, or for the device the user picks now.
  if (!context.takeArguments(arguments)) {
    std::fprintf(stderr, "ambrill: %s\n", context.argumentError().c_str());
    startMessages_ << QString::fromLocal8Bit(context.argumentError().c_str());
  }
  if (!context.filesWithoutTarget().empty()) {
    std::string chosen;
    const std::vector<std::string> files = context.filesWithoutTarget();
    if (workbench::ChooseProfile(chosen)) context.addFilesFor(files, {chosen});
  }
  // The design's dialog font, at the system's size when that is larger.
  shell::ApplyApplicationFont();
  // An unusable state file still gives a window (local to local); only a
  // model that cannot be made at all ends the start.
  if (!context.buildFromStateFile()) return 0;
  if (context.queueAdded()) context.queueLastImported();
  if (TranslationLoader()) TranslationLoader()(context.settings().language());
  // What went wrong on the way (a task that did not import, a damaged state
  // file kept aside, items refused) is told on stderr and, once the window
  // is up, in a message box.
  QStringList notices = startMessages_;
  for (const std::string& notice : context.takeNotices()) {
    std::fprintf(stderr, "ambrill: %s\n", notice.c_str());
    notices << QString::fromLocal8Bit(notice.c_str());
  }

  auto* dialog = new CkovMoveItDlg();
  QKovMainWidget* frame = dialog->Frame();
  dialog->Initialise();
  settingsui::AttachToMainDialog(dialog);
  QObject::connect(&instance, &shell::SingleInstance::Requested, dialog, &CkovMoveItDlg::TakeArguments);
  if (std::getenv("AMBRILL_EXIT_WHEN_SHOWN") != nullptr) {
    QTimer::singleShot(0, dialog, [dialog] {
      std::fprintf(stderr, "window shown after %lld ms\n", static_cast<long long>(ProcessClock().elapsed()));
      dialog->on_m_pButClose_clicked();
    });
  }
  if (!notices.isEmpty()) {
    QTimer::singleShot(0, dialog, [dialog, notices] {
      if (!dialog->isVisible()) return;  // closed already (start-up benchmark)
      shell::ShowMessage(dialog, shell::MessageKind::Information, "Ambrosk", notices.join("\n\n"));
    });
  }
  dialog->exec();
  delete frame;  // deletes the dialog with it
  return 0;
}
