/*
 * Looks up the built-in English text of an identifier and passes it through Qt translation. Also
 * fills "%s" placeholders in a text from a list of arguments.
 */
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
  // The bool result is dropped, so an unknown id gives an empty string.
  AppText(id, text);
  return text;
}

}  // namespace shell

namespace shell {

QString FormatPrintf(const QString& text, std::initializer_list<QString> args) {
  QString out;
  out.reserve(text.size());
  auto next = args.begin();
  int from = 0;
  for (;;) {
    // For example, "Copy %s to %s" with {"a","b"} gives "Copy a to b". With only {"a"} it gives
    // "Copy a to ", and extra arguments are ignored.
    const int at = text.indexOf(QLatin1String("%s"), from);
    if (at < 0) break;
    out += text.midRef(from, at - from);
    if (next != args.end()) out += *next++;
    from = at + 2;
  }
  out += text.midRef(from);
  return out;
}

}  // namespace shell
