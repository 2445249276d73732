// The user-visible texts by identifier (101 to 132, 10011 to 10015),
// translated in the context "Application".
#pragma once

#include <QString>

namespace shell {

// The translated text of id; false (out untouched) for an unknown id.
bool AppText(int id, QString& out);
// The translated text of id, empty for an unknown id.
QString AppText(int id);

}  // namespace shell

#include <initializer_list>

namespace shell {

// Fills the "%s" placeholders of text in order with args, in one pass (an
// inserted text is never searched again); missing args leave "%s" empty.
QString FormatPrintf(const QString& text, std::initializer_list<QString> args);

}  // namespace shell
