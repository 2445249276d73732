// Small helpers of the workbench widgets: the engine's texts are in the
// local 8-bit encoding, the widgets' in QString; captions are labels found
// by their object name (style sheet, tests).
#pragma once

#include <QLabel>
#include <QString>
#include <string>

namespace workbench {

inline QString Local(const std::string& text) { return QString::fromLocal8Bit(text.c_str()); }
inline std::string Narrow(const QString& text) { return text.toLocal8Bit().toStdString(); }

inline QLabel* Caption(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  return label;
}

}  // namespace workbench
