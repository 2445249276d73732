/*
 * Finds the side files in the application folder and loads them: the style settings file into the
 * process-wide button manager, and the style sheet into the application. ApplyControlStyle reads
 * from that same manager, so it finds nothing until LoadControlStyles has run.
 */
#include "transfer/shell/control_styles.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include "transfer/shell/animation_manager.h"
#include "transfer/shell/message_box.h"

namespace shell {

const char* const kControlStyleNames[15] = {
    "TitleCloseButton",   "TitleMaxButton", "TitleMinButton", "TitleResotoreButton", "TitleHelpButton",
    "TitleSettingButton", "ButtonRight",    "ButtonLeft",     "ButtonDown",          "ButtonUP",
    "ButtonRemove",       "TabProduct",     "TabSource",      "TransferButton",      "TabDevice"};

namespace {
QString& AppDirectoryOverride() {
  // Empty unless SetAppDirectory was called; an empty value means the program's own folder.
  static QString folder;
  return folder;
}

void ReportFileError(const QString& text) { ShowMessage(nullptr, MessageKind::About, QStringLiteral("Ambrill"), text); }
}  // namespace

QString AppDirectory() {
  QString folder = AppDirectoryOverride();
  if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath();
  while (folder.size() > 1 && folder.endsWith('/')) folder.chop(1);
  return folder;
}

void SetAppDirectory(const QString& folder) { AppDirectoryOverride() = folder; }

bool LoadControlStyles() {
  const QString path = AppDirectory() + "/Ambrel_AnimationSetting.txt";
  anime::QAnimationSettingReader& reader = anime::SettingReader();
  anime::QAnimationButtonManager& manager = anime::ButtonManager();
  // The cache is emptied before opening. After a failed open no old styles remain, and LoadItem
  // does not refuse names kept from an earlier load.
  manager.Clear();
  if (!reader.Open(path.toLocal8Bit().toStdString())) {
    ReportFileError(QApplication::translate("QApplication", "File error: %1").arg(path));
    return false;
  }
  // Names with no complete block are skipped silently; only a file that does not open makes this
  // return false.
  for (const char* name : kControlStyleNames) manager.LoadItem(name);
  return true;
}

bool LoadApplicationStyleSheet() {
  const QString path = AppDirectory() + "/Ambrel_style.css";
  if (!QFileInfo::exists(path)) {
    ReportFileError(QApplication::translate("QApplication", "File error: %1").arg(path));
    return false;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    ReportFileError(QApplication::translate("QApplication", "File error."));
    return false;
  }
  // The file's bytes are decoded as Latin-1.
  qApp->setStyleSheet(QString::fromLatin1(file.readAll()));
  return true;
}

bool ApplyControlStyle(QWidget* widget, const char* name) {
  // The lookup happens before the widget check; a null widget still gives false.
  const anime::QAnimationItem* item = anime::ButtonManager().FindItem(name);
  if (widget == nullptr || item == nullptr) return false;
  widget->setStyleSheet(QString::fromLocal8Bit(item->styleText.c_str()));
  return true;
}

}  // namespace shell
