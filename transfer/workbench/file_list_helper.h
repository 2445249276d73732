// List operations shared by the main dialog, the completion dialog and the
// device pages: headers, rows made from file paths, row states (0 queued,
// 1 on the device), selections and row moves. Stateless.
#pragma once

#include <string>
#include <vector>

class QBasic_ListCtrl;

class CFileListHelper {
 public:
  static constexpr int kQueued = 0;
  static constexpr int kOnDevice = 1;

  // Source layout: Name, Size, Path (100, 55, 170), when the list has no columns.
  void SetupSourceHeader(QBasic_ListCtrl* list);
  // Destination layout: two blanks, Name, Size, Path (15, 100, 55, 170),
  // unless the list already has four columns.
  void SetupDestHeader(QBasic_ListCtrl* list);
  // Spreads the columns evenly over the list's width while it has no rows.
  void FitColumns(QBasic_ListCtrl* list);

  void InsertSourceRow(QBasic_ListCtrl* list, const std::string& path, int row);
  void AppendSourceRow(QBasic_ListCtrl* list, const std::string& path);

  int QueuedInsertPoint(QBasic_ListCtrl* list);

  bool HasOnDevicePath(QBasic_ListCtrl* list, const std::string& path);
  void InsertOnDeviceRow(QBasic_ListCtrl* list, const std::string& path, int row);
  void AppendOnDeviceRow(QBasic_ListCtrl* list, const std::string& path);
  void RemoveOnDeviceRows(QBasic_ListCtrl* list);
  void RemoveQueuedRows(QBasic_ListCtrl* list);

  void SelectedRows(std::vector<int>& rows, QBasic_ListCtrl* list);
  void SelectedRowsInState(std::vector<int>& rows, QBasic_ListCtrl* list, int state);
  void PathsInState(std::vector<std::string>& paths, QBasic_ListCtrl* list, int state);

  // Exchange the texts of columns 1 to 3 with the neighbouring row; the
  // state cells stay. Rows in another state than the moved one are never
  // touched, so a queued row is never exchanged with an on-device row.
  void MoveRowUp(QBasic_ListCtrl* list, int row);
  void MoveRowDown(QBasic_ListCtrl* list, int row);

  // Full path of a source row (Path + Name) and of a destination row.
  std::string SourceRowPath(QBasic_ListCtrl* list, int row);
  std::string DestRowPath(QBasic_ListCtrl* list, int row);

  // Cell text (empty for a missing cell) and setting it (creating the cell).
  std::string CellText(QBasic_ListCtrl* list, int row, int col);
  void SetCellText(QBasic_ListCtrl* list, int row, int col, const std::string& text);
};

// Size text of a file as the lists show it ("1.5 KB", "4.76 MB").
std::string FileSizeTextOf(const std::string& path);
