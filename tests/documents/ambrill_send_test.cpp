// End-to-end runs of the console sender (build/app/ambrill-send) against
// custom targets in scratch folders.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tests/support/scratch.h"
#include "tests/support/wait.h"
#include "transfer/documents/task_document.h"

namespace {

using testsupport::ReadFile;
using testsupport::ScopedEnv;
using testsupport::ScratchDir;
using testsupport::WriteFile;

// code is the sender's exit status, or -1 if it did not exit normally; out and err hold its
// captured stdout and stderr.
struct Result {
  int code = -1;
  std::string out;
  std::string err;
};

class AmbrillSendTest : public ::testing::Test {
 protected:
  AmbrillSendTest()
      : config_("XDG_CONFIG_HOME", dir_.path() + "config"), registry_("FERRONA_REGISTRY_DIR", dir_.path() + "reg") {
    // The profile file goes into the shared FERRONA_APP_DIR/Ambrill folder, so its name carries
    // the process id and test name to avoid clashes.
    profile_ =
        "send-test-" + std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    profilePath_ = std::string(FERRONA_APP_DIR) + "/Ambrill/" + profile_ + ".ferrona";
    // This profile copies content, accepts .MP4 and .M4V, and sends M4V files to dev/Video/ and
    // MP4 files to dev/Movies/.
    WriteFile(profilePath_,
              "<profile device_name=\"custom\">\r\n<writetype type=\"COPYWITHFILECONTENT\"/>\r\n"
              "<extension list=\".MP4|.M4V|\"/>\r\n<writepath path=\"M4V:" +
                  dir_.path() + "dev/Video/|MP4:" + dir_.path() + "dev/Movies/|\"/>\r\n</profile>\r\n");
    // Each source file has its own size and pattern, so a byte comparison shows exactly which file
    // arrived. c.avi's type is not in the profile's list.
    WriteFile(dir_ / "src/a.m4v", testsupport::PatternBytes(600000, 3));
    WriteFile(dir_ / "src/b.mp4", testsupport::PatternBytes(10000, 4));
    WriteFile(dir_ / "src/c.avi", testsupport::PatternBytes(5000, 5));
    // The .keep files make the target folders exist.
    WriteFile(dir_ / "dev/Video/.keep", "");
    WriteFile(dir_ / "dev/Movies/.keep", "");
  }
  // The profile lies outside the scratch folder, so it has to be removed here.
  ~AmbrillSendTest() override { std::remove(profilePath_.c_str()); }

  std::string task(const std::vector<std::string>& files) {
    profileex::commandLine t;
    t.setTargetDevices(profile_ + "|");
    for (const std::string& f : files) {
      // The tag comes from the last three characters: "mp4" gives MP4 and anything else gives M4V,
      // so "c.avi" is queued as M4V.
      const std::string tag = f.substr(f.size() - 3) == "mp4" ? "MP4" : "M4V";
      t.addItem(dir_.path() + "src/" + f, tag, profile_);
    }
    const std::string path = dir_.path() + "task.xml";
    WriteFile(path, t.saveText());
    return path;
  }

  // args are pasted into a shell command unquoted, so callers quote paths themselves. Each run
  // overwrites the out and err files.
  Result run(const std::string& args) {
    const std::string out = dir_.path() + "out.txt", err = dir_.path() + "err.txt";
    const std::string command =
        std::string("'") + FERRONA_APP_DIR + "/ambrill-send' " + args + " >'" + out + "' 2>'" + err + "'";
    const int status = std::system(command.c_str());
    Result r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadFile(out);
    r.err = ReadFile(err);
    return r;
  }

  // The queue the sender keeps between runs, inside this test's config folder.
  std::string statePath() { return dir_.path() + "config/Ferrona/init0.ferrona"; }
  // Items read back as path|tag|profile|flag| strings; a missing or unloadable state file fails
  // the test.
  std::vector<std::string> stateItems() {
    profileex::commandLine s;
    EXPECT_TRUE(s.load(statePath()));
    return s.items();
  }

  ScratchDir dir_;
  ScopedEnv config_;
  ScopedEnv registry_;
  std::string profile_;
  std::string profilePath_;
};

TEST_F(AmbrillSendTest, SendsByteExactAndKeepsWhatDidNotArrive) {
  const Result r = run("'" + task({"a.m4v", "b.mp4", "c.avi"}) + "'");
  // Exit code 1 means at least one file failed while the others were still sent.
  EXPECT_EQ(r.code, 1) << r.out << r.err;
  EXPECT_EQ(ReadFile(dir_ / "dev/Video/a.m4v"), ReadFile(dir_ / "src/a.m4v"));
  EXPECT_EQ(ReadFile(dir_ / "dev/Movies/b.mp4"), ReadFile(dir_ / "src/b.mp4"));
  EXPECT_FALSE(platform::FileExists(dir_ / "dev/Video/c.avi"));
  // The outcome words are padded to one width, with two spaces after "arrived" and three after
  // "failed".
  EXPECT_NE(r.out.find("arrived  " + dir_.path() + "src/a.m4v"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("failed   " + dir_.path() + "src/c.avi: File type (.AVI) is not supported"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("2 files were transferred successfully."), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("a.m4v 100%"), std::string::npos) << r.out;  // plain progress lines
  // Only the failed file stays queued, with flag 1.
  EXPECT_EQ(stateItems(), (std::vector<std::string>{dir_.path() + "src/c.avi|M4V|" + profile_ + "|1|"}));

  // The next run without a task finds the same work again.
  const Result again = run("");
  // The queued c.avi fails again, so the exit code is still 1 and the queue keeps its single
  // entry.
  EXPECT_EQ(again.code, 1) << again.out << again.err;
  EXPECT_NE(again.out.find("No file was transferred."), std::string::npos) << again.out;
  EXPECT_EQ(stateItems().size(), 1u);
}

TEST_F(AmbrillSendTest, AllArrivedKeepsTheTargetAndRenamesOnTheSecondRun) {
  Result r = run("'" + task({"a.m4v", "b.mp4"}) + "'");
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("All files were transfered successfully."), std::string::npos) << r.out;
  // Arrived entries leave the queue, so a fully successful run leaves no items.
  EXPECT_TRUE(stateItems().empty());
  profileex::commandLine s;
  ASSERT_TRUE(s.load(statePath()));
  EXPECT_EQ(s.targetDevices(), profile_ + "|");  // the next start shows the same device
  // Same names again under the default Rename policy: nothing is replaced.
  r = run("'" + task({"a.m4v"}) + "'");
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  // The copy made on the earlier run is kept, and the new one gets the (1) suffix.
  EXPECT_EQ(ReadFile(dir_ / "dev/Video/a(1).m4v"), ReadFile(dir_ / "src/a.m4v"));
  // Nothing left to send is not an error.
  r = run("");
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("No selected file to transfer to " + profile_), std::string::npos) << r.out;
}

TEST_F(AmbrillSendTest, DryRunChangesNothing) {
  // A dry run prints one "send  source -> target" line per file.
  Result r = run("--dry-run '" + task({"a.m4v", "b.mp4"}) + "'");
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("send  " + dir_.path() + "src/a.m4v -> " + dir_.path() + "dev/Video/a.m4v"), std::string::npos)
      << r.out;
  // Neither a state file nor a copy is created.
  EXPECT_FALSE(platform::FileExists(statePath()));
  EXPECT_FALSE(platform::FileExists(dir_ / "dev/Video/a.m4v"));

  // Over an existing state file: the plan shows the renamed target, the state stays.
  ASSERT_EQ(run("'" + task({"b.mp4"}) + "'").code, 0);
  WriteFile(dir_ / "dev/Video/a.m4v", "already there");
  ASSERT_EQ(run("--dry-run '" + task({"a.m4v"}) + "'").code, 0);
  // The snapshot is taken after one dry run, and the next dry run must leave the file
  // byte-identical.
  const std::string before = ReadFile(statePath());
  r = run("--dry-run '" + task({"a.m4v"}) + "'");
  EXPECT_NE(r.out.find("dev/Video/a(1).m4v"), std::string::npos) << r.out;
  EXPECT_EQ(ReadFile(statePath()), before);
  EXPECT_EQ(ReadFile(dir_ / "dev/Video/a.m4v"), "already there");
  EXPECT_FALSE(platform::FileExists(dir_ / "dev/Video/a(1).m4v"));
}

TEST_F(AmbrillSendTest, OnlyFlaggedEntriesAreQueued) {
  profileex::commandLine s;
  s.setTargetDevices(profile_ + "|");
  // The second argument is the entry's flag: flag 0 is not queued for sending and stays as it is,
  // while flag 1 is sent and removed once it arrives.
  s.addItem(dir_.path() + "src/a.m4v|M4V|" + profile_ + "|", "0|", "");
  s.addItem(dir_.path() + "src/b.mp4|MP4|" + profile_ + "|", "1|", "");
  WriteFile(statePath(), s.saveText());
  const Result r = run("");
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_FALSE(platform::FileExists(dir_ / "dev/Video/a.m4v"));
  EXPECT_EQ(ReadFile(dir_ / "dev/Movies/b.mp4"), ReadFile(dir_ / "src/b.mp4"));
  EXPECT_EQ(stateItems(), (std::vector<std::string>{dir_.path() + "src/a.m4v|M4V|" + profile_ + "|0|"}));
}

TEST_F(AmbrillSendTest, MissingTargetFolderFailsTheFileAndKeepsIt) {
  // Without its target folder b.mp4 fails, while a.m4v still arrives.
  testsupport::RemoveTree(dir_ / "dev/Movies");
  const Result r = run("'" + task({"a.m4v", "b.mp4"}) + "'");
  EXPECT_EQ(r.code, 1) << r.out << r.err;
  EXPECT_EQ(ReadFile(dir_ / "dev/Video/a.m4v"), ReadFile(dir_ / "src/a.m4v"));
  EXPECT_EQ(stateItems(), (std::vector<std::string>{dir_.path() + "src/b.mp4|MP4|" + profile_ + "|1|"}));
}

TEST_F(AmbrillSendTest, BadInputExitsWithTwoAndOneLine) {
  WriteFile(dir_ / "bad.xml", "<format><common>");
  profileex::commandLine noTarget;
  noTarget.setTargetDevices("no-such-profile|");
  noTarget.addItem(dir_.path() + "src/a.m4v", "M4V", "no-such-profile");
  WriteFile(dir_ / "notarget.xml", noTarget.saveText());
  struct Case {
    const char* label;
    std::string args;
  };
  // Each bad input must give exit code 2 and exactly one line on stderr.
  const Case cases[] = {
      {"no task, no state", ""},
      {"malformed task", "'" + dir_.path() + "bad.xml'"},
      {"missing task", "'" + dir_.path() + "missing.xml'"},
      {"dry run of a malformed task", "--dry-run '" + dir_.path() + "bad.xml'"},
      {"task without loadable target", "'" + dir_.path() + "notarget.xml'"},
      {"unknown option", "--fast"},
  };
  for (const Case& c : cases) {
    // The config folder is removed before each case so that no state file from an earlier case is
    // found.
    testsupport::RemoveTree(dir_ / "config");
    const Result r = run(c.args);
    EXPECT_EQ(r.code, 2) << c.label << r.out;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.label << r.err;
  }
  // A state file that does not load is kept aside, never deleted.
  WriteFile(statePath(), "<format source_device='local'><common>");
  const Result r = run("");
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  // The error line names the path the bad state file was moved to, and that file keeps the
  // original bytes.
  EXPECT_NE(r.err.find(statePath() + ".bad"), std::string::npos) << r.err;
  EXPECT_EQ(ReadFile(statePath() + ".bad"), "<format source_device='local'><common>");
}

// An entry is the pair (source path, target): the same file queued for two
// targets arrives on each, and what happens to one target's entry never
// touches the other's.
TEST_F(AmbrillSendTest, OneFileForTwoTargetsIsTrackedPerTarget) {
  const std::string second = profile_ + "-2";
  const std::string secondPath = std::string(FERRONA_APP_DIR) + "/Ambrill/" + second + ".ferrona";
  // The second profile sends M4V only to dev2/Video/, which does not exist yet.
  WriteFile(secondPath,
            "<profile device_name=\"custom\">\r\n<writetype type=\"COPYWITHFILECONTENT\"/>\r\n"
            "<extension list=\".MP4|.M4V|\"/>\r\n<writepath path=\"M4V:" +
                dir_.path() + "dev2/Video/|\"/>\r\n</profile>\r\n");
  // Removes the second profile file when the test leaves, even if an ASSERT returns early.
  struct RemoveProfile {
    std::string path;
    ~RemoveProfile() { std::remove(path.c_str()); }
  } removeProfile{secondPath};
  profileex::commandLine t;
  // Profile names are '|'-separated, with a trailing '|'.
  t.setTargetDevices(second + "|" + profile_ + "|");
  t.addItem(dir_.path() + "src/a.m4v", "M4V", second);
  t.addItem(dir_.path() + "src/a.m4v", "M4V", profile_);
  WriteFile(dir_ / "task2.xml", t.saveText());

  // The second target's folder is missing: only its entry fails and stays.
  Result r = run("'" + dir_.path() + "task2.xml'");
  EXPECT_EQ(r.code, 1) << r.out << r.err;
  EXPECT_EQ(ReadFile(dir_ / "dev/Video/a.m4v"), ReadFile(dir_ / "src/a.m4v"));
  EXPECT_EQ(stateItems(), (std::vector<std::string>{dir_.path() + "src/a.m4v|M4V|" + second + "|1|"}));

  // Once its folder is there, the next run sends it there and nowhere else.
  WriteFile(dir_ / "dev2/Video/.keep", "");
  r = run("");
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(ReadFile(dir_ / "dev2/Video/a.m4v"), ReadFile(dir_ / "src/a.m4v"));
  // The absence of a(1).m4v shows that the first target was not sent the file a second time.
  EXPECT_FALSE(platform::FileExists(dir_ / "dev/Video/a(1).m4v"));
  EXPECT_TRUE(stateItems().empty());
}

// Two queued files of one name from different folders never take the same
// final name in one run: Overwrite renames the later one, Skip keeps it queued.
TEST_F(AmbrillSendTest, OneFinalNamePerRun) {
  // The second a.m4v differs in size and pattern, so the comparison shows which copy ended up
  // under which name.
  WriteFile(dir_ / "src2/a.m4v", testsupport::PatternBytes(7000, 9));
  struct Case {
    int policy;
    bool secondArrives;
  };
  // Policy 2 is Overwrite and 3 is Skip, as the comment above the test says.
  for (const Case c : {Case{2, true}, Case{3, false}}) {
    testsupport::RemoveTree(dir_ / "dev/Video");
    WriteFile(dir_ / "dev/Video/.keep", "");
    // Target and state are reset on each pass, so the second case starts empty.
    testsupport::RemoveTree(dir_ / "config");
    // The policy goes into the test's own registry folder, because the FERRONA_REGISTRY_DIR
    // setting is inherited by the regtool and sender children.
    const std::string regtool = std::string("'") + FERRONA_APP_DIR +
                                "/regtool' add 'HKCU\\Software\\Ferrona\\V1\\General' " + "Over REG_DWORD " +
                                std::to_string(c.policy) + " >/dev/null";
    ASSERT_EQ(std::system(regtool.c_str()), 0);
    profileex::commandLine t;
    t.setTargetDevices(profile_ + "|");
    t.addItem(dir_.path() + "src/a.m4v", "M4V", profile_);
    t.addItem(dir_.path() + "src2/a.m4v", "M4V", profile_);
    WriteFile(dir_ / "task3.xml", t.saveText());
    const Result r = run("'" + dir_.path() + "task3.xml'");
    // The file queued first always takes the plain name.
    EXPECT_EQ(ReadFile(dir_ / "dev/Video/a.m4v"), ReadFile(dir_ / "src/a.m4v")) << c.policy;
    if (c.secondArrives) {
      EXPECT_EQ(r.code, 0) << r.out << r.err;
      EXPECT_EQ(ReadFile(dir_ / "dev/Video/a(1).m4v"), ReadFile(dir_ / "src2/a.m4v"));
    } else {
      EXPECT_EQ(r.code, 1) << r.out << r.err;
      EXPECT_NE(r.out.find("skipped  " + dir_.path() + "src2/a.m4v"), std::string::npos) << r.out;
      EXPECT_EQ(stateItems(), (std::vector<std::string>{dir_.path() + "src2/a.m4v|M4V|" + profile_ + "|1|"}));
    }
  }
}

// A sender in the background, its output in files.
class BackgroundSend {
 public:
  BackgroundSend(const std::string& args, const std::string& outPrefix) : err_(outPrefix + ".err") {
    // With "exec", the shell replaces itself with the sender, so pid_ belongs to the sender and
    // signals reach it directly.
    const std::string command = std::string("exec '") + FERRONA_APP_DIR + "/ambrill-send' " + args + " >'" + outPrefix +
                                ".out' 2>'" + err_ + "'";
    pid_ = ::fork();
    if (pid_ == 0) {
      ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      // Reached only if execl fails. _exit leaves the forked child without running the parent's
      // exit handlers.
      _exit(127);
    }
  }
  ~BackgroundSend() {
    // A sender that wait() has not reaped is killed and reaped here, so no process outlives the
    // test.
    if (pid_ > 0 && !done_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  bool saysOnStderr(const std::string& text) {
    // Polls the stderr file until the text appears or WaitUntil gives up.
    return testsupport::WaitUntil([&] { return ReadFile(err_).find(text) != std::string::npos; });
  }
  void signal(int number) { ::kill(pid_, number); }
  int wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    done_ = true;
    // Returns the exit code, or 128 plus the signal number if the sender was killed; for SIGINT
    // (2) that is 130.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  std::string err() { return ReadFile(err_); }

 private:
  pid_t pid_ = -1;
  bool done_ = false;
  std::string err_;
};

// One process at a time works on the queue: two runs started together each
// add their task to the queue and leave it with every file that did not
// arrive (without the lock, the run that finished last would write only its
// own view).
TEST_F(AmbrillSendTest, TwoRunsAtOnceKeepEveryFileThatDidNotArrive) {
  WriteFile(dir_ / "src/d.avi", testsupport::PatternBytes(100, 6));
  profileex::commandLine a, b;
  for (auto* t : {&a, &b}) t->setTargetDevices(profile_ + "|");
  a.addItem(dir_.path() + "src/a.m4v", "M4V", profile_);
  a.addItem(dir_.path() + "src/c.avi", "M4V", profile_);  // fails: not supported
  b.addItem(dir_.path() + "src/b.mp4", "MP4", profile_);
  b.addItem(dir_.path() + "src/d.avi", "M4V", profile_);  // fails: not supported
  WriteFile(dir_ / "a.xml", a.saveText());
  WriteFile(dir_ / "b.xml", b.saveText());

  // Both start while the queue is taken, so both wait and say for whom.
  platform::MakeFolders(dir_.path() + "config/Ferrona/");
  // The lock is taken in the test process, so both senders name this test's process id while they
  // wait.
  auto holder = std::make_unique<platform::ExclusiveFileLock>();
  ASSERT_EQ(holder->lock(statePath() + ".lock", false), platform::ExclusiveFileLock::Result::kLocked);
  BackgroundSend first("'" + dir_.path() + "a.xml'", dir_.path() + "first");
  BackgroundSend second("'" + dir_.path() + "b.xml'", dir_.path() + "second");
  const std::string waiting = "waiting for another transfer (process " + std::to_string(::getpid()) + ")";
  EXPECT_TRUE(first.saysOnStderr(waiting)) << first.err();
  EXPECT_TRUE(second.saysOnStderr(waiting)) << second.err();
  // Releasing the lock lets the senders run one after the other; each exits 1 because each has one
  // unsupported file.
  holder.reset();
  EXPECT_EQ(first.wait(), 1);
  EXPECT_EQ(second.wait(), 1);

  EXPECT_EQ(ReadFile(dir_ / "dev/Video/a.m4v"), ReadFile(dir_ / "src/a.m4v"));
  EXPECT_EQ(ReadFile(dir_ / "dev/Movies/b.mp4"), ReadFile(dir_ / "src/b.mp4"));
  std::vector<std::string> items = stateItems();
  // Sorted because the order depends on which sender got the lock first.
  std::sort(items.begin(), items.end());
  EXPECT_EQ(items, (std::vector<std::string>{dir_.path() + "src/c.avi|M4V|" + profile_ + "|1|",
                                             dir_.path() + "src/d.avi|M4V|" + profile_ + "|1|"}));
}

TEST_F(AmbrillSendTest, CtrlCWhileWaitingForTheQueueChangesNothing) {
  platform::MakeFolders(dir_.path() + "config/Ferrona/");
  platform::ExclusiveFileLock holder;
  ASSERT_EQ(holder.lock(statePath() + ".lock", false), platform::ExclusiveFileLock::Result::kLocked);
  BackgroundSend send("'" + task({"a.m4v"}) + "'", dir_.path() + "send");
  ASSERT_TRUE(send.saysOnStderr("waiting for another transfer")) << send.err();
  send.signal(SIGINT);
  // 130 is 128 plus SIGINT, so the sender ended on the signal.
  EXPECT_EQ(send.wait(), 130);
  EXPECT_FALSE(platform::FileExists(statePath()));
  EXPECT_FALSE(platform::FileExists(dir_ / "dev/Video/a.m4v"));
}

// A new task adds to what is still queued instead of replacing it.
TEST_F(AmbrillSendTest, ATaskAddsToWhatIsStillQueued) {
  // The first run leaves c.avi queued.
  ASSERT_EQ(run("'" + task({"a.m4v", "c.avi"}) + "'").code, 1);  // c.avi stays queued
  // The second task is added to the queue instead of replacing it.
  const Result r = run("'" + task({"b.mp4"}) + "'");
  EXPECT_EQ(r.code, 1) << r.out << r.err;  // c.avi fails again
  EXPECT_EQ(ReadFile(dir_ / "dev/Movies/b.mp4"), ReadFile(dir_ / "src/b.mp4"));
  EXPECT_EQ(stateItems(), (std::vector<std::string>{dir_.path() + "src/c.avi|M4V|" + profile_ + "|1|"}));
}

// Files from the command line: each file to each device named with --to,
// imported as a task would be; without --to, files are never sent to a
// guessed device.
TEST_F(AmbrillSendTest, FilesGoToTheDevicesNamedWithTo) {
  const std::string second = profile_ + "-2";
  const std::string secondPath = std::string(FERRONA_APP_DIR) + "/Ambrill/" + second + ".ferrona";
  WriteFile(secondPath,
            "<profile device_name=\"custom\">\r\n<writetype type=\"COPYWITHFILECONTENT\"/>\r\n"
            "<extension list=\".MP4|.M4V|\"/>\r\n<writepath path=\"M4V:" +
                dir_.path() + "dev2/|MP4:" + dir_.path() + "dev2/|\"/>\r\n</profile>\r\n");
  WriteFile(dir_ / "dev2/.keep", "");
  struct RemoveProfile {
    std::string path;
    ~RemoveProfile() { std::remove(path.c_str()); }
  } removeProfile{secondPath};
  const std::string a = "'" + dir_.path() + "src/a.m4v'";
  const std::string c = "'" + dir_.path() + "src/c.avi'";

  // A plan only: nothing sent, no state.
  Result r = run("--dry-run --to " + profile_ + " " + a);
  // A dry run with --to prints the plan but writes no state.
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("send  " + dir_.path() + "src/a.m4v -> " + dir_.path() + "dev/Video/a.m4v"), std::string::npos)
      << r.out;
  EXPECT_FALSE(platform::FileExists(statePath()));

  // One file to two devices, and a file whose type the profile does not list.
  r = run("--to " + profile_ + " --to=" + second + " " + a + " " + c);
  EXPECT_EQ(r.code, 1) << r.out << r.err;
  EXPECT_EQ(ReadFile(dir_ / "dev/Video/a.m4v"), ReadFile(dir_ / "src/a.m4v"));
  EXPECT_EQ(ReadFile(dir_ / "dev2/a.m4v"), ReadFile(dir_ / "src/a.m4v"));
  EXPECT_NE(r.out.find("File type (.AVI) is not supported"), std::string::npos) << r.out;
  std::vector<std::string> items = stateItems();
  std::sort(items.begin(), items.end());
  // Files given on the command line are tagged by their own extension, so c.avi is queued as AVI,
  // once for each named profile.
  std::vector<std::string> expected = {dir_.path() + "src/c.avi|AVI|" + profile_ + "|1|",
                                       dir_.path() + "src/c.avi|AVI|" + second + "|1|"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(items, expected);

  struct Case {
    const char* label;
    std::string args;
  };
  // Each bad case exits with 2 and writes a message to stderr. A video given alone is read as a
  // task file and rejected.
  const Case bad[] = {
      {"files without --to", a + " " + c},
      {"two tasks", "a.xml b.xml"},
      {"--to without files", "--to " + profile_},
      {"--to an unknown profile", "--to no-such-profile " + a},
      {"a video as the task", c},
  };
  for (const Case& b : bad) {
    r = run(b.args);
    EXPECT_EQ(r.code, 2) << b.label << r.out << r.err;
    EXPECT_NE(r.err, "") << b.label;
  }
  // The rejection message names the --to PROFILE usage.
  EXPECT_NE(run(c).err.find("--to PROFILE"), std::string::npos);
}

}  // namespace
