/*
 * Writes a JSON snapshot of the application's visible top-level windows and their controls to a
 * file. GeometryReport rewrites the file from a 250 ms timer, and shortly after any window is
 * shown through an application-wide event filter. Describe turns each widget into its name, class,
 * global rectangle and state. For buttons, labels, combo boxes, tab bars and tables it adds their
 * text, tabs or rows. A write happens only when the windows' JSON differs from the last one
 * written, and seq rises with each such write.
 */
#include "transfer/shell/geometry_report.h"

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QSaveFile>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

namespace shell {

namespace {

QJsonArray Rect(const QWidget* widget, const QRect& local) {
  // The result is [x, y, width, height]: the top-left corner in screen coordinates with the
  // widget-local size.
  const QPoint at = widget->mapToGlobal(local.topLeft());
  return QJsonArray{at.x(), at.y(), local.width(), local.height()};
}

QJsonObject Describe(const QWidget* widget) {
  QJsonObject item;
  item["name"] = widget->objectName();
  item["class"] = QString::fromLatin1(widget->metaObject()->className());
  item["rect"] = Rect(widget, widget->rect());
  item["enabled"] = widget->isEnabled();
  item["focus"] = widget->hasFocus();
  // A widget matches at most one of these three casts, so "text" is set at most once.
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) item["text"] = button->text();
  if (auto* label = qobject_cast<const QLabel*>(widget)) item["text"] = label->text();
  if (auto* combo = qobject_cast<const QComboBox*>(widget)) item["text"] = combo->currentText();
  if (const QWidget* parent = widget->parentWidget()) item["parent"] = parent->objectName();
  if (auto* bar = qobject_cast<const QTabBar*>(widget)) {
    QJsonArray tabs;
    for (int i = 0; i < bar->count(); ++i)
      tabs.append(QJsonObject{{"text", bar->tabText(i)}, {"rect", Rect(bar, bar->tabRect(i))}});
    item["tabs"] = tabs;
    item["current"] = bar->currentIndex();
  }
  if (auto* table = qobject_cast<const QTableWidget*>(widget)) {
    QJsonArray rows;
    const QWidget* viewport = table->viewport();
    for (int row = 0; row < table->rowCount(); ++row) {
      QStringList cells;
      for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem* cell = table->item(row, column);
        cells << (cell ? cell->text() : QString());
      }
      // The row's area runs from the viewport's left edge to the right edge of the last column. A
      // row scrolled out of view intersects to an empty rectangle.
      QRect area = table->visualRect(table->model()->index(row, table->columnCount() - 1));
      area.setLeft(0);
      area = area.intersected(viewport->rect());  // the part of the row on screen
      rows.append(QJsonObject{{"cells", QJsonArray::fromStringList(cells)},
                              {"selected", table->selectionModel()->isRowSelected(row, QModelIndex())},
                              {"rect", Rect(viewport, area)}});
    }
    item["rows"] = rows;
  }
  return item;
}

class GeometryReport : public QObject {
 public:
  explicit GeometryReport(const QString& path) : path_(path) {
    // Polling catches geometry changes that bring no Show event, such as moves, resizes and
    // changed texts.
    timer_.setInterval(250);
    connect(&timer_, &QTimer::timeout, this, &GeometryReport::Write);
    timer_.start();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only Show events of top-level windows trigger this; child widgets being shown wait for the
    // timer.
    if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
      QTimer::singleShot(50, this, &GeometryReport::Write);
    // Returning false lets every event go on to its receiver; the filter only watches.
    return false;
  }

 private:
  void Write() {
    QJsonArray windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (!window->isVisible()) continue;
      QJsonObject entry = Describe(window);
      entry["title"] = window->windowTitle();
      entry["modal"] = window->isModal();
      entry["active"] = window->isActiveWindow();
      if (auto* box = qobject_cast<QMessageBox*>(window)) entry["text"] = box->text();
      QJsonArray widgets;
      // findChildren searches recursively, so controls of dialogs parented to this window are
      // found here too. They are then skipped by the next check.
      for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isVisible() || child->window() != window) continue;  // other windows get their own entry
        // Unnamed widgets are left out, except buttons and tab bars.
        if (child->objectName().isEmpty() && !qobject_cast<QAbstractButton*>(child) && !qobject_cast<QTabBar*>(child))
          continue;
        widgets.append(Describe(child));
      }
      entry["widgets"] = widgets;
      windows.append(entry);
    }
    const QByteArray body = QJsonDocument(windows).toJson(QJsonDocument::Compact);
    // Only the windows array is compared, so a change in the modal or popup fields alone causes no
    // write.
    if (body == last_) return;
    last_ = body;
    QJsonObject report{{"seq", ++seq_}, {"windows", windows}};
    if (QWidget* modal = QApplication::activeModalWidget())
      report["modal"] = QString::fromLatin1(modal->metaObject()->className()) + " " + modal->objectName();
    if (QWidget* popup = QApplication::activePopupWidget())
      report["popup"] = QString::fromLatin1(popup->metaObject()->className()) + " " + popup->objectName();
    // QSaveFile writes to a temporary file and commit renames it over path_, so a reader never
    // sees a half-written report.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(QJsonDocument(report).toJson(QJsonDocument::Indented));
    file.commit();
  }

  QString path_;
  QTimer timer_;
  QByteArray last_;
  int seq_ = 0;
};

}  // namespace

void InstallGeometryReport() {
  const QByteArray path = qgetenv("AMBRILL_TEST_GEOMETRY");
  // If the variable is unset or empty, or there is no application yet, nothing is installed and no
  // file is written.
  if (path.isEmpty() || !qApp) return;
  auto* report = new GeometryReport(QString::fromLocal8Bit(path));
  // The application owns the report, so it is deleted with the application.
  report->setParent(qApp);
  // Because it is installed on the application object, the filter sees the events of every widget.
  qApp->installEventFilter(report);
}

}  // namespace shell
