#include "transfer/workbench/file_list_helper.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <algorithm>
#include <cstdint>
#include <sstream>

#include "platform/files.h"
#include "transfer/workbench/basic_list_ctrl.h"
#include "transfer/shell/app_text.h"

namespace {

QString HeaderText(int id) { return shell::AppText(id); }

void SetHeaders(QBasic_ListCtrl* list, const QStringList& labels, const std::vector<int>& widths) {
  list->setColumnCount(labels.size());
  list->setHorizontalHeaderLabels(labels);
  for (int col = 0; col < static_cast<int>(widths.size()); ++col) list->setColumnWidth(col, widths[col]);
}

void SwapTexts(QBasic_ListCtrl* list, int a, int b) {
  for (int col = 1; col <= 3 && col < list->columnCount(); ++col) {
    QTableWidgetItem* first = list->CellAt(a, col);
    QTableWidgetItem* second = list->CellAt(b, col);
    if (first == nullptr || second == nullptr) continue;
    const QString text = first->text();
    first->setText(second->text());
    second->setText(text);
  }
}

}  // namespace

std::string FileSizeTextOf(const std::string& path) {
  double v = static_cast<double>(platform::FileSize(path)) / 1024.0;
  const char* units[] = {" KB", " MB", " GB"};
  const char* unit = " TB";
  for (const char* u : units) {
    if (std::to_string(static_cast<uint64_t>(v)).size() <= 3) {
      unit = u;
      break;
    }
    v /= 1024.0;
  }
  std::ostringstream out;
  out << v;
  std::string text = out.str();
  size_t dot = text.find('.');
  if (dot != std::string::npos && text.size() > dot + 3) text.resize(dot + 3);
  return text + unit;
}

void CFileListHelper::SetupSourceHeader(QBasic_ListCtrl* list) {
  if (list->columnCount() != 0) return;
  SetHeaders(list, {HeaderText(103), HeaderText(104), HeaderText(105)}, {100, 55, 170});
}

void CFileListHelper::SetupDestHeader(QBasic_ListCtrl* list) {
  if (list->columnCount() == 4) return;
  SetHeaders(list, {"  ", "  ", HeaderText(104), HeaderText(105)}, {15, 100, 55, 170});
  list->horizontalHeaderItem(1)->setText(HeaderText(103));
}

void CFileListHelper::FitColumns(QBasic_ListCtrl* list) {
  if (list->rowCount() != 0 || list->columnCount() == 0) return;
  const int width = list->geometry().right() / list->columnCount();
  for (int col = 0; col < list->columnCount(); ++col) list->setColumnWidth(col, width);
}

void CFileListHelper::InsertSourceRow(QBasic_ListCtrl* list, const std::string& path, int row) {
  list->InsertItem(row, platform::FileNamePart(path));
  SetCellText(list, row, 1, FileSizeTextOf(path));
  SetCellText(list, row, 2, platform::DirectoryPart(path));
}

void CFileListHelper::AppendSourceRow(QBasic_ListCtrl* list, const std::string& path) {
  InsertSourceRow(list, path, list->rowCount());
}

int CFileListHelper::QueuedInsertPoint(QBasic_ListCtrl* list) {
  for (int row = 0; row < list->rowCount(); ++row)
    if (list->RowState(row) == kOnDevice) return row;
  return 0;
}

bool CFileListHelper::HasOnDevicePath(QBasic_ListCtrl* list, const std::string& path) {
  for (int row = 0; row < list->rowCount(); ++row)
    if (list->RowState(row) == kOnDevice && DestRowPath(list, row) == path) return true;
  return false;
}

void CFileListHelper::InsertOnDeviceRow(QBasic_ListCtrl* list, const std::string& path, int row) {
  if (HasOnDevicePath(list, path)) return;
  list->InsertItem(row, "  ");
  SetCellText(list, row, 1, platform::FileNamePart(path));
  SetCellText(list, row, 2, FileSizeTextOf(path));
  SetCellText(list, row, 3, platform::DirectoryPart(path));
  list->SetRowState(row, kOnDevice);
}

void CFileListHelper::AppendOnDeviceRow(QBasic_ListCtrl* list, const std::string& path) {
  InsertOnDeviceRow(list, path, list->rowCount());
}

void CFileListHelper::RemoveOnDeviceRows(QBasic_ListCtrl* list) {
  for (int row = list->rowCount() - 1; row >= 0; --row) {
    const int state = list->RowState(row);
    if (state == -1 || state == kOnDevice) list->removeRow(row);
  }
}

void CFileListHelper::RemoveQueuedRows(QBasic_ListCtrl* list) {
  for (int row = list->rowCount() - 1; row >= 0; --row) {
    const int state = list->RowState(row);
    if (state == -1 || state == kQueued) list->removeRow(row);
  }
}

void CFileListHelper::SelectedRows(std::vector<int>& rows, QBasic_ListCtrl* list) {
  rows.clear();
  for (int row = 0; row < list->rowCount(); ++row) {
    const QTableWidgetItem* cell = list->item(row, 0);
    if (cell != nullptr && cell->isSelected()) rows.push_back(row);
  }
}

void CFileListHelper::SelectedRowsInState(std::vector<int>& rows, QBasic_ListCtrl* list, int state) {
  SelectedRows(rows, list);
  rows.erase(std::remove_if(rows.begin(), rows.end(),
                            [&](int row) { return list->RowState(row) != state; }),
             rows.end());
}

void CFileListHelper::PathsInState(std::vector<std::string>& paths, QBasic_ListCtrl* list, int state) {
  paths.clear();
  for (int row = 0; row < list->rowCount(); ++row)
    if (list->RowState(row) == state) paths.push_back(DestRowPath(list, row));
}

void CFileListHelper::MoveRowUp(QBasic_ListCtrl* list, int row) {
  if (row <= 0 || row >= list->rowCount() || list->item(row, 0) == nullptr) return;
  if (list->RowState(row - 1) != list->RowState(row)) return;
  SwapTexts(list, row - 1, row);
}

void CFileListHelper::MoveRowDown(QBasic_ListCtrl* list, int row) {
  if (row < 0 || row >= list->rowCount() - 1 || list->item(row, 0) == nullptr) return;
  if (list->RowState(row + 1) != list->RowState(row)) return;
  SwapTexts(list, row, row + 1);
}

std::string CFileListHelper::SourceRowPath(QBasic_ListCtrl* list, int row) {
  return CellText(list, row, 2) + CellText(list, row, 0);
}

std::string CFileListHelper::DestRowPath(QBasic_ListCtrl* list, int row) {
  return CellText(list, row, 3) + CellText(list, row, 1);
}

std::string CFileListHelper::CellText(QBasic_ListCtrl* list, int row, int col) {
  const QTableWidgetItem* cell = list->item(row, col);
  return cell == nullptr ? std::string() : cell->text().toLocal8Bit().toStdString();
}

void CFileListHelper::SetCellText(QBasic_ListCtrl* list, int row, int col, const std::string& text) {
  if (QTableWidgetItem* cell = list->CellAt(row, col)) cell->setText(QString::fromLocal8Bit(text.c_str()));
}
