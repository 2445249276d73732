// Long paths shown in too little room: the middle of the folder part gives
// way first, so that the file name stays whole and readable; the full text
// is the tooltip.
#pragma once

#include <QLabel>
#include <QString>
#include <QStyledItemDelegate>

class QFontMetrics;

namespace shell {

// text elided to width: a path (holding "/") loses the middle of its folder
// part and keeps its file name; when the name alone does not fit, or for
// other texts, the middle goes.
QString ElidePath(const QString& text, const QFontMetrics& metrics, int width);

}  // namespace shell

// A one-line label that shows its text elided as a path when it is too long
// for the label, with the full text as its tooltip then. text() is always
// the full text.
class QPathLabel : public QLabel {
  Q_OBJECT
 public:
  explicit QPathLabel(QWidget* parent = nullptr);
  // The text as it is painted now.
  QString ShownText() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

// Cells elided as paths (see ElidePath); the full text is the cell's tooltip
// unless the cell has one of its own.
class QPathElideDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The text the cell of index shows in option's rectangle.
  QString ShownText(const QStyleOptionViewItem& option, const QModelIndex& index) const;
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
