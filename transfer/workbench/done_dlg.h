// The modal summary shown when a transfer has finished: one tab per target
// that recorded a result, a summary line, the files that arrived and the
// files that did not with the reason kept for each (a skipped file's reason
// says that its name is already on the device). Long paths give way in the
// middle of their folders; every row's tooltip is its full path.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "transfer/shell/widget_base.h"

class QBasic_ListCtrl;
class QLabel;
class QPushButton;
class QTabWidget;

// One file of a target's run as the summary shows it.
struct DoneFile {
  std::string sourcePath;
  bool resultOk = false;
  std::string resultText;
  bool skipped = false;  // the same-name policy skipped it: the name is on the device
};

// Where the summary reads a target's files from.
class DoneFileSource {
 public:
  virtual ~DoneFileSource() = default;
  // The files queued for the target's run, in list order, also those the
  // same-name policy skipped.
  virtual std::vector<DoneFile> RunFiles(const std::string& target) = 0;
  // The number of files assigned to the target.
  virtual int EntryCount(const std::string& target) = 0;
};

class CDoneDlg : public QBasicDialog {
  Q_OBJECT
 public:
  // results: device tab name -> advice text id (not owned).
  CDoneDlg(const std::map<std::string, int>* results, DoneFileSource* files, QWidget* parent = nullptr);

 public slots:
  void on_m_pButtonOK_clicked();
  void on_m_pTabDevice_currentChanged(int index);

 private:
  void BuildForm();
  void FillForCurrentTab();

  const std::map<std::string, int>* m_results;
  DoneFileSource* m_files;
  bool m_filling = false;
  std::vector<std::string> m_tabTargets;  // result key of each tab

  QTabWidget* m_pTabDevice = nullptr;
  QLabel* m_pLabelTitle = nullptr;
  QLabel* m_pLabelSuccess = nullptr;
  QBasic_ListCtrl* m_pListSuccess = nullptr;
  QLabel* m_pLabelFail = nullptr;
  QBasic_ListCtrl* m_pListFail = nullptr;
  QPushButton* m_pButtonOK = nullptr;
};

// Tab text of a target name: upper case, "IPOD" shown as "iPod"; and back.
QString DeviceTabText(const std::string& name);
std::string DeviceNameOfTab(const QString& tab);
