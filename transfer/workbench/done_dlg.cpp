/*
 * Builds and fills the modal summary shown after a transfer. The constructor lays out the form,
 * makes one tab per result key in the map's sorted key order, records each key in m_tabTargets,
 * and then fills the lists for the first tab. Switching tabs clears both lists and refills them
 * from the DoneFileSource for that tab's key. The summary line is chosen from the counts of
 * arrived, failed and skipped files, and the failure label and list are hidden when nothing
 * failed. DeviceTabText and DeviceNameOfTab convert between a target name and its tab text.
 */
#include "transfer/workbench/done_dlg.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/files.h"
#include "transfer/shell/app_text.h"
#include "transfer/shell/control_styles.h"
#include "transfer/shell/path_text.h"
#include "transfer/shell/ui_metrics.h"
#include "transfer/workbench/basic_list_ctrl.h"

// Upper-cases the local 8-bit name, so "psp" becomes "PSP", and "ipod" in any case becomes "IPOD"
// and is then shown as "iPod".
QString DeviceTabText(const std::string& name) {
  const QString upper = QString::fromLocal8Bit(name.c_str()).toUpper();
  return upper == "IPOD" ? QStringLiteral("iPod") : upper;
}

// Only the exact tab text "iPod" maps back to "ipod". Other text comes back unchanged, so "PSP"
// gives "PSP" rather than "psp".
std::string DeviceNameOfTab(const QString& tab) {
  const QString name = tab == "iPod" ? QStringLiteral("ipod") : tab;
  return name.toLocal8Bit().toStdString();
}

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("DoneDlgClass", text); }

// Rows are selected one at a time and cannot be edited. There is no grid or row header, and long
// texts are cut in the middle. The list becomes the delegate's parent.
void SetupList(QBasic_ListCtrl* list) {
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->verticalHeader()->setVisible(false);
  list->setShowGrid(false);
  list->horizontalHeader()->setStretchLastSection(true);
  list->horizontalHeader()->setHighlightSections(false);
  list->setWordWrap(false);
  list->setTextElideMode(Qt::ElideMiddle);
  list->setItemDelegate(new QPathElideDelegate(list));
}

void Describe(QWidget* widget, const QString& text) {
  widget->setAccessibleName(text);
  widget->setAccessibleDescription(text);
}
}  // namespace

CDoneDlg::CDoneDlg(const std::map<std::string, int>* results, DoneFileSource* files, QWidget* parent)
    : QBasicDialog(parent, Qt::WindowSystemMenuHint), m_results(results), m_files(files) {
  BuildForm();
  SetupList(m_pListSuccess);
  SetupList(m_pListFail);
  shell::ApplyControlStyle(m_pTabDevice, "TabDevice");

  // The flag must be raised before tabs are removed or added, because those steps move the current
  // index and emit currentChanged. The slot would then fill the lists against a half-built
  // m_tabTargets. It is cleared afterwards, and one explicit fill follows.
  m_filling = true;
  while (m_pTabDevice->count() > 0) m_pTabDevice->removeTab(0);
  // A null map leaves no tabs, so FillForCurrentTab returns at once and both lists stay empty.
  if (m_results != nullptr) {
    for (const auto& result : *m_results) {
      m_pTabDevice->addTab(new QWidget(), DeviceTabText(result.first));
      // Tabs and keys are appended in the same loop, so tab index i always names m_tabTargets[i].
      m_tabTargets.push_back(result.first);
    }
  }
  if (m_pTabDevice->count() > 0) m_pTabDevice->setCurrentIndex(0);
  m_pListSuccess->setColumnCount(1);
  m_pListSuccess->setHorizontalHeaderLabels({shell::AppText(103)});
  m_pListSuccess->setColumnWidth(0, shell::Scaled(420));
  // The failure list gets a second column that holds each file's result text.
  m_pListFail->setColumnCount(2);
  m_pListFail->setHorizontalHeaderLabels({shell::AppText(103), shell::AppText(122)});
  m_pListFail->setColumnWidth(0, shell::Scaled(200));
  m_pListFail->setColumnWidth(1, shell::Scaled(100));
  m_filling = false;
  FillForCurrentTab();
}

void CDoneDlg::BuildForm() {
  using shell::Scaled;
  setObjectName("DoneDlgClass");
  resize(Scaled(533, 452));
  setWindowTitle(Tr("Transfer Finished"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(Scaled(11), Scaled(11), Scaled(11), Scaled(11));
  layout->setSpacing(Scaled(6));
  m_pTabDevice = new QTabWidget(this);
  m_pTabDevice->setObjectName("m_pTabDevice");
  m_pTabDevice->setMaximumHeight(Scaled(24));
  Describe(m_pTabDevice, QCoreApplication::translate("CDoneDlg", "Target devices"));
  Describe(m_pTabDevice->tabBar(), QCoreApplication::translate("CDoneDlg", "Target devices"));
  layout->addWidget(m_pTabDevice);
  m_pLabelTitle = new QLabel(Tr("TextLabel"), this);
  m_pLabelTitle->setObjectName("m_pLabelTitle");
  m_pLabelTitle->setWordWrap(true);
  m_pLabelTitle->setMinimumHeight(Scaled(48));
  layout->addWidget(m_pLabelTitle);
  m_pLabelSuccess = new QLabel(Tr("The files transfered successfully"), this);
  m_pLabelSuccess->setObjectName("m_pLabelSuccess");
  layout->addWidget(m_pLabelSuccess);
  m_pListSuccess = new QBasic_ListCtrl(this);
  m_pListSuccess->setObjectName("m_pListSuccess");
  Describe(m_pListSuccess, m_pLabelSuccess->text());
  layout->addWidget(m_pListSuccess, 1);
  m_pLabelFail = new QLabel(Tr("The files transfered unsuccessfully"), this);
  m_pLabelFail->setObjectName("m_pLabelFail");
  layout->addWidget(m_pLabelFail);
  m_pListFail = new QBasic_ListCtrl(this);
  m_pListFail->setObjectName("m_pListFail");
  Describe(m_pListFail, m_pLabelFail->text());
  layout->addWidget(m_pListFail, 1);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  m_pButtonOK = new QPushButton(Tr("OK"), this);
  m_pButtonOK->setObjectName("m_pButtonOK");
  m_pButtonOK->setMinimumSize(Scaled(90, 28));
  m_pButtonOK->setDefault(true);
  buttons->addWidget(m_pButtonOK);
  layout->addLayout(buttons);
  QMetaObject::connectSlotsByName(this);
}

// OK closes the dialog with result 0.
void CDoneDlg::on_m_pButtonOK_clicked() { done(0); }

void CDoneDlg::on_m_pTabDevice_currentChanged(int) {
  if (!m_filling) FillForCurrentTab();
}

void CDoneDlg::FillForCurrentTab() {
  // Without results or a file source, the lists and title keep whatever they held.
  if (m_results == nullptr || m_results->empty() || m_files == nullptr) return;
  // Each tab stands for the result key it was made from, so targets whose
  // names differ from their tab text (case, "iPod") are found exactly.
  const int index = m_pTabDevice->currentIndex();
  // This also catches index -1, which is what the tab widget reports when it has no tabs.
  if (index < 0 || index >= static_cast<int>(m_tabTargets.size())) return;
  const std::string& target = m_tabTargets[index];
  auto found = m_results->find(target);
  if (found == m_results->end()) return;
  // The number stored for the target is an app text id; its text fills the %-argument of summary
  // texts 124 and 125.
  const QString advice = shell::AppText(found->second);

  // Clears the previous tab's rows before the refill.
  m_pListSuccess->setRowCount(0);
  m_pListFail->setRowCount(0);
  int skipped = 0;
  for (const DoneFile& file : m_files->RunFiles(target)) {
    const QString path = QString::fromLocal8Bit(file.sourcePath.c_str());
    if (file.resultOk) {
      // A success row shows the whole source path. A failure row shows only the file name, with
      // the full path in its tooltip.
      const int row = m_pListSuccess->InsertItem(m_pListSuccess->rowCount(), file.sourcePath);
      m_pListSuccess->item(row, 0)->setToolTip(path);
    } else {
      const int row = m_pListFail->InsertItem(m_pListFail->rowCount(), platform::FileNamePart(file.sourcePath));
      m_pListFail->SetItemText(row, 1, file.resultText);
      m_pListFail->item(row, 0)->setToolTip(path);
      m_pListFail->item(row, 1)->setToolTip(path + "\n" + QString::fromLocal8Bit(file.resultText.c_str()));
      // Skipped files are counted only among failures; success rows never add to it.
      if (file.skipped) ++skipped;
    }
  }

  m_pLabelTitle->clear();
  const int arrived = m_pListSuccess->rowCount();
  // For example, 0 arrived with 3 failures, all skipped, gives the "already on the device" line. 0
  // arrived with only 1 of 3 failures skipped gives text 123. 5 arrived of EntryCount 5 gives 125
  // with the advice. 3 arrived of 5 gives 124 with "3" and the advice.
  if (arrived == 0 && skipped > 0 && skipped == m_pListFail->rowCount())
    m_pLabelTitle->setText(QCoreApplication::translate(
        "CDoneDlg", "No file was transferred: files of these names are already on the device."));
  else if (arrived == 0) m_pLabelTitle->setText(shell::AppText(123));
  else if (m_files->EntryCount(target) == arrived) m_pLabelTitle->setText(shell::AppText(125).arg(advice));
  else m_pLabelTitle->setText(shell::AppText(124).arg(QString::number(arrived), advice));

  // Both the caption and the list are hidden when no failure row was added.
  const bool failures = m_pListFail->rowCount() > 0;
  m_pLabelFail->setVisible(failures);
  m_pListFail->setVisible(failures);
}
