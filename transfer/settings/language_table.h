// The interface languages: Windows language identifier, translation file in
// the folder qLanguage beside the program, and the name the language list
// shows. loadTranslation installs the translation of the stored language.
#pragma once

#include <QString>

namespace settingsui {

struct LanguageRow {
  int id;
  const char* file;
  const char* name;  // UTF-8
};

constexpr int kLanguageCount = 20;
extern const LanguageRow kLanguages[kLanguageCount];

// The row index of the first row with id, -1 when none.
int LanguageRowOf(int id);
// The shown name of row (empty outside the table).
QString LanguageName(int row);

}  // namespace settingsui

// Loads the translation file of the settings' current language into the
// process's one translator (created on first use) and installs it. False,
// with the installed translation left as it is, for a language without a row.
bool loadTranslation();
