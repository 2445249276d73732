/*
 * Exercises QBasic_ListCtrl and CFileListHelper outside the main window. A fixture builds one
 * destination list with its four-column header, and each row keeps a state, which these tests use
 * as 0 for queued and 1 for on the device. The tests check the column layout, that moves exchange
 * texts and skipped looks while states stay in place, that queued rows sit above on-device rows,
 * queries for selections and paths by state, the raw cell operations, and a file's size text.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <string>
#include <vector>

#include "tests/support/gui/qt_test_app.h"
#include "tests/support/scratch.h"
#include "transfer/shell/ui_metrics.h"
#include "transfer/workbench/basic_list_ctrl.h"
#include "transfer/workbench/file_list_helper.h"

namespace {

// Fixture: a destination list with two state icons and its header, plus one helper. app is
// declared before list, and members are built in declaration order.
class ListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two icons, so the valid image indices are 0 and 1; CellOperationsOfTheListControl relies on
    // index 2 being out of range.
    list.Icons() << QIcon(":/Resources/transfer_pos1.png") << QIcon(":/Resources/transfer_pos2.png");
    helper.SetupDestHeader(&list);
  }
  // Adds a destination row for a made-up path in the given state at the end.
  void AddRow(const std::string& name, int state) {
    // Column 0 gets a placeholder text of two spaces. The name, size and folder go in columns 1 to
    // 3, and DestRowPath joins folder and name, for example "/f/" + "a.mp4".
    const int row = list.InsertItem(list.rowCount(), "  ");
    helper.SetCellText(&list, row, 1, name);
    helper.SetCellText(&list, row, 2, "1 KB");
    helper.SetCellText(&list, row, 3, "/f/");
    list.SetRowState(row, state);
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int row = 0; row < list.rowCount(); ++row) names.push_back(helper.CellText(&list, row, 1));
    return names;
  }
  std::vector<int> States() {
    std::vector<int> states;
    for (int row = 0; row < list.rowCount(); ++row) states.push_back(list.RowState(row));
    return states;
  }
  testsupport::QtAppFirst app;
  QBasic_ListCtrl list;
  CFileListHelper helper;
};

// Name takes the room that is left, Size fits its texts, Path keeps its
// width; sizes follow the font.
TEST_F(ListTest, DestinationLayoutAndRowShape) {
  EXPECT_EQ(list.columnCount(), 4);
  EXPECT_EQ(list.horizontalHeaderItem(1)->text(), "Name");
  EXPECT_EQ(list.horizontalHeaderItem(3)->text(), "Path");
  QHeaderView* header = list.horizontalHeader();
  EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Fixed);
  EXPECT_EQ(header->sectionResizeMode(1), QHeaderView::Stretch);
  EXPECT_EQ(header->sectionResizeMode(2), QHeaderView::ResizeToContents);
  EXPECT_EQ(header->sectionResizeMode(3), QHeaderView::Interactive);
  // Widths pass through shell::Scaled, so they follow the font; under the design font, checked
  // below, the widths are exactly 15 and kDestPathWidth.
  EXPECT_EQ(list.columnWidth(0), shell::Scaled(15));
  EXPECT_EQ(list.columnWidth(3), shell::Scaled(CFileListHelper::kDestPathWidth));
  AddRow("a.mp4", 0);
  EXPECT_EQ(list.rowHeight(0), QBasic_ListCtrl::RowHeight());
  // Every row has the list's RowHeight, which must be taller than one line of the list's font.
  EXPECT_GT(list.rowHeight(0), list.fontMetrics().height());
  EXPECT_EQ(helper.DestRowPath(&list, 0), "/f/a.mp4");
  // The source list has three columns, with its path in column 2, against column 3 in the
  // destination list; PathColumn tells them apart.
  QBasic_ListCtrl source;
  helper.SetupSourceHeader(&source);
  EXPECT_EQ(source.columnCount(), 3);
  EXPECT_EQ(source.horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
  EXPECT_EQ(source.horizontalHeader()->sectionResizeMode(1), QHeaderView::ResizeToContents);
  EXPECT_EQ(CFileListHelper::PathColumn(&source), 2);
  {
    // Within this block the application font is the design font, and a list built under it gets
    // the unscaled design widths.
    testsupport::ScopedAppFont design(testsupport::ScopedAppFont::Design());
    QBasic_ListCtrl at;
    helper.SetupDestHeader(&at);
    EXPECT_EQ(at.columnWidth(0), 15);  // the design's sizes at the design's font
    EXPECT_EQ(at.columnWidth(3), CFileListHelper::kDestPathWidth);
  }
}

// A move takes a skipped row's looks along with its texts.
TEST_F(ListTest, SkippedLooksMoveWithTheRow) {
  AddRow("a", 0);
  AddRow("b", 0);
  // MarkSkipped changes only a row's looks. The test checks that the mark follows "b" up to row 0
  // and leaves row 1 unmarked.
  helper.MarkSkipped(&list, 1, true);
  ASSERT_TRUE(helper.IsMarkedSkipped(&list, 1));
  helper.MoveRowUp(&list, 1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"b", "a"}));
  EXPECT_TRUE(helper.IsMarkedSkipped(&list, 0));
  EXPECT_FALSE(helper.IsMarkedSkipped(&list, 1));
  helper.MarkSkipped(&list, 0, false);
  EXPECT_FALSE(helper.IsMarkedSkipped(&list, 0));
}

// states gives each row's state, and the rows are named a, b, c and so on by position; expected is
// the name order after the move.
struct MoveCase {
  const char* what;
  std::vector<int> states;  // rows a, b, c, ... in order
  bool up;
  int row;
  std::vector<std::string> expected;
};

TEST_F(ListTest, MovesExchangeTextsWithinTheQueueOnly) {
  // A move never crosses the edge of the queue. Row 1 of {0,0,1,1} is the last queued row, so
  // moving it down changes nothing. Row 1 of {0,1} is on the device, so moving it up changes
  // nothing. Row 5 of a two-row list changes nothing either.
  const MoveCase cases[] = {
      {"up on the top row", {0, 0, 0}, true, 0, {"a", "b", "c"}},
      {"down on the last row", {0, 0, 0}, false, 2, {"a", "b", "c"}},
      {"up in the middle", {0, 0, 0}, true, 1, {"b", "a", "c"}},
      {"down in the middle", {0, 0, 0}, false, 1, {"a", "c", "b"}},
      {"down on the last queued row before on-device rows", {0, 0, 1, 1}, false, 1, {"a", "b", "c", "d"}},
      {"up on the first on-device row", {0, 1}, true, 1, {"a", "b"}},
      {"a row past the end", {0, 0}, false, 5, {"a", "b"}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.what);
    // setRowCount(0) empties the list, so each case starts from its own rows only.
    list.setRowCount(0);
    for (size_t i = 0; i < c.states.size(); ++i) AddRow(std::string(1, static_cast<char>('a' + i)), c.states[i]);
    if (c.up) helper.MoveRowUp(&list, c.row);
    else helper.MoveRowDown(&list, c.row);
    EXPECT_EQ(Names(), c.expected);
    EXPECT_EQ(States(), c.states);  // the state cells never move
  }
}

TEST_F(ListTest, QueuedRowsGoBeforeTheFirstOnDeviceRow) {
  AddRow("q1", 0);
  AddRow("q2", 0);
  // QueuedInsertPoint is the row of the first on-device row. With no on-device row it is 0, the
  // top, not the end of the list.
  EXPECT_EQ(helper.QueuedInsertPoint(&list), 0);  // only queued rows: the top
  AddRow("d1", 1);
  AddRow("d2", 1);
  EXPECT_EQ(helper.QueuedInsertPoint(&list), 2);
  helper.RemoveQueuedRows(&list);
  EXPECT_EQ(Names(), (std::vector<std::string>{"d1", "d2"}));
  EXPECT_EQ(helper.QueuedInsertPoint(&list), 0);
  AddRow("q3", 0);
  // RemoveOnDeviceRows takes away d1 and d2 and leaves only the queued q3.
  helper.RemoveOnDeviceRows(&list);
  EXPECT_EQ(Names(), (std::vector<std::string>{"q3"}));
}

TEST_F(ListTest, OnDeviceRowsAreShownOncePerPath) {
  testsupport::ScratchDir dir;
  // 1536 bytes of content, so the size column reads "1.5 KB" (1536 / 1024).
  testsupport::WriteFile(dir / "clip.mp4", std::string(1536, 'x'));
  helper.AppendOnDeviceRow(&list, dir / "clip.mp4");
  // A second append of the same path adds no row.
  helper.AppendOnDeviceRow(&list, dir / "clip.mp4");
  ASSERT_EQ(list.rowCount(), 1);
  EXPECT_TRUE(helper.HasOnDevicePath(&list, dir / "clip.mp4"));
  EXPECT_EQ(helper.CellText(&list, 0, 2), "1.5 KB");
  // Column 3 holds the file's folder, which here is the scratch path itself.
  EXPECT_EQ(helper.CellText(&list, 0, 3), dir.path());
  EXPECT_EQ(list.RowState(0), 1);
  // A queued row of the same path is not an on-device row.
  list.SetRowState(0, 0);
  EXPECT_FALSE(helper.HasOnDevicePath(&list, dir / "clip.mp4"));
}

TEST_F(ListTest, SelectionsByStateAndPathsTopToBottom) {
  list.setSelectionBehavior(QAbstractItemView::SelectRows);
  // MultiSelection lets the two selectRow calls add up instead of replacing each other.
  list.setSelectionMode(QAbstractItemView::MultiSelection);
  AddRow("q1", 0);
  AddRow("q2", 0);
  AddRow("d1", 1);
  list.selectRow(1);
  list.selectRow(2);
  std::vector<int> rows;
  helper.SelectedRows(rows, &list);
  EXPECT_EQ(rows, (std::vector<int>{1, 2}));
  // Of the selected rows 1 and 2, only row 1 is queued (state 0).
  helper.SelectedRowsInState(rows, &list, 0);
  EXPECT_EQ(rows, (std::vector<int>{1}));
  std::vector<std::string> paths;
  // PathsInState takes every row in the state, selected or not, from top to bottom, so both queued
  // rows appear.
  helper.PathsInState(paths, &list, 0);
  EXPECT_EQ(paths, (std::vector<std::string>{"/f/q1", "/f/q2"}));
}

TEST_F(ListTest, CellOperationsOfTheListControl) {
  AddRow("a", 0);
  const qint64 before = list.item(0, 0)->icon().cacheKey();
  // Icons() holds two entries, so index 2 is one past the end and the icon stays as it was;
  // cacheKey tells whether the icon changed.
  list.SetItemImage(0, 0, list.Icons().size());  // one past the icons: unchanged
  EXPECT_EQ(list.item(0, 0)->icon().cacheKey(), before);
  list.SetItemImage(0, 0, 1);
  EXPECT_NE(list.item(0, 0)->icon().cacheKey(), before);
  // For an existing row, SetRowState stores any value. On row 3 of a one-row list it returns
  // false, and RowState gives -1.
  EXPECT_TRUE(list.SetRowState(0, 7));  // outside the icons: stored anyway
  EXPECT_EQ(list.RowState(0), 7);
  EXPECT_FALSE(list.SetRowState(3, 0));
  EXPECT_EQ(list.RowState(3), -1);
  list.SetCheck(0, 1, true);
  EXPECT_EQ(list.item(0, 1)->checkState(), Qt::Checked);
  list.SetItemData(0, 42u);
  EXPECT_EQ(list.GetItemData(0), 42u);
  list.DeleteAllItems();
  EXPECT_EQ(list.GetItemCount(), 1);
  EXPECT_EQ(list.item(0, 1), nullptr);
}

TEST(FileSizeText, UnitsAndTwoDecimals) {
  testsupport::QtTestApp();
  testsupport::ScratchDir dir;
  struct Case {
    uint64_t size;
    const char* text;
  } cases[] = {
      {0, "0 KB"},          {1536, "1.5 KB"}, {5000000, "4.76 MB"}, {999 * 1024, "999 KB"}, {1023 * 1024, "0.99 MB"},
      {1024 * 1024, "1 MB"}};
  // Each size is written as a real file of that many bytes. The expected texts cut digits instead
  // of rounding: 5000000 bytes is 4.768 MB and shows "4.76", and 1023 KB is 0.999 MB and shows
  // "0.99", while 999 KB still shows in KB.
  for (const Case& c : cases) {
    testsupport::WriteFile(dir / "f", std::string(c.size, 'x'));
    EXPECT_EQ(FileSizeTextOf(dir / "f"), c.text) << c.size;
  }
  // A missing file reads "0 KB", the same as an empty one.
  EXPECT_EQ(FileSizeTextOf(dir / "missing"), "0 KB");
}

}  // namespace
