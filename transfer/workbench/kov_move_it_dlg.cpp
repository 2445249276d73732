#include "transfer/workbench/kov_move_it_dlg.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <list>

#include "transfer/engine/device_model.h"
#include "transfer/engine/file_entry.h"
#include "transfer/engine/orphan_temporaries.h"
#include "transfer/settings/settings_store.h"
#include "transfer/shell/app_text.h"
#include "transfer/shell/control_styles.h"
#include "transfer/shell/kov_main_widget.h"
#include "transfer/shell/message_box.h"
#include "transfer/shell/path_text.h"
#include "transfer/shell/ui_metrics.h"
#include "transfer/workbench/basic_list_ctrl.h"
#include "transfer/workbench/choose_profile_dlg.h"
#include "transfer/workbench/context_link.h"
#include "transfer/workbench/done_dlg.h"
#include "transfer/workbench/file_list_helper.h"
#include "transfer/workbench/local_text.h"
#include "transfer/workbench/thread_ex.h"
#include "transfer/workbench/views.h"

namespace {

CkovMoveItDlg* g_mainDialog = nullptr;

// How often a long run lets the window repaint and take a Cancel click.
constexpr int kEventPumpMs = 30;

QString Text(int id) { return shell::AppText(id); }

using workbench::Local;

QString Tr(const char* text) { return QCoreApplication::translate("kovMoveItDlgClass", text); }

QString StoppedText() { return QCoreApplication::translate("CkovMoveItDlg", "Transfer stopped."); }

QString SkippedText() {
  return QCoreApplication::translate("CkovMoveItDlg", "Skipped: a file of this name is already on the device.");
}

// The entry of the source that stands for path on target (a file may be
// meant for several targets, so the target is part of the lookup).
FileEntry* EntryBySource(DeviceModel* model, const std::string& path, const std::string& target) {
  if (model == nullptr || model->sourceDevice() == nullptr) return nullptr;
  for (FileEntry& entry : model->sourceDevice()->entries())
    if (entry.sourcePath == path && entry.targetKey == target) return &entry;
  return nullptr;
}

FileEntry* EntryByTargetName(DeviceModel* model, const std::string& name, const std::string& target) {
  if (model == nullptr || model->sourceDevice() == nullptr) return nullptr;
  for (FileEntry& entry : model->sourceDevice()->entries())
    if (entry.targetName == name && entry.targetKey == target) return &entry;
  return nullptr;
}

// The completion dialog reads the run's files from the model.
// A file the run never reached has no result text of its own: it was not
// sent, because the transfer was cancelled or stopped before it.
class ModelFiles : public DoneFileSource {
 public:
  explicit ModelFiles(bool cancelled) : cancelled_(cancelled) {}
  std::vector<DoneFile> RunFiles(const std::string& target) override {
    std::vector<DoneFile> files;
    DeviceModel* model = workbench::Model();
    if (model == nullptr || model->sourceDevice() == nullptr) return files;
    const QString notSentText = cancelled_ ? QCoreApplication::translate("CkovMoveItDlg", "Not sent (cancelled)")
                                           : QCoreApplication::translate("CkovMoveItDlg", "Not sent");
    const std::string notSent = notSentText.toLocal8Bit().toStdString();
    const std::string skipped = SkippedText().toLocal8Bit().toStdString();
    // The queued files in queue order, those the same-name policy skipped
    // among them.
    for (const FileEntry& entry : model->sourceDevice()->entries()) {
      if (entry.targetKey != target || !entry.selected) continue;
      if (entry.skip) {
        files.push_back({entry.sourcePath, false, skipped, true});
        continue;
      }
      files.push_back({entry.sourcePath, entry.resultOk,
                       !entry.resultOk && entry.resultText.empty() ? notSent : entry.resultText});
    }
    return files;
  }
  int EntryCount(const std::string& target) override {
    DeviceModel* model = workbench::Model();
    if (model == nullptr || model->sourceDevice() == nullptr) return 0;
    std::list<FileEntry> entries;
    model->sourceDevice()->entriesForTarget(entries, target);
    return static_cast<int>(entries.size());
  }

 private:
  bool cancelled_;
};

void SetupFileList(QBasic_ListCtrl* list) {
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setShowGrid(false);
  list->verticalHeader()->setVisible(false);
  list->horizontalHeader()->setHighlightSections(false);
  list->setWordWrap(false);
  list->setTextElideMode(Qt::ElideMiddle);
}

// A control's tooltip, which is also what a screen reader says of it: its
// name (unless the control shows a text of its own) and its description.
void Describe(QWidget* widget, const QString& text, bool name = true) {
  widget->setToolTip(text);
  if (name) widget->setAccessibleName(text);
  widget->setAccessibleDescription(text);
}

// The control's style, or else its glyph as an icon, so that the button is
// never blank without the style files.
void StyleOrIcon(QPushButton* button, const char* style, const char* glyph, QSize designIcon) {
  if (shell::ApplyControlStyle(button, style)) return;
  button->setIcon(QIcon(QStringLiteral(":/Resources/") + QLatin1String(glyph) + QStringLiteral(".png")));
  button->setIconSize(shell::Scaled(designIcon.width(), designIcon.height()));
}

}  // namespace

CkovMoveItDlg* CkovMoveItDlg::Instance() { return g_mainDialog; }

CkovMoveItDlg::CkovMoveItDlg() : QBasicDialog(nullptr) {
  g_mainDialog = this;
  shell::LoadControlStyles();
  shell::LoadApplicationStyleSheet();

  m_frame = new QKovMainWidget();
  m_frame->ApplyTitleStyles();
  m_frame->hide();
  BuildForm();
  m_frame->SetClient(this);
  m_frame->show();
  m_frame->SetTitleHeight(shell::Scaled(35));

  while (m_pTabSrcList->count() > 0) m_pTabSrcList->removeTab(0);
  while (m_pTabDeviceList->count() > 0) m_pTabDeviceList->removeTab(0);
  SetupLists();
  m_pButtonOk->setIcon(QIcon(":Resources/start.png"));
  m_pButtonOk->setIconSize(shell::Scaled(30, 26));
  setWindowTitle("Ambrosk");
  CFileListHelper().SetupDestHeader(m_pListDest);
  RestoreColumnWidths();
  StyleOrIcon(m_pButtonToLeft, "ButtonLeft", "glyph_left", QSize(22, 14));
  StyleOrIcon(m_pButtonToright, "ButtonRight", "glyph_right", QSize(22, 14));
  StyleOrIcon(m_pButtonUp, "ButtonUP", "glyph_up", QSize(14, 14));
  StyleOrIcon(m_pButtonDown, "ButtonDown", "glyph_down", QSize(14, 14));
  StyleOrIcon(m_pButtonRemove, "ButtonRemove", "glyph_remove", QSize(14, 14));

  connect(m_frame, &QKovMainWidget::emit_ButClose_clicked, this, &CkovMoveItDlg::on_m_pButClose_clicked);
  connect(m_frame, &QKovMainWidget::emit_ButMin_clicked, this, &CkovMoveItDlg::on_m_pButMin_clicked);
  connect(m_frame, &QKovMainWidget::emit_ButHelp_clicked, this, &CkovMoveItDlg::on_m_pButHelp_clicked);
  connect(m_frame, &QKovMainWidget::emit_ButSetting_clicked, this, &CkovMoveItDlg::on_m_pButSetting_clicked);
}

CkovMoveItDlg::~CkovMoveItDlg() {
  // The worker is joined before anything it could reach goes away.
  m_thread.reset();
  if (!released_) ReleaseModel();
  if (g_mainDialog == this) g_mainDialog = nullptr;
}

void CkovMoveItDlg::BuildForm() {
  using shell::Scaled;
  setObjectName("kovMoveItDlgClass");
  resize(Scaled(792, 521));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(Scaled(11), Scaled(11), Scaled(11), Scaled(11));
  grid->setSpacing(Scaled(6));

  // Left column: the source files.
  auto* left = new QVBoxLayout();
  left->setSpacing(0);
  m_pTabSrcList = new QTabWidget(this);
  m_pTabSrcList->setObjectName("m_pTabSrcList");
  m_pTabSrcList->setMaximumHeight(Scaled(22));
  m_pTabSrcList->setFocusPolicy(Qt::NoFocus);  // its one tab offers no choice
  m_pTabSrcList->tabBar()->setFocusPolicy(Qt::NoFocus);
  left->addWidget(m_pTabSrcList);
  m_pListSrc = new QBasic_ListCtrl(this);
  m_pListSrc->setObjectName("m_pListSrc");
  m_pListSrc->setMinimumWidth(Scaled(290));
  left->addWidget(m_pListSrc, 1);
  left->addSpacing(Scaled(6));
  // The source device's page sits under the source list, level with the
  // target's page under the destination list.
  m_pSourceWorkWidget = new QWidget(this);
  m_pSourceWorkWidget->setObjectName("m_pSourceWorkWidget");
  m_pSourceWorkWidget->setMinimumHeight(Scaled(64));
  auto* sourcePages = new QGridLayout(m_pSourceWorkWidget);
  sourcePages->setContentsMargins(0, 0, 0, 0);
  left->addWidget(m_pSourceWorkWidget);
  grid->addLayout(left, 0, 0, 2, 1);

  // Middle: queue and unqueue.
  auto* middle = new QVBoxLayout();
  middle->addStretch(1);
  m_pButtonToright = new QPushButton(this);
  m_pButtonToright->setObjectName("m_pButtonToright");
  m_pButtonToright->setMinimumSize(Scaled(48, 23));
  middle->addWidget(m_pButtonToright);
  middle->addSpacing(Scaled(10));
  m_pButtonToLeft = new QPushButton(this);
  m_pButtonToLeft->setObjectName("m_pButtonToLeft");
  m_pButtonToLeft->setMinimumSize(Scaled(48, 23));
  middle->addWidget(m_pButtonToLeft);
  middle->addStretch(1);
  grid->addLayout(middle, 0, 1, 2, 1);

  // Right: the targets, their lists and the device page.
  auto* right = new QVBoxLayout();
  right->setSpacing(0);
  m_pTabDeviceList = new QTabWidget(this);
  m_pTabDeviceList->setObjectName("m_pTabDeviceList");
  m_pTabDeviceList->setMaximumHeight(Scaled(22));
  right->addWidget(m_pTabDeviceList);
  auto* destRow = new QHBoxLayout();
  destRow->setSpacing(Scaled(6));
  m_pListDest = new QBasic_ListCtrl(this);
  m_pListDest->setObjectName("m_pListDest");
  m_pListDest->setMinimumHeight(Scaled(260));
  m_pListDest->setIconSize(Scaled(12, 12));  // the state icon fits its 15-pixel column
  destRow->addWidget(m_pListDest, 1);
  auto* moves = new QVBoxLayout();
  moves->setSpacing(Scaled(6));
  m_pButtonUp = new QPushButton(this);
  m_pButtonUp->setObjectName("m_pButtonUp");
  m_pButtonUp->setMinimumSize(Scaled(38, 28));
  m_pButtonDown = new QPushButton(this);
  m_pButtonDown->setObjectName("m_pButtonDown");
  m_pButtonDown->setMinimumSize(Scaled(38, 28));
  m_pButtonRemove = new QPushButton(this);
  m_pButtonRemove->setObjectName("m_pButtonRemove");
  m_pButtonRemove->setMinimumSize(Scaled(38, 28));
  moves->addWidget(m_pButtonUp);
  moves->addWidget(m_pButtonDown);
  moves->addWidget(m_pButtonRemove);
  moves->addStretch(1);
  destRow->addLayout(moves);
  right->addLayout(destRow, 1);
  right->addSpacing(Scaled(6));
  m_pWorkWidget = new QWidget(this);
  m_pWorkWidget->setObjectName("m_pWorkWidget");
  m_pWorkWidget->setMinimumHeight(Scaled(66));
  auto* pages = new QGridLayout(m_pWorkWidget);
  pages->setContentsMargins(0, 0, 0, 0);
  right->addWidget(m_pWorkWidget);
  grid->addLayout(right, 0, 2, 2, 1);
  grid->setColumnStretch(0, 40);
  grid->setColumnStretch(2, 60);

  m_pProgressBar = new QProgressBar(this);
  m_pProgressBar->setObjectName("m_pProgressBar");
  m_pProgressBar->setFormat(QString());
  m_pProgressBar->setTextVisible(false);
  m_pProgressBar->setValue(0);
  grid->addWidget(m_pProgressBar, 2, 0, 1, 3);

  auto* bottom = new QHBoxLayout();
  m_pStatus = new QPathLabel(this);
  m_pStatus->setObjectName("m_pStatus");
  m_pStatus->setMinimumHeight(Scaled(23));
  m_pStatus->setMinimumWidth(1);
  m_pStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  bottom->addWidget(m_pStatus, 1);
  m_pButtonOk = new QPushButton(this);
  m_pButtonOk->setObjectName("m_pButtonOk");
  m_pButtonOk->setMinimumSize(Scaled(150, 32));
  bottom->addWidget(m_pButtonOk);
  m_pButtonStop = new QPushButton(this);
  m_pButtonStop->setObjectName("m_pButtonStop");
  m_pButtonStop->setMinimumSize(Scaled(150, 32));
  bottom->addWidget(m_pButtonStop);
  grid->addLayout(bottom, 3, 0, 1, 3);

  // Enter never presses a button the user did not choose: no button of the
  // window is a default one (Enter on a source row queues it, on purpose).
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);

  RetranslateForm();
  connect(m_pListSrc, &QTableWidget::itemClicked, this, &CkovMoveItDlg::on_m_pListSrc_itemClicked);
  connect(m_pListDest, &QTableWidget::itemClicked, this, &CkovMoveItDlg::on_m_pListDest_itemClicked);
  connect(m_pTabDeviceList, &QTabWidget::currentChanged, this, &CkovMoveItDlg::on_m_pTabDeviceList_currentChanged);
  connect(m_pButtonToLeft, &QPushButton::clicked, this, &CkovMoveItDlg::on_m_pButtonToLeft_clicked);
  connect(m_pButtonRemove, &QPushButton::clicked, this, &CkovMoveItDlg::on_m_pButtonRemove_clicked);
  connect(m_pButtonDown, &QPushButton::clicked, this, &CkovMoveItDlg::on_m_pButtonDown_clicked);
  connect(m_pButtonUp, &QPushButton::clicked, this, &CkovMoveItDlg::on_m_pButtonUp_clicked);
  connect(m_pButtonStop, &QPushButton::clicked, this, &CkovMoveItDlg::on_m_pButtonStop_clicked);
  connect(m_pButtonToright, &QPushButton::clicked, this, &CkovMoveItDlg::on_m_pButtonToright_clicked);
  connect(m_pButtonOk, &QPushButton::clicked, this, &CkovMoveItDlg::on_m_pButtonOk_clicked);
}

void CkovMoveItDlg::RetranslateForm() {
  m_pButtonOk->setText(Tr("Transfer"));
  m_pButtonStop->setText(Tr("Cancel"));
  // Tooltips, and the same texts for screen readers.
  Describe(m_pButtonToright, Tr("Queue the selected files"));
  Describe(m_pButtonToLeft, Tr("Take the selected files off the queue"));
  Describe(m_pButtonUp, Tr("Move up"));
  Describe(m_pButtonDown, Tr("Move down"));
  Describe(m_pButtonRemove, Tr("Remove"));
  Describe(m_pButtonOk, Tr("Send the queued files to their devices"), false);
  Describe(m_pButtonStop, Tr("Stop the transfer"), false);
  Describe(m_pListSrc, Tr("Files to send"));
  Describe(m_pTabSrcList->tabBar(), Tr("Files to send"));
  Describe(m_pListDest, Tr("Queued files and files on the device"));
  Describe(m_pTabDeviceList, Tr("Target devices"));
  Describe(m_pTabDeviceList->tabBar(), Tr("Target devices"));
  Describe(m_pProgressBar, Tr("Transfer progress"));
  m_pStatus->setAccessibleName(Tr("Status"));
}

void CkovMoveItDlg::SetupLists() {
  SetupFileList(m_pListSrc);
  // Files and folders dropped on the source list join the current target.
  m_pListSrc->setAcceptDrops(true);
  m_pListSrc->viewport()->setAcceptDrops(true);
  m_pListSrc->viewport()->installEventFilter(this);
  // Enter queues, Delete takes off the queue.
  m_pListSrc->installEventFilter(this);
  m_pListDest->installEventFilter(this);
  SetupFileList(m_pListDest);
  CFileListHelper().SetupSourceHeader(m_pListSrc);
  m_pListSrc->SetRowToolTip([this](int row) { return SourceRowTip(row); });
  m_pListDest->SetRowToolTip([this](int row) { return DestRowTip(row); });
}

void CkovMoveItDlg::ApplyStyles() {
  shell::ApplyControlStyle(m_pTabSrcList, "TabSource");
  shell::ApplyControlStyle(m_pTabDeviceList, "TabProduct");
  shell::ApplyControlStyle(m_pButtonOk, "TransferButton");
}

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
  m_pTabSrcList->addTab(new QWidget(), Text(106));
  m_pTabSrcList->setCurrentIndex(0);

  DeviceModel* model = workbench::Model();
  if (model == nullptr) return;
  std::vector<std::string> names;
  model->targetNames(names);
  {
    QSignalBlocker block(m_pTabDeviceList);
    for (const std::string& name : names) {
      m_pTabDeviceList->addTab(new QWidget(), DeviceTabText(name));
      tabTargets_.push_back(name);
    }
    if (!names.empty()) m_pTabDeviceList->setCurrentIndex(0);
  }

  model->setSourceVisitor(std::make_unique<vesk::Source_Ui>());
  model->setTargetVisitor(std::make_unique<vesk::Target_Ui>());
  workbench::SetProgressChannel(std::make_unique<vesk::ProgressBar_Ui>(this));
  workbench::SetStatusChannel(std::make_unique<vesk::StatusBar_Ui>(this));
  model->buildSourceIds();
  model->buildTargetIds();

  for (auto& page : m_sourcePages) page.second->show();
  for (auto& page : m_targetPages) page.second->SendMessage(msg::kInitialise, 0, nullptr);

  SwitchCurrentTarget();
  FixTabOrder();
  m_initialised = true;
  if (closeRequested_) QTimer::singleShot(0, this, &CkovMoveItDlg::on_m_pButClose_clicked);
}

// ---- pages and the current target -------------------------------------

void CkovMoveItDlg::AddSourcePage(int id, QBasicWidget* page) {
  static_cast<QGridLayout*>(m_pSourceWorkWidget->layout())->addWidget(page, 0, 0);
  m_sourcePages[id] = page;
}

void CkovMoveItDlg::AddTargetPage(int id, QBasicWidget* page) {
  static_cast<QGridLayout*>(m_pWorkWidget->layout())->addWidget(page, 0, 0);
  m_targetPages[id] = page;
}

std::string CkovMoveItDlg::TabTargetName(int index) const {
  if (index < 0 || index >= static_cast<int>(tabTargets_.size())) return std::string();
  return tabTargets_[index];
}

std::string CkovMoveItDlg::CurrentTargetName() const { return TabTargetName(m_pTabDeviceList->currentIndex()); }

QBasicWidget* CkovMoveItDlg::CurrentPage() {
  DeviceModel* model = workbench::Model();
  if (model == nullptr) return nullptr;
  int id = 0;
  model->targetIdByName(id, CurrentTargetName());
  auto found = m_targetPages.find(id);
  return found == m_targetPages.end() ? nullptr : found->second;
}

int CkovMoveItDlg::SendToCurrentPage(int message, int w, QWidget* widget) {
  QBasicWidget* page = CurrentPage();
  return page == nullptr ? 0 : page->SendMessage(message, w, widget);
}

void CkovMoveItDlg::SendToAllPages(int message, int w) {
  for (auto& page : m_sourcePages) page.second->SendMessage(message, w, nullptr);
  SendToTargetPages(message, w);
}

void CkovMoveItDlg::SendToTargetPages(int message, int w) {
  for (auto& page : m_targetPages) page.second->SendMessage(message, w, nullptr);
}

bool CkovMoveItDlg::SwitchCurrentTarget() {
  DeviceModel* model = workbench::Model();
  if (model == nullptr || !model->selectTarget(CurrentTargetName())) return false;
  FillSourceList();
  QBasicWidget* current = CurrentPage();
  for (auto& page : m_targetPages) page.second->setVisible(page.second == current);
  RebuildQueuedRows();
  RebuildOnDeviceRows();
  ResetProgress();
  return true;
}

void CkovMoveItDlg::FillSourceList() {
  m_pListSrc->setRowCount(0);
  DeviceModel* model = workbench::Model();
  if (model == nullptr || model->sourceDevice() == nullptr) return;
  std::list<FileEntry> entries;
  model->sourceDevice()->entriesForTarget(entries, CurrentTargetName());
  std::vector<std::string> paths;
  for (const FileEntry& entry : entries)
    if (!entry.selected) paths.push_back(entry.sourcePath);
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
  m_pProgressBar->setValue(0);
  SendToTargetPages(msg::kActivate, 0);
  SendToCurrentPage(msg::kActivate, 1);
}

// ---- messages and the status channel -----------------------------------

int CkovMoveItDlg::WindowProc(int message, int w, QWidget* widget) {
  switch (message) {
    case msg::kDeviceReady:
      if (w == 0 || (widget != nullptr && widget->isHidden())) return 0;
      RebuildQueuedRows();
      RebuildOnDeviceRows();
      ResetProgress();
      if (vesk::ProgressBar* progress = workbench::ProgressChannel()) progress->setPosition(0);
      return 0;
    case msg::kRecordResult: {
      const int id = SendToCurrentPage(msg::kRecordResult, 0);
      m_results.emplace(CurrentTargetName(), id);  // an existing entry is kept
      return 0;
    }
    case msg::kStatusLine:
      m_pStatus->setText(w == 0 ? m_statusText : Text(m_lastCode));
      return 0;
    case msg::kLanguageChanged:
      LanguageChanged();
      return 0;
    case msg::kOneFileDone:
      OneFileDone();
      return 0;
    case msg::kRunFinished:
      Finish();
      return 0;
    default:
      return 0;
  }
}

void CkovMoveItDlg::OnStatusText(const std::string& text) {
  if (text == vesk::kEventChangeLanguage) {
    LanguageChanged();
  } else if (text == vesk::kEventChangeOverFlag) {
    RebuildQueuedRows();
  } else if (text == vesk::kEventOneFileDown) {
    OneFileDone();
  } else if (text == vesk::kEventRunEnded) {
    WindowProc(msg::kRecordResult, 0, nullptr);
  } else {
    m_statusText = Local(text);
    m_pStatus->setText(m_statusText);
    KeepWindowAlive(true);  // once per file: the new name shows at once
  }
}

int CkovMoveItDlg::OnStatusCode(int code) {
  m_lastCode = code;
  if (code == 10014)
    SendToCurrentPage(msg::kConnectionLost, 0);
  else
    m_pStatus->setText(Text(code));
  return 0;
}

// A file has arrived: its queued row becomes an on-device row. The row is
// found by the entry's result, so a file the run passed over (unsupported
// type, unreadable source) keeps its queued row.
void CkovMoveItDlg::OneFileDone() {
  SendToCurrentPage(msg::kQueueChanged, 0);
  DeviceModel* model = workbench::Model();
  CFileListHelper helper;
  const std::string target = CurrentTargetName();
  for (int row = 0; row < m_pListDest->rowCount(); ++row) {
    if (m_pListDest->RowState(row) != CFileListHelper::kQueued) continue;
    const std::string path = helper.DestRowPath(m_pListDest, row);
    const FileEntry* entry = EntryByTargetName(model, path, target);
    if (entry != nullptr && !entry->resultOk) continue;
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
  if (m_statusId == kStatusStopped)
    status = StoppedText();
  else
    shell::AppText(m_statusId, status);
  if (status.contains("%s")) status = shell::FormatPrintf(status, {Local(m_statusArg)});
  m_pStatus->setText(status);
  SendToAllPages(msg::kLanguageChanged, 0);
  if (m_pTabSrcList->count() > 0) m_pTabSrcList->setTabText(0, Text(106));
  const QString name = QCoreApplication::translate("Application", "Name");
  const QString size = QCoreApplication::translate("Application", "Size");
  const QString path = QCoreApplication::translate("Application", "Path");
  m_pListSrc->setHorizontalHeaderLabels({name, size, path});
  m_pListDest->setHorizontalHeaderLabels({"  ", name, size, path});
}

// ---- progress channel ---------------------------------------------------

static bool CancelRaised() {
  DeviceModel* model = workbench::Model();
  return model != nullptr && model->cancelRequested();
}

int CkovMoveItDlg::setRange(int min, int max) {
  if (CancelRaised()) return 1;
  m_rangeTag = 1138;
  m_pProgressBar->setRange(min, max);
  return 0;
}

int CkovMoveItDlg::setValue(int value) {
  if (CancelRaised()) return 0;
  m_pProgressBar->setValue(value);
  return 0;
}

int CkovMoveItDlg::setPosition(int value) {
  if (CancelRaised()) return 0;
  m_pProgressBar->setValue(value);
  KeepWindowAlive();
  return value;
}

int CkovMoveItDlg::value() {
  if (CancelRaised()) return 0;
  return m_pProgressBar->value();
}

// One chunk has been copied: the bar advances by one step and the window
// gets a chance to repaint and to take a Cancel click.
int CkovMoveItDlg::step() {
  if (CancelRaised()) return 0;
  if (m_pProgressBar->value() < m_pProgressBar->maximum()) m_pProgressBar->setValue(m_pProgressBar->value() + 1);
  m_lastStep = m_pProgressBar->value();
  KeepWindowAlive();
  return m_lastStep;
}

void CkovMoveItDlg::KeepWindowAlive(bool now) {
  if (!running_) return;
  if (!now && lastEventPump_.isValid() && lastEventPump_.elapsed() < kEventPumpMs) return;
  lastEventPump_.start();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// ---- user actions ---------------------------------------------------------

void CkovMoveItDlg::on_m_pTabDeviceList_selected(const QString&) {
  if (m_initialised && !running_) SwitchCurrentTarget();
}

void CkovMoveItDlg::on_m_pTabDeviceList_currentChanged(int index) {
  on_m_pTabDeviceList_selected(m_pTabDeviceList->tabText(index));
}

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
  helper.SelectedRows(rows, m_pListSrc);
  if (rows.empty() && m_pListSrc->currentIndex().isValid() && m_pListSrc->hasFocus())
    rows.push_back(m_pListSrc->currentIndex().row());  // the keyboard's row
  if (rows.empty() || model == nullptr) return;
  QBasicWidget* page = CurrentPage();
  if (page == nullptr || page->SendMessage(msg::kDeviceReady, 0, nullptr) == 0) return;
  const std::string target = CurrentTargetName();
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    FileEntry* entry = EntryBySource(model, helper.SourceRowPath(m_pListSrc, *it), target);
    if (entry == nullptr || entry->selected) continue;
    entry->selected = true;
    helper.InsertQueuedRow(m_pListDest, entry, 0);
    if (entry->skip) helper.MarkSkipped(m_pListDest, 0, true);
    m_pListSrc->removeRow(*it);
  }
  SendToCurrentPage(msg::kQueueChanged, 0);
  HandQueueOrderToModel();
}

void CkovMoveItDlg::Unqueue() {
  DeviceModel* model = workbench::Model();
  CFileListHelper helper;
  std::vector<int> rows;
  helper.SelectedRowsInState(rows, m_pListDest, CFileListHelper::kQueued);
  const QModelIndex current = m_pListDest->currentIndex();
  if (rows.empty() && current.isValid() && m_pListDest->hasFocus() &&
      m_pListDest->RowState(current.row()) == CFileListHelper::kQueued)
    rows.push_back(current.row());  // the keyboard's row
  if (rows.empty()) return;
  const std::string target = CurrentTargetName();
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    if (FileEntry* entry = EntryByTargetName(model, helper.DestRowPath(m_pListDest, *it), target)) {
      entry->selected = false;
      helper.InsertSourceRow(m_pListSrc, entry->sourcePath, 0);
    }
    m_pListDest->removeRow(*it);
  }
  SendToCurrentPage(msg::kQueueChanged, 0);
  HandQueueOrderToModel();
}

void CkovMoveItDlg::on_m_pButtonToLeft_clicked() { Unqueue(); }

void CkovMoveItDlg::on_m_pButtonRemove_clicked() {
  Unqueue();
  SendToCurrentPage(msg::kDeleteFiles, 0, m_pListDest);
}

void CkovMoveItDlg::on_m_pButtonUp_clicked() {
  CFileListHelper helper;
  std::vector<int> rows;
  helper.SelectedRowsInState(rows, m_pListDest, CFileListHelper::kQueued);
  for (int row : rows) {
    if (!helper.MoveRowUp(m_pListDest, row)) continue;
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
  CFileListHelper().PathsInState(paths, m_pListDest, CFileListHelper::kQueued);
  model->sourceDevice()->reorder(paths);
}

// ---- transfer ---------------------------------------------------------------

void CkovMoveItDlg::SetRunControlsEnabled(bool enabled) {
  for (QWidget* widget : {static_cast<QWidget*>(m_pTabSrcList), static_cast<QWidget*>(m_pListSrc),
                          static_cast<QWidget*>(m_pButtonToright), static_cast<QWidget*>(m_pButtonToLeft),
                          static_cast<QWidget*>(m_pTabDeviceList), static_cast<QWidget*>(m_pListDest),
                          static_cast<QWidget*>(m_pButtonUp), static_cast<QWidget*>(m_pButtonDown),
                          static_cast<QWidget*>(m_pButtonRemove), static_cast<QWidget*>(m_pButtonOk),
                          m_pWorkWidget, m_pSourceWorkWidget})
    widget->setEnabled(enabled);
}

void CkovMoveItDlg::ToggleRunButtons(bool running) {
  m_pButtonOk->setVisible(!running);
  m_pButtonStop->setVisible(running);
}

void CkovMoveItDlg::on_m_pButtonOk_clicked() {
  if (workbench::Model() == nullptr || running_ || runPending_ || released_) return;  // never run on a released context
  SendToAllPages(msg::kEnablePage, 0);
  SetRunControlsEnabled(false);
  if (!m_thread) {
    m_thread = std::make_unique<QThreadEx>();
    connect(m_thread.get(), &QThreadEx::Emit_RunUIFunction, this, &CkovMoveItDlg::On_moveThreadProc);
  }
  // A worker woken at the end of the last run may still be finishing.
  if (m_thread->isRunning()) m_thread->wait();
  stopRequested_ = false;
  runPending_ = true;
  m_thread->start();
  ToggleRunButtons(true);
}

void CkovMoveItDlg::On_moveThreadProc(QThreadEx* pThreadEx) {
  runPending_ = false;
  if (workbench::Model() != nullptr && !released_) {
    running_ = true;
    lastEventPump_.invalidate();
    if (!stopRequested_) RunAllTargets();  // Cancel may come before the run begins
    running_ = false;
    Finish();
  }
  pThreadEx->WakeAll();
  if (closePending_) on_m_pButClose_clicked();
}

void CkovMoveItDlg::ShowRunMessage(const QString& text) {
  shell::ShowMessage(nullptr, shell::MessageKind::Information, "Ambrosk", text);
}

void CkovMoveItDlg::RunAllTargets() {
  for (int index = 0; index < m_pTabDeviceList->count() && !stopRequested_; ++index) {
    DeviceModel* model = workbench::Model();
    if (model == nullptr) return;
    {
      QSignalBlocker block(m_pTabDeviceList);
      m_pTabDeviceList->setCurrentIndex(index);
    }
    if (!SwitchCurrentTarget()) continue;
    QBasicWidget* page = CurrentPage();
    if (page == nullptr || page->SendMessage(msg::kDeviceReady, 0, nullptr) == 0) continue;
    const std::string target = CurrentTargetName();
    std::list<FileEntry> run;
    model->sourceDevice()->runList(run, target);
    // Temporaries left by a killed run hold space the free-space check counts.
    vesk::removeOrphanTemporaries(vesk::targetFolders(run));
    if (page->SendMessage(msg::kDoesNotFit, 0, nullptr) != 0) {
      const QString device = Local(model->targetDevice()->deviceName());
      ShowRunMessage(shell::FormatPrintf(Text(127), {device, device}));
      continue;
    }
    if (run.empty()) {
      // Files the same-name policy skipped are told in the summary; only a
      // target with nothing queued at all gets the message.
      bool skipped = false;
      for (const FileEntry& entry : model->sourceDevice()->entries())
        skipped = skipped || (entry.targetKey == target && entry.selected && entry.skip);
      if (skipped)
        m_results.emplace(target, 0);  // nothing ran: no device step, no advice
      else
        ShowRunMessage(shell::FormatPrintf(Text(120), {DeviceTabText(target)}));
      continue;
    }
    // Results of an earlier run in this session are not this run's.
    for (FileEntry& entry : model->sourceDevice()->entries()) {
      if (entry.targetKey != target || entry.excluded()) continue;
      entry.resultOk = false;
      entry.resultText.clear();
    }
    model->run();
  }
}

void CkovMoveItDlg::Finish() {
  SendToAllPages(msg::kEnablePage, 1);
  SetRunControlsEnabled(true);
  // Stopped by Cancel (or Close), the run did not finish: the line says so.
  m_statusId = stopRequested_ ? kStatusStopped : 131;
  m_pStatus->setText(stopRequested_ ? StoppedText() : Text(131));
  // Close during a run closes once the run has stopped, without the
  // summary: what did not arrive stays queued in the state file.
  if (!m_results.empty() && workbench::Model() != nullptr && !closePending_) {
    ModelFiles files(stopRequested_);
    CDoneDlg done(&m_results, &files, this);
    shell::ExecModal(&done);
  }
  m_results.clear();
  ToggleRunButtons(false);
  m_pProgressBar->setValue(0);
  if (DeviceModel* model = workbench::Model())
    if (model->sourceDevice() != nullptr) model->sourceDevice()->removeTransferred();
  // What later starts handed over during the run is added now.
  const std::vector<QStringList> pending = std::move(pendingArguments_);
  pendingArguments_.clear();
  for (const QStringList& arguments : pending) AddArguments(arguments);
}

// Stop during a run asks the run to end at its next chunk; otherwise it
// releases the context (the state file keeps what is still queued).
void CkovMoveItDlg::on_m_pButtonStop_clicked() {
  if (running_ || runPending_) {
    stopRequested_ = true;
    if (DeviceModel* model = workbench::Model()) model->requestCancel();
    return;
  }
  ReleaseModel();
}

void CkovMoveItDlg::ReleaseModel() {
  if (released_) return;
  released_ = true;
  KeepColumnWidths();
  m_pListSrc->setRowCount(0);
  m_pListDest->setRowCount(0);
  for (auto& page : m_sourcePages) delete page.second;
  for (auto& page : m_targetPages) delete page.second;
  m_sourcePages.clear();
  m_targetPages.clear();
  workbench::ReleaseContext();
  SetRunControlsEnabled(false);
}

// Close during a run cancels it and closes once it has ended.
void CkovMoveItDlg::on_m_pButClose_clicked() {
  if (running_ || runPending_) {
    closePending_ = true;
    on_m_pButtonStop_clicked();
    return;
  }
  closePending_ = false;
  ReleaseModel();
  QDialog::done(0);
  m_frame->CloseFrame();
}

void CkovMoveItDlg::RequestClose() {
  if (m_initialised) {
    on_m_pButClose_clicked();
    return;
  }
  closeRequested_ = true;  // Initialise() closes once the window's loop runs
}

// Escape on the dialog is Close (a run is cancelled first).
void CkovMoveItDlg::reject() { on_m_pButClose_clicked(); }

void CkovMoveItDlg::on_m_pButMax_clicked() {}

void CkovMoveItDlg::on_m_pButMin_clicked() {}

void CkovMoveItDlg::on_m_pButHelp_clicked() {
  RetranslateForm();
  if (m_helpMenu == nullptr) {
    m_helpMenu = new QMenu(this);
    m_helpMenu->setObjectName("m_helpMenu");
    connect(m_helpMenu->addAction(QString()), &QAction::triggered, this, &CkovMoveItDlg::OnShutdownOrNot);
    connect(m_helpMenu->addAction(QString()), &QAction::triggered, this, &CkovMoveItDlg::OnOpenAboutDlg);
  }
  // In the current language, also after a switch in the settings dialog.
  const QList<QAction*> actions = m_helpMenu->actions();
  actions.at(0)->setText(QCoreApplication::translate("CkovMoveItDlg", "Tutorial"));
  actions.at(1)->setText(QCoreApplication::translate("CkovMoveItDlg", "About..."));
  m_frame->PopupMenu(m_helpMenu);
}

void CkovMoveItDlg::on_m_pButSetting_clicked() {
  if (running_ || runPending_ || m_pButtonOk->isHidden() || released_) return;
  emit settingsRequested();
}

void CkovMoveItDlg::TakeArguments(const QStringList& arguments) {
  if (m_frame != nullptr) {
    if (m_frame->isMinimized()) m_frame->showNormal();
    m_frame->raise();
    m_frame->activateWindow();
  }
  if (arguments.isEmpty() || released_) return;
  if (running_ || runPending_) {
    pendingArguments_.push_back(arguments);  // the entry list must not change during a run
    return;
  }
  AddArguments(arguments);
}

void CkovMoveItDlg::AddArguments(const QStringList& arguments) {
  DeviceModel* model = workbench::Model();
  if (model == nullptr) return;
  std::vector<std::string> args;
  for (const QString& argument : arguments) args.push_back(argument.toLocal8Bit().toStdString());
  std::vector<std::string> newTargets;
  std::string error;
  std::vector<std::string> notices;
  const int added = workbench::AddArgumentsToSession(
      args, [this](std::string& chosen) { return workbench::ChooseProfile(chosen, this); }, newTargets, error,
      notices);
  ShowAdded(added, arguments, newTargets, error, notices);
}

void CkovMoveItDlg::ShowAdded(int added, const QStringList& from, const std::vector<std::string>& newTargets,
                              const std::string& error, const std::vector<std::string>& notices) {
  if (!notices.empty()) {
    QStringList texts;
    for (const std::string& notice : notices) texts << QString::fromLocal8Bit(notice.c_str());
    ShowRunMessage(texts.join("\n\n"));
  }
  if (added < 0) {
    m_pStatus->setText(QCoreApplication::translate("CkovMoveItDlg", "Not added: %1").arg(QString::fromLocal8Bit(error.c_str())));
    return;
  }
  // The new targets get their tabs, and the target view makes their pages.
  if (!newTargets.empty()) {
    const std::map<int, QBasicWidget*> before = m_targetPages;
    {
      QSignalBlocker block(m_pTabDeviceList);
      for (const std::string& name : newTargets) {
        m_pTabDeviceList->addTab(new QWidget(), DeviceTabText(name));
        tabTargets_.push_back(name);
      }
    }
    if (DeviceModel* model = workbench::Model()) model->buildTargetIds();
    for (auto& page : m_targetPages)
      if (before.count(page.first) == 0) page.second->SendMessage(msg::kInitialise, 0, nullptr);
  }
  SwitchCurrentTarget();
  FixTabOrder();
  const QString source = from.size() == 1 ? from.front() : QString::number(from.size());
  m_pStatus->setText(QCoreApplication::translate("CkovMoveItDlg", "Files added from %1: %2").arg(source).arg(added));
}

void CkovMoveItDlg::AddDroppedFiles(const QStringList& paths) {
  DeviceModel* model = workbench::Model();
  const std::string target = CurrentTargetName();
  vesk::Device* device = model == nullptr ? nullptr : model->findTarget(target);
  if (device == nullptr || paths.isEmpty() || running_ || runPending_ || released_) return;
  // Folders are walked for the files the target's profile takes.
  std::vector<std::string> files;
  for (const QString& path : paths) {
    const QFileInfo info(path);
    if (info.isDir()) {
      QDirIterator walk(info.absoluteFilePath(), QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
      QStringList found;
      while (walk.hasNext()) {
        const QString file = walk.next();
        const QString suffix = "." + QFileInfo(file).suffix().toUpper();
        if (QFileInfo(file).suffix().isEmpty() || !device->supportsExtension(suffix.toLocal8Bit().toStdString()))
          continue;
        found << file;
      }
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
  if (event->type() == QEvent::KeyPress && (watched == m_pListSrc || watched == m_pListDest)) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == m_pListSrc && enter && key->modifiers() == Qt::NoModifier) {
      on_m_pButtonToright_clicked();  // Enter queues the source rows
      return true;
    }
    if (watched == m_pListDest && key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
      Unqueue();  // Delete takes queued rows off the queue (never deletes files)
      return true;
    }
  }
  if (m_pListSrc != nullptr && watched == m_pListSrc->viewport()) {
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
      auto* drag = static_cast<QDropEvent*>(event);
      if (drag->mimeData()->hasUrls() && !running_ && !runPending_ && !released_) {
        drag->acceptProposedAction();
        return true;
      }
    } else if (event->type() == QEvent::Drop) {
      auto* drop = static_cast<QDropEvent*>(event);
      QStringList paths;
      for (const QUrl& url : drop->mimeData()->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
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
    if (button != nullptr && button->isVisible() && button->isEnabled() && isAncestorOf(button)) {
      button->click();
      event->accept();
      return;
    }
  }
  QBasicDialog::keyPressEvent(event);
}

// Tab and Shift+Tab: the lists, the arrows, Up, Down and Remove, the device
// page's controls, then Transfer (or Cancel during a run).
void CkovMoveItDlg::FixTabOrder() {
  std::vector<QWidget*> chain = {m_pListSrc,   m_pButtonToright, m_pButtonToLeft, m_pTabDeviceList,
                                 m_pListDest,  m_pButtonUp,      m_pButtonDown,   m_pButtonRemove};
  for (QWidget* area : {m_pSourceWorkWidget, m_pWorkWidget})
    for (QWidget* child : area->findChildren<QWidget*>())
      if ((child->focusPolicy() & Qt::TabFocus) && child->window() == window()) chain.push_back(child);
  chain.push_back(m_pButtonOk);
  chain.push_back(m_pButtonStop);
  for (size_t i = 0; i + 1 < chain.size(); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
}

// ---- row tooltips and column widths -------------------------------------

QString CkovMoveItDlg::SourceRowTip(int row) {
  CFileListHelper helper;
  return RowToolTipText(Local(helper.SourceRowPath(m_pListSrc, row)), Local(helper.CellText(m_pListSrc, row, 1)),
                        QCoreApplication::translate("CkovMoveItDlg", "Not queued"));
}

QString CkovMoveItDlg::DestRowTip(int row) {
  CFileListHelper helper;
  const std::string path = helper.DestRowPath(m_pListDest, row);
  QString state;
  if (m_pListDest->RowState(row) == CFileListHelper::kOnDevice) {
    state = QCoreApplication::translate("CkovMoveItDlg", "On the device");
  } else {
    const FileEntry* entry = EntryByTargetName(workbench::Model(), path, CurrentTargetName());
    state = entry != nullptr && entry->skip ? SkippedText() : QCoreApplication::translate("CkovMoveItDlg", "Queued");
  }
  return RowToolTipText(Local(path), Local(helper.CellText(m_pListDest, row, 2)), state);
}

// The Path widths the user dragged are kept in design pixels, so that they
// follow the font too.
void CkovMoveItDlg::RestoreColumnWidths() {
  if (workbench::Model() == nullptr) return;
  const SettingsStore& settings = workbench::Settings();
  const double scale = shell::UiScale();
  if (settings.sourcePathWidth() > 0)
    m_pListSrc->setColumnWidth(CFileListHelper::PathColumn(m_pListSrc), int(settings.sourcePathWidth() * scale + 0.5));
  if (settings.targetPathWidth() > 0)
    m_pListDest->setColumnWidth(CFileListHelper::PathColumn(m_pListDest),
                                int(settings.targetPathWidth() * scale + 0.5));
  for (QBasic_ListCtrl* list : {m_pListSrc, m_pListDest}) {
    connect(list->horizontalHeader(), &QHeaderView::sectionResized, this, [this, list](int column, int, int) {
      if (column == CFileListHelper::PathColumn(list)) widthsDragged_ = true;
    });
  }
}

void CkovMoveItDlg::KeepColumnWidths() {
  if (!widthsDragged_ || workbench::Model() == nullptr) return;
  const double scale = shell::UiScale();
  SettingsStore& settings = workbench::Settings();
  settings.setPathWidths(int(m_pListSrc->columnWidth(CFileListHelper::PathColumn(m_pListSrc)) / scale + 0.5),
                         int(m_pListDest->columnWidth(CFileListHelper::PathColumn(m_pListDest)) / scale + 0.5));
  settings.saveColumnWidths();
}

void CkovMoveItDlg::OnShutdownOrNot() { emit tutorialRequested(); }

void CkovMoveItDlg::OnSwitchDisplayMode() { OnShutdownOrNot(); }

void CkovMoveItDlg::OnOpenAboutDlg() { emit aboutRequested(); }
