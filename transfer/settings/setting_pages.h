// The pages of the settings dialog. Each edits the settings store at once;
// the dialog's OK, Cancel and Default decide what reaches the registry.
#pragma once

#include "transfer/settings/settings_page.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// Page resource ids.
namespace settingsui {
constexpr int kPageGeneral = 168;
constexpr int kPageUsb = 176;
constexpr int kPageItunes = 177;
constexpr int kPageZune = 178;
constexpr int kPageActiveSync = 179;
constexpr int kPageBlackBerry = 180;
constexpr int kPageNokia = 181;
}  // namespace settingsui

// Language and the same-name policy.
class CGeneralSettingDlg : public CSettingsPage {
  Q_OBJECT
 public:
  explicit CGeneralSettingDlg(QWidget* parent);

 signals:
  // The user chose another language; its translation is installed already.
  void languageChosen();

 public slots:
  void on_m_pComboLanguage_activated(int row);
  void on_m_pRadioOverwrite_clicked();
  void on_m_pRadioRename_clicked();
  void on_m_pRadioSkip_clicked();

 protected:
  void Retranslate() override;
  void Refresh() override;

 private:
  void SetPolicy(int policy);

  QLabel* m_pLabelLanguage;
  QComboBox* m_pComboLanguage;
  QGroupBox* m_pGroupSameName;
  QRadioButton* m_pRadioOverwrite;
  QRadioButton* m_pRadioRename;
  QRadioButton* m_pRadioSkip;
};

// After a transfer through iTunes: keep it open or close it.
class CSettingItunesDlg : public CSettingsPage {
  Q_OBJECT
 public:
  explicit CSettingItunesDlg(QWidget* parent);

 public slots:
  void on_m_pRadioKeep_clicked();
  void on_m_pRadioClose_clicked();

 protected:
  void Retranslate() override;
  void Refresh() override;

 private:
  QGroupBox* m_pGroupFinished;
  QRadioButton* m_pRadioKeep;
  QRadioButton* m_pRadioClose;
};

// After a transfer to a USB device (the PSP): remove it safely or keep it.
class CSettingUsbDlg : public CSettingsPage {
  Q_OBJECT
 public:
  explicit CSettingUsbDlg(QWidget* parent);

 public slots:
  void on_m_pRadioRemove_clicked();
  void on_m_pRadioKeep_clicked();

 protected:
  void Retranslate() override;
  void Refresh() override;

 private:
  QGroupBox* m_pGroupFinished;
  QRadioButton* m_pRadioRemove;
  QRadioButton* m_pRadioKeep;
};

// How files reach the Zune library, and the Zune software's folder.
class CSettingZuneDlg : public CSettingsPage {
  Q_OBJECT
 public:
  explicit CSettingZuneDlg(QWidget* parent);

 public slots:
  void on_m_pRadioAddFolder_clicked();
  void on_m_pRadioCopy_clicked();

 protected:
  void Retranslate() override;
  void Refresh() override;

 private:
  void SetMode(int mode);

  QGroupBox* m_pGroupHow;
  QRadioButton* m_pRadioAddFolder;
  QRadioButton* m_pRadioCopy;
  QLineEdit* m_pEditFolder;
};

// Pages of devices this program does not offer settings for; the dialog does
// not create them.
class CSettingActiveSyncDlg : public CSettingsPage {
  Q_OBJECT
 public:
  explicit CSettingActiveSyncDlg(QWidget* parent);

 protected:
  void Retranslate() override;

 private:
  QLabel* m_pLabelMode;
};

class CSettingBlackBerryDlg : public CSettingsPage {
  Q_OBJECT
 public:
  explicit CSettingBlackBerryDlg(QWidget* parent) : CSettingsPage(settingsui::kPageBlackBerry, parent) {}
};

class CSettingNokiaDlg : public CSettingsPage {
  Q_OBJECT
 public:
  explicit CSettingNokiaDlg(QWidget* parent) : CSettingsPage(settingsui::kPageNokia, parent) {}
};
