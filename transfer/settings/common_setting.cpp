#include "transfer/settings/common_setting.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "transfer/documents/app_context.h"
#include "transfer/engine/device_model.h"
#include "transfer/settings/language_table.h"
#include "transfer/settings/setting_pages.h"
#include "transfer/settings/tree_config_widget.h"
#include "transfer/shell/ui_metrics.h"

namespace {

SettingsStore& Store() { return AppContext::instance().settings(); }

void NotifySettingsChanged() {
  if (DeviceModel* model = AppContext::instance().model()) model->applySameNamePolicyAll();
}

// Tree indexes: the pages sit in their slots, the "Device" group before the
// first device page, so choosing the group shows the iTunes page.
constexpr int kGeneralSlot = 0;
constexpr int kDeviceGroup = 2;
constexpr int kItunesSlot = 3;
constexpr int kUsbSlot = 5;
constexpr int kZuneSlot = 6;

}  // namespace

void NotifyLanguageChanged(QWidget* window) {
  if (DeviceModel* model = AppContext::instance().model()) {
    model->languageChanged();
  } else if (auto* target = dynamic_cast<QWidgetBase*>(window)) {
    target->SendMessage(settingsui::kMsgRetranslate, 0, nullptr);
  }
}

CCommonSetting::CCommonSetting(QWidget* parent) : QBasicDialog(parent, Qt::WindowSystemMenuHint | Qt::WindowTitleHint) {
  BuildForm();
  auto* general = new CGeneralSettingDlg(m_pPageArea);
  m_pTree->addPage(kGeneralSlot, general, nullptr, 109);
  auto* itunes = new CSettingItunesDlg(m_pPageArea);
  QTreeWidgetItem* group = m_pTree->addPage(kDeviceGroup, nullptr, nullptr, 121);
  m_pTree->addPage(kItunesSlot, itunes, group, 111);
  auto* usb = new CSettingUsbDlg(m_pPageArea);
  m_pTree->addPage(kUsbSlot, usb, group, 110);
  auto* zune = new CSettingZuneDlg(m_pPageArea);
  m_pTree->addPage(kZuneSlot, zune, group, 112);
  m_pTree->expandAll();
  m_pTree->selectPage(kGeneralSlot);
  m_pages[kGeneralSlot] = general;
  m_pages[kItunesSlot] = itunes;
  m_pages[kUsbSlot] = usb;
  m_pages[kZuneSlot] = zune;
  for (CSettingsPage* page : m_pages)
    if (page != nullptr) m_pPageArea->layout()->addWidget(page);
  connect(general, &CGeneralSettingDlg::languageChosen, this, &CCommonSetting::OnLanguageChosen);
  FitPages();
}

// The page area holds the largest page, so the dialog keeps its size while
// the user moves between pages and every page has room for its texts.
void CCommonSetting::FitPages() {
  QSize largest(0, 0);
  for (CSettingsPage* page : m_pages) {
    if (page == nullptr) continue;
    // A hidden page's texts changed without telling its layouts.
    for (QWidget* child : page->findChildren<QWidget*>())
      if (child->layout() != nullptr) child->layout()->invalidate();
    page->layout()->invalidate();
    largest = largest.expandedTo(page->minimumSizeHint());
  }
  m_pPageArea->setMinimumSize(largest);
}

void CCommonSetting::BuildForm() {
  setObjectName("CommonSettingClass");
  auto* layout = new QVBoxLayout(this);
  using shell::Scaled;
  layout->setContentsMargins(Scaled(12), Scaled(12), Scaled(12), Scaled(12));
  layout->setSpacing(Scaled(10));
  auto* body = new QHBoxLayout();
  body->setSpacing(Scaled(12));
  m_pTree = new QTreeConfigWidget(this);
  m_pTree->setObjectName("m_pTree");
  m_pTree->setFixedWidth(Scaled(160));
  body->addWidget(m_pTree);
  auto* right = new QVBoxLayout();
  right->setSpacing(Scaled(8));
  m_pLabelPageTitle = new QLabel(this);
  m_pLabelPageTitle->setObjectName("m_pLabelPageTitle");
  QFont bold = m_pLabelPageTitle->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  m_pLabelPageTitle->setFont(bold);
  m_pLabelPageTitle->setStyleSheet(QStringLiteral("color: #2b4568;"));
  right->addWidget(m_pLabelPageTitle);
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  right->addWidget(line);
  m_pPageArea = new QWidget(this);
  m_pPageArea->setObjectName("m_pPageArea");
  auto* pages = new QVBoxLayout(m_pPageArea);
  pages->setContentsMargins(0, 0, 0, 0);
  right->addWidget(m_pPageArea, 1);
  body->addLayout(right, 1);
  layout->addLayout(body, 1);
  m_pTree->SetCaption(m_pLabelPageTitle);

  auto* buttons = new QHBoxLayout();
  m_pButtonDefault = new QPushButton(this);
  m_pButtonDefault->setObjectName("m_pButtonDefault");
  buttons->addWidget(m_pButtonDefault);
  buttons->addStretch(1);
  m_pButtonOk = new QPushButton(this);
  m_pButtonOk->setObjectName("m_pButtonOk");
  m_pButtonOk->setDefault(true);
  buttons->addWidget(m_pButtonOk);
  m_pButtonCancel = new QPushButton(this);
  m_pButtonCancel->setObjectName("m_pButtonCancel");
  buttons->addWidget(m_pButtonCancel);
  for (QPushButton* button : {m_pButtonDefault, m_pButtonOk, m_pButtonCancel}) button->setMinimumWidth(Scaled(90));
  layout->addLayout(buttons);
  // The dialog never gets smaller than its content, so a longer language
  // widens it instead of cutting texts.
  layout->setSizeConstraint(QLayout::SetMinimumSize);
  resize(Scaled(560, 340));

  RetranslateForm();
  connect(m_pButtonDefault, &QPushButton::clicked, this, &CCommonSetting::on_m_pButtonDefault_clicked);
  connect(m_pButtonOk, &QPushButton::clicked, this, &CCommonSetting::on_m_pButtonOk_clicked);
  connect(m_pButtonCancel, &QPushButton::clicked, this, &CCommonSetting::on_m_pButtonCancel_clicked);
}

void CCommonSetting::RetranslateForm() {
  setWindowTitle(QCoreApplication::translate("CommonSettingClass", "kovMoveIt"));
  const QString pages = QCoreApplication::translate("CCommonSetting", "Settings pages");
  m_pTree->setAccessibleName(pages);
  m_pTree->setAccessibleDescription(pages);
  m_pButtonDefault->setText(QCoreApplication::translate("CommonSettingClass", "Default"));
  m_pButtonOk->setText(QCoreApplication::translate("CommonSettingClass", "OK"));
  m_pButtonCancel->setText(QCoreApplication::translate("CommonSettingClass", "Cancel"));
}

CSettingsPage* CCommonSetting::Page(int slot) const { return slot >= 0 && slot < kPageSlots ? m_pages[slot] : nullptr; }

void CCommonSetting::SendToPages(int message) {
  for (CSettingsPage* page : m_pages)
    if (page != nullptr) page->SendMessage(message, 0, nullptr);
}

void CCommonSetting::Retranslate() {
  SendToPages(settingsui::kMsgRetranslate);
  RetranslateForm();
  m_pTree->retranslate();
  FitPages();
  if (isVisible()) {
    // A shorter language gives the room back; the dialog stays where it is
    // (its top left corner, and on the screen).
    const QPoint place = pos();
    adjustSize();
    move(place);
  }
}

int CCommonSetting::WindowProc(int message, int, QWidget*) {
  if (message == settingsui::kMsgRetranslate) Retranslate();
  return 0;
}

void CCommonSetting::OnLanguageChosen() {
  NotifyLanguageChanged(parentWidget());
  Retranslate();
}

// The store's language was put back (Cancel) or reset (Default): the
// interface follows it, so what is shown is what is stored.
void CCommonSetting::LanguageRestored(int previousLanguage) {
  if (Store().language() == previousLanguage) return;
  loadTranslation();
  NotifyLanguageChanged(parentWidget());
  SendMessage(settingsui::kMsgRetranslate, 0, nullptr);
}

void CCommonSetting::on_m_pButtonDefault_clicked() {
  const int language = Store().language();
  const int policy = Store().sameNamePolicy();
  const int zuneMode = Store().zuneMode();
  Store().resetAndSave();
  SendToPages(settingsui::kMsgRefresh);
  LanguageRestored(language);
  if (Store().sameNamePolicy() != policy || Store().zuneMode() != zuneMode) NotifySettingsChanged();
}

void CCommonSetting::on_m_pButtonOk_clicked() {
  for (CSettingsPage* page : m_pages)
    if (page != nullptr) page->Apply();
  Store().save();
  accept();
}

void CCommonSetting::on_m_pButtonCancel_clicked() {
  const int language = Store().language();
  const int policy = Store().sameNamePolicy();
  const int zuneMode = Store().zuneMode();
  // Values the registry does not hold fall back to their defaults, so the
  // store ends up exactly as a fresh start would read it.
  Store().resetDefaults();
  Store().load();
  LanguageRestored(language);
  if (Store().sameNamePolicy() != policy || Store().zuneMode() != zuneMode) NotifySettingsChanged();
  QBasicDialog::reject();
}

// Escape and the window's close button count as Cancel.
void CCommonSetting::reject() { on_m_pButtonCancel_clicked(); }
