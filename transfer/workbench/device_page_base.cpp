/*
 * Gives the device pages their shared behaviour and builds the local-folder page. CDeviceDlg
 * answers readiness and enabling, forwards messages to its peer only when one is set, and routes
 * status text both to the main dialog (text id plus device name) and to the status channel. Its
 * model lookups go by page id and do nothing once the model is released. CLocalDlg shows one label
 * whose text depends on its source role.
 */
#include "transfer/workbench/device_page_base.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>

#include "transfer/engine/device_model.h"
#include "transfer/engine/local_device.h"
#include "transfer/engine/status_bar.h"
#include "transfer/shell/app_text.h"
#include "transfer/shell/ui_metrics.h"
#include "transfer/workbench/context_link.h"
#include "transfer/workbench/kov_move_it_dlg.h"
#include "transfer/workbench/local_text.h"

namespace {

using workbench::Caption;
using workbench::Local;
using workbench::Narrow;

}  // namespace

// ---- common base ----------------------------------------------------------

CDeviceDlg::CDeviceDlg(vesk::Device* device, QWidget* parent, int pageId)
    : QBasicWidget(parent), m_device(device), m_pageId(pageId) {}

int CDeviceDlg::WindowProc(int message, int w, QWidget*) {
  switch (message) {
    // The flag is set only by subclasses; a page that never detects its device keeps answering 0.
    case workbench::kMsgDeviceReady: return m_ready ? 1 : 0;
    case workbench::kMsgEnablePage: setEnabled(w != 0); return 0;
    default: return 0;
  }
}

// Without a peer the message is dropped and 0 returned, the same answer as for an unknown message.
int CDeviceDlg::SendToPeer(int message, int w) { return m_peer == nullptr ? 0 : m_peer->SendMessage(message, w, this); }

void CDeviceDlg::ShowStatus(int id) {
  const std::string name = m_device == nullptr ? std::string() : m_device->deviceName();
  if (CkovMoveItDlg* main = CkovMoveItDlg::Instance()) {
    main->SetStatusId(id);
    main->SetStatusArg(name);
  }
  // The text is formatted printf-style with the device name as its only argument; a null device
  // gives an empty name.
  const QString text = shell::FormatPrintf(shell::AppText(id), {Local(name)});
  if (vesk::StatusBar* status = workbench::StatusChannel()) status->setText(Narrow(text));
}

std::string CDeviceDlg::TargetName() const {
  std::string name;
  // With the model released the name stays empty.
  if (DeviceModel* model = workbench::Model()) model->targetNameById(name, m_pageId);
  return name;
}

void CDeviceDlg::ApplySameNamePolicy() {
  if (DeviceModel* model = workbench::Model()) model->applySameNamePolicy(m_pageId);
}

// ---- local folder -----------------------------------------------------------

CLocalDlg::CLocalDlg(vesk::Local_Device* device, QWidget* parent, int pageId) : CDeviceDlg(device, parent, pageId) {
  setObjectName("LocalDlgClass");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(shell::Scaled(4), shell::Scaled(4), shell::Scaled(4), shell::Scaled(4));
  m_pLabel = Caption(this, "m_pLabel");
  m_pLabel->setWordWrap(true);
  layout->addWidget(m_pLabel);
  Retranslate();
}

void CLocalDlg::SetSourceRole(bool source) {
  m_source = source;
  // Retranslating at once switches the label without waiting for a language change.
  Retranslate();
}

void CLocalDlg::Retranslate() {
  m_pLabel->setText(m_source ? QCoreApplication::translate("LocalDlgClass", "Files on this computer.")
                             : QCoreApplication::translate("LocalDlgClass",
                                                           "A local folder takes no transfer. Start Ambrill from a "
                                                           "task to transfer files to a device."));
}

int CLocalDlg::WindowProc(int message, int w, QWidget*) {
  switch (message) {
    // Every message handled here also shows the page; the default does not fall back to
    // CDeviceDlg, so kMsgDeviceReady also gets 0.
    case workbench::kMsgShowPage: show(); return 0;
    case workbench::kMsgEnablePage:
      show();
      setEnabled(w != 0);
      return 0;
    case workbench::kMsgLanguageChanged:
      show();
      Retranslate();
      return 0;
    default: return 0;  // never ready: a local target takes no transfer
  }
}
