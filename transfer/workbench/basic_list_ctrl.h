// The table widget behind every file list: a small row-and-cell interface in
// the manner of a classic list control, a list of row icons, and a per-row
// state kept in the user data of the row's first cell.
#pragma once

#include <QIcon>
#include <QList>
#include <QTableWidget>
#include <functional>
#include <string>

class QBasic_ListCtrl : public QTableWidget {
  Q_OBJECT
 public:
  // The row height of the design font (ui_metrics.h); RowHeight() is the
  // one used, scaled to the application font.
  static constexpr int kRowHeight = 17;
  static int RowHeight();

  explicit QBasic_ListCtrl(QWidget* parent = nullptr);

  // The tooltip of a row (full path, size, state), asked for when the
  // pointer rests on the row; empty: none.
  void SetRowToolTip(std::function<QString(int row)> provider) { rowToolTip_ = std::move(provider); }
  QString RowToolTip(int row) const;

  // Row-state icons (index = state) and the icon of SetItemIcon.
  QList<QIcon>& Icons() { return icons_; }
  void SetCheckIcon(const QIcon& icon) { checkIcon_ = icon; }

  virtual int SetCheck(int row, int col, bool checked);
  virtual int SetRadio(int row, int col, bool on);
  virtual int SetItemText(int row, int col, const std::string& text);
  virtual int SetItemSelected(int row, int col);
  virtual int SetItemIcon(int row, int col, bool on);
  virtual int SetItemData(int row, unsigned value);
  virtual int InsertItem(int row, const std::string& text);
  virtual int DeleteAllItems();
  virtual int GetItemCount() const;
  virtual int SetItemImage(int row, int col, int index);
  virtual int SetColumnOption(int, int) { return 0; }
  virtual unsigned GetItemData(int row) const;
  virtual int SetRowOption(int, int) { return 1; }
  virtual int Refresh() { return 0; }

  // The cell at (row, col), created when missing (row and col must exist).
  QTableWidgetItem* CellAt(int row, int col);
  // Row state: false when the first cell is missing. Setting also shows the
  // state's icon when the icon list has one.
  bool SetRowState(int row, int state);
  // The row's state, or -1 when the first cell is missing.
  int RowState(int row) const;

 protected:
  bool viewportEvent(QEvent* event) override;

 private:
  std::function<QString(int)> rowToolTip_;
  QList<QIcon> icons_;
  QIcon checkIcon_;
};
