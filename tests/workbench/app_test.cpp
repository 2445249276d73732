// The application object: its text table, and the program's start-up as a
// whole (started as a process, offscreen, closing once the window is shown).
#include <gtest/gtest.h>

#include <QProcess>
#include <QTimer>
#include <QTranslator>
#include <filesystem>

#include "tests/support/gui/qt_test_app.h"
#include "tests/support/scratch.h"
#include "tests/support/wait.h"
#include "transfer/app/kov_move_it_app.h"
#include "transfer/shell/message_box.h"
#include "transfer/workbench/kov_move_it_dlg.h"

namespace {

class FrenchNames : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (QByteArray(context) == "Application" && QByteArray(source) == "Name") return "Nom";
    return QString();
  }
};

TEST(AppText, TableTranslatedInTheApplicationContext) {
  testsupport::QtTestApp();
  struct Case {
    int id;
    bool known;
    const char* text;
  } cases[] = {{103, true, "Name"},
               {131, true, "Transfer finished."},
               {10014, true, "Connection to %1 was lost."},
               {133, false, "untouched"},
               {100, false, "untouched"}};
  for (const Case& c : cases) {
    QString out = "untouched";
    EXPECT_EQ(CkovMoveItApp::GetAppString(c.id, out), c.known) << c.id;
    EXPECT_EQ(out, c.text) << c.id;
  }
  FrenchNames french;
  QCoreApplication::installTranslator(&french);
  QString out;
  CkovMoveItApp::GetAppString(103, out);
  QCoreApplication::removeTranslator(&french);
  EXPECT_EQ(out, "Nom");
}

struct StartCase {
  const char* what;
  const char* task;  // written to task.xml and named on the command line; empty: none
  bool windowShown;
};

// Starts the real program in scratch (its own settings, registry and an
// empty drive tree), closing as soon as its window shows; false when it did
// not end. stderr comes back in output.
bool StartAmbrill(const testsupport::ScratchDir& scratch, const QStringList& arguments, int& exitCode,
                  std::string& output) {
  std::filesystem::create_directories(scratch / "sysroot/proc/self");
  testsupport::WriteFile(scratch / "sysroot/proc/self/mountinfo", "21 1 8:1 / / rw - ext4 /dev/sda1 rw\n");
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("AMBRILL_EXIT_WHEN_SHOWN", "1");
  env.insert("XDG_CONFIG_HOME", QString::fromStdString(scratch / "config"));
  env.insert("FERRONA_REGISTRY_DIR", QString::fromStdString(scratch / "registry"));
  env.insert("FERRONA_SYSROOT", QString::fromStdString(scratch / "sysroot"));
  process.setProcessEnvironment(env);
  process.start(FERRONA_APP_DIR "/ambrill", arguments);
  if (!process.waitForFinished(60000)) return false;
  exitCode = process.exitCode();
  output = QString::fromLocal8Bit(process.readAllStandardError()).toStdString();
  return true;
}

TEST(AmbrillStart, WindowForEverySession) {
  const StartCase cases[] = {
      {"no task and no state file: local to local", "", true},
      {"a task whose only target has no profile: a window on local to local",
       "<format source_device=\"local\" target_device=\"nosuchprofile|\" language=\"1033\" version=\"001\">"
       "<common><item path_type=\"1|/v/a.mp4|M4V|nosuchprofile|_orvex_\"/></common></format>",
       true},
      {"a task naming the shipped PSP profile",
       "<format source_device=\"local\" target_device=\"psp|\" language=\"1033\" version=\"001\">"
       "<common><item path_type=\"1|/v/a.mp4|M4V|psp|_orvex_\"/></common></format>",
       true},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::ScratchDir scratch;
    QStringList arguments;
    if (*c.task != '\0') {
      testsupport::WriteFile(scratch / "task.xml", c.task);
      arguments << QString::fromStdString(scratch / "task.xml");
    }
    int exitCode = -1;
    std::string output;
    ASSERT_TRUE(StartAmbrill(scratch, arguments, exitCode, output));
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(output.find("window shown after") != std::string::npos, c.windowShown) << output;
  }
}

// A damaged state file never keeps the window from opening: it is kept as
// init0.ferrona.bad, the user is told, and the window opens on local to local.
TEST(AmbrillStart, DamagedStateFileIsKeptAsideAndTheWindowOpens) {
  testsupport::ScratchDir scratch;
  const std::string state = scratch / "config/Ferrona/init0.ferrona";
  const std::string damaged = "<format source_device=\"local\" target_device=\"psp|\"><common><item path_";
  testsupport::WriteFile(state, damaged);
  int exitCode = -1;
  std::string output;
  ASSERT_TRUE(StartAmbrill(scratch, QStringList(), exitCode, output));
  EXPECT_EQ(exitCode, 0);
  EXPECT_NE(output.find("window shown after"), std::string::npos) << output;
  EXPECT_NE(output.find(state + ".bad"), std::string::npos) << output;
  EXPECT_EQ(testsupport::ReadFile(state + ".bad"), damaged);
  // Closing the local-to-local window writes no state over anything.
  EXPECT_FALSE(std::filesystem::exists(state));
}

// One window per queue: a second start hands its task to the running window,
// which adds the task's files (the state file records them) and ends itself.
TEST(AmbrillStart, ASecondStartHandsItsTaskToTheRunningWindow) {
  testsupport::ScratchDir scratch;
  std::filesystem::create_directories(scratch / "sysroot/proc/self");
  testsupport::WriteFile(scratch / "sysroot/proc/self/mountinfo", "21 1 8:1 / / rw - ext4 /dev/sda1 rw\n");
  testsupport::WriteFile(scratch / "task.xml",
                         "<format source_device=\"local\" target_device=\"psp|\" language=\"1033\" version=\"001\">"
                         "<common><item path_type=\"1|/v/handed.mp4|M4V|psp|_orvex_\"/></common></format>");
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_CONFIG_HOME", QString::fromStdString(scratch / "config"));
  env.insert("FERRONA_REGISTRY_DIR", QString::fromStdString(scratch / "registry"));
  env.insert("FERRONA_SYSROOT", QString::fromStdString(scratch / "sysroot"));
  env.insert("TMPDIR", QString::fromStdString(scratch.path()));
  env.insert("XDG_RUNTIME_DIR", QString::fromStdString(scratch.path()));
  QProcess first;
  first.setProcessEnvironment(env);
  first.start(FERRONA_APP_DIR "/ambrill", QStringList());
  ASSERT_TRUE(first.waitForStarted(10000));
  // The window answers later starts once its socket (in TMPDIR) is there.
  ASSERT_TRUE(testsupport::WaitUntil([&] {
    for (const auto& item : std::filesystem::directory_iterator(scratch.path()))
      if (item.path().filename().string().rfind("ferrona-ambrill-", 0) == 0) return true;
    return false;
  }));

  QProcess second;
  second.setProcessEnvironment(env);
  // Until the first window listens, a second start waits for it.
  second.start(FERRONA_APP_DIR "/ambrill", QStringList() << QString::fromStdString(scratch / "task.xml"));
  ASSERT_TRUE(second.waitForFinished(30000));
  EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
  EXPECT_EQ(first.state(), QProcess::Running);

  const std::string state = scratch / "config/Ferrona/init0.ferrona";
  EXPECT_TRUE(testsupport::WaitUntil([&] {
    return testsupport::ReadFile(state).find("/v/handed.mp4|M4V|psp|") != std::string::npos;
  })) << testsupport::ReadFile(state);

  // Files with --to, named relative to where the later start runs: queued
  // in the running window (flag 1), under their full paths.
  QProcess third;
  third.setProcessEnvironment(env);
  third.setWorkingDirectory(QString::fromStdString(scratch.path()));
  third.start(FERRONA_APP_DIR "/ambrill", QStringList() << "--to"
                                                        << "psp"
                                                        << "clip.mp4");
  ASSERT_TRUE(third.waitForFinished(30000));
  EXPECT_EQ(third.exitCode(), 0) << third.readAllStandardError().toStdString();
  const std::string queued = scratch / "clip.mp4|MP4|psp|1|";
  EXPECT_TRUE(testsupport::WaitUntil([&] { return testsupport::ReadFile(state).find(queued) != std::string::npos; }))
      << testsupport::ReadFile(state);
  first.kill();
  first.waitForFinished(10000);
}

// A task file named on the command line that does not load is not passed
// over in silence: once the window is up, a message box names the file.
TEST(AmbrillStart, ATaskThatDoesNotLoadIsToldNamingTheFile) {
  testsupport::QtTestApp();
  testsupport::ScopedAppFont font(QApplication::font());  // the start sets the program's font
  testsupport::ScratchDir scratch;
  std::filesystem::create_directories(scratch / "sysroot/proc/self");
  testsupport::WriteFile(scratch / "sysroot/proc/self/mountinfo", "21 1 8:1 / / rw - ext4 /dev/sda1 rw\n");
  testsupport::ScopedEnv config("XDG_CONFIG_HOME", scratch / "config");
  testsupport::ScopedEnv registry("FERRONA_REGISTRY_DIR", scratch / "registry");
  testsupport::ScopedEnv sysroot("FERRONA_SYSROOT", scratch / "sysroot");
  const std::string task = scratch / "broken task.xml";
  testsupport::WriteFile(task, "<format source_device=\"local\" target_device=\"psp|\"><common><item path_");
  QStringList shown;
  shell::SetMessageHook([&](const shell::MessageRequest& request) {
    shown << request.text;
    // The window is up: close it as Close does, which ends the start.
    if (CkovMoveItDlg* dialog = CkovMoveItDlg::Instance())
      QTimer::singleShot(0, dialog, [dialog] { dialog->on_m_pButClose_clicked(); });
    return QMessageBox::Ok;
  });
  CkovMoveItApp app;
  app.SetArguments({task});
  EXPECT_EQ(app.run(), 0);
  shell::SetMessageHook(nullptr);
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].contains(QString::fromStdString(task))) << shown[0].toStdString();
  EXPECT_TRUE(shown[0].contains("does not load")) << shown[0].toStdString();
}

}  // namespace
