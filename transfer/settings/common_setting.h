// The settings dialog: a tree of pages on the left (Common; Device with
// iTunes, PSP and Zune), the visible page on the right, and Default, OK and
// Cancel. Pages change the settings store at once; OK saves it, Cancel
// reloads the registry's values, Default resets and saves.
#pragma once

#include <array>

#include "transfer/shell/widget_base.h"

class CSettingsPage;
class QLabel;
class QPushButton;
class QTreeConfigWidget;

class CCommonSetting : public QBasicDialog {
  Q_OBJECT
 public:
  static constexpr int kPageSlots = 7;

  explicit CCommonSetting(QWidget* parent = nullptr);

  int WindowProc(int message, int w, QWidget* widget) override;

  QTreeConfigWidget* Tree() const { return m_pTree; }
  // The page in slot (0 General, 3 iTunes, 5 USB, 6 Zune; others empty).
  CSettingsPage* Page(int slot) const;

 public slots:
  void on_m_pButtonDefault_clicked();
  void on_m_pButtonOk_clicked();
  void on_m_pButtonCancel_clicked();
  // The General page installed a new language: the window and this dialog
  // show it.
  void OnLanguageChosen();

 protected:
  void reject() override;

 private:
  void BuildForm();
  void RetranslateForm();
  void Retranslate();
  void SendToPages(int message);
  void FitPages();
  // After the store's language was replaced from outside the language page.
  void LanguageRestored(int previousLanguage);

  std::array<CSettingsPage*, kPageSlots> m_pages{};
  QTreeConfigWidget* m_pTree = nullptr;
  QLabel* m_pLabelPageTitle = nullptr;
  QWidget* m_pPageArea = nullptr;
  QPushButton* m_pButtonDefault = nullptr;
  QPushButton* m_pButtonOk = nullptr;
  QPushButton* m_pButtonCancel = nullptr;
};

// Tells the main window that the language changed (through the device model,
// or straight to the window when there is no model).
void NotifyLanguageChanged(QWidget* window);
