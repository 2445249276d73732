// Entry of Ambrill: the toolkit application, the artwork bundle beside the
// program, then the application object's start-up sequence.
#include <QApplication>
#include <QResource>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "transfer/app/kov_move_it_app.h"
#include "transfer/settings/language_table.h"
#include "transfer/shell/geometry_report.h"
#include "transfer/shell/termination_signals.h"
#include "transfer/workbench/kov_move_it_dlg.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--") break;
    if (arg == "-h" || arg == "--help") {
      std::printf(
          "Usage: ambrill [TASKFILE]\n"
          "       ambrill [--to PROFILE]... FILE...\n"
          "Shows the files of TASKFILE (or of the last session) and their target devices.\n"
          "FILEs go to the devices named with --to (queued there), else to the devices of\n"
          "the last session, else to a device you pick. A running window takes them.\n");
      return 0;
    }
  }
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
  theApp.SetArguments(std::vector<std::string>(argv + 1, argv + argc));
  CkovMoveItApp::SetTranslationLoader([](int) { loadTranslation(); });
  theApp.run();
  return 0;
}
