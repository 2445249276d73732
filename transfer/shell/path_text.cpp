/*
 * Elides paths so that the file name survives. ElidePath keeps text that fits; otherwise it
 * middle-elides the folder part into the room the name leaves. It middle-elides the whole text
 * when there is no slash or the slash is last, and only the name when the name leaves no room for
 * an ellipsis and a slash. QPathLabel paints the elided text inside its margins and gives the full
 * text as a tooltip only when elision changed it. QPathElideDelegate elides cell text to the
 * style's text rectangle.
 */
#include "transfer/shell/path_text.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolTip>

namespace shell {

QString ElidePath(const QString& text, const QFontMetrics& metrics, int width) {
  if (metrics.horizontalAdvance(text) <= width) return text;
  const int slash = text.lastIndexOf('/');
  // No slash, or a trailing one as in "a/b/", leaves no file name to keep.
  if (slash < 0 || slash == text.size() - 1) return metrics.elidedText(text, Qt::ElideMiddle, width);
  const QString name = text.mid(slash + 1);
  const QString folder = text.left(slash + 1);
  const int nameWidth = metrics.horizontalAdvance(name);
  // Room for at least the ellipsis and the slash before the name.
  const int folderRoom = width - nameWidth;
  if (folderRoom < metrics.horizontalAdvance(QStringLiteral("\u2026/"))) {
    // The folder is dropped and the name is elided in the middle to the full width.
    return metrics.elidedText(name, Qt::ElideMiddle, width);
  }
  return metrics.elidedText(folder, Qt::ElideMiddle, folderRoom) + name;
}

}  // namespace shell

QPathLabel::QPathLabel(QWidget* parent) : QLabel(parent) {}

QString QPathLabel::ShownText() const {
  // The same width paintEvent draws in: the contents rectangle less the margin on both sides.
  return shell::ElidePath(text(), fontMetrics(), contentsRect().width() - 2 * margin());
}

bool QPathLabel::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    // The full text is shown only when elision changed it; otherwise any tooltip is hidden.
    // Returning true either way keeps QLabel's own toolTip from showing.
    if (ShownText() != text()) QToolTip::showText(help->globalPos(), text(), this);
    else QToolTip::hideText();
    return true;
  }
  return QLabel::event(event);
}

void QPathLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Painted here rather than by QLabel, so that the elided text is what is drawn.
  drawFrame(&painter);
  QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  style()->drawItemText(&painter, area, int(alignment()) | Qt::TextSingleLine, palette(), isEnabled(), ShownText(),
                        foregroundRole());
}

void QPathElideDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  // Cells without display text keep what the base class set.
  if (!(option->features & QStyleOptionViewItem::HasDisplay)) return;
  const QWidget* widget = option->widget;
  QStyle* style = widget != nullptr ? widget->style() : nullptr;
  if (style == nullptr) return;
  const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, option, widget);
  // The margins the style keeps inside the text rectangle.
  const int inner = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1);
  option->text = shell::ElidePath(option->text, option->fontMetrics, textRect.width() - inner);
}

QString QPathElideDelegate::ShownText(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  // Works on a copy, so the caller's option keeps its text.
  QStyleOptionViewItem shown = option;
  initStyleOption(&shown, index);
  return shown.text;
}

bool QPathElideDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) {
  // Applies only when the model gives no tooltip of its own; the full display text then shows
  // while the pointer stays in the cell's rectangle, even when nothing was elided.
  if (event->type() == QEvent::ToolTip && index.isValid() && !index.data(Qt::ToolTipRole).isValid()) {
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
      QToolTip::showText(event->globalPos(), text, view->viewport(), view->visualRect(index));
      return true;
    }
  }
  // Otherwise the base class shows the model's tooltip.
  return QStyledItemDelegate::helpEvent(event, view, option, index);
}
