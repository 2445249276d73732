/*
 * Keeps a tree of settings pages keyed by index, each item holding its page widget, and shows only
 * the chosen page. selectPage() hides the old page, marks the new item and shows its page. User
 * clicks reach it through onItemChosen(), which turns a group into the page after it. choosing_
 * keeps the item change that selectPage() itself causes from re-entering onItemChosen().
 */
#include "transfer/settings/tree_config_widget.h"

#include <QHeaderView>
#include <QLabel>

#include "transfer/shell/app_text.h"

QTreeConfigWidget::QTreeConfigWidget(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setRootIsDecorated(true);
  // One click can raise both signals; the second finds index equal to current_ and does nothing.
  connect(this, &QTreeWidget::itemClicked, this, &QTreeConfigWidget::onItemChosen);
  connect(this, &QTreeWidget::currentItemChanged, this, &QTreeConfigWidget::onItemChosen);
}

QWidget* QTreeConfigWidget::PageOf(const QTreeWidgetItem* item) {
  if (item == nullptr) return nullptr;
  // The page is stored as void*; group items store null.
  return static_cast<QWidget*>(item->data(0, kPageRole).value<void*>());
}

QTreeWidgetItem* QTreeConfigWidget::itemOf(int index) const {
  auto it = items_.find(index);
  return it == items_.end() ? nullptr : it->second;
}

int QTreeConfigWidget::indexOf(const QTreeWidgetItem* item) const {
  for (const auto& entry : items_)
    if (entry.second == item) return entry.first;
  return -1;
}

QTreeWidgetItem* QTreeConfigWidget::addPage(int index, QWidget* page, QTreeWidgetItem* parent, int titleId) {
  // A repeated index returns the first item and ignores the new page and title id.
  if (QTreeWidgetItem* existing = itemOf(index)) return existing;
  auto* item = new QTreeWidgetItem();
  item->setText(0, shell::AppText(titleId));
  item->setData(0, kPageRole, QVariant::fromValue(static_cast<void*>(page)));
  if (page != nullptr) page->hide();
  if (parent != nullptr) parent->addChild(item);
  else addTopLevelItem(item);
  items_[index] = item;
  titleIds_[index] = titleId;
  return item;
}

bool QTreeConfigWidget::selectPage(int index) {
  QTreeWidgetItem* item = itemOf(index);
  if (item == nullptr) return false;
  if (QWidget* old = currentPage()) old->hide();
  current_ = index;
  choosing_ = true;
  setCurrentItem(item);
  choosing_ = false;
  if (QWidget* page = PageOf(item)) page->show();
  updateCaption();
  return true;
}

QWidget* QTreeConfigWidget::currentPage() const { return PageOf(itemOf(current_)); }

void QTreeConfigWidget::onItemChosen(QTreeWidgetItem* item) {
  if (choosing_ || item == nullptr) return;
  int index = indexOf(item);
  if (index < 0 || index == current_) return;
  // A group uses the next higher index: with a group at 10 and pages at 11 and 12, choosing 10
  // shows 11; a group with nothing after it is ignored.
  if (PageOf(item) == nullptr) {
    // A group: show the page that follows it.
    auto next = items_.upper_bound(index);
    if (next == items_.end()) return;
    index = next->first;
  }
  // When that next page is already shown, the visible page's item is marked again so the group
  // does not stay marked.
  if (index == current_) {
    choosing_ = true;
    setCurrentItem(itemOf(index));  // keep the visible page's item selected
    choosing_ = false;
    return;
  }
  selectPage(index);
}

void QTreeConfigWidget::updateCaption() {
  if (caption_ == nullptr) return;
  auto it = titleIds_.find(current_);
  // The caption is empty when current_ has no title id, as before any selection, when current_ is
  // -1.
  caption_->setText(it == titleIds_.end() ? QString() : shell::AppText(it->second));
}

void QTreeConfigWidget::retranslate() {
  // Every item got a title id in addPage(), so this lookup finds one.
  for (const auto& entry : items_) entry.second->setText(0, shell::AppText(titleIds_[entry.first]));
  updateCaption();
}
