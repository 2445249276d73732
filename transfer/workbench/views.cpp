/*
 * Builds the transfer dialog's device pages and passes status and progress updates on to that
 * dialog. Source_Ui and Target_Ui are visitors whose visit methods call MakePage. MakePage fetches
 * the dialog singleton, creates a page for the visited device, makes the dialog its peer and
 * registers it as a source or target page under a fixed page id. The status and progress classes
 * send each call straight to the dialog pointer they were built with.
 */
#include "transfer/workbench/views.h"

#include "transfer/engine/device_model.h"
#include "transfer/workbench/device_pages.h"
#include "transfer/workbench/kov_move_it_dlg.h"

namespace vesk {

namespace {

// Makes the page, gives it the dialog as its peer and registers it.
template <typename Page, typename DeviceT>
int MakePage(DeviceT& device, int id, bool source, Page** made = nullptr) {
  CkovMoveItDlg* dialog = CkovMoveItDlg::Instance();
  // With no dialog instance, no page is created, `made` stays untouched and 0 is returned instead
  // of the id. Callers therefore read 0 as "no page".
  if (dialog == nullptr) return 0;
  auto* page = new Page(&device, dialog, id);
  if (made != nullptr) *made = page;
  page->SetPeer(dialog);
  if (source) {
    // Source pages are hidden before they are registered. Target pages are added visible, as
    // created.
    page->hide();
    dialog->AddSourcePage(id, page);
  } else {
    dialog->AddTargetPage(id, page);
  }
  return id;
}

}  // namespace

int Source_Ui::visitLocal(Local_Device& device) {
  CLocalDlg* page = nullptr;
  const int id = MakePage<CLocalDlg>(device, kPageLocal, true, &page);
  // The page is still null when MakePage bailed out early, so the source role is set only on a
  // page that really exists.
  if (page != nullptr) page->SetSourceRole(true);
  return id;
}

int Target_Ui::visitLocal(Local_Device& device) { return MakePage<CLocalDlg>(device, kPageLocal, false); }

int Target_Ui::visitIpod(Ipod_Device& device) { return MakePage<CIpodDlg>(device, kPageIpod, false); }

int Target_Ui::visitPsp(Psp_Device& device) { return MakePage<CPspDlg>(device, kPagePsp, false); }

int Target_Ui::visitZune(Zune_Device& device) { return MakePage<CZuneDlg>(device, kPageZune, false); }

void StatusBar_Ui::setText(const std::string& text) {
  // The dialog receives this local copy rather than the caller's reference.
  const std::string copy(text);
  dialog_->OnStatusText(copy);
}

void StatusBar_Ui::setCode(int code) { dialog_->OnStatusCode(code); }

void ProgressBar_Ui::setRange(int min, int max) { dialog_->setRange(min, max); }
void ProgressBar_Ui::setValue(int value) { dialog_->setValue(value); }
void ProgressBar_Ui::setPosition(int value) { dialog_->setPosition(value); }
int ProgressBar_Ui::value() { return dialog_->value(); }
void ProgressBar_Ui::step() { dialog_->step(); }

}  // namespace vesk
