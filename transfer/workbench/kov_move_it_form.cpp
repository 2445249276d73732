// The main dialog's form: its controls and layout, their texts and styles,
// the tab order, and the column widths the user dragged.
#include "transfer/workbench/kov_move_it_dlg.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "transfer/settings/settings_store.h"
#include "transfer/shell/control_styles.h"
#include "transfer/shell/kov_main_widget.h"
#include "transfer/shell/path_text.h"
#include "transfer/shell/ui_metrics.h"
#include "transfer/workbench/basic_list_ctrl.h"
#include "transfer/workbench/context_link.h"
#include "transfer/workbench/file_list_helper.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("kovMoveItDlgClass", text); }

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

// The icons and glyphs of the buttons, the destination list's header and the
// column widths the user kept.
void CkovMoveItDlg::DecorateForm() {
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
}

// Tab and Shift+Tab: the lists, the arrows, Up, Down and Remove, the device
// page's controls, then Transfer (or Cancel during a run).
void CkovMoveItDlg::FixTabOrder() {
  std::vector<QWidget*> chain = {m_pListSrc,  m_pButtonToright, m_pButtonToLeft, m_pTabDeviceList,
                                 m_pListDest, m_pButtonUp,      m_pButtonDown,   m_pButtonRemove};
  for (QWidget* area : {m_pSourceWorkWidget, m_pWorkWidget})
    for (QWidget* child : area->findChildren<QWidget*>())
      if ((child->focusPolicy() & Qt::TabFocus) && child->window() == window()) chain.push_back(child);
  chain.push_back(m_pButtonOk);
  chain.push_back(m_pButtonStop);
  for (size_t i = 0; i + 1 < chain.size(); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
}

// ---- column widths --------------------------------------------------------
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
      if (column == CFileListHelper::PathColumn(list)) m_widthsDragged = true;
    });
  }
}

void CkovMoveItDlg::KeepColumnWidths() {
  if (!m_widthsDragged || workbench::Model() == nullptr) return;
  const double scale = shell::UiScale();
  SettingsStore& settings = workbench::Settings();
  settings.setPathWidths(int(m_pListSrc->columnWidth(CFileListHelper::PathColumn(m_pListSrc)) / scale + 0.5),
                         int(m_pListDest->columnWidth(CFileListHelper::PathColumn(m_pListDest)) / scale + 0.5));
  settings.saveColumnWidths();
}
