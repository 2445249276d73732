// The main window content: source files on the left, one tab per target with
// its queued and on-device files on the right, the device page of the
// current target, progress, status, Transfer and Cancel. It runs the
// transfer of every target tab and shows the completion dialog.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "transfer/shell/widget_base.h"

class QBasic_ListCtrl;
class QKeyEvent;
class QKovMainWidget;
class QLabel;
class QPathLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidgetItem;
class QThreadEx;

// Messages between the main dialog and the device pages.
namespace workbench {
constexpr int kMsgDeviceReady = 1126;
constexpr int kMsgShowPage = 1127;
constexpr int kMsgQueueChanged = 1128;
constexpr int kMsgEnablePage = 1130;
constexpr int kMsgRecordResult = 1131;
constexpr int kMsgStatusLine = 1132;
constexpr int kMsgLanguageChanged = 1133;
constexpr int kMsgConnectionLost = 1137;
constexpr int kMsgDeleteFiles = 1146;
constexpr int kMsgDoesNotFit = 1147;
constexpr int kMsgOneFileDone = 1148;
constexpr int kMsgPageId = 1149;
constexpr int kMsgInitialise = 1150;
constexpr int kMsgActivate = 1151;
constexpr int kMsgRunFinished = 1152;
}  // namespace workbench

class CkovMoveItDlg : public QBasicDialog {
  Q_OBJECT
 public:
  CkovMoveItDlg();
  ~CkovMoveItDlg() override;

  // The one main dialog of the process (device pages reach it here).
  static CkovMoveItDlg* Instance();

  // Builds tabs, views and pages; runs once after construction.
  void Initialise();
  // The frame hosting the dialog; deleting it deletes the dialog too.
  QKovMainWidget* Frame() const { return m_frame; }

  int WindowProc(int message, int w, QWidget* widget) override;
  void reject() override;

  void AddSourcePage(int id, QBasicWidget* page);
  void AddTargetPage(int id, QBasicWidget* page);
  void SetStatusId(int id) { m_statusId = id; }
  void SetStatusArg(const std::string& text) { m_statusArg = text; }

  // Status channel entry points.
  void OnStatusText(const std::string& text);
  int OnStatusCode(int code);
  // Progress channel entry points.
  int setRange(int min, int max);
  int setValue(int value);
  int setPosition(int value);
  int value();
  int step();

  // Close from outside the window (the session ending): at once, or, while
  // the window is still being built, as soon as its event loop runs after
  // Initialise().
  void RequestClose();

  bool IsRunning() const { return m_running || m_runPending; }
  bool IsInsideRun() const { return m_running; }
  const std::map<std::string, int>& Results() const { return m_results; }

 public slots:
  // A later start of the program asked for the window: it comes to the
  // front and adds what it was given — a task file's files, or files for
  // the devices named with --to (queued there) or for the session's devices
  // (their targets get their tabs); during a run they wait for its end.
  void TakeArguments(const QStringList& arguments);
  void On_moveThreadProc(QThreadEx* pThreadEx);
  void on_m_pTabDeviceList_selected(const QString& text);
  void on_m_pListSrc_itemClicked(QTableWidgetItem* item);
  void on_m_pListDest_itemClicked(QTableWidgetItem* item);
  void on_m_pTabDeviceList_currentChanged(int index);
  void on_m_pButtonToLeft_clicked();
  void on_m_pButtonRemove_clicked();
  void on_m_pButtonDown_clicked();
  void on_m_pButtonUp_clicked();
  void on_m_pButtonStop_clicked();
  void on_m_pButtonToright_clicked();
  void OnShutdownOrNot();
  void OnSwitchDisplayMode();
  void OnOpenAboutDlg();
  void on_m_pButClose_clicked();
  void on_m_pButMax_clicked();
  void on_m_pButMin_clicked();
  void on_m_pButHelp_clicked();
  void on_m_pButSetting_clicked();
  void on_m_pButtonOk_clicked();

 signals:
  // Hooks for the settings dialog and the About box (connected by their owners).
  void settingsRequested();
  void aboutRequested();
  void tutorialRequested();

 private:
  // The form (kov_move_it_form.cpp).
  void BuildForm();
  void DecorateForm();
  void SetupLists();
  void ApplyStyles();
  void RetranslateForm();
  bool SwitchCurrentTarget();
  void FillSourceList();
  void RebuildQueuedRows();
  void RebuildOnDeviceRows();
  void ResetProgress();
  QBasicWidget* CurrentPage();
  int SendToCurrentPage(int message, int w, QWidget* widget = nullptr);
  void SendToAllPages(int message, int w);
  void SendToTargetPages(int message, int w);
  std::string CurrentTargetName() const;
  std::string TabTargetName(int index) const;
  void HandQueueOrderToModel();
  void Unqueue();
  void SetRunControlsEnabled(bool enabled);
  void ToggleRunButtons(bool running);
  void RunAllTargets();
  void Finish();
  void ReleaseModel();
  void ShowRunMessage(const QString& text);
  // Lets the window repaint and take clicks (at most every few ms unless now).
  void KeepWindowAlive(bool now = false);
  void OneFileDone();
  void LanguageChanged();
  void AddArguments(const QStringList& arguments);
  // Files dropped on the source list join the current tab's target.
  void AddDroppedFiles(const QStringList& paths);
  // Tells what an addition came to: notices, an error, new tabs, the status.
  void ShowAdded(int added, const QStringList& from, const std::vector<std::string>& newTargets,
                 const std::string& error, const std::vector<std::string>& notices);
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void FixTabOrder();
  QString SourceRowTip(int row);
  QString DestRowTip(int row);
  void RestoreColumnWidths();
  void KeepColumnWidths();

  // m_statusId of "Transfer stopped." (not a text of the table).
  static constexpr int kStatusStopped = -1;

  std::map<std::string, int> m_results;
  std::map<int, QBasicWidget*> m_sourcePages;
  std::map<int, QBasicWidget*> m_targetPages;
  QKovMainWidget* m_frame = nullptr;
  QMenu* m_helpMenu = nullptr;
  QString m_statusText;
  int m_lastCode = 0;
  bool m_initialised = false;
  int m_lastStep = 0;
  int m_rangeTag = 0;
  int m_statusId = 0;
  std::string m_statusArg;
  std::unique_ptr<QThreadEx> m_thread;

  std::vector<std::string> m_tabTargets;  // model target name of each tab
  bool m_running = false;
  bool m_runPending = false;  // Transfer pressed, the run not begun yet
  bool m_stopRequested = false;
  bool m_closePending = false;
  bool m_closeRequested = false;  // RequestClose() before Initialise()
  bool m_released = false;
  bool m_widthsDragged = false;
  QElapsedTimer m_lastEventPump;
  std::vector<QStringList> m_pendingArguments;  // handed over during a run

  QTabWidget* m_pTabSrcList = nullptr;
  QBasic_ListCtrl* m_pListSrc = nullptr;
  QPushButton* m_pButtonToright = nullptr;
  QPushButton* m_pButtonToLeft = nullptr;
  QTabWidget* m_pTabDeviceList = nullptr;
  QBasic_ListCtrl* m_pListDest = nullptr;
  QWidget* m_pWorkWidget = nullptr;
  QWidget* m_pSourceWorkWidget = nullptr;
  QPushButton* m_pButtonUp = nullptr;
  QPushButton* m_pButtonDown = nullptr;
  QPushButton* m_pButtonRemove = nullptr;
  QProgressBar* m_pProgressBar = nullptr;
  QPathLabel* m_pStatus = nullptr;
  QPushButton* m_pButtonOk = nullptr;
  QPushButton* m_pButtonStop = nullptr;
};
