// Opening a web page in the desktop's browser, and telling the user the
// address when no browser opens it.
#pragma once

#include <QString>

class QWidget;

namespace shell {

// Hands link to xdg-open (or, without it, to Qt's desktop services). When
// nothing can open it — xdg-open is missing or ends with an error, as it
// does without a browser — a message box over parent shows the link, so the
// user can copy it.
void OpenLinkOrShow(QWidget* parent, const QString& link);

}  // namespace shell
