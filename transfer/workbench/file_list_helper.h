// List operations shared by the main dialog, the completion dialog and the
// device pages: headers, rows made from file paths, row states (0 queued,
// 1 on the device), selections and row moves. Stateless.
#pragma once

#include <QString>
#include <string>
#include <vector>

class QBasic_ListCtrl;
class DeviceModel;
struct FileEntry;

class CFileListHelper {
 public:
  static constexpr int kQueued = 0;
  static constexpr int kOnDevice = 1;

  // Default widths of the Path columns in design pixels (ui_metrics.h).
  static constexpr int kSourcePathWidth = 60;
  static constexpr int kDestPathWidth = 110;

  // Source layout: Name, Size, Path, when the list has no columns.
  // Name takes the room the others leave (it grows with the window), Size
  // fits its texts, Path keeps its width (the user may drag it) and its
  // middle gives way.
  void SetupSourceHeader(QBasic_ListCtrl* list);
  // Destination layout: the state icon, Name, Size, Path, the same way,
  // unless the list already has four columns.
  void SetupDestHeader(QBasic_ListCtrl* list);
  // The Path column of a list laid out by the two above.
  static int PathColumn(QBasic_ListCtrl* list);

  void InsertSourceRow(QBasic_ListCtrl* list, const std::string& path, int row);
  void AppendSourceRow(QBasic_ListCtrl* list, const std::string& path);
  // Appends one source row per path in one insertion (long lists fill in
  // linear time).
  void AppendSourceRows(QBasic_ListCtrl* list, const std::vector<std::string>& paths);

  // A queued (state 0) destination row for the entry: its target name's file
  // name, the size of its source and the target name's folder.
  void InsertQueuedRow(QBasic_ListCtrl* list, const FileEntry* entry, int row);
  int QueuedInsertPoint(QBasic_ListCtrl* list);
  void AddQueuedRow(QBasic_ListCtrl* list, const FileEntry* entry);
  // Queued rows from the source's entries queued for target, in list order;
  // entries the same-name policy skips are shown as skipped.
  void RebuildQueued(QBasic_ListCtrl* list, DeviceModel* model, const std::string& target);
  // Shows a row as skipped (greyed, slanted) or not.
  void MarkSkipped(QBasic_ListCtrl* list, int row, bool skipped);
  bool IsMarkedSkipped(QBasic_ListCtrl* list, int row);
  // On-device rows from what the model's current target already holds.
  void RebuildOnDevice(QBasic_ListCtrl* list, DeviceModel* model);

  bool HasOnDevicePath(QBasic_ListCtrl* list, const std::string& path);
  void InsertOnDeviceRow(QBasic_ListCtrl* list, const std::string& path, int row);
  void AppendOnDeviceRow(QBasic_ListCtrl* list, const std::string& path);
  void RemoveOnDeviceRows(QBasic_ListCtrl* list);
  void RemoveQueuedRows(QBasic_ListCtrl* list);
  void RemoveRowsInState(QBasic_ListCtrl* list, int state);

  void SelectedRows(std::vector<int>& rows, QBasic_ListCtrl* list);
  void SelectedRowsInState(std::vector<int>& rows, QBasic_ListCtrl* list, int state);
  void PathsInState(std::vector<std::string>& paths, QBasic_ListCtrl* list, int state);

  // Exchange the texts (and their looks) of columns 1 to 3 with the
  // neighbouring row; the state cells stay. Rows in another state than the moved one are never
  // touched, so a queued row is never exchanged with an on-device row.
  // True when texts were exchanged.
  bool MoveRowUp(QBasic_ListCtrl* list, int row);
  bool MoveRowDown(QBasic_ListCtrl* list, int row);

  // Full path of a source row (Path + Name) and of a destination row.
  std::string SourceRowPath(QBasic_ListCtrl* list, int row);
  std::string DestRowPath(QBasic_ListCtrl* list, int row);

  // Cell text (empty for a missing cell) and setting it (creating the cell).
  std::string CellText(QBasic_ListCtrl* list, int row, int col);
  void SetCellText(QBasic_ListCtrl* list, int row, int col, const std::string& text);
};

// A row's tooltip: its full path, its size and its state, one a line.
QString RowToolTipText(const QString& path, const QString& size, const QString& state);

// Size text of a file as the lists show it ("1.5 KB", "4.76 MB").
// The progress value cycled for a page's busy indication: 99 becomes 0, 95
// becomes 99, other values stay (written back through the progress channel).
void CycleProgress();
std::string FileSizeTextOf(const std::string& path);
