// Asks which installed device profile files go to, when a start names files
// but no device and there is no device of an earlier run: the profiles of
// the profile folder, each with whether its device is ready now.
#pragma once

#include <QDialog>
#include <string>
#include <utility>
#include <vector>

class QListWidget;

class CChooseProfileDlg : public QDialog {
  Q_OBJECT
 public:
  // profiles: (name, status 1000 ready / 1001 not connected / 0 unusable).
  explicit CChooseProfileDlg(const std::vector<std::pair<std::string, int>>& profiles, QWidget* parent = nullptr);
  // The chosen profile's name; empty when none is chosen.
  std::string Chosen() const;

 private:
  QListWidget* m_pListProfiles = nullptr;
};

namespace workbench {

// Shows the dialog modally (through shell::ExecModal, so tests answer it)
// for the profiles of the running context; false when the user declines
// or there is no profile.
bool ChooseProfile(std::string& chosen, QWidget* parent = nullptr);

}  // namespace workbench
