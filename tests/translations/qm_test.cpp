// Loads every compiled translation from the application folder's qLanguage
// folder, as the program does, and looks up each text of the application's
// text table in the context "Application" by its exact English text.
#include <QString>
#include <QTranslator>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "transfer/engine/text_table.h"

namespace {

// Each pair maps a file code, used in the name Ambrill_<code>.qm, to the locale that the loaded
// file must report as its language.
const std::vector<std::pair<const char*, const char*>> kFiles = {
    {"ARA", "ar_SA"}, {"BRA", "pt_BR"}, {"CHS", "zh_CN"}, {"CHT", "zh_TW"}, {"CSY", "cs_CZ"},
    {"ELL", "el_GR"}, {"ENU", "en_US"}, {"FIN", "fi_FI"}, {"FRA", "fr_FR"}, {"GER", "de_DE"},
    {"HRV", "hr_HR"}, {"ITA", "it_IT"}, {"JPN", "ja_JP"}, {"NLD", "nl_NL"}, {"POL", "pl_PL"},
    {"PTG", "pt_PT"}, {"RUS", "ru_RU"}, {"SKY", "sk_SK"}, {"SVE", "sv_SE"}, {"TUR", "tr_TR"},
};

// The ids that must have a translation: 101 to 132 and 10011 to 10015, 37 in all. BuiltinAppString
// has to know each of them, or the test stops.
std::vector<int> TextIds() {
  std::vector<int> ids;
  for (int id = 101; id <= 132; ++id) ids.push_back(id);
  for (int id = 10011; id <= 10015; ++id) ids.push_back(id);
  return ids;
}

// FERRONA_APP_DIR is a string given at compile time; for "GER" the result is <app
// dir>/qLanguage/Ambrill_GER.qm.
QString QmPath(const char* code) { return QString::fromUtf8(FERRONA_APP_DIR) + "/qLanguage/Ambrill_" + code + ".qm"; }

// Occurrences of a placeholder (or line break) in a text.
int CountOf(const QString& text, const char* placeholder) { return text.count(QString::fromLatin1(placeholder)); }

}  // namespace

TEST(CompiledTranslations, EveryFileLoadsWithItsLanguage) {
  for (const auto& [code, locale] : kFiles) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(QmPath(code))) << code;
    EXPECT_EQ(translator.language(), QString::fromLatin1(locale)) << code;
  }
}

TEST(CompiledTranslations, EveryTableTextIsTranslatedWithItsPlaceholders) {
  for (const auto& [code, locale] : kFiles) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(QmPath(code))) << code;
    for (int id : TextIds()) {
      std::string english;
      ASSERT_TRUE(vesk::BuiltinAppString(id, english)) << id;
      // The lookup uses the context "Application" with the exact English text as its key. An empty
      // result means the file has no entry for that text.
      const QString translated = translator.translate("Application", english.c_str());
      SCOPED_TRACE(std::string(code) + " text " + std::to_string(id));
      ASSERT_FALSE(translated.isEmpty()) << english;
      const QString source = QString::fromUtf8(english.c_str());
      // Each translation must keep the source's count of %s, %1, %2 and line breaks, so that arg()
      // and asprintf, as in FormatsLikeTheProgram, find the same slots.
      for (const char* placeholder : {"%s", "%1", "%2", "\n"}) {
        EXPECT_EQ(CountOf(translated, placeholder), CountOf(source, placeholder))
            << placeholder << " in " << translated.toStdString();
      }
      // The en_US file must give every text back unchanged.
      if (std::string(code) == "ENU") { EXPECT_EQ(translated, source); }
    }
  }
}

TEST(CompiledTranslations, FormatsLikeTheProgram) {
  // Text 124 with %1 and %2 by argument substitution, text 127 twice "%s".
  QTranslator translator;
  ASSERT_TRUE(translator.load(QmPath("GER")));
  std::string english;
  ASSERT_TRUE(vesk::BuiltinAppString(124, english));
  const QString summary = translator.translate("Application", english.c_str()).arg(2).arg("Viel Spaß!");
  EXPECT_EQ(summary.toStdString(),
            "Erfolgreich übertragene Dateien: 2.\nViel Spaß!\n"
            "Die übrigen Dateien können Sie später übertragen.");
  ASSERT_TRUE(vesk::BuiltinAppString(127, english));
  const QString space = translator.translate("Application", english.c_str());
  // asprintf fills both %s with the same word, so a count of exactly 2 shows that the German text
  // kept both placeholders.
  EXPECT_EQ(QString::asprintf(space.toUtf8().constData(), "PSP", "PSP").count("PSP"), 2);
}
