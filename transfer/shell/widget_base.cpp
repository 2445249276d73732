/*
 * Default bodies of the message interface: SendMessage and PostMessage both dispatch through the
 * virtual WindowProc, so overriding WindowProc alone changes how either is answered.
 */
#include "transfer/shell/widget_base.h"

QWidgetBase::~QWidgetBase() = default;

int QWidgetBase::WindowProc(int, int, QWidget*) { return 0; }

int QWidgetBase::SendMessage(int message, int w, QWidget* widget) { return WindowProc(message, w, widget); }

int QWidgetBase::PostMessage(int message, int w, QWidget* widget) { return WindowProc(message, w, widget); }

int QWidgetBase::IsMessageTarget() const { return 1; }

QBasicDialog::QBasicDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

QBasicWidget::QBasicWidget(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}
