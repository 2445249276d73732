/*
 * Turns the application font into one scale factor by comparing its metrics with the design
 * metrics of ui_metrics.h, and multiplies design pixel sizes by it, rounding to the nearest pixel.
 * Scaled reads the application font at each call, so sizes taken before ApplyApplicationFont
 * follow the earlier font.
 */
#include "transfer/shell/ui_metrics.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace shell {

double UiScaleFor(const QFont& font) {
  const QFontMetrics metrics(font);
  const double wide = double(metrics.averageCharWidth()) / kDesignCharWidth;
  const double tall = double(metrics.height()) / kDesignLineHeight;
  // Example: 7-pixel characters and 18-pixel lines give max(1, 7/6 ≈ 1.17, 18/15 = 1.2) = 1.2; a
  // smaller font still gives 1.
  return std::max({1.0, wide, tall});
}

double UiScale() { return UiScaleFor(QApplication::font()); }

int Scaled(int designPixels) { return int(std::lround(designPixels * UiScale())); }

QSize Scaled(int designWidth, int designHeight) {
  const double scale = UiScale();
  return QSize(int(std::lround(designWidth * scale)), int(std::lround(designHeight * scale)));
}

void ApplyApplicationFont() {
  static const double systemPoints = QApplication::font().pointSizeF();
  QFont font(QStringLiteral("ms shell dlg"));
  font.setPointSizeF(std::max<double>(kDesignPointSize, systemPoints));
  QApplication::setFont(font);
}

}  // namespace shell
