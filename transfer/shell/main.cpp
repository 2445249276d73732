// Entry of Ambrill: the toolkit application, the artwork bundle beside the
// program, then the application object's start-up sequence.
#include <QApplication>
#include <QResource>

#include "platform/paths.h"
#include "transfer/settings/language_table.h"
#include "transfer/shell/geometry_report.h"
#include "transfer/shell/kov_move_it_app.h"
#include "transfer/shell/termination_signals.h"
#include "transfer/workbench/kov_move_it_dlg.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Logging out (SIGTERM, SIGHUP) closes the window as its Close button does.
  shell::TerminationSignals termination([] {
    if (CkovMoveItDlg* dialog = CkovMoveItDlg::Instance()) dialog->RequestClose();
  });
  shell::InstallGeometryReport();  // only when AMBRILL_TEST_GEOMETRY is set
  QString folder = QCoreApplication::applicationDirPath();
  if (!folder.endsWith('/')) folder += '/';
  QResource::registerResource(folder + "Ambrel.rcc");  // a missing bundle only loses the images
  theApp.SetCommandLine(platform::RawCommandLine(argc, argv));
  CkovMoveItApp::SetTranslationLoader([](int) { loadTranslation(); });
  theApp.run();
  return 0;
}
