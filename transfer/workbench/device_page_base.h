// The device pages shown under the file lists: each watches its
// device, tells the main dialog whether it is ready (message 1126) and does
// the device's steps around a transfer. Pages answer the integer messages
// of the main dialog; unknown messages answer 0.
#pragma once

#include <string>

#include "transfer/shell/widget_base.h"

class QLabel;

namespace vesk {
class Device;
class Local_Device;
class Ipod_Device;
class Psp_Device;
class Zune_Device;
}  // namespace vesk

// Page identifiers.
constexpr int kPageLocal = 129;
constexpr int kPagePsp = 130;
constexpr int kPageIpod = 159;
constexpr int kPageZune = 171;

// The common base of the pages: page id, device (not owned) and the peer the
// page sends its messages to.
class CDeviceDlg : public QBasicWidget {
  Q_OBJECT
 public:
  CDeviceDlg(vesk::Device* device, QWidget* parent, int pageId);
  void SetPeer(QWidgetBase* peer) { m_peer = peer; }
  int PageId() const { return m_pageId; }
  bool IsReady() const { return m_ready; }
  // The messages every device page answers alike: readiness and enabling.
  int WindowProc(int message, int w, QWidget* widget) override;

 protected:
  int SendToPeer(int message, int w);
  // Puts text id on the status line (the device name fills "%s").
  void ShowStatus(int id);
  // The target name the model keeps for this page.
  std::string TargetName() const;
  void ApplySameNamePolicy();

  vesk::Device* m_device;
  QWidgetBase* m_peer = nullptr;
  int m_pageId;
  bool m_ready = false;
  bool m_active = false;
};

class CLocalDlg : public CDeviceDlg {
  Q_OBJECT
 public:
  CLocalDlg(vesk::Local_Device* device, QWidget* parent, int pageId);
  int WindowProc(int message, int w, QWidget* widget) override;
  // The source page describes the files; the target page says that a local
  // folder takes no transfer.
  void SetSourceRole(bool source);

 private:
  void Retranslate();
  bool m_source = false;
  QLabel* m_pLabel = nullptr;
};
