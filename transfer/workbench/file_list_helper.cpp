/*
 * Static helpers that lay out and edit two kinds of file table. The source table has the columns
 * name, size and folder. The destination table has a blank state column, then name, size and
 * folder. Destination rows carry a row state, and queued inserts land at the first on-device row,
 * so in the Rebuild paths queued rows sit above the on-device block. The Rebuild functions remove
 * the rows of one state, insert a whole block with one model call, and then fill each cell through
 * SetCellText. A row's path is read back by joining its folder cell and its name cell.
 */
#include "transfer/workbench/file_list_helper.h"

#include <QCoreApplication>
#include <QFont>
#include <QHeaderView>
#include <QPalette>
#include <algorithm>
#include <cstdint>
#include <list>
#include <unordered_set>

#include "platform/files.h"
#include "transfer/engine/device_model.h"
#include "transfer/engine/file_entry.h"
#include "transfer/engine/progress_bar.h"
#include "transfer/engine/size_text.h"
#include "transfer/shell/app_text.h"
#include "transfer/shell/ui_metrics.h"
#include "transfer/workbench/basic_list_ctrl.h"
#include "transfer/workbench/context_link.h"

namespace {

QString HeaderText(int id) { return shell::AppText(id); }

// Columns from name on: Name stretches, Size fits its contents, Path keeps
// its width (pathWidth design pixels until the user drags it).
void SetHeaders(QBasic_ListCtrl* list, const QStringList& labels, int name, int pathWidth) {
  // Column name holds the name, name+1 the size and name+2 the path. The last section does not
  // stretch, so the path column keeps its set width.
  list->setColumnCount(labels.size());
  list->setHorizontalHeaderLabels(labels);
  QHeaderView* header = list->horizontalHeader();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(name, QHeaderView::Stretch);
  header->setSectionResizeMode(name + 1, QHeaderView::ResizeToContents);
  header->setSectionResizeMode(name + 2, QHeaderView::Interactive);
  list->setColumnWidth(name + 2, shell::Scaled(pathWidth));
}

// Only columns 1 to 3, and only those the table has, are exchanged. Display text, font and colour
// swap together, so a skipped row's italics travel with its text. Column 0 and the row state stay
// in place.
void SwapTexts(QBasic_ListCtrl* list, int a, int b) {
  for (int col = 1; col <= 3 && col < list->columnCount(); ++col) {
    QTableWidgetItem* first = list->CellAt(a, col);
    QTableWidgetItem* second = list->CellAt(b, col);
    if (first == nullptr || second == nullptr) continue;
    for (int role : {int(Qt::DisplayRole), int(Qt::FontRole), int(Qt::ForegroundRole)}) {
      const QVariant value = first->data(role);
      first->setData(role, second->data(role));
      second->setData(role, value);
    }
  }
}

}  // namespace

std::string FileSizeTextOf(const std::string& path) { return vesk::fileSizeTextOf(path); }

// Steps the shared progress bar: 95 goes to 99, 99 wraps to 0, and any other value is written back
// unchanged. It does nothing when no progress channel is set.
void CycleProgress() {
  vesk::ProgressBar* progress = workbench::ProgressChannel();
  if (progress == nullptr) return;
  int value = progress->value();
  if (value == 99) value = 0;
  else if (value == 95) value = 99;
  progress->setPosition(value);
}

// The tooltip has three lines: path, size and state.
QString RowToolTipText(const QString& path, const QString& size, const QString& state) {
  return path + "\n" + size + "\n" + state;
}

void CFileListHelper::SetupSourceHeader(QBasic_ListCtrl* list) {
  // A table with columns already set is left alone, so calling this again keeps any widths the
  // user dragged.
  if (list->columnCount() != 0) return;
  SetHeaders(list, {HeaderText(103), HeaderText(104), HeaderText(105)}, 0, kSourcePathWidth);
}

void CFileListHelper::SetupDestHeader(QBasic_ListCtrl* list) {
  // Four columns means the destination header is done. The two "  " labels are placeholders;
  // column 1 is renamed to the Name header just below, and SetHeaders with name=1 makes it the
  // stretching column.
  if (list->columnCount() == 4) return;
  SetHeaders(list, {"  ", "  ", HeaderText(104), HeaderText(105)}, 1, kDestPathWidth);
  list->horizontalHeaderItem(1)->setText(HeaderText(103));
  // The state icon's column is as wide as the icon.
  list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
  list->setColumnWidth(0, shell::Scaled(15));
}

// The last column is the folder column: 2 in the source table and 3 in the destination table.
int CFileListHelper::PathColumn(QBasic_ListCtrl* list) { return list->columnCount() - 1; }

void CFileListHelper::InsertSourceRow(QBasic_ListCtrl* list, const std::string& path, int row) {
  list->InsertItem(row, platform::FileNamePart(path));
  SetCellText(list, row, 1, FileSizeTextOf(path));
  SetCellText(list, row, 2, platform::DirectoryPart(path));
}

void CFileListHelper::AppendSourceRow(QBasic_ListCtrl* list, const std::string& path) {
  InsertSourceRow(list, path, list->rowCount());
}

// A null entry adds nothing. Name and folder come from targetName, while the size is measured on
// sourcePath.
void CFileListHelper::InsertQueuedRow(QBasic_ListCtrl* list, const FileEntry* entry, int row) {
  if (entry == nullptr) return;
  list->InsertItem(row, "  ");
  SetCellText(list, row, 1, platform::FileNamePart(entry->targetName));
  SetCellText(list, row, 2, FileSizeTextOf(entry->sourcePath));
  SetCellText(list, row, 3, platform::DirectoryPart(entry->targetName));
  list->SetRowState(row, kQueued);
}

void CFileListHelper::AddQueuedRow(QBasic_ListCtrl* list, const FileEntry* entry) {
  InsertQueuedRow(list, entry, QueuedInsertPoint(list));
}

void CFileListHelper::AppendSourceRows(QBasic_ListCtrl* list, const std::vector<std::string>& paths) {
  const int first = list->rowCount();
  // All rows are inserted in one call at the end; then row first+i receives paths[i].
  list->model()->insertRows(first, static_cast<int>(paths.size()));
  for (size_t i = 0; i < paths.size(); ++i) {
    const int row = first + static_cast<int>(i);
    SetCellText(list, row, 0, platform::FileNamePart(paths[i]));
    SetCellText(list, row, 1, FileSizeTextOf(paths[i]));
    SetCellText(list, row, 2, platform::DirectoryPart(paths[i]));
  }
}

// The header is ensured first, and old queued rows are dropped before new ones go in. With no
// model or no source device, the list is left without queued rows.
void CFileListHelper::RebuildQueued(QBasic_ListCtrl* list, DeviceModel* model, const std::string& target) {
  SetupDestHeader(list);
  RemoveQueuedRows(list);
  if (model == nullptr || model->sourceDevice() == nullptr) return;
  // Queued entries, also those the policy skips: they stay in sight.
  std::vector<const FileEntry*> queued;
  // Only selected entries whose targetKey equals target are taken, in the order the source device
  // lists them.
  for (const FileEntry& entry : model->sourceDevice()->entries())
    if (entry.targetKey == target && entry.selected) queued.push_back(&entry);
  // One insertion at the insert point, then the cells are filled.
  int row = QueuedInsertPoint(list);
  // If no entry matches, zero rows are inserted and the loop does not run.
  list->model()->insertRows(row, static_cast<int>(queued.size()));
  for (const FileEntry* entry : queued) {
    SetCellText(list, row, 0, "  ");
    SetCellText(list, row, 1, platform::FileNamePart(entry->targetName));
    SetCellText(list, row, 2, FileSizeTextOf(entry->sourcePath));
    SetCellText(list, row, 3, platform::DirectoryPart(entry->targetName));
    list->SetRowState(row, kQueued);
    // Skipped entries still get a row, drawn in italics with the disabled text colour.
    if (entry->skip) MarkSkipped(list, row, true);
    ++row;
  }
}

// Column 0 is never touched. Unmarking clears the font and foreground data, so the cell falls back
// to the list's own look.
void CFileListHelper::MarkSkipped(QBasic_ListCtrl* list, int row, bool skipped) {
  for (int col = 1; col < list->columnCount(); ++col) {
    QTableWidgetItem* cell = list->CellAt(row, col);
    if (cell == nullptr) continue;
    if (!skipped) {
      cell->setData(Qt::FontRole, QVariant());
      cell->setData(Qt::ForegroundRole, QVariant());
      continue;
    }
    QFont font = list->font();
    font.setItalic(true);
    cell->setFont(font);
    cell->setForeground(list->palette().brush(QPalette::Disabled, QPalette::Text));
  }
}

// Only column 1 is checked: it must carry explicit font data and that font must be italic. A
// missing cell counts as not skipped.
bool CFileListHelper::IsMarkedSkipped(QBasic_ListCtrl* list, int row) {
  const QTableWidgetItem* cell = list->columnCount() > 1 ? list->item(row, 1) : nullptr;
  return cell != nullptr && cell->data(Qt::FontRole).isValid() && cell->font().italic();
}

// Old on-device rows are dropped and the new ones are appended at the bottom. If a name is listed
// twice, only its first occurrence gets a row: for example, {a, b, a} gives rows a and b. The
// pointers in fresh stay valid because names is not changed after the listing.
void CFileListHelper::RebuildOnDevice(QBasic_ListCtrl* list, DeviceModel* model) {
  SetupDestHeader(list);
  RemoveOnDeviceRows(list);
  if (model == nullptr || model->targetDevice() == nullptr) return;
  std::vector<std::string> names;
  model->targetDevice()->listExisting(names);
  std::unordered_set<std::string> shown;
  std::vector<const std::string*> fresh;
  for (const std::string& name : names)
    if (shown.insert(name).second) fresh.push_back(&name);
  int row = list->rowCount();
  list->model()->insertRows(row, static_cast<int>(fresh.size()));
  for (const std::string* entry : fresh) {
    const std::string& name = *entry;
    SetCellText(list, row, 0, "  ");
    SetCellText(list, row, 1, platform::FileNamePart(name));
    SetCellText(list, row, 2, FileSizeTextOf(name));
    SetCellText(list, row, 3, platform::DirectoryPart(name));
    list->SetRowState(row, kOnDevice);
    ++row;
  }
}

// Returns the first on-device row. If there is none, it returns 0, so queued rows are then
// inserted at the top.
int CFileListHelper::QueuedInsertPoint(QBasic_ListCtrl* list) {
  for (int row = 0; row < list->rowCount(); ++row)
    if (list->RowState(row) == kOnDevice) return row;
  return 0;
}

// Compares the joined folder and name of each on-device row with path, row by row.
bool CFileListHelper::HasOnDevicePath(QBasic_ListCtrl* list, const std::string& path) {
  for (int row = 0; row < list->rowCount(); ++row)
    if (list->RowState(row) == kOnDevice && DestRowPath(list, row) == path) return true;
  return false;
}

// A path already shown as an on-device row is not added a second time.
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

void CFileListHelper::RemoveOnDeviceRows(QBasic_ListCtrl* list) { RemoveRowsInState(list, kOnDevice); }

void CFileListHelper::RemoveQueuedRows(QBasic_ListCtrl* list) { RemoveRowsInState(list, kQueued); }

// Removes the rows of state (and rows without a first cell), each run of
// neighbouring rows in one step, from the last row to the first.
void CFileListHelper::RemoveRowsInState(QBasic_ListCtrl* list, int state) {
  // Working from the end keeps the indices of the rows not yet visited valid. For example, with
  // states [Q, O, O, -1, Q] and O being removed, rows 1 to 3 go in one call, because -1 also
  // matches, and the scan goes on at row 0.
  int row = list->rowCount() - 1;
  while (row >= 0) {
    const auto matches = [&](int r) {
      const int s = list->RowState(r);
      return s == -1 || s == state;
    };
    if (!matches(row)) {
      --row;
      continue;
    }
    int first = row;
    while (first > 0 && matches(first - 1)) --first;
    list->model()->removeRows(first, row - first + 1);
    row = first - 1;
  }
}

// A row counts as selected only through its column-0 cell; a row without that cell is never
// reported.
void CFileListHelper::SelectedRows(std::vector<int>& rows, QBasic_ListCtrl* list) {
  rows.clear();
  for (int row = 0; row < list->rowCount(); ++row) {
    const QTableWidgetItem* cell = list->item(row, 0);
    if (cell != nullptr && cell->isSelected()) rows.push_back(row);
  }
}

void CFileListHelper::SelectedRowsInState(std::vector<int>& rows, QBasic_ListCtrl* list, int state) {
  SelectedRows(rows, list);
  // Keeps the selected rows whose state equals state, in their original order.
  rows.erase(std::remove_if(rows.begin(), rows.end(), [&](int row) { return list->RowState(row) != state; }),
             rows.end());
}

void CFileListHelper::PathsInState(std::vector<std::string>& paths, QBasic_ListCtrl* list, int state) {
  paths.clear();
  for (int row = 0; row < list->rowCount(); ++row)
    if (list->RowState(row) == state) paths.push_back(DestRowPath(list, row));
}

bool CFileListHelper::MoveRowUp(QBasic_ListCtrl* list, int row) {
  // Refuses the top row, out-of-range rows and rows without a first cell.
  if (row <= 0 || row >= list->rowCount() || list->item(row, 0) == nullptr) return false;
  // A row cannot cross into a neighbour of another state, so queued and on-device blocks stay
  // apart.
  if (list->RowState(row - 1) != list->RowState(row)) return false;
  SwapTexts(list, row - 1, row);
  return true;
}

bool CFileListHelper::MoveRowDown(QBasic_ListCtrl* list, int row) {
  // Refuses the last row, out-of-range rows and rows without a first cell.
  if (row < 0 || row >= list->rowCount() - 1 || list->item(row, 0) == nullptr) return false;
  if (list->RowState(row + 1) != list->RowState(row)) return false;
  SwapTexts(list, row, row + 1);
  return true;
}

std::string CFileListHelper::SourceRowPath(QBasic_ListCtrl* list, int row) {
  // Source path is folder (column 2) followed by name (column 0); destination rows use columns 3
  // and 1 instead.
  return CellText(list, row, 2) + CellText(list, row, 0);
}

std::string CFileListHelper::DestRowPath(QBasic_ListCtrl* list, int row) {
  return CellText(list, row, 3) + CellText(list, row, 1);
}

std::string CFileListHelper::CellText(QBasic_ListCtrl* list, int row, int col) {
  const QTableWidgetItem* cell = list->item(row, col);
  // A missing cell reads as an empty string.
  return cell == nullptr ? std::string() : cell->text().toLocal8Bit().toStdString();
}

void CFileListHelper::SetCellText(QBasic_ListCtrl* list, int row, int col, const std::string& text) {
  // Writes nothing when CellAt returns null.
  if (QTableWidgetItem* cell = list->CellAt(row, col)) cell->setText(QString::fromLocal8Bit(text.c_str()));
}
