// The one QApplication of a GUI test program, created on first use on the
// offscreen platform, with the artwork bundle and the side files of the
// build's application folder.
#pragma once

#include <QApplication>
#include <QResource>

#include "transfer/shell/control_styles.h"

namespace testsupport {

inline QApplication* QtTestApp() {
  static int argc = 1;
  static char name[] = "ferrona_gui_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* created = new QApplication(argc, argv);
    QResource::registerResource(QStringLiteral(FERRONA_APP_DIR "/Ambrel.rcc"));
    shell::SetAppDirectory(QStringLiteral(FERRONA_APP_DIR));
    return created;
  }();
  return app;
}

// A member to declare before any widget member of a fixture, so that the
// application exists when the widgets are constructed.
struct QtAppFirst {
  QtAppFirst() { QtTestApp(); }
};

}  // namespace testsupport

#include <QFont>

namespace testsupport {

// The application font for one scope (sizes follow it, ui_metrics.h); the
// previous font comes back at the end.
class ScopedAppFont {
 public:
  explicit ScopedAppFont(const QFont& font) : previous_(QApplication::font()) { QApplication::setFont(font); }
  ~ScopedAppFont() { QApplication::setFont(previous_); }
  ScopedAppFont(const ScopedAppFont&) = delete;
  ScopedAppFont& operator=(const ScopedAppFont&) = delete;

  // A font whose metrics are the design font's (6 px average character
  // width, 15 px line): the sizes are the design's own.
  static QFont Design() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
  }

 private:
  QFont previous_;
};

}  // namespace testsupport
