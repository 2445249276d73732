// The PSP, iPod and Zune pages: each watches its device, reports readiness
// to the main dialog (1126) and does its after-transfer step (1131).
#pragma once

#include <QTimer>
#include <memory>

#include "transfer/workbench/device_page_base.h"

class QCheckBox;
class QComboBox;
class QThreadEx;
class QBasic_ListCtrl;

namespace workbench {

// How often a device page looks for its device again (half a second). Tests
// shorten it to see several looks without waiting for them; a page reads it
// when it starts a look.
void SetDevicePollInterval(int milliseconds);
int DevicePollInterval();

}  // namespace workbench

class CPspDlg : public CDeviceDlg {
  Q_OBJECT
 public:
  CPspDlg(vesk::Psp_Device* device, QWidget* parent, int pageId);
  ~CPspDlg() override;
  int WindowProc(int message, int w, QWidget* widget) override;

 public slots:
  void On_moveThreadProc(QThreadEx* pThreadEx);
  void OnTimer1();
  void on_m_pComboBoxPspDevice_activated(int index);

 private:
  void StartDetection();
  void Found();
  void NotFound();
  void RefreshSpace();
  int DeleteFiles(QBasic_ListCtrl* list);
  void Retranslate();
  vesk::Psp_Device* m_psp;
  bool m_detectAgain = false;
  std::unique_ptr<QThreadEx> m_thread;
  QTimer m_timer;
  QComboBox* m_pComboBoxPspDevice = nullptr;
  QLabel* m_pLabelDrive = nullptr;
  QLabel* m_pLabelTransferCaption = nullptr;
  QLabel* m_pLabelFreeCaption = nullptr;
  QLabel* m_pLabelTotalCaption = nullptr;
  QLabel* m_pLabelTransferSize = nullptr;
  QLabel* m_pLabelFreeSize = nullptr;
  QLabel* m_pLabelTotalSize = nullptr;
};

class CIpodDlg : public CDeviceDlg {
  Q_OBJECT
 public:
  CIpodDlg(vesk::Ipod_Device* device, QWidget* parent, int pageId);
  ~CIpodDlg() override;
  int WindowProc(int message, int w, QWidget* widget) override;

 public slots:
  void On_startITunesThreadProc(QThreadEx* pThreadEx);
  void OnTimeout();
  void OnTimeout2();

 private:
  // The first message when no iPod answers: why, when the provider said.
  QString AbsentText() const;
  enum class Start { Running, Failed, Succeeded };
  void StartITunes();
  void Retranslate();
  vesk::Ipod_Device* m_ipod;
  bool m_firstAttempt = true;
  bool m_started = false;
  Start m_start = Start::Running;
  QTimer m_timer1;
  QTimer m_timer2;
  std::unique_ptr<QThreadEx> m_thread;
  QLabel* m_pLabelITunes = nullptr;
  QLabel* m_pLabelITunesVersion = nullptr;
};

class CZuneDlg : public CDeviceDlg {
  Q_OBJECT
 public:
  CZuneDlg(vesk::Zune_Device* device, QWidget* parent, int pageId);
  int WindowProc(int message, int w, QWidget* widget) override;

 public slots:
  void OnTimer1Out();
  void OnTimer2Out();

 private:
  void Retranslate();
  // When the library is there: policy applied, page ready, main dialog told.
  bool BecomeReadyIfPresent();
  QTimer m_timer1;
  QTimer m_timer2;
  QLabel* m_pLabelZune = nullptr;
  QCheckBox* m_pCheckBoxRunZune = nullptr;
};
