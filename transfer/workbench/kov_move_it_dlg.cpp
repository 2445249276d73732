/*
 * Keeps the source list of files not yet queued for the current target tab, and the destination
 * list of that target's queued and on-device rows. Entries move between the two by setting
 * FileEntry::selected and changing rows through CFileListHelper. A tab index names a model target
 * through m_tabTargets, and that name finds the device page in m_targetPages through the model's
 * id lookup; pages are driven by integer messages. Status and progress come in through the
 * channels that Initialise installs, and HandQueueOrderToModel passes the queued rows' order back
 * to the model after each change to the queue.
 */
#include "transfer/workbench/kov_move_it_dlg.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <list>

#include "transfer/engine/device_model.h"
#include "transfer/engine/file_entry.h"
#include "transfer/shell/app_text.h"
#include "transfer/shell/control_styles.h"
#include "transfer/shell/kov_main_widget.h"
#include "transfer/shell/path_text.h"
#include "transfer/shell/ui_metrics.h"
#include "transfer/workbench/basic_list_ctrl.h"
#include "transfer/workbench/choose_profile_dlg.h"
#include "transfer/workbench/context_link.h"
#include "transfer/workbench/done_dlg.h"
#include "transfer/workbench/file_list_helper.h"
#include "transfer/workbench/kov_move_it_texts.h"
#include "transfer/workbench/local_text.h"
#include "transfer/workbench/thread_ex.h"
#include "transfer/workbench/views.h"

namespace {

// The dialog that Instance() returns: set by the constructor, and cleared by the destructor only
// while it still points at that dialog.
CkovMoveItDlg* g_mainDialog = nullptr;

// Shorthand for the application text with a numeric id.
QString Text(int id) { return shell::AppText(id); }

using workbench::Local;

// The entry of the source that stands for path on target (a file may be
// meant for several targets, so the target is part of the lookup).
FileEntry* EntryBySource(DeviceModel* model, const std::string& path, const std::string& target) {
  // With no model or no source device there is nothing to search, so callers get null and must
  // check for it.
  if (model == nullptr || model->sourceDevice() == nullptr) return nullptr;
  // Linear scan in which the first entry matching both path and target wins. The pointer goes into
  // the device's entry container and is only good while that container stays unchanged.
  for (FileEntry& entry : model->sourceDevice()->entries())
    if (entry.sourcePath == path && entry.targetKey == target) return &entry;
  return nullptr;
}

}  // namespace

namespace workbench {

// Kept apart from the id table: LanguageChanged uses it when m_statusId is kStatusStopped.
QString StoppedText() { return QCoreApplication::translate("CkovMoveItDlg", "Transfer stopped."); }

QString SkippedText() {
  return QCoreApplication::translate("CkovMoveItDlg", "Skipped: a file of this name is already on the device.");
}

// The same scan as EntryBySource, but keyed by target name, which is what a destination row holds
// (DestRowPath); it finds the entry behind a queued row.
FileEntry* EntryByTargetName(DeviceModel* model, const std::string& name, const std::string& target) {
  if (model == nullptr || model->sourceDevice() == nullptr) return nullptr;
  for (FileEntry& entry : model->sourceDevice()->entries())
    if (entry.targetName == name && entry.targetKey == target) return &entry;
  return nullptr;
}

}  // namespace workbench

using workbench::EntryByTargetName;
using workbench::SkippedText;
using workbench::StoppedText;

// Null before the dialog is constructed and after it is destroyed.
CkovMoveItDlg* CkovMoveItDlg::Instance() { return g_mainDialog; }

CkovMoveItDlg::CkovMoveItDlg() : QBasicDialog(nullptr) {
  // Registered before the form is built, so Instance() already answers while BuildForm runs.
  g_mainDialog = this;
  shell::LoadControlStyles();
  shell::LoadApplicationStyleSheet();

  m_frame = new QKovMainWidget();
  m_frame->ApplyTitleStyles();
  // The frame stays hidden while the form is built and attached as its client, and is shown once.
  m_frame->hide();
  BuildForm();
  m_frame->SetClient(this);
  m_frame->show();
  m_frame->SetTitleHeight(shell::Scaled(35));

  while (m_pTabSrcList->count() > 0) m_pTabSrcList->removeTab(0);
  while (m_pTabDeviceList->count() > 0) m_pTabDeviceList->removeTab(0);
  // The form's design-time tabs were removed just above, so tab indexes line up with m_tabTargets,
  // which Initialise fills in step with addTab.
  SetupLists();
  DecorateForm();

  // The frame's title-bar buttons forward to the dialog's own slots.
  connect(m_frame, &QKovMainWidget::emit_ButClose_clicked, this, &CkovMoveItDlg::on_m_pButClose_clicked);
  connect(m_frame, &QKovMainWidget::emit_ButMin_clicked, this, &CkovMoveItDlg::on_m_pButMin_clicked);
  connect(m_frame, &QKovMainWidget::emit_ButHelp_clicked, this, &CkovMoveItDlg::on_m_pButHelp_clicked);
  connect(m_frame, &QKovMainWidget::emit_ButSetting_clicked, this, &CkovMoveItDlg::on_m_pButSetting_clicked);
}

CkovMoveItDlg::~CkovMoveItDlg() {
  // The worker is joined before anything it could reach goes away.
  m_thread.reset();
  // ReleaseModel is guarded by m_released, so a dialog already released by Close is not released
  // twice.
  if (!m_released) ReleaseModel();
  // Cleared only if it is still this dialog, so a newer registration survives.
  if (g_mainDialog == this) g_mainDialog = nullptr;
}

// Runs once after construction. With no model it returns early and leaves m_initialised false, so
// tab switches stay ignored.
void CkovMoveItDlg::Initialise() {
  ApplyStyles();
  QLabel* caption = m_frame->TitleLabel();
  caption->setText("Ambrosk");
  caption->setStyleSheet("QLabel{color:white;}");
  setWindowTitle("Ambrosk");
  m_frame->setWindowTitle("Ambrosk");

  m_pButtonStop->hide();
  m_pListDest->Icons().clear();
  m_pListDest->Icons() << QIcon(":Resources/transfer_pos1.png") << QIcon(":Resources/transfer_pos2.png");
  // The only source tab, titled with app text 106 and retitled in LanguageChanged.
  m_pTabSrcList->addTab(new QWidget(), Text(106));
  m_pTabSrcList->setCurrentIndex(0);

  DeviceModel* model = workbench::Model();
  if (model == nullptr) return;
  std::vector<std::string> names;
  model->targetNames(names);
  {
    // Blocks currentChanged while tabs are added, so no SwitchCurrentTarget runs per tab; the
    // single switch happens further down.
    QSignalBlocker block(m_pTabDeviceList);
    for (const std::string& name : names) {
      m_pTabDeviceList->addTab(new QWidget(), DeviceTabText(name));
      // Pushed in step with addTab, so tab i always names m_tabTargets[i].
      m_tabTargets.push_back(name);
    }
    if (!names.empty()) m_pTabDeviceList->setCurrentIndex(0);
  }

  // Visitors and channels are installed before the id builds. The loops below act on whatever
  // pages are in the maps by then; ShowAdded likewise relies on buildTargetIds bringing new target
  // pages.
  model->setSourceVisitor(std::make_unique<vesk::Source_Ui>());
  model->setTargetVisitor(std::make_unique<vesk::Target_Ui>());
  workbench::SetProgressChannel(std::make_unique<vesk::ProgressBar_Ui>(this));
  workbench::SetStatusChannel(std::make_unique<vesk::StatusBar_Ui>(this));
  model->buildSourceIds();
  model->buildTargetIds();

  for (auto& page : m_sourcePages) page.second->show();
  // Target pages are sent kMsgInitialise, while source pages are only shown.
  for (auto& page : m_targetPages) page.second->SendMessage(workbench::kMsgInitialise, 0, nullptr);

  // Selects the model target of tab 0, fills both lists and leaves only its page visible.
  SwitchCurrentTarget();
  FixTabOrder();
  m_initialised = true;
  // A RequestClose that arrived before this point is honoured here, deferred through a zero-delay
  // timer until the event loop runs.
  if (m_closeRequested) QTimer::singleShot(0, this, &CkovMoveItDlg::on_m_pButClose_clicked);
}

// ---- pages and the current target -------------------------------------

void CkovMoveItDlg::AddSourcePage(int id, QBasicWidget* page) {
  // The layout is cast to QGridLayout without a check. Every page goes into cell 0,0, so the pages
  // stack and visibility decides which one shows.
  static_cast<QGridLayout*>(m_pSourceWorkWidget->layout())->addWidget(page, 0, 0);
  m_sourcePages[id] = page;
}

void CkovMoveItDlg::AddTargetPage(int id, QBasicWidget* page) {
  // Target pages stack the same way; SwitchCurrentTarget hides all but the current one.
  static_cast<QGridLayout*>(m_pWorkWidget->layout())->addWidget(page, 0, 0);
  m_targetPages[id] = page;
}

std::string CkovMoveItDlg::TabTargetName(int index) const {
  // Any index out of range, including -1 when there are no tabs, gives an empty name.
  if (index < 0 || index >= static_cast<int>(m_tabTargets.size())) return std::string();
  return m_tabTargets[index];
}

std::string CkovMoveItDlg::CurrentTargetName() const { return TabTargetName(m_pTabDeviceList->currentIndex()); }

QBasicWidget* CkovMoveItDlg::CurrentPage() {
  DeviceModel* model = workbench::Model();
  if (model == nullptr) return nullptr;
  // The id is looked up in m_targetPages; with no page for it the result is null, and
  // SendToCurrentPage then answers 0.
  int id = 0;
  model->targetIdByName(id, CurrentTargetName());
  auto found = m_targetPages.find(id);
  return found == m_targetPages.end() ? nullptr : found->second;
}

int CkovMoveItDlg::SendToCurrentPage(int message, int w, QWidget* widget) {
  QBasicWidget* page = CurrentPage();
  // 0 means both "no page" and a page's own 0 answer; on_m_pButtonToright_clicked treats 0 to
  // kMsgDeviceReady as "not ready".
  return page == nullptr ? 0 : page->SendMessage(message, w, widget);
}

void CkovMoveItDlg::SendToAllPages(int message, int w) {
  // Source pages first, then target pages.
  for (auto& page : m_sourcePages) page.second->SendMessage(message, w, nullptr);
  SendToTargetPages(message, w);
}

void CkovMoveItDlg::SendToTargetPages(int message, int w) {
  for (auto& page : m_targetPages) page.second->SendMessage(message, w, nullptr);
}

bool CkovMoveItDlg::SwitchCurrentTarget() {
  DeviceModel* model = workbench::Model();
  // If selectTarget fails, lists, pages and progress stay as they were and false is returned.
  if (model == nullptr || !model->selectTarget(CurrentTargetName())) return false;
  // Order: source list, page visibility, queued rows, on-device rows, then progress.
  FillSourceList();
  QBasicWidget* current = CurrentPage();
  // Only the page of the current tab stays visible; when there is no such page, every target page
  // is hidden.
  for (auto& page : m_targetPages) page.second->setVisible(page.second == current);
  RebuildQueuedRows();
  RebuildOnDeviceRows();
  ResetProgress();
  return true;
}

// Shows the target's entries whose selected flag is false; selected entries appear instead as
// queued rows on the destination list.
void CkovMoveItDlg::FillSourceList() {
  // Emptied even when there is no model, which leaves the list blank.
  m_pListSrc->setRowCount(0);
  DeviceModel* model = workbench::Model();
  if (model == nullptr || model->sourceDevice() == nullptr) return;
  std::list<FileEntry> entries;
  model->sourceDevice()->entriesForTarget(entries, CurrentTargetName());
  std::vector<std::string> paths;
  for (const FileEntry& entry : entries)
    if (!entry.selected) paths.push_back(entry.sourcePath);
  // Repaints are held back during the bulk append rather than made once per row.
  m_pListSrc->setUpdatesEnabled(false);
  CFileListHelper().AppendSourceRows(m_pListSrc, paths);
  m_pListSrc->setUpdatesEnabled(true);
}

void CkovMoveItDlg::RebuildQueuedRows() {
  m_pListDest->setUpdatesEnabled(false);
  CFileListHelper().RebuildQueued(m_pListDest, workbench::Model(), CurrentTargetName());
  m_pListDest->setUpdatesEnabled(true);
}

void CkovMoveItDlg::RebuildOnDeviceRows() {
  m_pListDest->setUpdatesEnabled(false);
  CFileListHelper().RebuildOnDevice(m_pListDest, workbench::Model());
  m_pListDest->setUpdatesEnabled(true);
}

void CkovMoveItDlg::ResetProgress() {
  // Every target page gets kMsgActivate with 0, then the current page again with 1. For example,
  // with tabs A, B and C and B current, A, B and C get 0 and then B gets 1.
  m_pProgressBar->setValue(0);
  SendToTargetPages(workbench::kMsgActivate, 0);
  SendToCurrentPage(workbench::kMsgActivate, 1);
}

// ---- messages and the status channel -----------------------------------

int CkovMoveItDlg::WindowProc(int message, int w, QWidget* widget) {
  // Every message is answered with 0.
  switch (message) {
    case workbench::kMsgDeviceReady:
      // Only a nonzero w from a sender that is not hidden rebuilds the rows and resets progress.
      if (w == 0 || (widget != nullptr && widget->isHidden())) return 0;
      RebuildQueuedRows();
      RebuildOnDeviceRows();
      ResetProgress();
      if (vesk::ProgressBar* progress = workbench::ProgressChannel()) progress->setPosition(0);
      return 0;
    case workbench::kMsgRecordResult: {
      const int id = SendToCurrentPage(workbench::kMsgRecordResult, 0);
      // emplace never replaces: when the target name already has an id, the new one is dropped.
      m_results.emplace(CurrentTargetName(), id);  // an existing entry is kept
      return 0;
    }
    // w 0 shows the last file text again; any other w shows the text of the last status code.
    case workbench::kMsgStatusLine: m_pStatus->setText(w == 0 ? m_statusText : Text(m_lastCode)); return 0;
    case workbench::kMsgLanguageChanged: LanguageChanged(); return 0;
    case workbench::kMsgOneFileDone: OneFileDone(); return 0;
    case workbench::kMsgRunFinished: Finish(); return 0;
    default: return 0;
  }
}

// Four event strings act as commands; any other text is a status line that is shown at once.
void CkovMoveItDlg::OnStatusText(const std::string& text) {
  if (text == vesk::kEventChangeLanguage) {
    LanguageChanged();
  } else if (text == vesk::kEventChangeOverFlag) {
    RebuildQueuedRows();
  } else if (text == vesk::kEventOneFileDown) {
    OneFileDone();
  } else if (text == vesk::kEventRunEnded) {
    // Run end goes through WindowProc so the current page's result id is recorded under the target
    // name.
    WindowProc(workbench::kMsgRecordResult, 0, nullptr);
  } else {
    // Kept so that kMsgStatusLine with w 0 can show it again.
    m_statusText = Local(text);
    m_pStatus->setText(m_statusText);
    KeepWindowAlive(true);  // once per file: the new name shows at once
  }
}

int CkovMoveItDlg::OnStatusCode(int code) {
  // Stored so that kMsgStatusLine with a nonzero w can show this code's text again.
  m_lastCode = code;
  // This one code is passed to the current page as kMsgConnectionLost instead of being shown;
  // m_lastCode still records it.
  if (code == 10014) SendToCurrentPage(workbench::kMsgConnectionLost, 0);
  else m_pStatus->setText(Text(code));
  return 0;
}

// A file has arrived: its queued row becomes an on-device row. The row is
// found by the entry's result, so a file the run passed over (unsupported
// type, unreadable source) keeps its queued row.
void CkovMoveItDlg::OneFileDone() {
  // The page is told about the queue change before the rows move.
  SendToCurrentPage(workbench::kMsgQueueChanged, 0);
  DeviceModel* model = workbench::Model();
  CFileListHelper helper;
  const std::string target = CurrentTargetName();
  // Scans from the top and moves at most one row per call. Example: queued rows a (resultOk false)
  // then b (resultOk true): a is passed over, and b is removed and appended as an on-device row. A
  // row with no entry counts as done.
  for (int row = 0; row < m_pListDest->rowCount(); ++row) {
    if (m_pListDest->RowState(row) != CFileListHelper::kQueued) continue;
    const std::string path = helper.DestRowPath(m_pListDest, row);
    const FileEntry* entry = EntryByTargetName(model, path, target);
    if (entry != nullptr && !entry->resultOk) continue;
    // The loop breaks right after this change, so the shifted row count never matters.
    m_pListDest->removeRow(row);
    helper.AppendOnDeviceRow(m_pListDest, path);
    break;
  }
  KeepWindowAlive();
}

void CkovMoveItDlg::LanguageChanged() {
  RetranslateForm();
  if (m_frame != nullptr) m_frame->Retranslate();
  QString status;
  // kStatusStopped (-1) is not in the text table, so it gets its own text.
  if (m_statusId == kStatusStopped) status = StoppedText();
  else shell::AppText(m_statusId, status);
  // A %s in the text takes m_statusArg, so "X %s" with the argument "a.txt" becomes "X a.txt".
  if (status.contains("%s")) status = shell::FormatPrintf(status, {Local(m_statusArg)});
  m_pStatus->setText(status);
  SendToAllPages(workbench::kMsgLanguageChanged, 0);
  if (m_pTabSrcList->count() > 0) m_pTabSrcList->setTabText(0, Text(106));
  const QString name = QCoreApplication::translate("Application", "Name");
  const QString size = QCoreApplication::translate("Application", "Size");
  const QString path = QCoreApplication::translate("Application", "Path");
  m_pListSrc->setHorizontalHeaderLabels({name, size, path});
  // The destination's first column holds the state icon, so its header stays blank.
  m_pListDest->setHorizontalHeaderLabels({"  ", name, size, path});
}

// ---- user actions ---------------------------------------------------------

void CkovMoveItDlg::on_m_pTabDeviceList_selected(const QString&) {
  // Ignored before Initialise and during a run, so the model's target never changes while it runs.
  if (m_initialised && !m_running) SwitchCurrentTarget();
}

void CkovMoveItDlg::on_m_pTabDeviceList_currentChanged(int index) {
  // The tab text is passed on but never read.
  on_m_pTabDeviceList_selected(m_pTabDeviceList->tabText(index));
}

// Sets taskFlag on the entry of each selected source row for the current target; nothing here
// clears it.
void CkovMoveItDlg::on_m_pListSrc_itemClicked(QTableWidgetItem*) {
  DeviceModel* model = workbench::Model();
  std::vector<int> rows;
  CFileListHelper helper;
  helper.SelectedRows(rows, m_pListSrc);
  for (int row : rows)
    if (FileEntry* entry = EntryBySource(model, helper.SourceRowPath(m_pListSrc, row), CurrentTargetName()))
      entry->taskFlag = true;
}

void CkovMoveItDlg::on_m_pListDest_itemClicked(QTableWidgetItem*) {}

void CkovMoveItDlg::on_m_pButtonToright_clicked() {
  DeviceModel* model = workbench::Model();
  CFileListHelper helper;
  std::vector<int> rows;
  // Rows are later walked from the back, so removing one leaves lower indexes valid; this relies
  // on the rows coming in ascending order.
  helper.SelectedRows(rows, m_pListSrc);
  // The focused keyboard row is used only when nothing is selected.
  if (rows.empty() && m_pListSrc->currentIndex().isValid() && m_pListSrc->hasFocus())
    rows.push_back(m_pListSrc->currentIndex().row());  // the keyboard's row
  if (rows.empty() || model == nullptr) return;
  QBasicWidget* page = CurrentPage();
  // The current page must answer kMsgDeviceReady with nonzero; with no page or a 0 answer nothing
  // is queued.
  if (page == nullptr || page->SendMessage(workbench::kMsgDeviceReady, 0, nullptr) == 0) return;
  const std::string target = CurrentTargetName();
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    FileEntry* entry = EntryBySource(model, helper.SourceRowPath(m_pListSrc, *it), target);
    // Entries that are missing or already queued are passed over, and their source rows stay.
    if (entry == nullptr || entry->selected) continue;
    entry->selected = true;
    // Each row goes in at the top. Walking backwards keeps source order: for source rows 2 and 5,
    // row 5 goes in first and row 2 lands above it.
    helper.InsertQueuedRow(m_pListDest, entry, 0);
    // An entry with the skip flag shows greyed and slanted from the start.
    if (entry->skip) helper.MarkSkipped(m_pListDest, 0, true);
    m_pListSrc->removeRow(*it);
  }
  // The page is told first, then the model gets the new order.
  SendToCurrentPage(workbench::kMsgQueueChanged, 0);
  HandQueueOrderToModel();
}

void CkovMoveItDlg::Unqueue() {
  DeviceModel* model = workbench::Model();
  CFileListHelper helper;
  std::vector<int> rows;
  // Only queued rows count; on-device rows are never taken off.
  helper.SelectedRowsInState(rows, m_pListDest, CFileListHelper::kQueued);
  const QModelIndex current = m_pListDest->currentIndex();
  if (rows.empty() && current.isValid() && m_pListDest->hasFocus() &&
      m_pListDest->RowState(current.row()) == CFileListHelper::kQueued)
    rows.push_back(current.row());  // the keyboard's row
  if (rows.empty()) return;
  const std::string target = CurrentTargetName();
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    // A found entry is unqueued and goes back to the top of the source list; a row with no entry
    // is still removed.
    if (FileEntry* entry = EntryByTargetName(model, helper.DestRowPath(m_pListDest, *it), target)) {
      entry->selected = false;
      helper.InsertSourceRow(m_pListSrc, entry->sourcePath, 0);
    }
    m_pListDest->removeRow(*it);
  }
  SendToCurrentPage(workbench::kMsgQueueChanged, 0);
  HandQueueOrderToModel();
}

void CkovMoveItDlg::on_m_pButtonToLeft_clicked() { Unqueue(); }

void CkovMoveItDlg::on_m_pButtonRemove_clicked() {
  // The page gets kMsgDeleteFiles after the unqueue, so the list it is given no longer holds those
  // rows.
  Unqueue();
  SendToCurrentPage(workbench::kMsgDeleteFiles, 0, m_pListDest);
}

void CkovMoveItDlg::on_m_pButtonUp_clicked() {
  CFileListHelper helper;
  std::vector<int> rows;
  helper.SelectedRowsInState(rows, m_pListDest, CFileListHelper::kQueued);
  // Walked top-down so adjacent rows move together: for rows 3 and 4, row 3 swaps with 2, then row
  // 4 swaps with 3.
  for (int row : rows) {
    if (!helper.MoveRowUp(m_pListDest, row)) continue;
    // Only texts are exchanged, not rows, so the selection is moved by hand to follow them.
    m_pListDest->selectionModel()->select(m_pListDest->model()->index(row, 0),
                                          QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    m_pListDest->selectionModel()->select(m_pListDest->model()->index(row - 1, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  HandQueueOrderToModel();
}

void CkovMoveItDlg::on_m_pButtonDown_clicked() {
  CFileListHelper helper;
  std::vector<int> rows;
  helper.SelectedRowsInState(rows, m_pListDest, CFileListHelper::kQueued);
  // Walked bottom-up for the same reason: for rows 3 and 4, row 4 moves to 5 first, then row 3
  // moves to 4.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    if (!helper.MoveRowDown(m_pListDest, *it)) continue;
    m_pListDest->selectionModel()->select(m_pListDest->model()->index(*it, 0),
                                          QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    m_pListDest->selectionModel()->select(m_pListDest->model()->index(*it + 1, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  HandQueueOrderToModel();
}

void CkovMoveItDlg::HandQueueOrderToModel() {
  DeviceModel* model = workbench::Model();
  if (model == nullptr || model->sourceDevice() == nullptr) return;
  std::vector<std::string> paths;
  // The queued rows from top to bottom become the model's order; on-device rows are left out.
  CFileListHelper().PathsInState(paths, m_pListDest, CFileListHelper::kQueued);
  model->sourceDevice()->reorder(paths);
}

void CkovMoveItDlg::ReleaseModel() {
  // Runs once; later calls return here.
  if (m_released) return;
  m_released = true;
  // Widths are saved while the lists still have their columns.
  KeepColumnWidths();
  m_pListSrc->setRowCount(0);
  m_pListDest->setRowCount(0);
  // The pages are deleted and the maps emptied, so later SendTo* calls reach no page.
  for (auto& page : m_sourcePages) delete page.second;
  for (auto& page : m_targetPages) delete page.second;
  m_sourcePages.clear();
  m_targetPages.clear();
  workbench::ReleaseContext();
  SetRunControlsEnabled(false);
}

// Close during a run cancels it and closes once it has ended.
void CkovMoveItDlg::on_m_pButClose_clicked() {
  // During a run, or one about to begin, the close is only recorded and the run stopped;
  // m_closePending marks that the close is still owed.
  if (m_running || m_runPending) {
    m_closePending = true;
    on_m_pButtonStop_clicked();
    return;
  }
  m_closePending = false;
  // The model and pages go before done(0) and before the frame closes.
  ReleaseModel();
  QDialog::done(0);
  m_frame->CloseFrame();
}

void CkovMoveItDlg::RequestClose() {
  if (m_initialised) {
    on_m_pButClose_clicked();
    return;
  }
  m_closeRequested = true;  // Initialise() closes once the window's loop runs
}

// Escape on the dialog is Close (a run is cancelled first).
void CkovMoveItDlg::reject() { on_m_pButClose_clicked(); }

void CkovMoveItDlg::on_m_pButMax_clicked() {}

void CkovMoveItDlg::on_m_pButMin_clicked() {}

void CkovMoveItDlg::on_m_pButHelp_clicked() {
  RetranslateForm();
  // The menu is built once, with two actions; their texts are set again on every opening.
  if (m_helpMenu == nullptr) {
    m_helpMenu = new QMenu(this);
    m_helpMenu->setObjectName("m_helpMenu");
    // The first action leads to tutorialRequested through OnShutdownOrNot, and the second to
    // aboutRequested.
    connect(m_helpMenu->addAction(QString()), &QAction::triggered, this, &CkovMoveItDlg::OnShutdownOrNot);
    connect(m_helpMenu->addAction(QString()), &QAction::triggered, this, &CkovMoveItDlg::OnOpenAboutDlg);
  }
  // In the current language, also after a switch in the settings dialog.
  const QList<QAction*> actions = m_helpMenu->actions();
  // Actions are taken by position, so 0 is the first action added and 1 the second.
  actions.at(0)->setText(QCoreApplication::translate("CkovMoveItDlg", "Tutorial"));
  actions.at(1)->setText(QCoreApplication::translate("CkovMoveItDlg", "About..."));
  m_frame->PopupMenu(m_helpMenu);
}

void CkovMoveItDlg::on_m_pButSetting_clicked() {
  // Settings are refused during a run, while the OK button is hidden, and after release.
  if (m_running || m_runPending || m_pButtonOk->isHidden() || m_released) return;
  emit settingsRequested();
}

void CkovMoveItDlg::TakeArguments(const QStringList& arguments) {
  if (m_frame != nullptr) {
    // The window comes to the front even when the arguments are then ignored.
    if (m_frame->isMinimized()) m_frame->showNormal();
    m_frame->raise();
    m_frame->activateWindow();
  }
  if (arguments.isEmpty() || m_released) return;
  if (m_running || m_runPending) {
    m_pendingArguments.push_back(arguments);  // the entry list must not change during a run
    return;
  }
  AddArguments(arguments);
}

void CkovMoveItDlg::AddArguments(const QStringList& arguments) {
  DeviceModel* model = workbench::Model();
  if (model == nullptr) return;
  std::vector<std::string> args;
  // Arguments are handed on as local 8-bit strings.
  for (const QString& argument : arguments) args.push_back(argument.toLocal8Bit().toStdString());
  std::vector<std::string> newTargets;
  std::string error;
  std::vector<std::string> notices;
  // The callback lets the session ask for a profile through a dialog parented to this window; a
  // negative count means failure and fills error.
  const int added = workbench::AddArgumentsToSession(
      args, [this](std::string& chosen) { return workbench::ChooseProfile(chosen, this); }, newTargets, error, notices);
  ShowAdded(added, arguments, newTargets, error, notices);
}

void CkovMoveItDlg::ShowAdded(int added, const QStringList& from, const std::vector<std::string>& newTargets,
                              const std::string& error, const std::vector<std::string>& notices) {
  // Notices are shown even when the addition failed.
  if (!notices.empty()) {
    QStringList texts;
    for (const std::string& notice : notices) texts << QString::fromLocal8Bit(notice.c_str());
    ShowRunMessage(texts.join("\n\n"));
  }
  if (added < 0) {
    m_pStatus->setText(
        QCoreApplication::translate("CkovMoveItDlg", "Not added: %1").arg(QString::fromLocal8Bit(error.c_str())));
    return;
  }
  // The new targets get their tabs, and the target view makes their pages.
  if (!newTargets.empty()) {
    // Snapshot of page ids taken before buildTargetIds, so only pages that appear with it get
    // kMsgInitialise.
    const std::map<int, QBasicWidget*> before = m_targetPages;
    {
      // Tab signals are blocked as in Initialise; SwitchCurrentTarget runs once afterwards.
      QSignalBlocker block(m_pTabDeviceList);
      for (const std::string& name : newTargets) {
        m_pTabDeviceList->addTab(new QWidget(), DeviceTabText(name));
        m_tabTargets.push_back(name);
      }
    }
    if (DeviceModel* model = workbench::Model()) model->buildTargetIds();
    for (auto& page : m_targetPages)
      if (before.count(page.first) == 0) page.second->SendMessage(workbench::kMsgInitialise, 0, nullptr);
  }
  SwitchCurrentTarget();
  FixTabOrder();
  // One source shows its own text, several show their count: three paths give "3".
  const QString source = from.size() == 1 ? from.front() : QString::number(from.size());
  m_pStatus->setText(QCoreApplication::translate("CkovMoveItDlg", "Files added from %1: %2").arg(source).arg(added));
}

void CkovMoveItDlg::AddDroppedFiles(const QStringList& paths) {
  DeviceModel* model = workbench::Model();
  const std::string target = CurrentTargetName();
  // The device of the current tab's target; without it nothing is added.
  vesk::Device* device = model == nullptr ? nullptr : model->findTarget(target);
  if (device == nullptr || paths.isEmpty() || m_running || m_runPending || m_released) return;
  // Folders are walked for the files the target's profile takes.
  std::vector<std::string> files;
  for (const QString& path : paths) {
    const QFileInfo info(path);
    if (info.isDir()) {
      // Walks subfolders too, taking only readable files.
      QDirIterator walk(info.absoluteFilePath(), QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
      QStringList found;
      while (walk.hasNext()) {
        const QString file = walk.next();
        // The suffix is upper-cased behind a dot, so "song.mp3" is checked as ".MP3"; files with
        // no suffix are dropped.
        const QString suffix = "." + QFileInfo(file).suffix().toUpper();
        if (QFileInfo(file).suffix().isEmpty() || !device->supportsExtension(suffix.toLocal8Bit().toStdString()))
          continue;
        found << file;
      }
      // Each folder's finds are sorted, while plain files keep their drop order.
      found.sort();
      for (const QString& file : found) files.push_back(file.toLocal8Bit().toStdString());
    } else if (info.isFile()) {
      files.push_back(info.absoluteFilePath().toLocal8Bit().toStdString());
    }
  }
  if (files.empty()) return;
  std::vector<std::string> newTargets;
  std::string error;
  std::vector<std::string> notices;
  // Added to the current tab's target, not queued: the user queues with ->.
  const int added = workbench::AddFilesToSession(files, {target}, false, newTargets, error, notices);
  ShowAdded(added, paths, newTargets, error, notices);
}

bool CkovMoveItDlg::eventFilter(QObject* watched, QEvent* event) {
  // Keys are handled only on the two lists; any other key goes to the base filter.
  if (event->type() == QEvent::KeyPress && (watched == m_pListSrc || watched == m_pListDest)) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter only without modifiers; with a modifier the list handles it itself.
    if (watched == m_pListSrc && enter && key->modifiers() == Qt::NoModifier) {
      on_m_pButtonToright_clicked();  // Enter queues the source rows
      return true;
    }
    if (watched == m_pListDest && key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
      Unqueue();  // Delete takes queued rows off the queue (never deletes files)
      return true;
    }
  }
  // Drag and drop are caught on the source list's viewport, where drop events arrive.
  if (m_pListSrc != nullptr && watched == m_pListSrc->viewport()) {
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
      auto* drag = static_cast<QDropEvent*>(event);
      // A drag is taken only when it carries URLs and the dialog is idle and not released;
      // otherwise the base filter decides.
      if (drag->mimeData()->hasUrls() && !m_running && !m_runPending && !m_released) {
        drag->acceptProposedAction();
        return true;
      }
    } else if (event->type() == QEvent::Drop) {
      auto* drop = static_cast<QDropEvent*>(event);
      QStringList paths;
      for (const QUrl& url : drop->mimeData()->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
      // The drop is accepted even when AddDroppedFiles then refuses it.
      drop->acceptProposedAction();
      AddDroppedFiles(paths);
      return true;
    }
  }
  return QBasicDialog::eventFilter(watched, event);
}

// Escape closes nothing: this is a main window, closed with Close, Alt+F4 or
// Ctrl+Q. Enter presses the button that has the focus.
void CkovMoveItDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    // Only a visible, enabled push button inside this dialog is clicked; any other Enter goes to
    // the base handler.
    if (button != nullptr && button->isVisible() && button->isEnabled() && isAncestorOf(button)) {
      button->click();
      event->accept();
      return;
    }
  }
  QBasicDialog::keyPressEvent(event);
}

// ---- row tooltips ---------------------------------------------------------

QString CkovMoveItDlg::SourceRowTip(int row) {
  // The size comes from source column 1; the path is built from Path and Name.
  CFileListHelper helper;
  return RowToolTipText(Local(helper.SourceRowPath(m_pListSrc, row)), Local(helper.CellText(m_pListSrc, row, 1)),
                        QCoreApplication::translate("CkovMoveItDlg", "Not queued"));
}

QString CkovMoveItDlg::DestRowTip(int row) {
  CFileListHelper helper;
  const std::string path = helper.DestRowPath(m_pListDest, row);
  QString state;
  // On-device rows need no model lookup; a queued row's entry decides between skipped and queued.
  if (m_pListDest->RowState(row) == CFileListHelper::kOnDevice) {
    state = QCoreApplication::translate("CkovMoveItDlg", "On the device");
  } else {
    const FileEntry* entry = EntryByTargetName(workbench::Model(), path, CurrentTargetName());
    state = entry != nullptr && entry->skip ? SkippedText() : QCoreApplication::translate("CkovMoveItDlg", "Queued");
  }
  // The destination size sits in column 2, because column 0 holds the state icon.
  return RowToolTipText(Local(path), Local(helper.CellText(m_pListDest, row, 2)), state);
}

void CkovMoveItDlg::OnShutdownOrNot() { emit tutorialRequested(); }

// Does the same as the tutorial action.
void CkovMoveItDlg::OnSwitchDisplayMode() { OnShutdownOrNot(); }

void CkovMoveItDlg::OnOpenAboutDlg() { emit aboutRequested(); }
