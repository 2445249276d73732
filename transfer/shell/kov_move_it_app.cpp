#include "transfer/shell/kov_move_it_app.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "transfer/engine/device_factory.h"
#include "transfer/engine/device_kind.h"
#include "transfer/engine/device_model.h"
#include "transfer/shell/app_text.h"
#include "transfer/shell/kov_main_widget.h"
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

bool BuildSession() {
  auto model = std::make_unique<DeviceModel>();
  auto source = vesk::DeviceFactory::create(vesk::kDeviceLocal);
  auto target = vesk::DeviceFactory::create(vesk::kDeviceLocal);
  if (!source || !target) return false;
  model->addSource("local", std::move(source));
  model->addTarget("local", std::move(target));
  workbench::InstallModel(std::move(model));
  return true;
}

}  // namespace

CkovMoveItApp::CkovMoveItApp() { ProcessClock(); }

CkovMoveItApp::~CkovMoveItApp() = default;

bool CkovMoveItApp::GetAppString(int id, QString& out) { return shell::AppText(id, out); }

int CkovMoveItApp::run() {
  QApplication::setFont(QFont("ms shell dlg", 9, QFont::Normal, false));
  if (!BuildSession()) return 0;

  auto* dialog = new CkovMoveItDlg();
  QKovMainWidget* frame = dialog->Frame();
  dialog->Initialise();
  if (std::getenv("AMBRILL_EXIT_WHEN_SHOWN") != nullptr) {
    QTimer::singleShot(0, dialog, [dialog] {
      std::fprintf(stderr, "window shown after %lld ms\n", static_cast<long long>(ProcessClock().elapsed()));
      dialog->on_m_pButClose_clicked();
    });
  }
  dialog->exec();
  delete frame;  // deletes the dialog with it
  return 0;
}
