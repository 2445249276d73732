// Window geometry for outside drivers. When the environment variable
// AMBRILL_TEST_GEOMETRY names a file, the program keeps that file up to date
// with the screen geometry of its visible windows (the main window, every
// dialog and message box) and of their named controls, as JSON, so that a
// driver such as xdotool can find the controls of the running program. The
// file is rewritten whole (write beside, then rename) after a window is shown
// and whenever the geometry changes; "seq" counts the writes.
#pragma once

namespace shell {

// Installs the report on the running application when the variable is set;
// does nothing otherwise. Call once, after the QApplication exists.
void InstallGeometryReport();

}  // namespace shell
