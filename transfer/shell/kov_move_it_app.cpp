/*
 * Runs the start-up sequence: installs a lookup that gives the shared context each text id as a
 * local 8-bit string, hands over the command line, sets the default font, builds the session from
 * the state file, and loads the translation for the configured language when a loader was set. It
 * then builds the main dialog, whose frame owns it, and runs the dialog modally until it closes.
 */
#include "transfer/shell/kov_move_it_app.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "transfer/documents/app_context.h"
#include "transfer/settings/window_actions.h"
#include "transfer/shell/app_text.h"
#include "transfer/shell/kov_main_widget.h"
#include "transfer/workbench/context_link.h"
#include "transfer/workbench/kov_move_it_dlg.h"

CkovMoveItApp theApp;

namespace {

// With AMBRILL_EXIT_WHEN_SHOWN set, the program reports the time from start
// to the first shown window on stderr and closes (start-up benchmark).
QElapsedTimer& ProcessClock() {
  // A function-local static starts on its first call; the global application object's constructor
  // makes that call, so the clock starts during static initialisation.
  static QElapsedTimer clock = [] {
    QElapsedTimer started;
    started.start();
    return started;
  }();
  return clock;
}

std::function<void(int)>& TranslationLoader() {
  // Stays empty until SetTranslationLoader sets it; run calls it only when it is set.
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
  context.takeCommandLine(commandLine_);
  QApplication::setFont(QFont("ms shell dlg", 9, QFont::Normal, false));
  if (!context.buildFromStateFile()) return 0;  // an unusable state file: no window
  if (TranslationLoader()) TranslationLoader()(context.settings().language());

  auto* dialog = new CkovMoveItDlg();
  // The frame is fetched before Initialise because run frees the dialog through it at the end.
  QKovMainWidget* frame = dialog->Frame();
  dialog->Initialise();
  settingsui::AttachToMainDialog(dialog);
  if (std::getenv("AMBRILL_EXIT_WHEN_SHOWN") != nullptr) {
    // A zero-delay timer fires only once exec's event loop runs, so the time includes showing the
    // window; the close then takes the Close button's path.
    QTimer::singleShot(0, dialog, [dialog] {
      std::fprintf(stderr, "window shown after %lld ms\n", static_cast<long long>(ProcessClock().elapsed()));
      dialog->on_m_pButClose_clicked();
    });
  }
  dialog->exec();
  delete frame;  // deletes the dialog with it
  return 0;
}
