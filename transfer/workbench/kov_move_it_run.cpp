// The transfer run of the main dialog: Transfer and Cancel, each target's
// run in tab order, the progress channel that keeps the window alive during
// a run, and the completion dialog at its end.
#include "transfer/workbench/kov_move_it_dlg.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <list>

#include "transfer/engine/device_model.h"
#include "transfer/engine/file_entry.h"
#include "transfer/engine/orphan_temporaries.h"
#include "transfer/shell/app_text.h"
#include "transfer/shell/message_box.h"
#include "transfer/shell/path_text.h"
#include "transfer/workbench/basic_list_ctrl.h"
#include "transfer/workbench/context_link.h"
#include "transfer/workbench/done_dlg.h"
#include "transfer/workbench/kov_move_it_texts.h"
#include "transfer/workbench/local_text.h"
#include "transfer/workbench/thread_ex.h"
#include "transfer/workbench/views.h"

namespace {

// How often a long run lets the window repaint and take a Cancel click.
constexpr int kEventPumpMs = 30;

QString Text(int id) { return shell::AppText(id); }

using workbench::Local;
using workbench::SkippedText;
using workbench::StoppedText;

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
      files.push_back(
          {entry.sourcePath, entry.resultOk, !entry.resultOk && entry.resultText.empty() ? notSent : entry.resultText});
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

}  // namespace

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
  if (!m_running) return;
  if (!now && m_lastEventPump.isValid() && m_lastEventPump.elapsed() < kEventPumpMs) return;
  m_lastEventPump.start();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// ---- transfer ---------------------------------------------------------------

void CkovMoveItDlg::SetRunControlsEnabled(bool enabled) {
  for (QWidget* widget :
       {static_cast<QWidget*>(m_pTabSrcList), static_cast<QWidget*>(m_pListSrc),
        static_cast<QWidget*>(m_pButtonToright), static_cast<QWidget*>(m_pButtonToLeft),
        static_cast<QWidget*>(m_pTabDeviceList), static_cast<QWidget*>(m_pListDest), static_cast<QWidget*>(m_pButtonUp),
        static_cast<QWidget*>(m_pButtonDown), static_cast<QWidget*>(m_pButtonRemove),
        static_cast<QWidget*>(m_pButtonOk), m_pWorkWidget, m_pSourceWorkWidget})
    widget->setEnabled(enabled);
}

void CkovMoveItDlg::ToggleRunButtons(bool running) {
  m_pButtonOk->setVisible(!running);
  m_pButtonStop->setVisible(running);
}

void CkovMoveItDlg::on_m_pButtonOk_clicked() {
  if (workbench::Model() == nullptr || m_running || m_runPending || m_released)
    return;  // never run on a released context
  SendToAllPages(workbench::kMsgEnablePage, 0);
  SetRunControlsEnabled(false);
  if (!m_thread) {
    m_thread = std::make_unique<QThreadEx>();
    connect(m_thread.get(), &QThreadEx::Emit_RunUIFunction, this, &CkovMoveItDlg::On_moveThreadProc);
  }
  // A worker woken at the end of the last run may still be finishing.
  if (m_thread->isRunning()) m_thread->wait();
  m_stopRequested = false;
  m_runPending = true;
  m_thread->start();
  ToggleRunButtons(true);
}

void CkovMoveItDlg::On_moveThreadProc(QThreadEx* pThreadEx) {
  m_runPending = false;
  if (workbench::Model() != nullptr && !m_released) {
    m_running = true;
    m_lastEventPump.invalidate();
    if (!m_stopRequested) RunAllTargets();  // Cancel may come before the run begins
    m_running = false;
    Finish();
  }
  pThreadEx->WakeAll();
  if (m_closePending) on_m_pButClose_clicked();
}

void CkovMoveItDlg::ShowRunMessage(const QString& text) {
  shell::ShowMessage(nullptr, shell::MessageKind::Information, "Ambrosk", text);
}

void CkovMoveItDlg::RunAllTargets() {
  for (int index = 0; index < m_pTabDeviceList->count() && !m_stopRequested; ++index) {
    DeviceModel* model = workbench::Model();
    if (model == nullptr) return;
    {
      QSignalBlocker block(m_pTabDeviceList);
      m_pTabDeviceList->setCurrentIndex(index);
    }
    if (!SwitchCurrentTarget()) continue;
    QBasicWidget* page = CurrentPage();
    if (page == nullptr || page->SendMessage(workbench::kMsgDeviceReady, 0, nullptr) == 0) continue;
    const std::string target = CurrentTargetName();
    std::list<FileEntry> run;
    model->sourceDevice()->runList(run, target);
    // Temporaries left by a killed run hold space the free-space check counts.
    vesk::removeOrphanTemporaries(vesk::targetFolders(run));
    if (page->SendMessage(workbench::kMsgDoesNotFit, 0, nullptr) != 0) {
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
      if (skipped) m_results.emplace(target, 0);  // nothing ran: no device step, no advice
      else ShowRunMessage(shell::FormatPrintf(Text(120), {DeviceTabText(target)}));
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
  SendToAllPages(workbench::kMsgEnablePage, 1);
  SetRunControlsEnabled(true);
  // Stopped by Cancel (or Close), the run did not finish: the line says so.
  m_statusId = m_stopRequested ? kStatusStopped : 131;
  m_pStatus->setText(m_stopRequested ? StoppedText() : Text(131));
  // Close during a run closes once the run has stopped, without the
  // summary: what did not arrive stays queued in the state file.
  if (!m_results.empty() && workbench::Model() != nullptr && !m_closePending) {
    ModelFiles files(m_stopRequested);
    CDoneDlg done(&m_results, &files, this);
    shell::ExecModal(&done);
  }
  m_results.clear();
  ToggleRunButtons(false);
  m_pProgressBar->setValue(0);
  if (DeviceModel* model = workbench::Model())
    if (model->sourceDevice() != nullptr) model->sourceDevice()->removeTransferred();
  // What later starts handed over during the run is added now.
  const std::vector<QStringList> pending = std::move(m_pendingArguments);
  m_pendingArguments.clear();
  for (const QStringList& arguments : pending) AddArguments(arguments);
}

// Stop during a run asks the run to end at its next chunk; otherwise it
// releases the context (the state file keeps what is still queued).
void CkovMoveItDlg::on_m_pButtonStop_clicked() {
  if (m_running || m_runPending) {
    m_stopRequested = true;
    if (DeviceModel* model = workbench::Model()) model->requestCancel();
    return;
  }
  ReleaseModel();
}
