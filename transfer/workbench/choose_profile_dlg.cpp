/*
 * Lists the given profiles with a status suffix, keeps each bare profile name in its item's user
 * data, and reads the chosen name back from the current item after the dialog is accepted.
 * ChooseProfile gathers the installed profiles and their statuses from the application context and
 * runs the dialog through shell::ExecModal.
 */
#include "transfer/workbench/choose_profile_dlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "transfer/documents/app_context.h"
#include "transfer/shell/message_box.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("CChooseProfileDlg", text); }

}  // namespace

CChooseProfileDlg::CChooseProfileDlg(const std::vector<std::pair<std::string, int>>& profiles, QWidget* parent)
    : QDialog(parent) {
  setObjectName("CChooseProfileDlg");
  setWindowTitle("Ambrosk");
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(Tr("Send these files to which device?"), this);
  label->setWordWrap(true);
  layout->addWidget(label);
  m_pListProfiles = new QListWidget(this);
  m_pListProfiles->setObjectName("m_pListProfiles");
  for (const auto& profile : profiles) {
    const QString name = QString::fromLocal8Bit(profile.first.c_str());
    // The status picks the suffix: 1000 ready, 1001 not connected, and any other value, 0
    // included, "cannot be read".
    const QString text = profile.second == 1000   ? Tr("%1 (ready)").arg(name)
                         : profile.second == 1001 ? Tr("%1 (not connected)").arg(name)
                                                  : Tr("%1 (profile cannot be read)").arg(name);
    auto* item = new QListWidgetItem(text, m_pListProfiles);
    // The shown text carries the status suffix, so the bare name is stored for Chosen to return.
    item->setData(Qt::UserRole, name);
    // Only status 0 disables the item; another unknown status gets the "cannot be read" text but
    // stays selectable.
    if (profile.second == 0) item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
  }
  // The first ready device is offered first.
  for (int row = 0; row < m_pListProfiles->count(); ++row) {
    // Rows line up with profiles by index because one item was added per profile in order; when no
    // device is ready no row is made current, and Chosen returns empty unless the user picks a
    // row.
    if (profiles[size_t(row)].second == 1000) {
      m_pListProfiles->setCurrentRow(row);
      break;
    }
  }
  layout->addWidget(m_pListProfiles);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName("m_pButtons");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(m_pListProfiles, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  layout->addWidget(buttons);
}

std::string CChooseProfileDlg::Chosen() const {
  const QListWidgetItem* item = m_pListProfiles->currentItem();
  // No current item, or a disabled one, yields the empty name, which ChooseProfile treats as
  // declined.
  if (item == nullptr || !(item->flags() & Qt::ItemIsEnabled)) return std::string();
  return item->data(Qt::UserRole).toString().toLocal8Bit().toStdString();
}

namespace workbench {

bool ChooseProfile(std::string& chosen, QWidget* parent) {
  AppContext& context = AppContext::instance();
  std::vector<std::pair<std::string, int>> profiles;
  for (const std::string& name : context.installedProfiles()) profiles.emplace_back(name, context.profileStatus(name));
  if (profiles.empty()) return false;
  CChooseProfileDlg dialog(profiles, parent);
  if (shell::ExecModal(&dialog) != QDialog::Accepted) return false;
  chosen = dialog.Chosen();
  return !chosen.empty();
}

}  // namespace workbench
