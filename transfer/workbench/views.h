// The user-interface side of the engine's four small interfaces: the source
// and target views create the device pages, the status and progress channels
// forward to the main dialog.
#pragma once

#include <string>

#include "transfer/engine/progress_bar.h"
#include "transfer/engine/status_bar.h"
#include "transfer/engine/visitor.h"

// Forward declaration only, because these classes just store or pass a dialog pointer.
class CkovMoveItDlg;

namespace vesk {

// Source-side visitor: only a Local_Device gets a page. Every other device type returns 0 and
// creates nothing.
class Source_Ui : public Visitor {
 public:
  int visitLocal(Local_Device& device) override;
  int visitIpod(Ipod_Device&) override { return 0; }
  int visitPsp(Psp_Device&) override { return 0; }
  int visitWindowsMobile(WindowsMobile_Device&) override { return 0; }
  int visitCustom(Custom_Device&) override { return 0; }
  int visitZune(Zune_Device&) override { return 0; }
};

// Target-side visitor: Local, Ipod, Psp and Zune devices get pages. WindowsMobile and Custom
// devices return 0 with no page.
class Target_Ui : public Visitor {
 public:
  int visitLocal(Local_Device& device) override;
  int visitIpod(Ipod_Device& device) override;
  int visitPsp(Psp_Device& device) override;
  int visitWindowsMobile(WindowsMobile_Device&) override { return 0; }
  int visitCustom(Custom_Device&) override { return 0; }
  int visitZune(Zune_Device& device) override;
};

class StatusBar_Ui : public StatusBar {
 public:
  // The pointer is kept as given and dereferenced on every call, so it must stay valid and
  // non-null while this object is used.
  explicit StatusBar_Ui(CkovMoveItDlg* dialog) : dialog_(dialog) {}
  void setText(const std::string& text) override;
  void setCode(int code) override;

 private:
  CkovMoveItDlg* dialog_;
};

class ProgressBar_Ui : public ProgressBar {
 public:
  // Like StatusBar_Ui, this class holds no state of its own. Range, value and stepping all live in
  // the dialog, so value() reports whatever the dialog currently holds.
  explicit ProgressBar_Ui(CkovMoveItDlg* dialog) : dialog_(dialog) {}
  void setRange(int min, int max) override;
  void setValue(int value) override;
  void setPosition(int value) override;
  int value() override;
  void step() override;

 private:
  CkovMoveItDlg* dialog_;
};

}  // namespace vesk
