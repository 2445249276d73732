// The main window driven through its widgets: a session with a local source,
// a PSP (a fixture drive) and a Zune library folder (copy mode).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <csignal>
#include <deque>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>

#include "platform/registry.h"
#include "tests/support/drive_fixture.h"
#include "tests/support/fake_automation.h"
#include "tests/support/gui/qt_test_app.h"
#include "tests/support/gui/qt_wait.h"
#include "tests/support/registry_values.h"
#include "tests/support/scratch.h"
#include "transfer/documents/app_context.h"
#include "transfer/engine/device_model.h"
#include "transfer/shell/app_text.h"
#include "transfer/shell/kov_main_widget.h"
#include "transfer/shell/message_box.h"
#include "transfer/shell/path_text.h"
#include "transfer/shell/termination_signals.h"
#include "transfer/shell/ui_metrics.h"
#include "transfer/workbench/basic_list_ctrl.h"
#include "transfer/workbench/context_link.h"
#include "transfer/workbench/device_pages.h"
#include "transfer/workbench/done_dlg.h"
#include "transfer/workbench/file_list_helper.h"
#include "transfer/workbench/kov_move_it_dlg.h"

namespace {

using testsupport::GetDword;
using testsupport::ScopedEnv;
using testsupport::SetDword;
using testsupport::SetRegistryValue;
using testsupport::WriteFile;

// What the modal hook read from one summary dialog: one entry per tab in tabs and titles, and the
// failure reasons of all tabs run together in reasons.
struct ShownDone {
  QStringList tabs;
  QStringList titles;   // summary of each tab
  QStringList reasons;  // the failure list's reasons, tab after tab
};

// Fixture: a scratch tree with its own registry and config folders, a drive fixture with one
// mounted partition that serves as the "psp" drive, a registry value naming zuneFolder_ as a
// monitored folder, and hooks that record message boxes and summary dialogs instead of showing
// them.
class MainDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::QtTestApp();
    // Every test starts with Mode 2 under the Zune key and Mode 1 under Usb;
    // AFailedSafeRemovalIsToldInTheSummary sets Usb to 2 itself.
    SetDword("Software\\Ferrona\\V1\\Zune", "Mode", 2);
    SetDword("Software\\Ferrona\\V1\\Usb", "Mode", 1);
    std::filesystem::create_directories(zuneFolder_);
    // A REG_MULTI_SZ value ends in two NUL characters: one closes the single string zuneFolder_
    // and one closes the list.
    SetRegistryValue(platform::kHkeyCurrentUser, "Software\\Microsoft\\Zune\\Groveler", "MonitoredVideoFolders",
                     platform::kRegMultiSz, zuneFolder_ + std::string(1, '\0') + std::string(1, '\0'));
    // Disk sdb with one partition sdb1 (device 8:17), mounted under media/PSP. mount returns a
    // root that ends in a separator, as the pspRoot_ + "VIDEO" paths rely on.
    fixture_.addDisk("sdb", "8:16", true, true, "Sony", "PSP");
    fixture_.addPartition("sdb", "sdb1", "8:17", "1234-ABCD", "PSP");
    pspRoot_ = fixture_.mount("8:17", "media/PSP");
    std::filesystem::create_directories(pspRoot_ + "VIDEO");

    // Every message box is recorded. The answer comes from the front of answers_, or is Ok when
    // nothing is queued, so a test scripts its replies in order.
    shell::SetMessageHook([this](const shell::MessageRequest& request) {
      messages_.push_back(request.text);
      if (answers_.empty()) return QMessageBox::Ok;
      QMessageBox::StandardButton answer = answers_.front();
      answers_.pop_front();
      return answer;
    });
    // Instead of running the summary modally, the hook makes each tab current in turn, so that the
    // dialog refills its title and lists, records what they show, and returns 0 as the dialog's
    // result.
    shell::SetModalHook([this](QDialog* dialog) {
      ShownDone shown;
      auto* tabs = dialog->findChild<QTabWidget*>("m_pTabDevice");
      for (int i = 0; tabs != nullptr && i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        shown.tabs << tabs->tabText(i);
        shown.titles << dialog->findChild<QLabel*>("m_pLabelTitle")->text();
        // The failure list may be missing, or a cell may be empty; an empty QString keeps reasons
        // in step with the rows.
        if (auto* fails = dialog->findChild<QTableWidget*>("m_pListFail"))
          for (int row = 0; row < fails->rowCount(); ++row)
            shown.reasons << (fails->item(row, 1) ? fails->item(row, 1)->text() : QString());
      }
      done_.push_back(shown);
      return 0;
    });
  }

  // The frame is deleted only while dialog_ is set. Tests that delete it themselves set dialog_ to
  // nullptr, so it is not deleted twice. The session and both hooks are then released for the next
  // test.
  void TearDown() override {
    if (dialog_ != nullptr) delete dialog_->Frame();
    workbench::ReleaseContext();
    shell::SetMessageHook(nullptr);
    shell::SetModalHook(nullptr);
  }

  // Writes size pattern bytes under videos_ and returns the full path; the default size is 3000
  // bytes.
  std::string Video(const std::string& name, size_t size = 3000) {
    WriteFile(videos_ + name, testsupport::PatternBytes(size));
    return videos_ + name;
  }

  // A task naming the PSP ("psp") and the Zune library ("zune") as targets,
  // imported into the state file and built into a session.
  void Start(const std::vector<std::string>& psp, const std::vector<std::string>& zune) {
    // Profiles written at each start: "psp" takes .MP4 and .M4V and writes under the drive's VIDEO
    // folder, and "zune" takes .WMV and .MP4 with no write path.
    WriteFile(profiles_ + "psp.ferrona",
              "<profile device_name=\"PSP\" firmware=\"6.60\">\n<writetype type=\"COPYWITHFILECONTENT\"/>\n"
              "<extension list=\".MP4|.M4V|\"/>\n<writepath path=\"M4V:X:\\VIDEO\\|\"/>\n</profile>\n");
    WriteFile(profiles_ + "zune.ferrona",
              "<profile device_name=\"Zune\" firmware=\"\">\n<writetype type=\"COPYWITHFILECONTENT\"/>\n"
              "<extension list=\".WMV|.MP4|\"/>\n</profile>\n");
    std::string items;
    int count = 0;
    // Each item is path|type|target|_orvex_, and the list starts with the item count. For example,
    // two psp files and one zune file give
    // "3|a|M4V|psp|_orvex_b|M4V|psp|_orvex_z|WMV|zune|_orvex_".
    for (const std::string& path : psp) items += path + "|M4V|psp|_orvex_", ++count;
    for (const std::string& path : zune) items += path + "|WMV|zune|_orvex_", ++count;
    WriteFile(scratch_ / "task.xml",
              "<format source_device=\"local\" target_device=\"psp|zune|\" language=\"1033\" "
              "version=\"001\">\n<common>\n<item path_type=\"" +
                  std::to_string(count) + "|" + items + "\"/>\n</common>\n</format>\n");
    // Both device pages must report ready before a test drives them; the wait is up to 10 s each.
    StartSession(true);
    QTRY_VERIFY_WITH_TIMEOUT(Page<CPspDlg>()->IsReady(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(Page<CZuneDlg>()->IsReady(), 10000);
  }

  // Order matters: the context is pointed at the scratch state file and profiles before the task
  // is imported and the session built, and the window is created last, on that session.
  void StartSession(bool withTask) {
    AppContext& context = AppContext::instance();
    std::filesystem::create_directories(scratch_ / "config/Ferrona");
    context.setStateFilePath(stateFile_);
    context.setProfileFolder(profiles_);
    if (withTask) { ASSERT_TRUE(context.importTaskFile(scratch_ / "task.xml")); }
    ASSERT_TRUE(context.buildFromStateFile());
    dialog_ = new CkovMoveItDlg();
    dialog_->Initialise();
  }

  // Returns the first child of type T, or null when the window has none.
  template <typename T>
  T* Page() {
    return dialog_->findChild<T*>();
  }
  // These read the lists of whichever tab is current, so after setCurrentIndex they show that
  // tab's target.
  QBasic_ListCtrl* Src() { return dialog_->findChild<QBasic_ListCtrl*>("m_pListSrc"); }
  QBasic_ListCtrl* Dest() { return dialog_->findChild<QBasic_ListCtrl*>("m_pListDest"); }
  QPushButton* Button(const char* name) { return dialog_->findChild<QPushButton*>(name); }
  QTabWidget* Tabs() { return dialog_->findChild<QTabWidget*>("m_pTabDeviceList"); }
  QString Status() { return dialog_->findChild<QLabel*>("m_pStatus")->text(); }

  // Selects through the selection model with Rows, so whole rows are selected whatever the list's
  // own selection mode is.
  void SelectRows(QBasic_ListCtrl* list, const std::vector<int>& rows) {
    list->clearSelection();
    for (int row : rows)
      list->selectionModel()->select(list->model()->index(row, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  std::vector<std::string> Column(QBasic_ListCtrl* list, int col) {
    std::vector<std::string> texts;
    for (int row = 0; row < list->rowCount(); ++row) texts.push_back(CFileListHelper().CellText(list, row, col));
    return texts;
  }
  std::vector<int> States() {
    std::vector<int> states;
    for (int row = 0; row < Dest()->rowCount(); ++row) states.push_back(Dest()->RowState(row));
    return states;
  }
  // Selects every source row of the current tab and clicks the right arrow, which queues them.
  void QueueAll() {
    std::vector<int> rows;
    for (int row = 0; row < Src()->rowCount(); ++row) rows.push_back(row);
    SelectRows(Src(), rows);
    QTest::mouseClick(Button("m_pButtonToright"), Qt::LeftButton);
  }
  // Runs fn once, at the first moment the running transfer lets events in.
  // With a path, the moment is when that file's copy has begun.
  void DuringRun(std::function<void()> fn, const std::string& copying = std::string()) {
    auto* timer = new QTimer(dialog_);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, dialog_, [this, timer, fn, copying] {
      if (!dialog_->IsInsideRun()) return;
      if (!copying.empty() && Status() != QString::fromStdString(copying)) return;
      timer->stop();
      // deleteLater rather than delete, because this runs inside the timer's own timeout handler.
      timer->deleteLater();
      fn();
    });
    timer->start();
  }
  // Clicks Transfer and waits up to 20 s until no run is active and the Transfer button is visible
  // again, which marks the end of a run.
  void Transfer() {
    QTest::mouseClick(Button("m_pButtonOk"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog_->IsRunning() && Button("m_pButtonOk")->isVisible(), 20000);
  }
  // Returns the session's entry for a source path, or null once the entry has been dropped, as
  // after a successful transfer.
  const FileEntry* Entry(const std::string& path) {
    for (const FileEntry& entry : workbench::Model()->sourceDevice()->entries())
      if (entry.sourcePath == path) return &entry;
    return nullptr;
  }

  // scratch_ must come first: the members after it are built from its path, and the ScopedEnv
  // values point the registry and config there before any session reads them.
  testsupport::ScratchDir scratch_;
  ScopedEnv registry_{"FERRONA_REGISTRY_DIR", scratch_ / "registry"};
  ScopedEnv config_{"XDG_CONFIG_HOME", scratch_ / "config"};
  std::string profiles_ = scratch_ / "profiles/";
  std::string stateFile_ = scratch_ / "config/Ferrona/init0.ferrona";
  testsupport::DriveFixture fixture_{scratch_.path()};
  std::string pspRoot_;
  std::string videos_ = scratch_ / "videos/";
  std::string zuneFolder_ = scratch_ / "zune library";
  // Created in StartSession; its frame is deleted in TearDown unless the test has already done so.
  CkovMoveItDlg* dialog_ = nullptr;
  std::vector<QString> messages_;
  // Replies for the message hook, used from the front.
  std::deque<QMessageBox::StandardButton> answers_;
  std::vector<ShownDone> done_;
};

TEST_F(MainDialogTest, WithoutAStateFileOneLocalSourceAndOneLocalTarget) {
  // Builds from a state file that does not exist, with no task imported.
  StartSession(false);
  ASSERT_EQ(Tabs()->count(), 1);
  EXPECT_EQ(Tabs()->tabText(0), "LOCAL");
  EXPECT_EQ(dialog_->findChild<QTabWidget*>("m_pTabSrcList")->tabText(0), "Source");
  EXPECT_EQ(dialog_->findChildren<CLocalDlg*>().size(), 2);  // the source's page and the target's
  EXPECT_EQ(Src()->rowCount(), 0);
  Transfer();  // a local target is never ready: nothing to run, no summary
  EXPECT_EQ(Status(), "Transfer finished.");
  EXPECT_TRUE(done_.empty());
  EXPECT_TRUE(messages_.empty());
  dialog_->on_m_pButClose_clicked();
  EXPECT_FALSE(std::filesystem::exists(stateFile_));  // a session without a state file writes none
}

TEST_F(MainDialogTest, PagesBecomeReadyAndTabsFollowTheTargets) {
  Start({Video("a.mp4")}, {Video("z.wmv")});
  ASSERT_EQ(Tabs()->count(), 2);
  EXPECT_EQ(Tabs()->tabText(0), "PSP");
  EXPECT_EQ(Tabs()->tabText(1), "ZUNE");
  EXPECT_EQ(dialog_->Frame()->size(), shell::Scaled(813, 575));  // the design's size at this font
  EXPECT_EQ(dialog_->Frame()->TitleLabel()->text(), "Ambrosk");
  EXPECT_FALSE(Button("m_pButtonStop")->isVisible());
  EXPECT_EQ(Src()->rowCount(), 1);  // the PSP tab shows the PSP's files only
  EXPECT_EQ(Status(), "Ready to transfer to PSP.");
  Tabs()->setCurrentIndex(1);
  // After the tab change, the source list holds only the zune target's file.
  EXPECT_EQ(Column(Src(), 0), std::vector<std::string>{"z.wmv"});
  EXPECT_TRUE(Page<CZuneDlg>()->isVisible());
  EXPECT_FALSE(Page<CPspDlg>()->isVisible());
}

TEST_F(MainDialogTest, QueueKeepsSourceOrderAndMovesStayInsideTheQueue) {
  // A file already in the drive's VIDEO folder becomes an on-device row (state 1) in the
  // destination list.
  WriteFile(pspRoot_ + "VIDEO/old.mp4", "x");
  Start({Video("a.mp4"), Video("b.mp4"), Video("c.mp4")}, {});
  ASSERT_EQ(States(), (std::vector<int>{1}));  // the file already on the PSP
  QueueAll();
  EXPECT_EQ(Src()->rowCount(), 0);
  // The queued rows keep the source order and sit above the on-device row old.mp4.
  EXPECT_EQ(Column(Dest(), 1), (std::vector<std::string>{"a.mp4", "b.mp4", "c.mp4", "old.mp4"}));
  EXPECT_EQ(States(), (std::vector<int>{0, 0, 0, 1}));

  // Up on the top row, and down on the last queued row, both leave the order as it was.
  SelectRows(Dest(), {0});
  QTest::mouseClick(Button("m_pButtonUp"), Qt::LeftButton);
  SelectRows(Dest(), {2});  // the last queued row, with an on-device row after it
  QTest::mouseClick(Button("m_pButtonDown"), Qt::LeftButton);
  EXPECT_EQ(Column(Dest(), 1), (std::vector<std::string>{"a.mp4", "b.mp4", "c.mp4", "old.mp4"}));
  EXPECT_EQ(States(), (std::vector<int>{0, 0, 0, 1}));

  // Down on row 1 swaps b.mp4 and c.mp4.
  SelectRows(Dest(), {1});
  QTest::mouseClick(Button("m_pButtonDown"), Qt::LeftButton);
  EXPECT_EQ(Column(Dest(), 1), (std::vector<std::string>{"a.mp4", "c.mp4", "b.mp4", "old.mp4"}));
  // The model's run order follows the queue.
  std::list<FileEntry> run;
  // runList gives the run order for the target "psp"; its second entry is c.mp4, which matches the
  // new queue.
  workbench::Model()->sourceDevice()->runList(run, "psp");
  ASSERT_EQ(run.size(), 3u);
  EXPECT_EQ(std::next(run.begin())->sourcePath, videos_ + "c.mp4");

  SelectRows(Dest(), {0});
  // The left arrow takes a.mp4 off the queue: it returns to the source list, and its entry is no
  // longer selected.
  QTest::mouseClick(Button("m_pButtonToLeft"), Qt::LeftButton);
  EXPECT_EQ(Column(Src(), 0), std::vector<std::string>{"a.mp4"});
  EXPECT_FALSE(Entry(videos_ + "a.mp4")->selected);
  EXPECT_EQ(Column(Dest(), 1), (std::vector<std::string>{"c.mp4", "b.mp4", "old.mp4"}));
}

TEST_F(MainDialogTest, RemoveOnDeviceFilesAsksAndCancelKeepsThem) {
  WriteFile(pspRoot_ + "VIDEO/old.mp4", "x");
  Start({Video("a.mp4")}, {});
  ASSERT_EQ(States(), (std::vector<int>{1}));
  SelectRows(Dest(), {0});
  // The first reply is Cancel, so the box is shown but nothing is deleted; the second try,
  // answered Ok, deletes the file and its row.
  answers_ = {QMessageBox::Cancel};
  QTest::mouseClick(Button("m_pButtonRemove"), Qt::LeftButton);
  ASSERT_EQ(messages_.size(), 1u);
  // The question opens with a fixed sentence and a blank line, followed by the on-device paths.
  EXPECT_TRUE(messages_[0].startsWith("Are you sure to delete the files\n\n"));
  EXPECT_TRUE(messages_[0].contains(QString::fromStdString(pspRoot_ + "VIDEO/old.mp4")));
  EXPECT_TRUE(std::filesystem::exists(pspRoot_ + "VIDEO/old.mp4"));
  EXPECT_EQ(Dest()->rowCount(), 1);

  SelectRows(Dest(), {0});
  answers_ = {QMessageBox::Ok};
  QTest::mouseClick(Button("m_pButtonRemove"), Qt::LeftButton);
  EXPECT_FALSE(std::filesystem::exists(pspRoot_ + "VIDEO/old.mp4"));
  EXPECT_EQ(Dest()->rowCount(), 0);
}

TEST_F(MainDialogTest, TransferToBothTargetsMovesRowsAndSummarises) {
  const std::string a = Video("a.mp4", 600000);
  const std::string b = Video("b.mp4");
  const std::string z = Video("z.wmv");
  Start({a, b}, {z});
  // QueueAll works on the current tab only, so it runs once per tab before the test returns to the
  // first tab.
  QueueAll();
  Tabs()->setCurrentIndex(1);
  QueueAll();
  Tabs()->setCurrentIndex(0);

  bool stopEnabled = false;
  bool listEnabled = true;
  // Read while the run lets events in: Stop must be visible and enabled, and the source list
  // disabled.
  DuringRun([&] {
    stopEnabled = Button("m_pButtonStop")->isVisible() && Button("m_pButtonStop")->isEnabled();
    listEnabled = Src()->isEnabled();
  });
  Transfer();
  EXPECT_TRUE(stopEnabled);  // the window took events during the run, only Cancel live
  EXPECT_FALSE(listEnabled);

  EXPECT_EQ(Status(), "Transfer finished.");
  EXPECT_TRUE(std::filesystem::exists(pspRoot_ + "VIDEO/a.mp4"));
  EXPECT_TRUE(std::filesystem::exists(pspRoot_ + "VIDEO/b.mp4"));
  EXPECT_TRUE(std::filesystem::exists(zuneFolder_ + "/z.wmv"));
  ASSERT_EQ(done_.size(), 1u);
  EXPECT_EQ(done_[0].tabs, (QStringList{"PSP", "ZUNE"}));
  // Each tab's title is text 125 with its target's advice: 126 for "psp" and 129 for "zune".
  EXPECT_EQ(done_[0].titles[0], shell::AppText(125).arg(shell::AppText(126)));
  EXPECT_EQ(done_[0].titles[1], shell::AppText(125).arg(shell::AppText(129)));
  // Transferred entries are dropped; the rows now stand for files on the device.
  EXPECT_EQ(Entry(a), nullptr);
  EXPECT_EQ(Entry(z), nullptr);
  // The window is left on tab 1, whose destination now shows z.wmv as on the device; back on tab
  // 0, both psp files are on the device.
  EXPECT_EQ(Tabs()->currentIndex(), 1);
  EXPECT_EQ(States(), (std::vector<int>{1}));
  Tabs()->setCurrentIndex(0);
  EXPECT_EQ(States(), (std::vector<int>{1, 1}));
  EXPECT_TRUE(messages_.empty());
}

// Only the zune tab has queued files. A message names the psp target, yet the zune copy runs and
// the summary has a single tab.
TEST_F(MainDialogTest, NothingQueuedForATargetIsReportedAndTheOtherRuns) {
  const std::string z = Video("z.wmv");
  Start({Video("a.mp4")}, {z});
  Tabs()->setCurrentIndex(1);
  QueueAll();
  Transfer();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "No selected file to transfer to PSP.");
  EXPECT_TRUE(std::filesystem::exists(zuneFolder_ + "/z.wmv"));
  ASSERT_EQ(done_.size(), 1u);
  EXPECT_EQ(done_[0].tabs, QStringList{"ZUNE"});
}

TEST_F(MainDialogTest, PspRemovedDuringTheRunIsReportedAndDetectedAgain) {
  const std::string a = Video("a.mp4", 600000);
  const std::string b = Video("b.mp4", 600000);
  Start({a, b}, {});
  QueueAll();
  DuringRun(
      [&] {
        fixture_.unmount(pspRoot_);
        std::filesystem::remove_all(pspRoot_);
      },
      a);
  Transfer();
  // Both entries stay, marked failed. a.mp4 carries the lost-connection text, and b.mp4 fails as
  // well.
  ASSERT_NE(Entry(a), nullptr);
  EXPECT_FALSE(Entry(a)->resultOk);
  EXPECT_EQ(Entry(a)->resultText, "Connection to PSP was lost.");
  ASSERT_NE(Entry(b), nullptr);
  EXPECT_FALSE(Entry(b)->resultOk);
  EXPECT_EQ(Status(), "Transfer finished.");
  ASSERT_EQ(done_.size(), 1u);
  EXPECT_EQ(done_[0].titles[0], shell::AppText(123));
  QTRY_VERIFY_WITH_TIMEOUT(!Page<CPspDlg>()->IsReady(), 10000);  // detection runs again
  // The page looks for the drive again and finds it when it comes back.
  std::filesystem::create_directories(pspRoot_ + "VIDEO");
  // Mounting the same device again under the same root makes the page ready again.
  fixture_.mount("8:17", "media/PSP");
  QTRY_VERIFY_WITH_TIMEOUT(Page<CPspDlg>()->IsReady(), 10000);
}

TEST_F(MainDialogTest, CancelDuringACopyLeavesNoPartialFileAndKeepsTheEntry) {
  const std::string a = Video("a.mp4", 3 * 262144 + 5);
  const std::string b = Video("b.mp4");
  Start({a, b}, {});
  QueueAll();
  // Stop is clicked once a.mp4's copy has begun.
  DuringRun([&] { QTest::mouseClick(Button("m_pButtonStop"), Qt::LeftButton); }, a);
  Transfer();
  // No partial copy remains: the VIDEO folder is empty afterwards.
  EXPECT_TRUE(std::filesystem::is_empty(pspRoot_ + "VIDEO"));
  ASSERT_NE(Entry(a), nullptr);
  EXPECT_EQ(Entry(a)->resultText, "Transfer was cancelled.");
  // The cancelled entry stays selected, and both destination rows keep state 0.
  EXPECT_TRUE(Entry(a)->selected);
  ASSERT_NE(Entry(b), nullptr);
  EXPECT_EQ(States(), (std::vector<int>{0, 0}));  // both still queued
  EXPECT_NE(workbench::Model(), nullptr);         // Cancel did not release the session
  dialog_->on_m_pButClose_clicked();
  const std::string state = testsupport::ReadFile(stateFile_);
  // On close, both files are written with flag 1 after their type and target, in queue order: a
  // before b.
  EXPECT_NE(state.find(a + "|M4V|psp|1|_orvex_" + b + "|M4V|psp|1|_orvex_"), std::string::npos) << state;
}

// After a run in which everything arrived, the state keeps its targets: the
// next start (as the desktop entry starts it, without a task) shows them.
TEST_F(MainDialogTest, AfterEverythingWasSentTheNextStartShowsTheSameTargets) {
  const std::string a = Video("a.mp4");
  Start({a}, {});
  // The first session's tab texts are kept for comparison after the window, session and context
  // have been released and rebuilt without a task.
  QStringList tabs;
  for (int i = 0; i < Tabs()->count(); ++i) tabs << Tabs()->tabText(i);
  QueueAll();
  Transfer();
  ASSERT_TRUE(std::filesystem::exists(pspRoot_ + "VIDEO/a.mp4"));
  dialog_->on_m_pButClose_clicked();
  delete dialog_->Frame();
  dialog_ = nullptr;
  workbench::ReleaseContext();

  StartSession(false);
  ASSERT_NE(workbench::Model(), nullptr);
  QStringList again;
  for (int i = 0; i < Tabs()->count(); ++i) again << Tabs()->tabText(i);
  EXPECT_EQ(again, tabs);
  // Two tabs: the task named both targets, although only psp had a file.
  EXPECT_EQ(tabs.size(), 2);
  // Everything arrived, so the rebuilt session has no entries, only its targets.
  EXPECT_TRUE(workbench::Model()->sourceDevice()->entries().empty());
}

TEST_F(MainDialogTest, TransferSweepsOrphanedTemporariesFromTheQueuedFolders) {
  const std::string a = Video("a.mp4");
  Start({a}, {Video("z.wmv")});
  // Two temporaries in the queued target's folder: the test expects ".part-Or9han" to be removed
  // and ".part-12345" to stay.
  WriteFile(pspRoot_ + "VIDEO/.old.mp4.part-Or9han", std::string(5000, 'o'));  // left by a killed run
  WriteFile(pspRoot_ + "VIDEO/.old.mp4.part-12345", "near miss");
  // The same kind of name in the zune folder stays, because nothing was queued for that target.
  WriteFile(zuneFolder_ + "/.z.wmv.part-Or9han", "nothing queued for this target");
  QueueAll();  // the PSP tab only
  Transfer();
  EXPECT_FALSE(std::filesystem::exists(pspRoot_ + "VIDEO/.old.mp4.part-Or9han"));
  EXPECT_TRUE(std::filesystem::exists(pspRoot_ + "VIDEO/.old.mp4.part-12345"));
  EXPECT_TRUE(std::filesystem::exists(zuneFolder_ + "/.z.wmv.part-Or9han"));
  EXPECT_TRUE(std::filesystem::exists(pspRoot_ + "VIDEO/a.mp4"));
}

// After Cancel the files the run never reached are listed as not sent
// (cancelled), not as failures without a reason.
TEST_F(MainDialogTest, CancelListsTheFilesNotReachedAsNotSent) {
  const std::string a = Video("a.mp4", 3 * 262144 + 5);
  const std::string b = Video("b.mp4");
  Start({a, b}, {});
  QueueAll();
  DuringRun([&] { QTest::mouseClick(Button("m_pButtonStop"), Qt::LeftButton); }, a);
  Transfer();
  ASSERT_EQ(done_.size(), 1u);
  // reasons follows the failure list row by row: a.mp4 first, then b.mp4, which the run never
  // reached.
  EXPECT_EQ(done_[0].reasons, (QStringList{"Transfer was cancelled.", "Not sent (cancelled)"}));
  // The status line says that the transfer stopped, in any language.
  EXPECT_EQ(Status(), "Transfer stopped.");
  // kMsgLanguageChanged makes the window set its status text again from what it stored, and the
  // text must still say stopped.
  dialog_->SendMessage(workbench::kMsgLanguageChanged, 0, nullptr);
  EXPECT_EQ(Status(), "Transfer stopped.");
}

// Close during a run cancels it and closes once it has stopped, without
// waiting on the summary; what did not arrive stays queued.
TEST_F(MainDialogTest, CloseDuringARunClosesWithoutTheSummary) {
  const std::string a = Video("a.mp4", 3 * 262144 + 5);
  Start({a}, {});
  QueueAll();
  // DuringRun only arms a timer; the Transfer click below starts the run in which Close is
  // clicked.
  DuringRun([&] { dialog_->on_m_pButClose_clicked(); }, a);
  QTest::mouseClick(Button("m_pButtonOk"), Qt::LeftButton);
  // The session is released only once the run has stopped. No summary was recorded, and the state
  // file keeps a.mp4 queued (flag 1).
  QTRY_VERIFY_WITH_TIMEOUT(workbench::Model() == nullptr, 20000);
  EXPECT_TRUE(done_.empty());
  EXPECT_NE(testsupport::ReadFile(stateFile_).find(a + "|M4V|psp|1|"), std::string::npos);
}

// Files on the command line with --to are queued on their device's tab, as
// the program does at start.
TEST_F(MainDialogTest, FilesNamedWithToAreQueuedOnTheirTab) {
  // Start is used only to write the profiles and set up the devices; that window and session are
  // then dropped.
  Start({}, {});  // the profiles and devices of the fixture
  delete dialog_->Frame();
  dialog_ = nullptr;
  workbench::ReleaseContext();
  const std::string a = Video("a.mp4");
  const std::string b = Video("b.m4v");
  AppContext& context = AppContext::instance();
  context.setStateFilePath(stateFile_);
  context.setProfileFolder(profiles_);
  // takeArguments reads --to psp and two paths. After the build, queueAdded must be true, and
  // queueLastImported queues those files before the window exists.
  ASSERT_TRUE(context.takeArguments({"--to", "psp", a, b}));
  ASSERT_TRUE(context.buildFromStateFile());
  ASSERT_TRUE(context.queueAdded());
  context.queueLastImported();
  dialog_ = new CkovMoveItDlg();
  dialog_->Initialise();
  QTRY_VERIFY_WITH_TIMEOUT(Page<CPspDlg>()->IsReady(), 10000);
  // The window opens on the psp tab, whose text DeviceTabText gives.
  ASSERT_EQ(Tabs()->tabText(Tabs()->currentIndex()), DeviceTabText("psp"));
  EXPECT_EQ(States(), (std::vector<int>{0, 0}));  // both queued
  EXPECT_EQ(Src()->rowCount(), 0);
}

// Files and a folder dropped on the source list join the current tab's
// target, not queued; the folder gives the files the profile takes.
TEST_F(MainDialogTest, DroppedFilesAndFoldersJoinTheCurrentTarget) {
  Start({}, {});
  const std::string a = Video("a.mp4");
  WriteFile(scratch_ / "folder/inner/c.m4v", "c");
  WriteFile(scratch_ / "folder/notes.txt", "not a video");
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(a)),
                QUrl::fromLocalFile(QString::fromStdString(scratch_ / "folder"))});
  QWidget* viewport = Src()->viewport();
  // The drag must be accepted on enter before the drop is sent; both events go straight to the
  // source list's viewport.
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(viewport, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(viewport, &drop);
  std::vector<std::string> names = Column(Src(), 0);
  // Sorted, because the test does not check the order of the added rows.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a.mp4", "c.m4v"}));
  EXPECT_EQ(Dest()->rowCount(), 0);  // not queued
  const std::string state = testsupport::ReadFile(stateFile_);
  // The state file already holds c.m4v with type M4V and target psp, before any close.
  EXPECT_NE(state.find(scratch_ / "folder/inner/c.m4v|M4V|psp|"), std::string::npos) << state;
}

TEST_F(MainDialogTest, CloseWritesTheStateFileWithTheFilesStillQueued) {
  const std::string a = Video("a.mp4");
  const std::string b = Video("b.mp4");
  const std::string z = Video("z.wmv");
  Start({a, b}, {z});
  // Only b.mp4 (row 1) is queued; a.mp4 and z.wmv stay offered.
  SelectRows(Src(), {1});
  QTest::mouseClick(Button("m_pButtonToright"), Qt::LeftButton);
  // The frame's own Close button is clicked, so the click path runs rather than the slot alone.
  QTest::mouseClick(dialog_->Frame()->findChild<QPushButton*>("m_pButClose"), Qt::LeftButton);
  EXPECT_FALSE(dialog_->Frame()->isVisible());
  EXPECT_EQ(workbench::Model(), nullptr);
  const std::string state = testsupport::ReadFile(stateFile_);
  EXPECT_NE(state.find("target_device=\"psp|zune|\""), std::string::npos) << state;
  EXPECT_NE(state.find(b + "|M4V|psp|1|_orvex_"), std::string::npos) << state;  // queued
  EXPECT_NE(state.find(a + "|M4V|psp|0|_orvex_"), std::string::npos) << state;  // offered again, not queued
  EXPECT_NE(state.find(z + "|WMV|zune|0|_orvex_"), std::string::npos) << state;
}

TEST_F(MainDialogTest, CloseDuringARunCancelsAndClosesAfterwards) {
  const std::string a = Video("a.mp4", 3 * 262144 + 5);
  Start({a}, {});
  QueueAll();
  QKovMainWidget* frame = dialog_->Frame();
  // Here Close is clicked as soon as the run lets events in, without waiting for a.mp4's copy to
  // begin.
  DuringRun([&] { QTest::mouseClick(frame->findChild<QPushButton*>("m_pButClose"), Qt::LeftButton); });
  QTest::mouseClick(Button("m_pButtonOk"), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!frame->isVisible(), 20000);
  EXPECT_FALSE(dialog_->IsRunning());
  EXPECT_EQ(workbench::Model(), nullptr);
  // The frame hides only after the run has stopped and the session is released, and the stopped
  // copy left no a.mp4 on the drive.
  EXPECT_FALSE(std::filesystem::exists(pspRoot_ + "VIDEO/a.mp4"));
}

// The end of the session during a run: the run is cancelled at its next
// chunk, no summary waits for an answer, the state file keeps the files and
// the window closes.
TEST_F(MainDialogTest, TerminationSignalDuringARunClosesWithoutAsking) {
  const std::string a = Video("a.mp4", 3 * 262144 + 5);
  const std::string b = Video("b.mp4");
  Start({a, b}, {});
  QueueAll();
  // The handler for a termination signal: it asks the window's single instance to close.
  shell::TerminationSignals termination([] {
    if (CkovMoveItDlg* dialog = CkovMoveItDlg::Instance()) dialog->RequestClose();
  });
  ASSERT_TRUE(termination.installed());
  QKovMainWidget* frame = dialog_->Frame();
  // The signal reaches the window's loop before the next chunk.
  DuringRun(
      [] {
        ::raise(SIGHUP);
        // Events are processed until cancelRequested is set, so the run cannot go on before the
        // signal has been handled.
        testsupport::ProcessUntil([] { return workbench::Model()->cancelRequested(); });
      },
      a);
  QTest::mouseClick(Button("m_pButtonOk"), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!frame->isVisible(), 20000);
  EXPECT_EQ(workbench::Model(), nullptr);
  EXPECT_TRUE(done_.empty());  // the summary was not shown
  EXPECT_TRUE(std::filesystem::is_empty(pspRoot_ + "VIDEO"));
  const std::string state = testsupport::ReadFile(stateFile_);
  // Both files stay queued (flag 1) in the state file, in order.
  EXPECT_NE(state.find(a + "|M4V|psp|1|_orvex_" + b + "|M4V|psp|1|_orvex_"), std::string::npos) << state;
}

// Asked to close while it is still being built, the window closes once its
// event loop runs, never half-built.
TEST_F(MainDialogTest, CloseRequestedBeforeInitialiseClosesOnceTheLoopRuns) {
  const std::string a = Video("a.mp4");
  WriteFile(profiles_ + "psp.ferrona",
            "<profile device_name=\"PSP\" firmware=\"6.60\">\n<writetype type=\"COPYWITHFILECONTENT\"/>\n"
            "<extension list=\".MP4|\"/>\n<writepath path=\"M4V:X:\\VIDEO\\|\"/>\n</profile>\n");
  WriteFile(scratch_ / "task.xml",
            "<format source_device=\"local\" target_device=\"psp|\" language=\"1033\" "
            "version=\"001\">\n<common>\n<item path_type=\"1|" +
                a + "|M4V|psp|_orvex_\"/>\n</common>\n</format>\n");
  AppContext& context = AppContext::instance();
  std::filesystem::create_directories(scratch_ / "config/Ferrona");
  context.setStateFilePath(stateFile_);
  context.setProfileFolder(profiles_);
  ASSERT_TRUE(context.importTaskFile(scratch_ / "task.xml"));
  ASSERT_TRUE(context.buildFromStateFile());
  dialog_ = new CkovMoveItDlg();
  // RequestClose comes before Initialise. The window still opens and the session exists; both go
  // only once the event loop runs.
  dialog_->RequestClose();
  dialog_->Initialise();
  QKovMainWidget* frame = dialog_->Frame();
  EXPECT_TRUE(frame->isVisible());
  EXPECT_NE(workbench::Model(), nullptr);
  QTRY_VERIFY_WITH_TIMEOUT(!frame->isVisible(), 10000);
  EXPECT_EQ(workbench::Model(), nullptr);
  // The state file written on that close keeps a.mp4 for psp.
  EXPECT_NE(testsupport::ReadFile(stateFile_).find(a + "|M4V|psp|"), std::string::npos);
}

TEST_F(MainDialogTest, CancelBeforeTheRunBeginsStartsNothing) {
  Start({Video("a.mp4")}, {});
  QueueAll();
  // Stop is clicked right after Transfer, with no events processed in between, so the run that the
  // first click queued never starts.
  QTest::mouseClick(Button("m_pButtonOk"), Qt::LeftButton);
  QTest::mouseClick(Button("m_pButtonStop"), Qt::LeftButton);  // the queued run has not begun yet
  QTRY_VERIFY_WITH_TIMEOUT(!dialog_->IsRunning() && Button("m_pButtonOk")->isVisible(), 20000);
  EXPECT_NE(workbench::Model(), nullptr);
  EXPECT_TRUE(std::filesystem::is_empty(pspRoot_ + "VIDEO"));
  // a.mp4 stays queued and the VIDEO folder stays empty.
  EXPECT_EQ(States(), (std::vector<int>{0}));
}

TEST_F(MainDialogTest, NoRunStartsOnAReleasedSession) {
  Start({Video("a.mp4")}, {});
  QueueAll();
  dialog_->on_m_pButtonStop_clicked();  // not running: releases the session
  EXPECT_EQ(workbench::Model(), nullptr);
  EXPECT_EQ(Src()->rowCount(), 0);
  EXPECT_FALSE(Button("m_pButtonStop")->isVisible());  // no fall-through into a transfer
  // Transfer after the release must start nothing: once pending events are processed there is no
  // run and no summary.
  dialog_->on_m_pButtonOk_clicked();
  testsupport::ProcessPendingEvents();
  EXPECT_FALSE(dialog_->IsRunning());
  EXPECT_TRUE(done_.empty());
}

TEST_F(MainDialogTest, StatusTextsOfAnyLength) {
  Start({Video("a.mp4")}, {});
  // A 100000-character status text is kept whole.
  const std::string longText(100000, 'x');
  dialog_->OnStatusText(longText);
  EXPECT_EQ(Status().size(), 100000);
  // Status id 108 with a 5000-character argument: after the language change, the status is that
  // id's text with the argument in its place.
  dialog_->SetStatusId(108);
  dialog_->SetStatusArg(std::string(5000, 'P'));
  dialog_->SendMessage(workbench::kMsgLanguageChanged, 0, nullptr);
  EXPECT_EQ(Status(), "Please connect " + QString(5000, 'P') + ".");
  dialog_->SetStatusId(131);  // no placeholder: the argument is not used
  dialog_->SendMessage(workbench::kMsgLanguageChanged, 0, nullptr);
  EXPECT_EQ(Status(), "Transfer finished.");
}

// The iPod page: an iPod found or not (the automation seam; the first message
// says why when the provider did), and quitting (on Linux: removing the
// iPod safely) after the run only in iTunes mode 2.
TEST_F(MainDialogTest, ITunesPageReadinessAndQuitAfterTheRun) {
  using platform::AutomationFailure;
  // The expected texts are looked up in the "CIpodDlg" translation context, so they match the
  // page's texts in any installed language.
  const QString unreadable = QCoreApplication::translate(
      "CIpodDlg",
      "The iPod's database cannot be read.\nNothing is sent to the iPod, and its database is left as it is.");
  const QString noLibrary = QCoreApplication::translate(
      "CIpodDlg", "The iPod cannot be used without libgpod.\nPlease install the package libgpod4.");
  struct Case {
    const char* what;
    bool installed;
    uint32_t mode;
    AutomationFailure failure;
    QString message;
  } cases[] = {{"no iPod", false, 1, AutomationFailure::kNoDevice, shell::AppText(118)},
               {"a database that cannot be read", false, 1, AutomationFailure::kUnreadableDevice, unreadable},
               {"no libgpod", false, 1, AutomationFailure::kMissingLibrary, noLibrary},
               {"mode 1 leaves it", true, 1, AutomationFailure::kNone, QString()},
               {"mode 2 quits it", true, 2, AutomationFailure::kNone, QString()}};
  // The page looks again every 10 ms, so that retries come quickly.
  struct QuickLooks {
    // Saves the poll interval on construction and restores it on destruction, so the 10 ms setting
    // lasts only for this test.
    const int before = workbench::DevicePollInterval();
    QuickLooks() { workbench::SetDevicePollInterval(10); }
    ~QuickLooks() { workbench::SetDevicePollInterval(before); }
  } quickLooks;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    messages_.clear();
    done_.clear();
    // Each case sets its own Mode and a fresh fake script before its session starts; installed and
    // failure choose what the fake reports.
    SetDword("Software\\Ferrona\\V1\\ITunes", "Mode", c.mode);
    auto script = std::make_shared<testsupport::FakeITunesScript>();
    script->installed = c.installed;
    script->failure = c.failure;
    testsupport::ScopedFakeITunes fake(script);
    WriteFile(profiles_ + "ipod.ferrona",
              "<profile device_name=\"iPod\" firmware=\"\">\n<writetype type=\"COPYWITHFILENAME\"/>\n"
              "<extension list=\".MP4|.M4V|\"/>\n</profile>\n");
    const std::string a = Video("a.mp4");
    WriteFile(scratch_ / "task.xml",
              "<format source_device=\"local\" target_device=\"ipod|\" language=\"1033\" "
              "version=\"001\"><common><item path_type=\"1|" +
                  a + "|M4V|ipod|_orvex_\"/></common></format>");
    StartSession(true);
    EXPECT_EQ(Tabs()->tabText(0), "iPod");
    auto* page = Page<CIpodDlg>();
    if (!c.installed) {
      QTRY_VERIFY_WITH_TIMEOUT(!messages_.empty(), 10000);
      EXPECT_EQ(messages_[0], c.message);
      // Retries go on without another box.
      const int looks = script->creates;
      // Three more attempts, counted by creates, still with one box: retries do not repeat the
      // message, and the status line keeps it.
      ASSERT_TRUE(testsupport::ProcessUntil([&] { return script->creates >= looks + 3; }));
      EXPECT_EQ(messages_.size(), 1u);
      EXPECT_FALSE(page->IsReady());
      EXPECT_EQ(Status(), c.message);
    } else {
      QTRY_VERIFY_WITH_TIMEOUT(page->IsReady(), 10000);
      // The version label shows the version string that the fake reports.
      EXPECT_EQ(page->findChild<QLabel*>("m_pLabelITunesVersion")->text(), "12.9.0.164");
      QueueAll();
      Transfer();
      EXPECT_NE(std::find(script->calls.begin(), script->calls.end(), "AddFile " + a), script->calls.end());
      // "Quit" appears among the fake's calls only in mode 2.
      const bool quit = std::find(script->calls.begin(), script->calls.end(), "Quit") != script->calls.end();
      EXPECT_EQ(quit, c.mode == 2);
      ASSERT_EQ(done_.size(), 1u);
      EXPECT_EQ(done_[0].tabs, QStringList{"iPod"});
      EXPECT_EQ(done_[0].titles[0], shell::AppText(125).arg(shell::AppText(128)));
    }
    // Each case ends its own window and session, so the next case starts clean.
    delete dialog_->Frame();
    dialog_ = nullptr;
    workbench::ReleaseContext();
  }
}

// With its box checked the Zune page starts the Zune program after the run.
TEST_F(MainDialogTest, ZunePageStartsTheZuneSoftwareWhenAsked) {
  const std::string program = scratch_ / "zune program/Zune.exe";
  const std::string marker = scratch_ / "zune-started";
  // The program written here only touches marker, so the marker's presence shows that it was run.
  WriteFile(program, "#!/bin/sh\ntouch '" + marker + "'\n");
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  platform::HKEY handle = nullptr;
  // The open command registered under Applications\zune.exe names that program, quoted, followed
  // by "%1".
  ASSERT_EQ(platform::RegCreateKeyA(platform::kHkeyLocalMachine,
                                    "SOFTWARE\\Classes\\Applications\\zune.exe\\shell\\open\\command", &handle),
            0);
  const std::string command = "\"" + program + "\" \"%1\"";
  // The size counts the terminating NUL, as REG_SZ data includes it.
  ASSERT_EQ(platform::RegSetValueExA(handle, "", 0, platform::kRegSz, reinterpret_cast<const uint8_t*>(command.c_str()),
                                     static_cast<platform::DWORD>(command.size() + 1)),
            0);
  platform::RegCloseKey(handle);

  Start({Video("a.mp4")}, {Video("z.wmv")});
  Tabs()->setCurrentIndex(1);
  QueueAll();
  // The check box on the zune page asks for the program to be started after the run.
  Page<CZuneDlg>()->findChild<QCheckBox*>("m_pCheckBoxRunZune")->setChecked(true);
  Transfer();
  QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(marker), 10000);
  ASSERT_EQ(done_.size(), 1u);
  EXPECT_EQ(done_[0].titles[0], shell::AppText(125).arg(shell::AppText(129)));
}

TEST_F(MainDialogTest, SettingsButtonIsIgnoredDuringARun) {
  Start({Video("a.mp4", 600000)}, {});
  QueueAll();
  // QSignalSpy counts settingsRequested emissions: the click during the run must add none, and the
  // click after it one.
  QSignalSpy settings(dialog_, &CkovMoveItDlg::settingsRequested);
  auto* button = dialog_->Frame()->findChild<QPushButton*>("m_pButSetting");
  DuringRun([&] { QTest::mouseClick(button, Qt::LeftButton); });
  Transfer();
  EXPECT_EQ(settings.count(), 0);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(settings.count(), 1);
}

TEST_F(MainDialogTest, ResultsKeepTheFirstPerTarget) {
  Start({Video("a.mp4")}, {});
  // The same status text given twice leaves a single result, 126 for "psp".
  dialog_->OnStatusText("_vesk_");
  dialog_->OnStatusText("_vesk_");
  ASSERT_EQ(dialog_->Results().size(), 1u);
  EXPECT_EQ(dialog_->Results().at("psp"), 126);
}

// ---- the window as people meet it ------------------------------------------

// Every non-empty cell of columns is shown whole: the text's width, in the
// list's font, fits the rectangle the style draws the text in.
void ExpectShownWhole(QBasic_ListCtrl* list, std::initializer_list<int> columns) {
  // Builds the style option that the view would draw the cell with, asks the style for its text
  // rectangle, and requires the text's width to fit that rectangle less the focus-frame margin
  // plus one on each side.
  QStyle* style = list->style();
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
  for (int row = 0; row < list->rowCount(); ++row) {
    for (int col : columns) {
      const QTableWidgetItem* cell = list->item(row, col);
      // Cells without an item, and cells whose text is blank, are skipped.
      if (cell == nullptr || cell->text().trimmed().isEmpty()) continue;
      QStyleOptionViewItem option;
      option.initFrom(list->viewport());
      option.widget = list;
      option.font = list->font();
      option.fontMetrics = list->fontMetrics();
      option.features = QStyleOptionViewItem::HasDisplay;
      option.text = cell->text();
      option.rect = list->visualRect(list->model()->index(row, col));
      // A cell with an icon has the icon's room taken from its text rectangle.
      if (!cell->icon().isNull()) {
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.decorationSize = list->iconSize();
      }
      const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &option, list);
      EXPECT_LE(list->fontMetrics().horizontalAdvance(cell->text()), text.width() - 2 * margin)
          << list->objectName().toStdString() << " row " << row << ": " << cell->text().toStdString();
    }
  }
}

// The demo's files in the window at its default size, at the program's
// font: every name and size is shown whole, so a renamed copy and its
// original differ at a glance.
TEST_F(MainDialogTest, DemoNamesAndSizesAreShownWholeAtTheDefaultSize) {
  testsupport::ScopedAppFont keep(QApplication::font());
  shell::ApplyApplicationFont();
  WriteFile(pspRoot_ + "VIDEO/Summer holiday.mp4", "already on the PSP");
  const std::vector<std::string> psp = {Video("Sunset over the bay.mp4"), Video("Mountain trail.mp4"),
                                        Video("City lights.mp4"), Video("Birthday party.mp4"),
                                        Video("Summer holiday.mp4")};
  // resize_file gives a 135255490-byte file without writing its bytes, so the Size column shows a
  // large MB figure.
  std::filesystem::resize_file(psp[1], 135255490);  // more than 100 MB, without writing them
  Start(psp, {Video("Ocean waves.mp4"), Video("Night train.wmv")});
  ASSERT_EQ(dialog_->Frame()->size(), shell::Scaled(813, 575));
  // Rows 1 and 4 are queued, which makes three destination rows together with the file already on
  // the drive.
  SelectRows(Src(), {1, 4});
  QTest::mouseClick(Button("m_pButtonToright"), Qt::LeftButton);
  ASSERT_EQ(Column(Dest(), 1).size(), 3u);
  EXPECT_NE(Column(Dest(), 1)[1], "Summer holiday.mp4");  // renamed: the name is on the PSP
  for (int tab : {0, 1}) {
    Tabs()->setCurrentIndex(tab);
    QCoreApplication::processEvents();  // the Size columns fit their contents
    SCOPED_TRACE(Tabs()->tabText(tab).toStdString());
    EXPECT_GT(Src()->rowCount(), 1);
    ExpectShownWhole(Src(), {0, 1});
    ExpectShownWhole(Dest(), {1, 2});
  }
  EXPECT_TRUE(Column(Src(), 1).empty() || !Column(Src(), 1).front().empty());
}

// Visible controls of window, in window coordinates.
std::vector<std::pair<QWidget*, QRect>> Controls(QWidget* window) {
  // Collects the visible buttons, item views, combo boxes, tab bars, progress bars and labels with
  // text of window, each with its rectangle mapped into window coordinates; widgets of other
  // top-level windows are left out.
  std::vector<std::pair<QWidget*, QRect>> controls;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisible() || widget->window() != window) continue;
    const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QAbstractItemView*>(widget) ||
                         qobject_cast<QComboBox*>(widget) || qobject_cast<QTabBar*>(widget) ||
                         qobject_cast<QProgressBar*>(widget) ||
                         (qobject_cast<QLabel*>(widget) && !static_cast<QLabel*>(widget)->text().isEmpty());
    if (control) controls.emplace_back(widget, QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()));
  }
  return controls;
}

// No two visible controls share a pixel, and no text is cut.
void ExpectLaidOut(QWidget* window) {
  const auto controls = Controls(window);
  // More than 15 controls are required, so an empty or half-built window fails instead of passing.
  ASSERT_GT(controls.size(), 15u);
  for (size_t i = 0; i < controls.size(); ++i) {
    QWidget* widget = controls[i].first;
    const std::string name = widget->objectName().toStdString() + " (" + widget->metaObject()->className() + ")";
    EXPECT_TRUE(window->rect().contains(controls[i].second)) << name;
    for (size_t j = i + 1; j < controls.size(); ++j) {
      QWidget* other = controls[j].first;
      // A widget and its own descendant always overlap, so those pairs are skipped.
      if (widget->isAncestorOf(other) || other->isAncestorOf(widget)) continue;
      EXPECT_FALSE(controls[i].second.intersects(controls[j].second))
          << name << " and " << other->objectName().toStdString() << " (" << other->metaObject()->className() << ")";
    }
    // Buttons with text need at least their size hint. Labels that neither wrap nor elide a path
    // need their whole text width, and every label needs a line's height.
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
      if (!button->text().isEmpty()) {
        EXPECT_GE(button->width(), button->sizeHint().width()) << name;
        EXPECT_GE(button->height(), button->sizeHint().height()) << name;
      }
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      if (!label->wordWrap() && !qobject_cast<QPathLabel*>(label)) {
        EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text())) << name;
      }
      EXPECT_GE(label->height(), label->fontMetrics().height()) << name;
    } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
      EXPECT_GE(bar->height(), bar->sizeHint().height()) << name;
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      EXPECT_GE(combo->height(), combo->minimumSizeHint().height()) << name;
    }
  }
}

// At the program's font and at twice the design font, at the default size
// and squeezed to the smallest size the window allows (a tiling window
// manager can). CTest also runs this under QT_SCALE_FACTOR=2.
TEST_F(MainDialogTest, NoTwoVisibleControlsOverlap) {
  QFont twice = testsupport::ScopedAppFont::Design();
  twice.setPixelSize(24);
  struct Case {
    const char* what;
    bool program;
  } cases[] = {{"the program's font", true}, {"twice the design font", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::ScopedAppFont font(c.program ? QApplication::font() : twice);
    if (c.program) shell::ApplyApplicationFont();
    Start({Video("Sunset over the bay.mp4")}, {Video("Ocean waves.mp4")});
    QKovMainWidget* frame = dialog_->Frame();
    QCoreApplication::processEvents();
    {
      SCOPED_TRACE("default size");
      ExpectLaidOut(frame);
    }
    // 50 by 50 is below the minimum, so the frame is expected to stop at minimumSize.
    frame->resize(50, 50);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->size(), frame->minimumSize());
    {
      SCOPED_TRACE("smallest size");
      ExpectLaidOut(frame);
    }
    // The frame is deleted here and dialog_ cleared, so TearDown does not delete it a second time.
    delete frame;
    dialog_ = nullptr;
    workbench::ReleaseContext();
  }
}

// The keyboard alone: Enter queues the source list's row, Tab walks the
// lists, arrows, Up, Down, Remove, the device page and Transfer, Space on
// Transfer sends; Delete takes a row off the queue; Escape closes nothing.
TEST_F(MainDialogTest, KeyboardAloneQueuesTabsToTransferAndSends) {
  const std::string a = Video("a.mp4");
  const std::string b = Video("b.mp4");
  Start({a, b}, {});
  QKovMainWidget* frame = dialog_->Frame();
  QApplication::setActiveWindow(frame);
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  // Sends the key to whichever widget has focus, as a key press from a user would go.
  auto key = [](int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), modifiers);
  };
  // Enter on the current row (nothing selected) queues it; no button does.
  Src()->setFocus();
  // NoUpdate makes row 1 current without selecting it, so Enter acts on the current row alone.
  Src()->selectionModel()->setCurrentIndex(Src()->model()->index(1, 0), QItemSelectionModel::NoUpdate);
  key(Qt::Key_Return);
  EXPECT_EQ(Column(Src(), 0), std::vector<std::string>{"a.mp4"});
  EXPECT_EQ(Column(Dest(), 1), std::vector<std::string>{"b.mp4"});
  EXPECT_FALSE(dialog_->IsRunning());

  // Delete on a queued row takes it off the queue.
  Dest()->setFocus();
  Dest()->selectionModel()->setCurrentIndex(Dest()->model()->index(0, 0), QItemSelectionModel::NoUpdate);
  // Delete takes the queued row off the queue: it returns to the source list, and the file on disk
  // stays.
  key(Qt::Key_Delete);
  EXPECT_EQ(Dest()->rowCount(), 0);
  EXPECT_EQ(Src()->rowCount(), 2);
  EXPECT_TRUE(std::filesystem::exists(b));

  // Escape closes nothing.
  key(Qt::Key_Escape);
  // Escape is sent both to the focused widget and to the dialog itself.
  QTest::keyClick(dialog_, Qt::Key_Escape);
  EXPECT_TRUE(frame->isVisible());
  EXPECT_NE(workbench::Model(), nullptr);

  // Tab from the source list to Transfer, and Shift+Tab back.
  Src()->setFocus();
  // After the earlier moves, a.mp4 may be at row 0 or row 1, so its row is looked up.
  const int rowOfA = Column(Src(), 0)[0] == "a.mp4" ? 0 : 1;
  Src()->selectionModel()->setCurrentIndex(Src()->model()->index(rowOfA, 0), QItemSelectionModel::NoUpdate);
  key(Qt::Key_Return);
  ASSERT_EQ(States(), (std::vector<int>{0}));
  Src()->setFocus();
  QStringList walked;
  // At most 20 Tab presses, stopping on Transfer. Widgets without an object name are dropped by
  // the "." filter before the order is compared.
  for (int i = 0; i < 20 && QApplication::focusWidget() != Button("m_pButtonOk"); ++i) {
    key(Qt::Key_Tab);
    walked << QApplication::focusWidget()->objectName();
  }
  const QStringList named = walked.filter(QRegularExpression("."));
  EXPECT_EQ(named,
            (QStringList{"m_pButtonToright", "m_pButtonToLeft", "qt_tabwidget_tabbar", "m_pListDest", "m_pButtonUp",
                         "m_pButtonDown", "m_pButtonRemove", "m_pComboBoxPspDevice", "m_pButtonOk"}))
      << walked.join(", ").toStdString();
  // Shift+Tab from Transfer goes back to the drive box, and Tab returns to Transfer.
  key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "m_pComboBoxPspDevice");
  key(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Button("m_pButtonOk"));
  // Space on the focused Transfer button starts the run: a.mp4 arrives, and b.mp4, which was not
  // queued, does not.
  key(Qt::Key_Space);
  QTRY_VERIFY_WITH_TIMEOUT(!dialog_->IsRunning() && Button("m_pButtonOk")->isVisible(), 20000);
  EXPECT_TRUE(std::filesystem::exists(pspRoot_ + "VIDEO/a.mp4"));
  EXPECT_FALSE(std::filesystem::exists(pspRoot_ + "VIDEO/b.mp4"));
}

// Under Skip a queued file whose name is on the device stays queued and in
// sight, and the summary lists it as skipped; the row says why.
TEST_F(MainDialogTest, SkippedFilesStayQueuedAndAreListedAsSkipped) {
  SetDword("Software\\Ferrona\\V1\\General", "Over", 3);
  const std::string skippedText = "Skipped: a file of this name is already on the device.";
  struct Case {
    const char* what;
    bool alsoNew;
  } cases[] = {{"with a new file", true}, {"nothing but the skipped file", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    messages_.clear();
    done_.clear();
    // Each case puts the drive's own a.mp4 back and removes any b.mp4 left by the previous case.
    WriteFile(pspRoot_ + "VIDEO/a.mp4", "the device's own a.mp4");
    std::filesystem::remove(pspRoot_ + "VIDEO/b.mp4");
    std::vector<std::string> files = {Video("a.mp4")};
    if (c.alsoNew) files.push_back(Video("b.mp4"));
    Start(files, {});
    QueueAll();
    ASSERT_EQ(Src()->rowCount(), 0);
    std::vector<int> expected(files.size(), 0);
    expected.push_back(1);  // the device's a.mp4
    ASSERT_EQ(States(), expected);
    EXPECT_TRUE(CFileListHelper().IsMarkedSkipped(Dest(), 0));
    // The queued row's tooltip ends with the skip reason.
    EXPECT_TRUE(Dest()->RowToolTip(0).endsWith(QString::fromStdString(skippedText)));
    Transfer();
    // No "No selected file to transfer to PSP." (the Zune tab has nothing queued).
    EXPECT_EQ(messages_, std::vector<QString>{"No selected file to transfer to ZUNE."});
    ASSERT_EQ(done_.size(), 1u);
    EXPECT_EQ(done_[0].reasons, QStringList{QString::fromStdString(skippedText)});
    if (!c.alsoNew) {
      EXPECT_EQ(done_[0].titles[0], "No file was transferred: files of these names are already on the device.");
    }
    // The drive's a.mp4 keeps its own content.
    EXPECT_EQ(testsupport::ReadFile(pspRoot_ + "VIDEO/a.mp4"), "the device's own a.mp4");
    // Still queued and in sight.
    Tabs()->setCurrentIndex(0);
    ASSERT_NE(Entry(videos_ + "a.mp4"), nullptr);
    EXPECT_TRUE(Entry(videos_ + "a.mp4")->selected);
    ASSERT_GT(Dest()->rowCount(), 0);
    EXPECT_EQ(Dest()->RowState(0), CFileListHelper::kQueued);
    EXPECT_EQ(Column(Dest(), 1).front(), "a.mp4");
    EXPECT_TRUE(CFileListHelper().IsMarkedSkipped(Dest(), 0));
    delete dialog_->Frame();
    dialog_ = nullptr;
    workbench::ReleaseContext();
    // The state file is removed, so the next case starts from its task alone.
    std::filesystem::remove(stateFile_);
  }
}

// Each row's tooltip: its full path, its size and its state.
TEST_F(MainDialogTest, RowsTellPathSizeAndStateInTheirTooltips) {
  // Every file is 1536 bytes, so every size reads "1.5 KB".
  WriteFile(pspRoot_ + "VIDEO/old.mp4", std::string(1536, 'o'));
  const std::string a = Video("a.mp4", 1536);
  Start({a, Video("b.mp4", 1536)}, {});
  SelectRows(Src(), {1});
  QTest::mouseClick(Button("m_pButtonToright"), Qt::LeftButton);
  // A tooltip has three lines: full path, size and state. A queued row shows the path the file
  // will have on the drive.
  EXPECT_EQ(Src()->RowToolTip(0), QString::fromStdString(a) + "\n1.5 KB\nNot queued");
  EXPECT_EQ(Dest()->RowToolTip(0), QString::fromStdString(pspRoot_ + "VIDEO/b.mp4") + "\n1.5 KB\nQueued");
  EXPECT_EQ(Dest()->RowToolTip(1), QString::fromStdString(pspRoot_ + "VIDEO/old.mp4") + "\n1.5 KB\nOn the device");
  // Row 2 does not exist and has an empty tooltip.
  EXPECT_TRUE(Dest()->RowToolTip(2).isEmpty());
}

// A Path width the user dragged comes back at the next start, in the
// program's settings store.
TEST_F(MainDialogTest, DraggedPathWidthsAreKeptForTheNextStart) {
  Start({Video("a.mp4")}, {});
  // The widths change by scaled amounts: 30 wider for the source Path column and 20 narrower for
  // the destination's.
  const int source = Src()->columnWidth(2) + shell::Scaled(30);
  const int target = Dest()->columnWidth(3) - shell::Scaled(20);
  Src()->horizontalHeader()->resizeSection(2, source);
  Dest()->horizontalHeader()->resizeSection(3, target);
  dialog_->on_m_pButClose_clicked();
  delete dialog_->Frame();
  dialog_ = nullptr;
  workbench::ReleaseContext();
  // After close, the width is stored under the Window key.
  EXPECT_GT(GetDword("Software\\Ferrona\\V1\\Window", "SourcePathWidth"), 0);
  StartSession(false);
  // EXPECT_NEAR allows one pixel of difference from the dragged width.
  EXPECT_NEAR(Src()->columnWidth(2), source, 1);
  EXPECT_NEAR(Dest()->columnWidth(3), target, 1);
}

// A safe removal that could not be done (no udisks2 here) is told in the
// summary instead of the advice to unplug.
TEST_F(MainDialogTest, AFailedSafeRemovalIsToldInTheSummary) {
  SetDword("Software\\Ferrona\\V1\\Usb", "Mode", 2);
  // The bus address names a socket path that does not exist, so no safe removal can take place.
  ScopedEnv bus("FERRONA_UDISKS_BUS_ADDRESS", "unix:path=" + (scratch_ / "no-bus"));
  Start({Video("a.mp4")}, {});
  QueueAll();
  Transfer();
  ASSERT_EQ(done_.size(), 1u);
  // The title is text 125 with text 132 in the place where a successful run has advice 126.
  EXPECT_EQ(done_[0].titles[0], shell::AppText(125).arg(shell::AppText(132)));
  EXPECT_TRUE(shell::AppText(132).startsWith("The PSP could not be removed safely"));
}

// The status line keeps a long path's file name in sight; the full path is
// its tooltip.
TEST_F(MainDialogTest, TheStatusLineKeepsTheFileNameOfALongPath) {
  Start({Video("a.mp4")}, {});
  // A 300-character folder makes the path far wider than the status line.
  const std::string path = "/media/someone/" + std::string(300, 'd') + "/Sunset over the bay.mp4";
  dialog_->OnStatusText(path);
  auto* status = dialog_->findChild<QPathLabel*>("m_pStatus");
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(Status(), QString::fromStdString(path));
  EXPECT_TRUE(status->ShownText().endsWith("/Sunset over the bay.mp4")) << status->ShownText().toStdString();
  // The shown text fits the label's contents, while Status() still returns the full path.
  EXPECT_LE(status->fontMetrics().horizontalAdvance(status->ShownText()), status->contentsRect().width());
}

// Controls disabled during a run look disabled: the PSP page's drive box
// and space figures are drawn otherwise than when enabled.
TEST_F(MainDialogTest, ControlsDisabledDuringARunLookDisabled) {
  Start({Video("a.mp4", 600000)}, {});
  QueueAll();
  auto* combo = Page<CPspDlg>()->findChild<QComboBox*>("m_pComboBoxPspDevice");
  auto* free = Page<CPspDlg>()->findChild<QLabel*>("m_pLabelFreeSize");
  // Images grabbed before the run, while enabled, are compared with images grabbed while the run
  // lets events in.
  const QImage comboEnabled = combo->grab().toImage();
  const QImage freeEnabled = free->grab().toImage();
  QImage comboDuring;
  QImage freeDuring;
  DuringRun([&] {
    comboDuring = combo->grab().toImage();
    freeDuring = free->grab().toImage();
  });
  Transfer();
  ASSERT_FALSE(comboDuring.isNull());
  EXPECT_NE(comboDuring, comboEnabled);
  // Only the part inside the first image's rectangle is compared, since the later grab may differ
  // in size.
  EXPECT_NE(freeDuring.copy(freeEnabled.rect()), freeEnabled);
}

// A screen reader can say what each control is and does.
TEST_F(MainDialogTest, EveryControlHasAnAccessibleNameAndDescription) {
  Start({Video("a.mp4")}, {Video("z.wmv")});
  auto check = [](QWidget* window) {
    for (const auto& control : Controls(window)) {
      QWidget* widget = control.first;
      // Labels and header views are left out, and so are widgets inside an item view.
      if (qobject_cast<QLabel*>(widget) || qobject_cast<QHeaderView*>(widget)) continue;
      if (widget->parentWidget() != nullptr && qobject_cast<QAbstractItemView*>(widget->parentWidget())) continue;
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
      ASSERT_NE(accessible, nullptr);
      const std::string name = widget->objectName().toStdString() + " (" + widget->metaObject()->className() + ")";
      EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << name;
      auto* button = qobject_cast<QAbstractButton*>(widget);
      if (button != nullptr && !button->text().isEmpty()) continue;  // its text says what it does
      // A tab bar's interface names its current tab only; its description
      // is the widget's.
      if (qobject_cast<QTabBar*>(widget)) {
        EXPECT_FALSE(widget->accessibleDescription().isEmpty()) << name;
        continue;
      }
      EXPECT_FALSE(accessible->text(QAccessible::Description).isEmpty()) << name;
    }
  };
  check(dialog_->Frame());
  Tabs()->setCurrentIndex(1);
  check(dialog_->Frame());
  QueueAll();
  // The summary dialog is checked as well: the modal hook runs check on it and returns 0.
  shell::SetModalHook([&](QDialog* dialog) {
    check(dialog);
    return 0;
  });
  Transfer();
}

}  // namespace
