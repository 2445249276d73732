/*
 * Builds the list control on QTableWidget. The setters reach a cell through CellAt, which creates
 * a missing item and ignores positions outside the table, so a call on an absent row changes
 * nothing yet still returns its fixed result. Row state and SetItemData share the kStateRole data
 * of column 0, so one overwrites the other. Tooltips come from a provider that is asked only when
 * the pointer rests on a row.
 */
#include "transfer/workbench/basic_list_ctrl.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>

#include "transfer/shell/ui_metrics.h"

namespace {
constexpr int kStateRole = Qt::UserRole;  // role 256: row state or item data
}

int QBasic_ListCtrl::RowHeight() { return shell::Scaled(kRowHeight); }

QBasic_ListCtrl::QBasic_ListCtrl(QWidget* parent) : QTableWidget(parent) {
  // The minimum as well as the default follows RowHeight(), so rows cannot be dragged smaller than
  // the scaled design height.
  verticalHeader()->setMinimumSectionSize(RowHeight());
  verticalHeader()->setDefaultSectionSize(RowHeight());
  horizontalHeader()->setMinimumSectionSize(shell::Scaled(12));
  // Tab leaves the list (the cells are not edited); arrows move in it.
  setTabKeyNavigation(false);
}

QString QBasic_ListCtrl::RowToolTip(int row) const {
  // Empty when no provider is set or the row is out of range, so the provider is only ever called
  // with an existing row.
  if (!rowToolTip_ || row < 0 || row >= rowCount()) return QString();
  return rowToolTip_(row);
}

// Row tooltips are made when asked for, so long lists fill fast.
bool QBasic_ListCtrl::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip && rowToolTip_) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString tip = index.isValid() ? RowToolTip(index.row()) : QString();
    // An empty tip hides a tooltip still shown for another row; returning true in both cases keeps
    // QTableWidget from showing an item tooltip of its own.
    if (tip.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(help->globalPos(), tip, viewport(), visualRect(index));
    return true;
  }
  return QTableWidget::viewportEvent(event);
}

QTableWidgetItem* QBasic_ListCtrl::CellAt(int row, int col) {
  if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount()) return nullptr;
  QTableWidgetItem* cell = item(row, col);
  // Cells can be missing, for example after clearContents; creating one here lets every setter
  // work on any existing position.
  if (cell == nullptr) {
    cell = new QTableWidgetItem();
    setItem(row, col, cell);
  }
  return cell;
}

int QBasic_ListCtrl::SetCheck(int row, int col, bool checked) {
  if (QTableWidgetItem* cell = CellAt(row, col)) cell->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  return 1;
}

int QBasic_ListCtrl::SetRadio(int row, int col, bool on) {
  if (QTableWidgetItem* cell = CellAt(row, col))
    cell->setIcon(QIcon(on ? ":/Resources/radio.png" : ":/Resources/unradio.png"));
  return 1;
}

int QBasic_ListCtrl::SetItemText(int row, int col, const std::string& text) {
  if (QTableWidgetItem* cell = CellAt(row, col)) cell->setText(QString::fromLocal8Bit(text.c_str()));
  return 1;
}

int QBasic_ListCtrl::SetItemSelected(int row, int col) {
  if (QTableWidgetItem* cell = CellAt(row, col)) cell->setSelected(true);
  return 1;
}

int QBasic_ListCtrl::SetItemIcon(int row, int col, bool on) {
  if (QTableWidgetItem* cell = CellAt(row, col)) cell->setIcon(on ? checkIcon_ : QIcon());
  return 0;
}

int QBasic_ListCtrl::SetItemData(int row, unsigned value) {
  if (QTableWidgetItem* cell = CellAt(row, 0)) cell->setData(kStateRole, value);
  return 1;
}

int QBasic_ListCtrl::InsertItem(int row, const std::string& text) {
  insertRow(row);
  setRowHeight(row, RowHeight());
  // Every column gets an item at once, so item(row, col) on a newly inserted row is never null.
  for (int col = 0; col < columnCount(); ++col) setItem(row, col, new QTableWidgetItem());
  // Only column 0 takes the text; with no columns the row is inserted without items.
  if (columnCount() > 0) item(row, 0)->setText(QString::fromLocal8Bit(text.c_str()));
  return row;
}

int QBasic_ListCtrl::DeleteAllItems() {
  clearContents();
  return 1;
}

int QBasic_ListCtrl::GetItemCount() const { return rowCount(); }

int QBasic_ListCtrl::SetItemImage(int row, int col, int index) {
  // An index outside Icons() leaves the cell's icon as it was, e.g. index 3 with two icons.
  if (index >= 0 && index < icons_.size()) {
    if (QTableWidgetItem* cell = CellAt(row, col)) cell->setIcon(icons_.at(index));
  }
  return 1;
}

unsigned QBasic_ListCtrl::GetItemData(int row) const {
  const QTableWidgetItem* cell = item(row, 0);
  // A missing first cell reads as 0 here, while RowState reports -1 for the same case.
  return cell == nullptr ? 0u : cell->data(kStateRole).toUInt();
}

bool QBasic_ListCtrl::SetRowState(int row, int state) {
  QTableWidgetItem* cell = (row >= 0 && row < rowCount()) ? item(row, 0) : nullptr;
  if (cell == nullptr) return false;
  cell->setData(kStateRole, state);
  // The state is stored even when Icons() has no entry for it; the row then keeps its earlier
  // icon.
  if (state >= 0 && state < icons_.size()) cell->setIcon(icons_.at(state));
  return true;
}

int QBasic_ListCtrl::RowState(int row) const {
  const QTableWidgetItem* cell = (row >= 0 && row < rowCount()) ? item(row, 0) : nullptr;
  if (cell == nullptr) return -1;
  return cell->data(kStateRole).toInt();
}
