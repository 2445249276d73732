// The two side files that dress the window: the application style sheet
// Ambrel_style.css and the per-control styles of Ambrel_AnimationSetting.txt,
// both read from the application folder.
#pragma once

#include <QString>

class QWidget;

namespace shell {

// The fifteen control names looked up at start-up, in lookup order.
extern const char* const kControlStyleNames[15];

// The folder the side files are read from: the program's folder unless a
// folder was set with SetAppDirectory (tests point it at the build's
// application folder). Never ends with "/".
QString AppDirectory();
void SetAppDirectory(const QString& folder);

// Opens the style settings file, empties the cache and looks up the fifteen
// names. A file that does not open is reported in an about-box; false then.
bool LoadControlStyles();

// Installs Ambrel_style.css as the application style sheet; a missing or
// unreadable file is reported in an about-box and start-up goes on.
bool LoadApplicationStyleSheet();

// Gives widget the style text kept for name; false (widget untouched) when
// there is none.
bool ApplyControlStyle(QWidget* widget, const char* name);

}  // namespace shell
