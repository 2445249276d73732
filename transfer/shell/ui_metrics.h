// Sizes that follow the font. The window's and the dialogs' pixel sizes were
// drawn for a 9-point dialog font at 96 dpi (Tahoma, which "MS Shell Dlg"
// stands for): 6 pixels of average character width and a line 15 pixels
// high. Every fixed size is multiplied by how much larger the application
// font is than that (the larger of the two ratios, never less than 1), so
// that a larger font, a higher dpi or a wider typeface leaves room for the
// texts.
#pragma once

#include <QSize>

class QFont;

namespace shell {

constexpr int kDesignCharWidth = 6;
constexpr int kDesignLineHeight = 15;
constexpr int kDesignPointSize = 9;

// The factor for font, at least 1.
double UiScaleFor(const QFont& font);
// The factor for the application font.
double UiScale();
// A design size in pixels at the application font.
int Scaled(int designPixels);
QSize Scaled(int designWidth, int designHeight);

// Sets the application font: the design's family at its 9 points, or at the
// system font's point size when that is larger (the user asked for larger
// text). The system font is the one the application had at the first call.
void ApplyApplicationFont();

}  // namespace shell
