/*
 * Builds the PSP, iPod and Zune pages and their device detection. The PSP page starts a QThreadEx
 * whose Emit_RunUIFunction signal runs On_moveThreadProc, which posts kDetectFound or
 * kDetectNotFound back to the page; a single-shot timer re-arms detection while the PSP is absent.
 * The iPod page runs its lookup the same way and a repeating timer polls the finished flag. The
 * Zune page asks its device directly from single-shot timers. When a device becomes ready, its
 * page sets m_ready, sends kMsgDeviceReady to its peer and, if it is the active page, shows status
 * text.
 */
#include "transfer/workbench/device_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cstdlib>
#include <vector>

#include "platform/trace.h"
#include "transfer/engine/device_model.h"
#include "transfer/engine/ipod_device.h"
#include "transfer/engine/local_device.h"
#include "transfer/engine/progress_bar.h"
#include "transfer/engine/psp_device.h"
#include "transfer/engine/status_bar.h"
#include "transfer/engine/zune_device.h"
#include "transfer/shell/app_text.h"
#include "transfer/shell/message_box.h"
#include "transfer/shell/ui_metrics.h"
#include "transfer/workbench/basic_list_ctrl.h"
#include "transfer/workbench/context_link.h"
#include "transfer/workbench/file_list_helper.h"
#include "transfer/workbench/kov_move_it_dlg.h"
#include "transfer/workbench/local_text.h"
#include "transfer/workbench/thread_ex.h"

namespace {

// Shared by all pages. SetDevicePollInterval affects later arming, but CIpodDlg's repeating timer
// reads the value once in its constructor.
int g_pollMs = 500;
constexpr int kDetectNotFound = 1225;
constexpr int kDetectFound = 1226;
constexpr int kTextNotRemoved = 132;  // "The PSP could not be removed safely ..."

using workbench::Caption;
using workbench::Local;
using workbench::Narrow;

}  // namespace

namespace workbench {

void SetDevicePollInterval(int milliseconds) { g_pollMs = milliseconds; }
int DevicePollInterval() { return g_pollMs; }

}  // namespace workbench

// ---- PSP ------------------------------------------------------------------------

CPspDlg::CPspDlg(vesk::Psp_Device* device, QWidget* parent, int pageId)
    : CDeviceDlg(device, parent, pageId), m_psp(device) {
  setObjectName("PspDlgClass");
  // Drive choice on the first line; below it the three sizes, each value
  // under its caption, so the page stays narrow.
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(shell::Scaled(4), shell::Scaled(2), shell::Scaled(4), shell::Scaled(2));
  grid->setHorizontalSpacing(shell::Scaled(12));
  grid->setVerticalSpacing(shell::Scaled(2));
  m_pLabelDrive = Caption(this, "m_pLabelDrive");
  grid->addWidget(m_pLabelDrive, 0, 0);
  m_pComboBoxPspDevice = new QComboBox(this);
  m_pComboBoxPspDevice->setObjectName("m_pComboBoxPspDevice");
  m_pComboBoxPspDevice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  m_pComboBoxPspDevice->setMinimumContentsLength(12);
  grid->addWidget(m_pComboBoxPspDevice, 0, 1, 1, 2);
  m_pLabelTransferCaption = Caption(this, "m_pLabelTransferCaption");
  m_pLabelTransferSize = Caption(this, "m_pLabelTransferSize");
  m_pLabelFreeCaption = Caption(this, "m_pLabelFreeCaption");
  m_pLabelFreeSize = Caption(this, "m_pLabelFreeSize");
  m_pLabelTotalCaption = Caption(this, "m_pLabelTotalCaption");
  m_pLabelTotalSize = Caption(this, "m_pLabelTotalSize");
  grid->addWidget(m_pLabelTransferCaption, 1, 0);
  grid->addWidget(m_pLabelFreeCaption, 1, 1);
  grid->addWidget(m_pLabelTotalCaption, 1, 2);
  grid->addWidget(m_pLabelTransferSize, 2, 0);
  grid->addWidget(m_pLabelFreeSize, 2, 1);
  grid->addWidget(m_pLabelTotalSize, 2, 2);
  for (int col = 0; col < 3; ++col) grid->setColumnStretch(col, 1);
  for (QLabel* value : {m_pLabelTransferSize, m_pLabelFreeSize, m_pLabelTotalSize}) {
    value->setText("0 MB");
    value->setStyleSheet("QLabel{color:#1f3450;font-weight:bold;} QLabel:disabled{color:#98a3b0;}");
  }
  for (QLabel* caption : {m_pLabelTransferCaption, m_pLabelFreeCaption, m_pLabelTotalCaption})
    caption->setStyleSheet("QLabel{color:#5a6b80;} QLabel:disabled{color:#a9b2bd;}");
  Retranslate();
  // Single-shot: NotFound re-arms it after each failed poll, so it runs only while the PSP is
  // absent.
  m_timer.setSingleShot(true);
  connect(&m_timer, &QTimer::timeout, this, &CPspDlg::OnTimer1);
  // Connects on_m_pComboBoxPspDevice_activated to the combo box's activated signal by object name,
  // so the object name set above must stay as it is.
  QMetaObject::connectSlotsByName(this);
}

// Resetting the worker in the body ends it before the page's other members are destroyed.
CPspDlg::~CPspDlg() { m_thread.reset(); }

void CPspDlg::Retranslate() {
  m_pLabelDrive->setText(QCoreApplication::translate("PspDlgClass", "PSP drive"));
  m_pComboBoxPspDevice->setAccessibleName(m_pLabelDrive->text());
  m_pComboBoxPspDevice->setAccessibleDescription(m_pLabelDrive->text());
  m_pLabelTransferCaption->setText(QCoreApplication::translate("PspDlgClass", "Transfer Size"));
  m_pLabelFreeCaption->setText(QCoreApplication::translate("PspDlgClass", "Free Space Size"));
  m_pLabelTotalCaption->setText(QCoreApplication::translate("PspDlgClass", "Used Space Size"));
}

int CPspDlg::WindowProc(int message, int w, QWidget* widget) {
  switch (message) {
    case workbench::kMsgQueueChanged: RefreshSpace(); return 0;
    case workbench::kMsgRecordResult:
      // With the USB mode setting at 2, the drive is ejected after the result is recorded;
      // activating the combo box's current entry then reselects a drive or, if that fails,
      // restarts detection.
      if (workbench::UsbMode() == 2) {
        if (vesk::ProgressBar* progress = workbench::ProgressChannel()) progress->setRange(0, 100);
        const bool removed = m_psp->ejectCurrentDrive();
        on_m_pComboBoxPspDevice_activated(m_pComboBoxPspDevice->currentIndex());
        // The advice to unplug holds only for a drive that was removed.
        if (!removed) return kTextNotRemoved;
      }
      return 126;
    case workbench::kMsgLanguageChanged: Retranslate(); return 0;
    case workbench::kMsgConnectionLost: StartDetection(); return 0;
    case 1145: return 1;
    case workbench::kMsgDeleteFiles: return DeleteFiles(static_cast<QBasic_ListCtrl*>(widget));
    case workbench::kMsgDoesNotFit:
      // atoi reads the leading number of each size text, e.g. free "120 MB" against transfer "300
      // MB" compares 120 < 300 and answers 1; the answer holds only while both texts use the same
      // unit.
      return std::atoi(m_psp->freeSpaceText().c_str()) <
                     std::atoi(m_pLabelTransferSize->text().toLocal8Bit().constData())
                 ? 1
                 : 0;
    case workbench::kMsgPageId: return kPagePsp;
    case workbench::kMsgInitialise: StartDetection(); return 0;
    case workbench::kMsgActivate:
      m_active = w != 0;
      if (m_active) ShowStatus(m_ready ? 116 : 108);
      return 0;
    // These two arrive through PostMessage from On_moveThreadProc, which reaches WindowProc at
    // once.
    case kDetectNotFound: NotFound(); return 0;
    case kDetectFound: Found(); return 0;
    default: return CDeviceDlg::WindowProc(message, w, widget);
  }
}

void CPspDlg::StartDetection() {
  // The worker and its connection are made once and reused for every detection.
  if (!m_thread) {
    m_thread = std::make_unique<QThreadEx>();
    connect(m_thread.get(), &QThreadEx::Emit_RunUIFunction, this, &CPspDlg::On_moveThreadProc);
  }
  // A detection under way may already have looked: look once more after it.
  // (Never wait for the worker here: its call may still be queued for us.)
  if (m_thread->isRunning()) {
    // On_moveThreadProc sees this flag and schedules one more StartDetection.
    m_detectAgain = true;
    return;
  }
  m_thread->start();
}

void CPspDlg::On_moveThreadProc(QThreadEx* pThreadEx) {
  const int status = m_psp->status();
  // Each detection ends in exactly one of Found or NotFound, answered through this page's own
  // WindowProc.
  PostMessage(status == vesk::kStatusPresent ? kDetectFound : kDetectNotFound, 0, nullptr);
  pThreadEx->WakeAll();
  if (m_detectAgain) {
    m_detectAgain = false;
    // Going through a 10 ms timer rather than a direct call makes StartDetection run after this
    // handler has returned, when isRunning is checked again.
    QTimer::singleShot(10, this, &CPspDlg::StartDetection);
  }
}

void CPspDlg::Found() {
  ApplySameNamePolicy();
  {
    // Signals are blocked while the list is refilled, so no handler reacts to the entries in
    // between.
    QSignalBlocker block(m_pComboBoxPspDevice);
    m_pComboBoxPspDevice->clear();
    for (const std::string& name : m_psp->driveNames()) m_pComboBoxPspDevice->addItem(Local(name), Local(name));
    // findData gives -1 when the current drive is not in the list, which leaves no entry selected.
    m_pComboBoxPspDevice->setCurrentIndex(m_pComboBoxPspDevice->findData(Local(m_psp->currentDriveName())));
  }
  m_ready = true;
  // m_ready is set first so RefreshSpace can warn when the queued transfer does not fit.
  RefreshSpace();
  SendToPeer(workbench::kMsgDeviceReady, 1);
  if (m_active) ShowStatus(116);
}

void CPspDlg::NotFound() {
  if (m_active) CycleProgress();
  // The model's PSP target names are reset on every failed poll, not only the first.
  if (DeviceModel* model = workbench::Model()) model->resetTargetNamesById(kPagePsp);
  m_pComboBoxPspDevice->clear();
  for (QLabel* value : {m_pLabelTransferSize, m_pLabelFreeSize, m_pLabelTotalSize}) value->setText("0 MB");
  m_ready = false;
  SendToPeer(workbench::kMsgDeviceReady, 0);
  if (m_active) ShowStatus(108);
  // Only a miss re-arms the poll, so polling stops once the PSP is found, until kMsgConnectionLost
  // or a refused drive choice starts detection again.
  m_timer.start(workbench::DevicePollInterval());
}

void CPspDlg::OnTimer1() {
  m_timer.stop();
  StartDetection();
}

void CPspDlg::on_m_pComboBoxPspDevice_activated(int index) {
  const QString text = m_pComboBoxPspDevice->itemData(index).toString();
  // An empty entry or a drive the device refuses sends the page back to detection.
  if (text.isEmpty() || !m_psp->selectDrive(Narrow(text))) StartDetection();
}

void CPspDlg::RefreshSpace() {
  m_pLabelFreeSize->setText(Local(m_psp->freeSpaceText()));
  m_pLabelTotalSize->setText(Local(m_psp->totalSpaceText()));
  DeviceModel* model = workbench::Model();
  // "0 MB" stays when there is no model or no source device.
  std::string transfer = "0 MB";
  if (model != nullptr && model->sourceDevice() != nullptr)
    transfer = model->sourceDevice()->transferSizeText(TargetName());
  m_pLabelTransferSize->setText(Local(transfer));
  // Warns only when ready: transfer "500 MB" against free "400 MB" gives 500 >= 400 and puts text
  // 127 with the device name twice on the status line; equal sizes warn too.
  if (m_ready && std::atoi(transfer.c_str()) >= std::atoi(m_psp->freeSpaceText().c_str())) {
    const QString name = Local(m_psp->deviceName());
    if (vesk::StatusBar* status = workbench::StatusChannel())
      status->setText(Narrow(shell::FormatPrintf(shell::AppText(127), {name, name})));
  }
}

// Deletes the on-device files selected in the destination list after the
// user confirmed; Cancel deletes nothing.
int CPspDlg::DeleteFiles(QBasic_ListCtrl* list) {
  if (list == nullptr) return 0;
  CFileListHelper helper;
  std::vector<int> rows;
  // Only selected rows in the on-device state are considered; other selected rows are left alone.
  helper.SelectedRowsInState(rows, list, CFileListHelper::kOnDevice);
  if (rows.empty()) return 0;
  QString text = shell::AppText(130) + "\n";
  for (int row : rows) text += "\n" + Local(helper.DestRowPath(list, row));
  const auto answer =
      shell::ShowMessage(this, shell::MessageKind::Question, "Ambrosk", text, QMessageBox::Ok | QMessageBox::Cancel);
  if (answer != QMessageBox::Ok) return 0;
  int removed = 0;
  for (int row : rows) {
    // Each removal moves later rows up by one, so with rows listed in ascending order, e.g. 2 then
    // 5, the second removal works on row 5 - 1 = 4.
    const int at = row - removed;
    // The path is read from the row before removeRow drops it.
    QFile::remove(Local(helper.DestRowPath(list, at)));
    list->removeRow(at);
    ++removed;
  }
  RefreshSpace();
  return 0;
}

// ---- iPod (the iTunes seam: the mounted iPod's database) ----------------------------

CIpodDlg::CIpodDlg(vesk::Ipod_Device* device, QWidget* parent, int pageId)
    : CDeviceDlg(device, parent, pageId), m_ipod(device) {
  setObjectName("IpodDlgClass");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(shell::Scaled(4), shell::Scaled(4), shell::Scaled(4), shell::Scaled(4));
  m_pLabelITunes = Caption(this, "m_pLabelITunes");
  m_pLabelITunesVersion = Caption(this, "m_pLabelITunesVersion");
  layout->addWidget(m_pLabelITunes);
  layout->addWidget(m_pLabelITunesVersion, 1);
  Retranslate();
  // Repeating, unlike the other pages' timers: it ticks until OnTimeout sees that the lookup has
  // finished.
  m_timer1.setInterval(workbench::DevicePollInterval());
  m_timer2.setSingleShot(true);
  connect(&m_timer1, &QTimer::timeout, this, &CIpodDlg::OnTimeout);
  connect(&m_timer2, &QTimer::timeout, this, &CIpodDlg::OnTimeout2);
}

CIpodDlg::~CIpodDlg() { m_thread.reset(); }

void CIpodDlg::Retranslate() { m_pLabelITunes->setText(QCoreApplication::translate("IpodDlgClass", "iPod:")); }

int CIpodDlg::WindowProc(int message, int w, QWidget* widget) {
  switch (message) {
    case workbench::kMsgRecordResult:
      // With the iTunes mode setting at 2, iTunes is quit after the result is recorded.
      if (workbench::ItunesMode() == 2) vesk::Ipod_Device::quitITunes();
      return 128;
    case workbench::kMsgLanguageChanged: Retranslate(); return 0;
    case workbench::kMsgPageId: return kPageIpod;
    case workbench::kMsgInitialise:
      if (vesk::StatusBar* status = workbench::StatusChannel()) status->setCode(117);
      StartITunes();
      return 0;
    case workbench::kMsgActivate:
      m_active = w != 0;
      // m_firstAttempt is cleared by the first failed lookup, which switches the not-ready text
      // from 117 to 118.
      if (m_active) ShowStatus(m_ready ? 116 : (m_firstAttempt ? 117 : 118));
      return 0;
    default: return CDeviceDlg::WindowProc(message, w, widget);
  }
}

void CIpodDlg::StartITunes() {
  // Clearing m_started first makes OnTimeout keep waiting until this lookup reports back.
  m_started = false;
  m_start = Start::Running;
  m_timer1.start();
  if (!m_thread) {
    m_thread = std::make_unique<QThreadEx>();
    connect(m_thread.get(), &QThreadEx::Emit_RunUIFunction, this, &CIpodDlg::On_startITunesThreadProc);
  }
  if (m_thread->isRunning()) m_thread->wait();  // woken already; ends at once
  m_thread->start();
}

void CIpodDlg::On_startITunesThreadProc(QThreadEx* pThreadEx) {
  const int status = m_ipod->status();  // finds the mounted iPod and reads its database
  if (status == vesk::kStatusPresent) ApplySameNamePolicy();
  m_start = status == vesk::kStatusPresent ? Start::Succeeded : Start::Failed;
  // m_started is written after m_start because OnTimeout reads m_start only once it sees
  // m_started.
  m_started = true;
  pThreadEx->WakeAll();
}

QString CIpodDlg::AbsentText() const {
  // The device's failure kind picks the text; any other kind falls back to text 118.
  switch (m_ipod->absentKind()) {
    case platform::AutomationFailure::kUnreadableDevice:
      return QCoreApplication::translate(
          "CIpodDlg",
          "The iPod's database cannot be read.\nNothing is sent to the iPod, and its database is left as it is.");
    case platform::AutomationFailure::kMissingLibrary:
      return QCoreApplication::translate(
          "CIpodDlg", "The iPod cannot be used without libgpod.\nPlease install the package libgpod4.");
    default: return shell::AppText(118);
  }
}

void CIpodDlg::OnTimeout() {
  if (!m_started) {
    if (m_active) CycleProgress();
    return;
  }
  m_timer1.stop();
  // A failed lookup reports not ready, explains the cause in a message box only on the first
  // failure, and starts a new lookup, so retries go on until the iPod is found.
  if (m_start == Start::Failed) {
    SendToPeer(workbench::kMsgDeviceReady, 0);
    m_ready = false;
    if (m_firstAttempt) {
      m_firstAttempt = false;
      const QString text = AbsentText();
      shell::ShowMessage(this, shell::MessageKind::Information, "Ambrill", text);
      if (vesk::StatusBar* status = workbench::StatusChannel()) status->setText(Narrow(text));
    }
    StartITunes();
    return;
  }
  m_pLabelITunesVersion->setText(Local(m_ipod->versionText()));
  m_ready = true;
  SendToPeer(workbench::kMsgDeviceReady, 1);
  if (m_active) ShowStatus(116);
}

void CIpodDlg::OnTimeout2() {
  m_timer2.stop();
  if (m_ipod->status() == vesk::kStatusPresent) {
    ApplySameNamePolicy();
    m_ready = true;
    m_pLabelITunesVersion->setText(Local(m_ipod->versionText()));
  } else {
    if (m_active) CycleProgress();
    m_timer2.start(workbench::DevicePollInterval());
  }
}

// ---- Zune -------------------------------------------------------------------------

CZuneDlg::CZuneDlg(vesk::Zune_Device* device, QWidget* parent, int pageId) : CDeviceDlg(device, parent, pageId) {
  setObjectName("ZuneDlgClass");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(shell::Scaled(4), shell::Scaled(4), shell::Scaled(4), shell::Scaled(4));
  m_pLabelZune = Caption(this, "m_pLabelZune");
  m_pLabelZune->setWordWrap(true);
  m_pCheckBoxRunZune = new QCheckBox(this);
  m_pCheckBoxRunZune->setObjectName("m_pCheckBoxRunZune");
  layout->addWidget(m_pLabelZune);
  layout->addWidget(m_pCheckBoxRunZune);
  layout->addStretch(1);
  Retranslate();
  m_timer1.setSingleShot(true);
  m_timer2.setSingleShot(true);
  connect(&m_timer1, &QTimer::timeout, this, &CZuneDlg::OnTimer1Out);
  connect(&m_timer2, &QTimer::timeout, this, &CZuneDlg::OnTimer2Out);
}

void CZuneDlg::Retranslate() {
  m_pLabelZune->setText(QCoreApplication::translate("ZuneDlgClass", "Files go to the Zune software's library."));
  m_pCheckBoxRunZune->setText(QCoreApplication::translate("ZuneDlgClass", "Run Zune software when transfer finished"));
}

int CZuneDlg::WindowProc(int message, int w, QWidget* widget) {
  switch (message) {
    case workbench::kMsgRecordResult: {
      // With the box unchecked nothing is started and 129 is answered, the same as after a
      // successful start.
      if (!m_pCheckBoxRunZune->isChecked()) return 129;
      switch (vesk::Zune_Device::startZuneSoftware()) {
        // Not registered answers -1; a failed start is traced and answers 0.
        case vesk::Zune_Device::kZuneNotRegistered: return -1;
        case vesk::Zune_Device::kZuneStartFailed: platform::Trace("can`t open zune software."); return 0;
        default:
          if (vesk::ProgressBar* progress = workbench::ProgressChannel()) progress->setValue(0);
          return 129;
      }
    }
    case workbench::kMsgLanguageChanged: Retranslate(); return 0;
    case workbench::kMsgPageId: return kPageZune;
    // Initialising only arms the first check; the page stays not ready until OnTimer1Out runs one
    // interval later.
    case workbench::kMsgInitialise: m_timer1.start(workbench::DevicePollInterval()); return 0;
    case workbench::kMsgActivate:
      m_active = w != 0;
      if (m_active) ShowStatus(m_ready ? 116 : 119);
      return 0;
    default: return CDeviceDlg::WindowProc(message, w, widget);
  }
}

bool CZuneDlg::BecomeReadyIfPresent() {
  // Shared by both timers: once the device is present the page becomes ready and no timer is
  // re-armed, so polling stops.
  if (m_device->status() != vesk::kStatusPresent) return false;
  ApplySameNamePolicy();
  m_ready = true;
  SendToPeer(workbench::kMsgDeviceReady, 1);
  if (m_active) ShowStatus(116);
  return true;
}

void CZuneDlg::OnTimer1Out() {
  m_timer1.stop();
  if (BecomeReadyIfPresent()) return;
  SendToPeer(workbench::kMsgDeviceReady, 0);
  m_ready = false;
  // The first failed check shows the message box once; later checks go through OnTimer2Out, which
  // shows none.
  shell::ShowMessage(this, shell::MessageKind::Information, "Ambrill", shell::AppText(119));
  // Calling OnTimer2Out directly checks the device again at once and then arms the repeating poll.
  OnTimer2Out();
}

void CZuneDlg::OnTimer2Out() {
  m_timer2.stop();
  if (BecomeReadyIfPresent()) return;
  if (m_active) CycleProgress();
  m_ready = false;
  // Re-armed after each miss, so the single-shot timer polls every DevicePollInterval until
  // BecomeReadyIfPresent succeeds.
  m_timer2.start(workbench::DevicePollInterval());
}
