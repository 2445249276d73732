/*
 * Lays out a radio button's label as word-wrapped text beside the style's indicator and reports a
 * height for each width, so layouts give long texts more lines instead of more width. sizeHint()
 * picks the width and heightForWidth() the height for it. paintEvent() draws the text into the
 * same area those sizes assume.
 */
#include "transfer/settings/wrap_radio_button.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "transfer/shell/ui_metrics.h"

namespace {
constexpr int kMargin = 2;
constexpr int kTextFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter;
}  // namespace

QWrapRadioButton::QWrapRadioButton(QWidget* parent) : QRadioButton(parent) {
  QSizePolicy policy = sizePolicy();
  // Without this flag, layouts would not ask heightForWidth().
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

int QWrapRadioButton::IndicatorSpace() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  return style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this) +
         style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
}

// The text's box when the button is width wide.
QRect QWrapRadioButton::TextRect(int width) const {
  // The text width is at least 1 pixel, and the 100000 height leaves the wrapped height unbounded.
  const int textWidth = std::max(1, width - IndicatorSpace() - 2 * kMargin);
  return fontMetrics().boundingRect(QRect(0, 0, textWidth, 100000), kTextFlags, text());
}

QSize QWrapRadioButton::sizeHint() const {
  const int oneLine = fontMetrics().horizontalAdvance(text());
  // Text narrower than the scaled wrap width stays on one line; wider text is capped there and
  // wraps, e.g. a 500-pixel text with a scaled 380 gets 380.
  const int width = IndicatorSpace() + 2 * kMargin + std::min(oneLine, shell::Scaled(kWrapWidth)) + 1;
  return QSize(width, heightForWidth(width));
}

// This matches sizeHint(), so a layout never squeezes the text into more lines than the preferred
// width gives.
QSize QWrapRadioButton::minimumSizeHint() const { return sizeHint(); }

int QWrapRadioButton::heightForWidth(int width) const {
  QStyleOptionButton option;
  initStyleOption(&option);
  const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this);
  return std::max(indicator, TextRect(width).height()) + 2 * kMargin;
}

void QWrapRadioButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString label = option.text;
  // The style draws the indicator and focus without its own label; the wrapped text is drawn
  // after.
  option.text.clear();
  painter.drawControl(QStyle::CE_RadioButton, option);  // indicator and focus, no text
  const int left = IndicatorSpace() + kMargin;
  const QRect textRect(left, 0, width() - left - kMargin, height());
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(textRect, kTextFlags, label);
}

// The whole widget is clickable, including wrapped lines outside the style's label area.
bool QWrapRadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }
