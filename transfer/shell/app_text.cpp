#include "transfer/shell/app_text.h"

#include <QCoreApplication>
#include <string>

#include "transfer/engine/text_table.h"

namespace shell {

bool AppText(int id, QString& out) {
  std::string english;
  if (!vesk::BuiltinAppString(id, english)) return false;
  out = QCoreApplication::translate("Application", english.c_str());
  return true;
}

QString AppText(int id) {
  QString text;
  AppText(id, text);
  return text;
}

}  // namespace shell
