#include "transfer/settings/language_table.h"

#include <QCoreApplication>
#include <QTranslator>

#include "transfer/documents/app_context.h"
#include "transfer/shell/control_styles.h"

namespace settingsui {

// Rows in file-code order. Each name is the language of its identifier and
// file; lookups take the first row of an identifier, so the Croatian row has
// its own identifier (1050) and English keeps 1033.
const LanguageRow kLanguages[kLanguageCount] = {
    {1077, "Ambrill_ARA.qm", "Arabic (Saudi Arabia)"},
    {1046, "Ambrill_BRA.qm", "Portuguese (Brazil)"},
    {2052, "Ambrill_CHS.qm", "Chinese (PRC)"},
    {1028, "Ambrill_CHT.qm", "Chinese Traditional (\xE6\xAD\xA3\xE9\xAB\x94\xE4\xB8\xAD\xE6\x96\x87)"},
    {1029, "Ambrill_CSY.qm", "Czech"},
    {1032, "Ambrill_ELL.qm", "Greek"},
    {1033, "Ambrill_ENU.qm", "English (United States)"},
    {1035, "Ambrill_FIN.qm", "Finnish(Suomi)"},
    {1036, "Ambrill_FRA.qm", "French(France)"},
    {1031, "Ambrill_GER.qm", "German(Germany)"},
    {1050, "Ambrill_HRV.qm", "Hrvatski(Croatian)"},
    {1040, "Ambrill_ITA.qm", "Italiano(Italia)"},
    {1041, "Ambrill_JPN.qm", "Japanese"},
    {1043, "Ambrill_NLD.qm", "Dutch(Netherlands)"},
    {1045, "Ambrill_POL.qm", "Polish(Poland)"},
    {2070, "Ambrill_PTG.qm", "Portuguese(Portugal)"},
    {1049, "Ambrill_RUS.qm", "Russian"},
    {1051, "Ambrill_SKY.qm", "Slovak"},
    {1053, "Ambrill_SVE.qm", "Swedish"},
    {1055, "Ambrill_TUR.qm", "Turkish"},
};

int LanguageRowOf(int id) {
  for (int row = 0; row < kLanguageCount; ++row)
    if (kLanguages[row].id == id) return row;
  return -1;
}

QString LanguageName(int row) {
  if (row < 0 || row >= kLanguageCount) return QString();
  return QString::fromUtf8(kLanguages[row].name);
}

}  // namespace settingsui

bool loadTranslation() {
  static QTranslator* translator = new QTranslator();  // lives until the process ends
  const int row = settingsui::LanguageRowOf(AppContext::instance().settings().language());
  if (row < 0) return false;
  QString path = shell::AppDirectory();
  if (!path.endsWith('/')) path += '/';
  path += QStringLiteral("qLanguage/") + QString::fromLatin1(settingsui::kLanguages[row].file);
  translator->load(path);  // a missing file leaves the translator empty: built-in English
  QCoreApplication::removeTranslator(translator);
  QCoreApplication::installTranslator(translator);
  return true;
}
