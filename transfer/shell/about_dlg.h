// The About box: the program's version, the brand's web link and the brand's
// company notice beside the program icon.
#pragma once

#include "transfer/shell/widget_base.h"

class IApplicationInfo;
class QLabel;
class QPushButton;

class CAboutDlg : public QBasicDialog {
  Q_OBJECT
 public:
  // info defaults to the process-wide brand information.
  explicit CAboutDlg(QWidget* parent = nullptr);
  CAboutDlg(QWidget* parent, const IApplicationInfo& info);

  // Fills the labels from the settings' version text and the brand; runs when
  // the dialog is first shown.
  void Initialise();

  // The brand's company notice, translated; empty for an unknown brand.
  static QString CompanyNotice(int brandNumber);

 public slots:
  void on_m_pButtonOK_clicked();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildForm();
  void RetranslateForm();
  void ApplyCompanyNotice();

  const IApplicationInfo& m_info;
  bool m_initialised = false;
  QLabel* m_pLabelIcon = nullptr;
  QLabel* m_pLabelVersion = nullptr;
  QLabel* m_pLabelCompany = nullptr;
  QLabel* m_pLabelLink = nullptr;
  QPushButton* m_pButtonOK = nullptr;
};
