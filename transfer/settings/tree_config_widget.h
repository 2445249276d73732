// The settings dialog's page tree: one item per page index, the page widget
// in the item's data (role 256), a caption label showing the visible page's
// title. Items without a page are groups; choosing one shows the next page.
#pragma once

#include <QTreeWidget>
#include <map>

class QLabel;

class QTreeConfigWidget : public QTreeWidget {
  Q_OBJECT
 public:
  static constexpr int kPageRole = 256;

  explicit QTreeConfigWidget(QWidget* parent = nullptr);

  // The caption that shows the visible page's title (not owned).
  void SetCaption(QLabel* caption) { caption_ = caption; }
  // The item of index; made (with page hidden, under parent or at top level)
  // when there is none yet. titleId: text table id of the item's title.
  QTreeWidgetItem* addPage(int index, QWidget* page, QTreeWidgetItem* parent, int titleId);
  // Shows the page of index; false when no item has that index.
  bool selectPage(int index);
  QWidget* currentPage() const;
  int currentIndex() const { return current_; }
  QTreeWidgetItem* itemOf(int index) const;
  // Item texts and the caption again from their title ids.
  void retranslate();

 private slots:
  void onItemChosen(QTreeWidgetItem* item);

 private:
  static QWidget* PageOf(const QTreeWidgetItem* item);
  int indexOf(const QTreeWidgetItem* item) const;
  void updateCaption();

  std::map<int, QTreeWidgetItem*> items_;
  std::map<int, int> titleIds_;
  int current_ = -1;
  QLabel* caption_ = nullptr;
  bool choosing_ = false;
};
