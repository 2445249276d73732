/*
 * Drives CDoneDlg with FakeFiles as its DoneFileSource. Each test fills that source's runs and
 * counts per target name, passes a map from target to advice id, and reads the title label, the
 * success and failure lists and the device tabs by their object names. From these tests the dialog
 * asks the source for each target's files, lists sent files and failed or skipped ones apart, and
 * builds its title from the advice id and the files' outcomes. Changing the tab refills the title
 * and the lists for that target.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTest>
#include <map>

#include "tests/support/gui/qt_test_app.h"
#include "transfer/shell/app_text.h"
#include "transfer/shell/path_text.h"
#include "transfer/workbench/basic_list_ctrl.h"
#include "transfer/workbench/done_dlg.h"

namespace {

// Hands the dialog canned files and entry counts per target name. A target that was never filled
// gets an empty list and 0, because std::map::operator[] inserts a default value.
class FakeFiles : public DoneFileSource {
 public:
  std::vector<DoneFile> RunFiles(const std::string& target) override { return runs[target]; }
  int EntryCount(const std::string& target) override { return counts[target]; }
  std::map<std::string, std::vector<DoneFile>> runs;
  std::map<std::string, int> counts;
};

// Builds ok sent files /v/ok0.mp4, /v/ok1.mp4 and so on, then the failed ones /v/bad0.mp4 and so
// on, each with the same lost-connection reason. For example, Files(2, 3) gives five files, with
// the failures after the successes.
std::vector<DoneFile> Files(int ok, int failed) {
  std::vector<DoneFile> files;
  for (int i = 0; i < ok; ++i) files.push_back({"/v/ok" + std::to_string(i) + ".mp4", true, ""});
  for (int i = 0; i < failed; ++i)
    files.push_back({"/v/bad" + std::to_string(i) + ".mp4", false, "Connection to PSP was lost."});
  return files;
}

// One row of the summary table. advice is the id that the results map gives the target, entries is
// what EntryCount reports, and failuresShown says whether the failure list and its label are
// visible.
struct SummaryCase {
  const char* what;
  const char* target;
  int advice;
  int ok;
  int failed;
  int entries;
  QString summary;
  bool failuresShown;
};

TEST(DoneDlg, SummaryListsAndFailurePartPerCase) {
  testsupport::QtTestApp();
  // In the last case, advice 0 is not a known id, so the title keeps only the all-sent sentence
  // and its trailing line break.
  const SummaryCase cases[] = {
      {"every file arrived", "psp", 126, 3, 0, 3,
       "All files were transfered successfully.\nPlease disconnect PSP device and enjoy it.", false},
      {"two of five before the connection was lost", "psp", 126, 2, 3, 5,
       "2 files were transferred successfully.\nPlease disconnect PSP device and enjoy it.\nYou can transfer the "
       "remaining files later.",
       true},
      {"nothing arrived", "zune", 129, 0, 2, 2, shell::AppText(123), true},
      {"advice of an unknown id is empty", "local", 0, 1, 0, 1, "All files were transfered successfully.\n", false},
  };
  for (const SummaryCase& c : cases) {
    SCOPED_TRACE(c.what);
    FakeFiles files;
    files.runs[c.target] = Files(c.ok, c.failed);
    files.counts[c.target] = c.entries;
    std::map<std::string, int> results{{c.target, c.advice}};
    CDoneDlg dialog(&results, &files);
    // show() comes before the visibility checks because isVisible is false for every widget of a
    // hidden window.
    dialog.show();
    EXPECT_EQ(dialog.findChild<QLabel*>("m_pLabelTitle")->text(), c.summary);
    EXPECT_EQ(dialog.findChild<QBasic_ListCtrl*>("m_pListSuccess")->rowCount(), c.ok);
    auto* fail = dialog.findChild<QBasic_ListCtrl*>("m_pListFail");
    EXPECT_EQ(fail->rowCount(), c.failed);
    EXPECT_EQ(fail->isVisible(), c.failuresShown);
    EXPECT_EQ(dialog.findChild<QLabel*>("m_pLabelFail")->isVisible(), c.failuresShown);
    if (c.failed > 0) {
      // The failure list shows only the file name, so "/v/bad0.mp4" reads "bad0.mp4"; column 1
      // holds the reason.
      EXPECT_EQ(fail->item(0, 0)->text(), "bad0.mp4");
      EXPECT_EQ(fail->item(0, 1)->text(), "Connection to PSP was lost.");
    }
  }
}

TEST(DoneDlg, TabsPerResultWithIpodShownAsITunes) {
  testsupport::QtTestApp();
  FakeFiles files;
  files.runs["ipod"] = Files(1, 0);
  files.counts["ipod"] = 1;
  files.runs["psp"] = Files(0, 1);
  files.counts["psp"] = 1;
  // With two targets the test expects two tabs: tab 0 for "ipod", labelled "iPod", and tab 1 for
  // "psp". The first tab is current and sets the title.
  std::map<std::string, int> results{{"ipod", 128}, {"psp", 126}};
  CDoneDlg dialog(&results, &files);
  auto* tabs = dialog.findChild<QTabWidget*>("m_pTabDevice");
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0), "iPod");
  EXPECT_EQ(tabs->tabText(1), "PSP");
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_TRUE(dialog.findChild<QLabel*>("m_pLabelTitle")->text().contains("remove your iPod safely"));
  tabs->setCurrentIndex(1);  // changing the tab refills the lists
  EXPECT_EQ(dialog.findChild<QLabel*>("m_pLabelTitle")->text(), shell::AppText(123));
  EXPECT_EQ(dialog.windowTitle(), "Transfer Finished");
}

TEST(DoneDlg, OkEndsTheDialogWithZero) {
  testsupport::QtTestApp();
  FakeFiles files;
  std::map<std::string, int> results;
  CDoneDlg dialog(&results, &files);
  // The result is set to 7 first, so that reading 0 afterwards shows that the OK click set the
  // result itself.
  dialog.setResult(7);
  dialog.show();
  QTest::mouseClick(dialog.findChild<QPushButton*>("m_pButtonOK"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_FALSE(dialog.isVisible());
}

// Skipped files are listed with their reason; when nothing else was queued
// the summary says why nothing was sent.
TEST(DoneDlg, SkippedFilesAreListedWithTheirReason) {
  testsupport::QtTestApp();
  const std::string reason = "Skipped: a file of this name is already on the device.";
  // The fourth DoneFile field marks a skipped file. A skipped file goes to the failure list with
  // its reason. When nothing else was sent, the title explains this instead of giving a count.
  struct Case {
    const char* what;
    std::vector<DoneFile> files;
    QString summary;
  } cases[] = {
      {"only skipped files",
       {{"/v/a.mp4", false, reason, true}},
       "No file was transferred: files of these names are already on the device."},
      {"one sent, one skipped",
       {{"/v/a.mp4", false, reason, true}, {"/v/b.mp4", true, ""}},
       shell::AppText(124).arg("1", shell::AppText(126))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeFiles files;
    files.runs["psp"] = c.files;
    files.counts["psp"] = int(c.files.size());
    std::map<std::string, int> results{{"psp", 126}};
    CDoneDlg dialog(&results, &files);
    dialog.show();
    // With one file sent, the title is text 124 with the count "1" and advice 126, the same title
    // a partly sent run gets.
    EXPECT_EQ(dialog.findChild<QLabel*>("m_pLabelTitle")->text(), c.summary);
    auto* fail = dialog.findChild<QBasic_ListCtrl*>("m_pListFail");
    ASSERT_EQ(fail->rowCount(), 1);
    EXPECT_EQ(fail->item(0, 0)->text(), "a.mp4");
    EXPECT_EQ(fail->item(0, 1)->text(), QString::fromStdString(reason));
  }
}

// A long path gives way in the middle of its folders: the file name stays
// whole, and the full path is the row's tooltip.
TEST(DoneDlg, LongPathsKeepTheirFileNames) {
  testsupport::QtTestApp();
  // The 40-character folder makes the path wider than its cell; the ASSERT below checks this, so
  // that eliding really takes place.
  const std::string folder = "/home/someone/" + std::string(40, 'f') + "/Videos/converted for the trip/";
  const std::string path = folder + "Sunset over the bay.mp4";
  FakeFiles files;
  files.runs["psp"] = {{path, true, ""}};
  files.counts["psp"] = 1;
  std::map<std::string, int> results{{"psp", 126}};
  CDoneDlg dialog(&results, &files);
  dialog.show();
  auto* list = dialog.findChild<QBasic_ListCtrl*>("m_pListSuccess");
  // The success list draws its cells through a QPathElideDelegate, and ShownText returns the text
  // that the delegate would draw for option and index.
  auto* delegate = qobject_cast<QPathElideDelegate*>(list->itemDelegate());
  ASSERT_NE(delegate, nullptr);
  QStyleOptionViewItem option;
  option.initFrom(list->viewport());
  option.font = list->font();
  option.fontMetrics = list->fontMetrics();
  option.widget = list;
  const QModelIndex index = list->model()->index(0, 0);
  option.rect = list->visualRect(index);
  // The precondition: the full path, in the list's font, is wider than the cell's rectangle.
  ASSERT_LT(option.rect.width(), list->fontMetrics().horizontalAdvance(QString::fromStdString(path)));
  const QString shown = delegate->ShownText(option, index);
  EXPECT_TRUE(shown.endsWith("/Sunset over the bay.mp4")) << shown.toStdString();
  // U+2026 is the ellipsis that takes the place of the cut middle folders.
  EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
  EXPECT_EQ(list->item(0, 0)->toolTip(), QString::fromStdString(path));
}

}  // namespace
