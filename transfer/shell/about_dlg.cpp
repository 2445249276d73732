/*
 * Shows the about dialog. The constructor builds the icon, version, company, link and OK widgets,
 * fills the link from the application info and sets the company notice for its brand number. The
 * version label first shows fixed text. On the first show, Initialise() replaces it with the
 * program file's version from the settings store and sets the link label to plain text. OK accepts
 * the dialog.
 */
#include "transfer/shell/about_dlg.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "transfer/documents/app_context.h"
#include "transfer/shell/application_info.h"
#include "transfer/shell/ui_metrics.h"

// Delegates with the info returned by getApplicationInfo().
CAboutDlg::CAboutDlg(QWidget* parent) : CAboutDlg(parent, getApplicationInfo()) {}

CAboutDlg::CAboutDlg(QWidget* parent, const IApplicationInfo& info)
    : QBasicDialog(parent, Qt::WindowSystemMenuHint), m_info(info) {
  BuildForm();
  const QString link = QString::fromStdString(m_info.link(0));
  // The link is both the anchor's target and its visible text, and it opens externally when
  // clicked.
  m_pLabelLink->setText(QStringLiteral("<a href='%1'>%2</a>").arg(link, link));
  ApplyCompanyNotice();
}

void CAboutDlg::BuildForm() {
  setObjectName("AboutDlgClass");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(shell::Scaled(20), shell::Scaled(18), shell::Scaled(20), shell::Scaled(14));
  row->setSpacing(shell::Scaled(18));
  m_pLabelIcon = new QLabel(this);
  m_pLabelIcon->setObjectName("m_pLabelIcon");
  m_pLabelIcon->setPixmap(QPixmap(":/Resources/Orvex.png"));
  m_pLabelIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  row->addWidget(m_pLabelIcon);

  auto* column = new QVBoxLayout();
  column->setSpacing(shell::Scaled(8));
  m_pLabelVersion = new QLabel(this);
  m_pLabelVersion->setObjectName("m_pLabelVersion");
  QFont bold = m_pLabelVersion->font();
  bold.setBold(true);
  m_pLabelVersion->setFont(bold);
  column->addWidget(m_pLabelVersion);
  m_pLabelCompany = new QLabel(this);
  m_pLabelCompany->setObjectName("m_pLabelCompany");
  m_pLabelCompany->setWordWrap(true);
  m_pLabelCompany->setMinimumWidth(shell::Scaled(340));
  column->addWidget(m_pLabelCompany);
  m_pLabelLink = new QLabel(this);
  m_pLabelLink->setObjectName("m_pLabelLink");
  m_pLabelLink->setTextInteractionFlags(Qt::TextBrowserInteraction);
  m_pLabelLink->setOpenExternalLinks(true);
  column->addWidget(m_pLabelLink);
  column->addStretch(1);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  m_pButtonOK = new QPushButton(this);
  m_pButtonOK->setObjectName("m_pButtonOK");
  m_pButtonOK->setMinimumWidth(shell::Scaled(90));
  m_pButtonOK->setDefault(true);
  buttons->addWidget(m_pButtonOK);
  column->addLayout(buttons);
  row->addLayout(column, 1);

  // The texts are set here and the company label is emptied, so only ApplyCompanyNotice() fills
  // it.
  RetranslateForm();
  m_pLabelCompany->setText(QString());
  connect(m_pButtonOK, &QPushButton::clicked, this, &CAboutDlg::on_m_pButtonOK_clicked);
}

void CAboutDlg::RetranslateForm() {
  setWindowTitle(QCoreApplication::translate("AboutDlgClass", "Ambrosk"));
  m_pLabelVersion->setText(QCoreApplication::translate("AboutDlgClass", "Ambrosk 1.0.0.6"));
  m_pButtonOK->setText(QCoreApplication::translate("AboutDlgClass", "OK"));
}

// Brand 1 and brand 0 each have their own notice; any other number gives an empty string.
QString CAboutDlg::CompanyNotice(int brandNumber) {
  if (brandNumber == 1)
    return QCoreApplication::translate("CAboutDlg",
                                       "Ambrosk is made and published by Orvex Software. All rights reserved.");
  if (brandNumber == 0)
    return QCoreApplication::translate("CAboutDlg",
                                       "Ambrosk is made and published by Tamsel Media. All rights reserved.");
  return QString();
}

void CAboutDlg::ApplyCompanyNotice() {
  const QString notice = CompanyNotice(m_info.brandNumber());
  // An empty notice leaves the label as it was, which is empty after BuildForm().
  if (!notice.isEmpty()) m_pLabelCompany->setText(notice);
}

void CAboutDlg::Initialise() {
  const std::string& version = AppContext::instance().settings().versionText();
  // The version text is decoded in the local 8-bit code page; an empty version leaves only the
  // name and a space.
  m_pLabelVersion->setText(QStringLiteral("Ambrosk ") + QString::fromLocal8Bit(version.c_str()));
  m_pLabelLink->setText(QString::fromStdString(m_info.link(0)));
  // The link label now shows the address as plain text in place of the anchor the constructor set.
  m_pLabelLink->setTextFormat(Qt::PlainText);
  ApplyCompanyNotice();
  // Set last, so this work runs only on the first show.
  m_initialised = true;
}

void CAboutDlg::showEvent(QShowEvent* event) {
  // Runs before the base handler, so the texts are in place when the dialog appears.
  if (!m_initialised) Initialise();
  QBasicDialog::showEvent(event);
}

void CAboutDlg::on_m_pButtonOK_clicked() { accept(); }
