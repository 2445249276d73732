// The integer message interface shared by the main dialog and the device
// pages, and the dialog and widget bases that carry it. Messages are answered
// synchronously: both SendMessage and PostMessage call WindowProc at once.
#pragma once

#include <QDialog>
#include <QWidget>

class QWidgetBase {
 public:
  virtual ~QWidgetBase();
  // The message handler; the base answers 0 to every message.
  virtual int WindowProc(int message, int w, QWidget* widget);
  virtual int SendMessage(int message, int w, QWidget* widget);
  virtual int PostMessage(int message, int w, QWidget* widget);
  virtual int IsMessageTarget() const;
};

class QBasicDialog : public QDialog, public QWidgetBase {
  Q_OBJECT
 public:
  explicit QBasicDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
};

class QBasicWidget : public QWidget, public QWidgetBase {
  Q_OBJECT
 public:
  explicit QBasicWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
};
