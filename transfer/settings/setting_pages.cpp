/*
 * Builds the pages of the settings dialog and links each control to the settings store. Every page
 * follows the same order: the constructor lays out its widgets, then Retranslate sets the texts,
 * then Refresh reads the store into the controls. A click writes the store at once, and it is
 * saved only later by the dialog. Changes to the same-name policy or the Zune mode also make the
 * device model re-apply the same-name policy to every target. The language combo lists the rows in
 * language-table order, so a combo index is a table row.
 */
#include "transfer/settings/setting_pages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "transfer/documents/app_context.h"
#include "transfer/engine/device_model.h"
#include "transfer/settings/language_table.h"
#include "transfer/settings/wrap_radio_button.h"
#include "transfer/shell/application_info.h"
#include "transfer/shell/ui_metrics.h"

namespace {

SettingsStore& Store() { return AppContext::instance().settings(); }

// Re-applies the same-name policy to every target's queued files.
void NotifySettingsChanged() {
  if (DeviceModel* model = AppContext::instance().model()) model->applySameNamePolicyAll();
}

// Each radio is a QWrapRadioButton, owned by parent and added at the end of layout. The order of
// calls sets the order on screen.
QRadioButton* MakeRadio(QWidget* parent, const char* name, QVBoxLayout* layout) {
  auto* radio = new QWrapRadioButton(parent);
  radio->setObjectName(name);
  layout->addWidget(radio);
  return radio;
}

// A group box that keeps room for its whole title; a plain one cuts a long
// translated title.
class QTitleGroupBox : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;
  // The title width plus 40 pixels leaves room for the frame. Example: a title 300 pixels wide
  // asks for at least 340.
  QSize minimumSizeHint() const override {
    QSize size = QGroupBox::minimumSizeHint();
    size.setWidth(std::max(size.width(), fontMetrics().horizontalAdvance(title()) + 40));
    return size;
  }
};

// The page's own layout holds the group with a stretch below it, so the group stays at the top of
// a taller page area. The caller fills the group through *inner.
QGroupBox* MakeGroup(QWidget* page, const char* name, QVBoxLayout** inner) {
  auto* outer = new QVBoxLayout(page);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* group = new QTitleGroupBox(page);
  group->setObjectName(name);
  outer->addWidget(group);
  outer->addStretch(1);
  *inner = new QVBoxLayout(group);
  (*inner)->setSpacing(shell::Scaled(8));
  return group;
}

}  // namespace

// ---- General ---------------------------------------------------------------

CGeneralSettingDlg::CGeneralSettingDlg(QWidget* parent) : CSettingsPage(settingsui::kPageGeneral, parent) {
  setObjectName("GeneralSettingDlgClass");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(shell::Scaled(12));
  auto* languageRow = new QHBoxLayout();
  m_pLabelLanguage = new QLabel(this);
  m_pLabelLanguage->setObjectName("m_pLabelLanguage");
  languageRow->addWidget(m_pLabelLanguage);
  m_pComboLanguage = new QComboBox(this);
  m_pComboLanguage->setObjectName("m_pComboLanguage");
  m_pComboLanguage->setMinimumWidth(shell::Scaled(220));
  languageRow->addWidget(m_pComboLanguage, 1);
  layout->addLayout(languageRow);
  // A plain QGroupBox would cut off a long translated question.
  m_pGroupSameName = new QTitleGroupBox(this);
  m_pGroupSameName->setObjectName("m_pGroupSameName");
  auto* inner = new QVBoxLayout(m_pGroupSameName);
  inner->setSpacing(shell::Scaled(8));
  m_pRadioOverwrite = MakeRadio(m_pGroupSameName, "m_pRadioOverwrite", inner);
  m_pRadioRename = MakeRadio(m_pGroupSameName, "m_pRadioRename", inner);
  m_pRadioSkip = MakeRadio(m_pGroupSameName, "m_pRadioSkip", inner);
  layout->addWidget(m_pGroupSameName);
  layout->addStretch(1);

  // The item data holds the language identifier. The on_m_pComboLanguage_activated slot reads the
  // table row instead, which gives the same value because rows and indexes match.
  for (int row = 0; row < settingsui::kLanguageCount; ++row)
    m_pComboLanguage->addItem(settingsui::LanguageName(row), settingsui::kLanguages[row].id);
  // activated fires only on a user choice, not on Refresh's setCurrentIndex, so refreshing the
  // page never writes the language back.
  connect(m_pComboLanguage, QOverload<int>::of(&QComboBox::activated), this,
          &CGeneralSettingDlg::on_m_pComboLanguage_activated);
  connect(m_pRadioOverwrite, &QRadioButton::clicked, this, &CGeneralSettingDlg::on_m_pRadioOverwrite_clicked);
  connect(m_pRadioRename, &QRadioButton::clicked, this, &CGeneralSettingDlg::on_m_pRadioRename_clicked);
  connect(m_pRadioSkip, &QRadioButton::clicked, this, &CGeneralSettingDlg::on_m_pRadioSkip_clicked);
  // Texts come first, so the page has its sizes before the store's values are shown.
  Retranslate();
  Refresh();
}

void CGeneralSettingDlg::Retranslate() {
  m_pLabelLanguage->setText(QCoreApplication::translate("GeneralSettingDlgClass", "Language"));
  m_pGroupSameName->setTitle(
      QCoreApplication::translate("GeneralSettingDlgClass", "If there is file with same name when transferring"));
  m_pRadioOverwrite->setText(QCoreApplication::translate("GeneralSettingDlgClass", "Overwrite"));
  m_pRadioRename->setText(QCoreApplication::translate("GeneralSettingDlgClass", "Rename"));
  m_pRadioSkip->setText(QCoreApplication::translate("GeneralSettingDlgClass", "Skip"));
}

void CGeneralSettingDlg::Refresh() {
  // An identifier with no row gives index -1, and the combo then shows no selection.
  m_pComboLanguage->setCurrentIndex(settingsui::LanguageRowOf(Store().language()));
  const int policy = Store().sameNamePolicy();
  m_pRadioRename->setChecked(policy == SettingsStore::kRename);
  m_pRadioOverwrite->setChecked(policy == SettingsStore::kOverwrite);
  m_pRadioSkip->setChecked(policy == SettingsStore::kSkip);
}

void CGeneralSettingDlg::SetPolicy(int policy) {
  // The store changes now, and only OK saves it. Cancel reloads the registry's value.
  Store().setSameNamePolicy(policy);
  NotifySettingsChanged();
}

void CGeneralSettingDlg::on_m_pRadioOverwrite_clicked() { SetPolicy(SettingsStore::kOverwrite); }
void CGeneralSettingDlg::on_m_pRadioRename_clicked() { SetPolicy(SettingsStore::kRename); }
void CGeneralSettingDlg::on_m_pRadioSkip_clicked() { SetPolicy(SettingsStore::kSkip); }

void CGeneralSettingDlg::on_m_pComboLanguage_activated(int row) {
  // Any index outside the table is ignored, and the store keeps its language.
  if (row < 0 || row >= settingsui::kLanguageCount) return;
  // The store must hold the new identifier before loadTranslation, which looks the language up
  // there. The signal comes last, so the dialog retranslates with the installed translator.
  Store().setLanguage(settingsui::kLanguages[row].id);
  loadTranslation();
  emit languageChosen();
}

// ---- iTunes ----------------------------------------------------------------

CSettingItunesDlg::CSettingItunesDlg(QWidget* parent) : CSettingsPage(settingsui::kPageItunes, parent) {
  setObjectName("SettingItunesDlgClass");
  QVBoxLayout* inner = nullptr;
  m_pGroupFinished = MakeGroup(this, "m_pGroupFinished", &inner);
  m_pRadioKeep = MakeRadio(m_pGroupFinished, "m_pRadioKeep", inner);
  m_pRadioClose = MakeRadio(m_pGroupFinished, "m_pRadioClose", inner);
  connect(m_pRadioKeep, &QRadioButton::clicked, this, &CSettingItunesDlg::on_m_pRadioKeep_clicked);
  connect(m_pRadioClose, &QRadioButton::clicked, this, &CSettingItunesDlg::on_m_pRadioClose_clicked);
  Retranslate();
  Refresh();
}

void CSettingItunesDlg::Retranslate() {
  m_pGroupFinished->setTitle(QCoreApplication::translate("SettingItunesDlgClass", "When transfer finished"));
  m_pRadioKeep->setText(QCoreApplication::translate("SettingItunesDlgClass", "Keep the iPod connected"));
  m_pRadioClose->setText(QCoreApplication::translate("SettingItunesDlgClass", "Remove the iPod safely"));
}

void CSettingItunesDlg::Refresh() {
  // A mode of 1 checks Keep, and 2 checks Close.
  m_pRadioKeep->setChecked(Store().itunesMode() == 1);
  m_pRadioClose->setChecked(Store().itunesMode() == 2);
}

void CSettingItunesDlg::on_m_pRadioKeep_clicked() { Store().setItunesMode(1); }
void CSettingItunesDlg::on_m_pRadioClose_clicked() { Store().setItunesMode(2); }

// ---- USB -------------------------------------------------------------------

CSettingUsbDlg::CSettingUsbDlg(QWidget* parent) : CSettingsPage(settingsui::kPageUsb, parent) {
  setObjectName("SettingUsbDlgClass");
  QVBoxLayout* inner = nullptr;
  m_pGroupFinished = MakeGroup(this, "m_pGroupFinished", &inner);
  m_pRadioRemove = MakeRadio(m_pGroupFinished, "m_pRadioRemove", inner);
  m_pRadioKeep = MakeRadio(m_pGroupFinished, "m_pRadioKeep", inner);
  connect(m_pRadioRemove, &QRadioButton::clicked, this, &CSettingUsbDlg::on_m_pRadioRemove_clicked);
  connect(m_pRadioKeep, &QRadioButton::clicked, this, &CSettingUsbDlg::on_m_pRadioKeep_clicked);
  Retranslate();
  Refresh();
}

void CSettingUsbDlg::Retranslate() {
  m_pGroupFinished->setTitle(QCoreApplication::translate("SettingUsbDlgClass", "When transfer finished"));
  m_pRadioRemove->setText(QCoreApplication::translate("SettingUsbDlgClass", "Safe remove the USB device"));
  m_pRadioKeep->setText(QCoreApplication::translate("SettingUsbDlgClass", "Keep the USB device in system"));
}

void CSettingUsbDlg::Refresh() {
  // The stored modes run the other way from the order on screen: Remove, shown first, is 2, and
  // Keep is 1.
  m_pRadioRemove->setChecked(Store().usbMode() == 2);
  m_pRadioKeep->setChecked(Store().usbMode() == 1);
}

void CSettingUsbDlg::on_m_pRadioRemove_clicked() { Store().setUsbMode(2); }
void CSettingUsbDlg::on_m_pRadioKeep_clicked() { Store().setUsbMode(1); }

// ---- Zune ------------------------------------------------------------------

CSettingZuneDlg::CSettingZuneDlg(QWidget* parent) : CSettingsPage(settingsui::kPageZune, parent) {
  setObjectName("SettingZuneDlgClass");
  QVBoxLayout* inner = nullptr;
  m_pGroupHow = MakeGroup(this, "m_pGroupHow", &inner);
  m_pRadioAddFolder = MakeRadio(m_pGroupHow, "m_pRadioAddFolder", inner);
  m_pRadioCopy = MakeRadio(m_pGroupHow, "m_pRadioCopy", inner);
  // The field only shows the folder the store reports. It is read-only, so nothing typed here
  // reaches the store.
  m_pEditFolder = new QLineEdit(m_pGroupHow);
  m_pEditFolder->setObjectName("m_pEditFolder");
  m_pEditFolder->setReadOnly(true);
  inner->addWidget(m_pEditFolder);
  connect(m_pRadioAddFolder, &QRadioButton::clicked, this, &CSettingZuneDlg::on_m_pRadioAddFolder_clicked);
  connect(m_pRadioCopy, &QRadioButton::clicked, this, &CSettingZuneDlg::on_m_pRadioCopy_clicked);
  Retranslate();
  Refresh();
}

void CSettingZuneDlg::Retranslate() {
  m_pGroupHow->setTitle(QCoreApplication::translate("SettingZuneDlgClass", "How to add files to ZUNE library"));
  QString addFolder = QCoreApplication::translate("SettingZuneDlgClass",
                                                  "Don't copy (Add Tamsel output folder to ZUNE monitor folder)");
  // Brands 1 and 0 take their text from the CSettingZuneDlg context. Any other brand keeps the
  // SettingZuneDlgClass text set above.
  const int brand = getApplicationInfo().brandNumber();
  if (brand == 1)
    addFolder =
        QCoreApplication::translate("CSettingZuneDlg", "Don't copy (Add Orvex output folder to ZUNE monitor folder)");
  else if (brand == 0)
    addFolder =
        QCoreApplication::translate("CSettingZuneDlg", "Don't copy (Add Tamsel output folder to ZUNE monitor folder)");
  m_pRadioAddFolder->setText(addFolder);
  m_pRadioCopy->setText(
      QCoreApplication::translate("SettingZuneDlgClass", "Copy files to existing ZUNE monitor folder"));
  Refresh();  // the folder field may hold the translated "no Zune" text
}

void CSettingZuneDlg::Refresh() {
  m_pRadioAddFolder->setChecked(Store().zuneMode() == 1);
  m_pRadioCopy->setChecked(Store().zuneMode() == 2);
  // When the store holds its "no Zune" marker text, the field shows the translated install prompt.
  // Any other text is treated as a path in the local 8-bit encoding.
  const std::string& folder = Store().zuneFolder();
  if (folder == SettingsStore::kNoZuneText)
    m_pEditFolder->setText(
        QCoreApplication::translate("CSettingZuneDlg", "Please Download and Install Zune Software."));
  else m_pEditFolder->setText(QString::fromLocal8Bit(folder.c_str()));
}

// Zune_Device can rename only in mode 2, so a mode change alters what the same-name policy can do.
// Because of that, the policy is re-applied to every target's queued files.
void CSettingZuneDlg::SetMode(int mode) {
  Store().setZuneMode(mode);
  NotifySettingsChanged();
}

void CSettingZuneDlg::on_m_pRadioAddFolder_clicked() { SetMode(1); }
void CSettingZuneDlg::on_m_pRadioCopy_clicked() { SetMode(2); }

// ---- pages the dialog does not create ---------------------------------------

CSettingActiveSyncDlg::CSettingActiveSyncDlg(QWidget* parent) : CSettingsPage(settingsui::kPageActiveSync, parent) {
  // This page has a fixed label and no store value, so it needs only Retranslate and no Refresh.
  setObjectName("SettingActiveSyncDlgClass");
  auto* layout = new QVBoxLayout(this);
  m_pLabelMode = new QLabel(this);
  m_pLabelMode->setObjectName("m_pLabelMode");
  layout->addWidget(m_pLabelMode);
  layout->addStretch(1);
  Retranslate();
}

void CSettingActiveSyncDlg::Retranslate() {
  m_pLabelMode->setText(QCoreApplication::translate("SettingActiveSyncDlgClass",
                                                    "Portable players (MTP): files go to the player's video folder."));
}
