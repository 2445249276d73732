#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <dirent.h>

#include <cerrno>
#include <cstdio>

#include "platform/file_io.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tests/support/scratch.h"
#include "transfer/documents/app_context.h"
#include "transfer/documents/profile_loader.h"
#include "transfer/documents/task_document.h"
#include "transfer/engine/device_kind.h"

namespace {

using testsupport::ReadFile;
using testsupport::ScopedEnv;
using testsupport::ScratchDir;
using testsupport::WriteFile;

std::string Profile(const std::string& word, const std::string& writePath) {
  return "<profile device_name=\"" + word +
         "\">\r\n<writetype type=\"COPYWITHFILECONTENT\"/>\r\n"
         "<extension list=\".MP4|.M4V|\"/>\r\n<writepath path=\"" +
         writePath + "\"/>\r\n</profile>\r\n";
}

std::string Task(const std::string& source, const std::string& targets, const std::string& language,
                 const std::vector<std::string>& items) {
  profileex::commandLine t;
  t.setSourceDevice(source);
  t.setTargetDevices(targets);
  t.setLanguage(language);
  for (const std::string& item : items) t.addItem(item, "", "");
  return t.saveText();
}

// A context whose state file, settings and profiles live in a scratch folder.
class AppContextTest : public ::testing::Test {
 protected:
  AppContextTest()
      : config_("XDG_CONFIG_HOME", dir_.path() + "config"), registry_("FERRONA_REGISTRY_DIR", dir_.path() + "reg") {
    WriteFile(dir_ / "profiles/a.ferrona", Profile("custom", "M4V:" + dir_.path() + "out/a/|"));
    WriteFile(dir_ / "profiles/b.ferrona", Profile("Custom", "M4V:" + dir_.path() + "out/b/|"));
    WriteFile(dir_ / "profiles/broken.ferrona", "<profile device_name='custom'>");
  }
  std::unique_ptr<AppContext> makeContext() {
    auto ctx = std::make_unique<AppContext>();
    ctx->setProfileFolder(dir_.path() + "profiles/");
    return ctx;
  }
  std::string statePath() { return dir_.path() + "config/Ferrona/init0.ferrona"; }

  ScratchDir dir_;
  ScopedEnv config_;
  ScopedEnv registry_;
};

TEST_F(AppContextTest, ImportWritesTheStateFileWithEveryItemSelected) {
  WriteFile(dir_ / "task.xml", Task("local", "a|b|", "2052", {"p1|M4V|a|", "p2|M4V|a|", "p3|M4V|b|"}));
  auto ctx = makeContext();
  EXPECT_EQ(ctx->stateFilePath(), statePath());
  ASSERT_TRUE(ctx->importTaskFile(dir_ / "task.xml"));
  EXPECT_EQ(
      ReadFile(statePath()),
      "<format source_device=\"local\" target_device=\"a|b|\" language=\"2052\" version=\"001\">\r\n<common>\r\n"
      "<item path_type=\"3|p1|M4V|a|1|_orvex_p2|M4V|a|1|_orvex_p3|M4V|b|1|_orvex_\"/>\r\n</common>\r\n</format>\r\n");

  ASSERT_TRUE(ctx->buildFromStateFile());
  DeviceModel* model = ctx->model();
  ASSERT_NE(model, nullptr);
  std::vector<std::string> names;
  model->targetNames(names);
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(model->currentTargetName(), "b");
  EXPECT_EQ(model->targetDevice()->kind(), vesk::kDeviceCustom);
  EXPECT_EQ(model->targetDevice()->profile().writePath, "M4V:" + dir_.path() + "out/b/|");
  EXPECT_EQ(model->sourceDevice()->kind(), vesk::kDeviceLocal);
  EXPECT_EQ(model->sourceDevice()->entries().size(), 3u);
  EXPECT_EQ(ctx->settings().language(), 2052);
  EXPECT_EQ(ctx->stateSourceName(), "local");
  EXPECT_EQ(ctx->stateTargetText(), "a|b|");
}

TEST_F(AppContextTest, SaveKeepsFlagsAndEveryTarget) {
  WriteFile(dir_ / "task.xml", Task("local", "a|b|", "1033", {"p1|M4V|a|", "p2|M4V|a|", "p3|M4V|b|"}));
  auto ctx = makeContext();
  ASSERT_TRUE(ctx->importTaskFile(dir_ / "task.xml"));
  ASSERT_TRUE(ctx->buildFromStateFile());
  auto& entries = ctx->model()->sourceDevice()->entries();
  for (FileEntry& e : entries) e.selected = e.sourcePath != "p2";
  entries.remove_if([](const FileEntry& e) { return e.targetKey == "b"; });
  ctx->release();
  EXPECT_EQ(ctx->model(), nullptr);
  // A target with nothing left to send stays, so the next start shows it.
  EXPECT_EQ(ReadFile(statePath()),
            "<format source_device=\"local\" target_device=\"a|b|\" language=\"1033\" version=\"001\">\r\n<common>\r\n"
            "<item path_type=\"2|p1|M4V|a|1|_orvex_p2|M4V|a|0|_orvex_\"/>\r\n</common>\r\n</format>\r\n");
  // The next start sees the same work.
  auto next = makeContext();
  ASSERT_TRUE(next->buildFromStateFile());
  std::vector<std::string> names;
  next->model()->targetNames(names);
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
  const auto& again = next->model()->sourceDevice()->entries();
  ASSERT_EQ(again.size(), 2u);
  EXPECT_TRUE(again.front().taskFlag);
  EXPECT_FALSE(again.back().taskFlag);
}

TEST_F(AppContextTest, TargetWhoseProfileFailsKeepsItsFiles) {
  WriteFile(dir_ / "task.xml",
            Task("local", "broken|missing|../b|a|", "", {"p1|M4V|broken|", "p2|M4V|a|", "p3|M4V|missing|"}));
  auto ctx = makeContext();
  ASSERT_TRUE(ctx->importTaskFile(dir_ / "task.xml"));
  ASSERT_TRUE(ctx->buildFromStateFile());
  std::vector<std::string> names;
  ctx->model()->targetNames(names);
  EXPECT_EQ(names, (std::vector<std::string>{"a"}));  // "../b" never leaves the profile folder
  for (FileEntry& e : ctx->model()->sourceDevice()->entries()) e.selected = true;
  ASSERT_TRUE(ctx->saveStateFile());
  profileex::commandLine state;
  ASSERT_TRUE(state.load(statePath()));
  EXPECT_EQ(state.targetDevices(), "a|broken|missing|../b|");
  EXPECT_EQ(state.items(), (std::vector<std::string>{"p2|M4V|a|1|", "p1|M4V|broken|1|", "p3|M4V|missing|1|"}));
}

TEST_F(AppContextTest, BadInputNeverReplacesTheState) {
  WriteFile(dir_ / "task.xml", Task("local", "a|", "", {"p1|M4V|a|"}));
  auto ctx = makeContext();
  ASSERT_TRUE(ctx->importTaskFile(dir_ / "task.xml"));
  const std::string before = ReadFile(statePath());
  WriteFile(dir_ / "bad.xml", "<format source_device='local'><common>");
  EXPECT_FALSE(ctx->importTaskFile(dir_ / "bad.xml"));
  EXPECT_FALSE(ctx->importTaskFile(dir_ / "missing.xml"));
  EXPECT_EQ(ReadFile(statePath()), before);

  // A state file that cannot be used never stops the start: the model is
  // local to local and a notice says why. A damaged file is kept aside as
  // init0.ferrona.bad (never deleted, never replacing an earlier one); one
  // whose devices lack profiles stays in place for a later start.
  struct StateCase {
    const char* what;
    std::string text;
    bool keptAside;
  };
  const StateCase states[] = {
      {"malformed", "<format><common>", true},
      {"no target", Task("local", "broken|", "", {"p1|M4V|broken|1|"}), false},
      {"empty target list", Task("local", "", "", {}), false},
  };
  for (const StateCase& s : states) {
    WriteFile(statePath(), s.text);
    auto c = makeContext();
    ASSERT_TRUE(c->buildFromStateFile()) << s.what;
    std::vector<std::string> names;
    c->model()->targetNames(names);
    EXPECT_EQ(names, std::vector<std::string>{"local"}) << s.what;
    EXPECT_EQ(c->stateSourceName(), "") << s.what;
    const std::vector<std::string> notices = c->takeNotices();
    ASSERT_EQ(notices.size(), 1u) << s.what;
    EXPECT_NE(notices[0].find(statePath()), std::string::npos) << notices[0];
    // Closing writes nothing over what was there.
    c->release();
    if (s.keptAside) {
      EXPECT_FALSE(platform::FileExists(statePath())) << s.what;
      EXPECT_EQ(ReadFile(statePath() + ".bad"), s.text) << s.what;
      EXPECT_NE(notices[0].find(statePath() + ".bad"), std::string::npos) << notices[0];
    } else {
      EXPECT_EQ(ReadFile(statePath()), s.text) << s.what;
    }
  }
  // A second damaged file does not replace the first one kept aside.
  WriteFile(statePath(), "<format>second");
  ASSERT_TRUE(makeContext()->buildFromStateFile());
  EXPECT_EQ(ReadFile(statePath() + ".bad"), "<format><common>");
  EXPECT_EQ(ReadFile(statePath() + ".bad.2"), "<format>second");
  // A folder in the state file's place is not moved.
  std::remove((statePath()).c_str());
  platform::MakeFolders(statePath() + "/");
  auto c = makeContext();
  ASSERT_TRUE(c->buildFromStateFile());
  EXPECT_TRUE(platform::IsFolder(statePath()));
  ASSERT_EQ(c->takeNotices().size(), 1u);
}

// "|" ends a field and "_orvex_" ends an item: a path holding either cannot
// be carried. Such an item is refused by name, whole (not as pieces read
// relative to the working folder), and the other items are imported. The
// same file for the same target is taken once.
TEST_F(AppContextTest, ItemsTheFormatCannotCarryAreRefusedByName) {
  WriteFile(dir_ / "task.xml", Task("local", "a|b|", "",
                                    {"/v/ok.mp4|M4V|a|", "/v/bar|red.mp4|M4V|a|", "/v/x_orvex_y.mp4|M4V|a|",
                                     "/v/last.mp4|M4V|a|", "/v/ok.mp4|M4V|a|", "/v/ok.mp4|M4V|b|"}));
  auto ctx = makeContext();
  ASSERT_TRUE(ctx->importTaskFile(dir_ / "task.xml"));
  profileex::commandLine state;
  ASSERT_TRUE(state.load(statePath()));
  EXPECT_EQ(state.items(),
            (std::vector<std::string>{"/v/ok.mp4|M4V|a|1|", "/v/last.mp4|M4V|a|1|", "/v/ok.mp4|M4V|b|1|"}));
  const std::vector<std::string> notices = ctx->takeNotices();
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_NE(notices[0].find("/v/bar|red.mp4|M4V|a|"), std::string::npos) << notices[0];
  EXPECT_NE(notices[1].find("/v/x_orvex_y.mp4|M4V|a|"), std::string::npos) << notices[1];
}

TEST_F(AppContextTest, ImportSaysWhenTheStateFileCannotBeWritten) {
  WriteFile(dir_ / "task.xml", Task("local", "a|", "", {"/v/ok.mp4|M4V|a|"}));
  WriteFile(dir_ / "plain-file", "x");
  auto ctx = makeContext();
  ctx->setStateFilePath(dir_.path() + "plain-file/init0.ferrona");
  EXPECT_FALSE(ctx->importTaskFile(dir_ / "task.xml"));
  EXPECT_NE(ctx->importError().find("init0.ferrona cannot be written: Not a directory"), std::string::npos)
      << ctx->importError();
  EXPECT_EQ(ctx->importError().find("does not load"), std::string::npos) << ctx->importError();
}

// A task adds to the queue: what is still queued stays, a file queued again
// for the same target is there once and selected again. A state file of
// another source device is kept aside, never lost.
TEST_F(AppContextTest, ImportAddsToTheQueue) {
  WriteFile(dir_ / "one.xml", Task("local", "a|", "", {"p1|M4V|a|", "p2|M4V|a|"}));
  WriteFile(dir_ / "two.xml", Task("local", "b|a|", "2052", {"p2|M4V|a|", "p3|M4V|b|"}));
  auto ctx = makeContext();
  ASSERT_TRUE(ctx->importTaskFile(dir_ / "one.xml"));
  ASSERT_TRUE(ctx->buildFromStateFile());
  for (FileEntry& e : ctx->model()->sourceDevice()->entries()) e.selected = e.sourcePath == "p1";
  ctx->release();  // p2 unselected: flag 0
  ASSERT_TRUE(ctx->importTaskFile(dir_ / "two.xml"));
  profileex::commandLine state;
  ASSERT_TRUE(state.load(statePath()));
  EXPECT_EQ(state.targetDevices(), "a|b|");
  EXPECT_EQ(state.language(), "2052");
  EXPECT_EQ(state.items(), (std::vector<std::string>{"p1|M4V|a|1|", "p2|M4V|a|1|", "p3|M4V|b|1|"}));

  WriteFile(dir_ / "ipod.xml", Task("ipod", "a|", "", {"q1|M4V|a|"}));
  const std::string before = ReadFile(statePath());
  ASSERT_TRUE(ctx->importTaskFile(dir_ / "ipod.xml"));
  ASSERT_TRUE(state.load(statePath()));
  EXPECT_EQ(state.items(), std::vector<std::string>{"q1|M4V|a|1|"});
  EXPECT_EQ(ReadFile(statePath() + ".bad"), before);
  EXPECT_EQ(ctx->takeNotices().size(), 1u);
}

TEST_F(AppContextTest, DeviceWordsChooseTheKinds) {
  WriteFile(dir_ / "profiles/p.ferrona", Profile("Psp", "M4V:X:\\VIDEO\\|"));
  WriteFile(dir_ / "profiles/none.ferrona", "<profile><extension list='.MP4|'/></profile>");
  WriteFile(dir_ / "task.xml", Task("ipod", "p|none|", "", {"p1|M4V|p|"}));
  auto ctx = makeContext();
  ASSERT_TRUE(ctx->importTaskFile(dir_ / "task.xml"));
  ASSERT_TRUE(ctx->buildFromStateFile());
  EXPECT_EQ(ctx->model()->sourceDevice()->kind(), vesk::kDeviceIpod);
  EXPECT_EQ(ctx->model()->findTarget("p")->kind(), vesk::kDevicePsp);
  EXPECT_EQ(ctx->model()->findTarget("none")->kind(), vesk::kDeviceCustom);  // no device word
}

TEST_F(AppContextTest, WithoutStateFileLocalToLocalAndNothingIsWritten) {
  auto ctx = makeContext();
  ASSERT_TRUE(ctx->buildFromStateFile());
  EXPECT_EQ(ctx->model()->sourceDevice()->kind(), vesk::kDeviceLocal);
  EXPECT_EQ(ctx->model()->currentTargetName(), "local");
  EXPECT_EQ(ctx->stateSourceName(), "");
  EXPECT_FALSE(ctx->saveStateFile());
  ctx->release();
  EXPECT_FALSE(platform::FileExists(statePath()));
}

TEST_F(AppContextTest, CommandLineImportsTheTaskAfterTheProgramPath) {
  WriteFile(dir_ / "my task.xml", Task("local", "a|", "", {"p1|M4V|a|"}));
  const std::string program = platform::ProgramFilePath();
  struct Case {
    std::string line;
    bool imports;
  };
  const Case cases[] = {
      {"\"" + program + "\"    ", false},
      {"\"" + program + "\"", false},
      // Another program path: the whole line is taken as the file, which does not exist.
      {"\"/elsewhere/Ambrill\" " + dir_.path() + "my task.xml", false},
      {"\"" + program + "\" " + dir_.path() + "my task.xml", true},
      {"\"" + program + "\"   " + dir_.path() + "my task.xml", true},
  };
  for (const Case& c : cases) {
    testsupport::RemoveTree(statePath());
    auto ctx = makeContext();
    ctx->takeCommandLine(c.line);
    EXPECT_EQ(platform::FileExists(statePath()), c.imports) << c.line;
  }
}

TEST_F(AppContextTest, FailedSaveKeepsThePreviousStateFile) {
  WriteFile(dir_ / "task.xml", Task("local", "a|", "", {"p1|M4V|a|"}));
  auto ctx = makeContext();
  ASSERT_TRUE(ctx->importTaskFile(dir_ / "task.xml"));
  ASSERT_TRUE(ctx->buildFromStateFile());
  const std::string before = ReadFile(statePath());
  // Many more entries than the file-size limit below lets through: the write
  // fails part-way as it would on a full disk.
  std::vector<std::string> items;
  for (int i = 0; i < 5000; ++i) items.push_back("/videos/clip" + std::to_string(i) + ".mp4|M4V|a|1|");
  ctx->model()->sourceDevice()->setEntries(items);
  struct rlimit old;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit small = old;
  small.rlim_cur = 4096;
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved = ctx->saveStateFile();
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(saved);
  EXPECT_EQ(ReadFile(statePath()), before);
  // Nothing is left beside it.
  int files = 0;
  if (DIR* d = opendir((dir_.path() + "config/Ferrona").c_str())) {
    while (dirent* e = readdir(d)) files += e->d_name[0] != '.';
    closedir(d);
  }
  EXPECT_EQ(files, 1);
  // With room again the same save succeeds and loses nothing.
  ASSERT_TRUE(ctx->saveStateFile());
  profileex::commandLine state;
  ASSERT_TRUE(state.load(statePath()));
  EXPECT_EQ(state.items().size(), 5000u);
}

// A full disk while the state file is written, whether a task is imported
// or the queue saved: the previous state stays as it was, nothing is left
// beside it, and the message names the file and the reason.
TEST_F(AppContextTest, AFullDiskKeepsThePreviousStateAndSaysWhy) {
  WriteFile(dir_ / "one.xml", Task("local", "a|", "", {"p1|M4V|a|"}));
  WriteFile(dir_ / "two.xml", Task("local", "a|", "", {"p2|M4V|a|"}));
  auto ctx = makeContext();
  ASSERT_TRUE(ctx->importTaskFile(dir_ / "one.xml"));
  ASSERT_TRUE(ctx->buildFromStateFile());
  const std::string before = ReadFile(statePath());
  const std::string why = "the state file " + statePath() + " cannot be written: No space left on device";

  platform::SetFileFaults({{platform::FileCall::kWrite, ENOSPC, 0, 0}});
  const bool imported = ctx->importTaskFile(dir_ / "two.xml");
  ctx->model()->sourceDevice()->entries().front().selected = false;
  const bool saved = ctx->saveStateFile();
  platform::ClearFileFaults();

  EXPECT_FALSE(imported);
  EXPECT_NE(ctx->importError().find(why), std::string::npos) << ctx->importError();
  EXPECT_FALSE(saved);
  EXPECT_EQ(ctx->saveError(), why);
  EXPECT_EQ(ReadFile(statePath()), before);
  std::vector<std::string> names;
  ASSERT_TRUE(platform::FolderEntryNames(dir_.path() + "config/Ferrona", names));
  EXPECT_EQ(names, std::vector<std::string>{"init0.ferrona"});
}

// A damaged state file that cannot be moved aside stays where it is, and
// the notice says so and why.
TEST_F(AppContextTest, ADamagedStateFileThatCannotBeMovedAsideIsLeftAndTold) {
  WriteFile(statePath(), "<not a state file");
  auto ctx = makeContext();
  platform::SetFileFaults({{platform::FileCall::kRename, EIO, 0, 0}});
  const bool built = ctx->buildFromStateFile();
  platform::ClearFileFaults();
  EXPECT_TRUE(built);  // with no files
  EXPECT_EQ(ReadFile(statePath()), "<not a state file");
  const std::vector<std::string> notices = ctx->takeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find("is damaged and could not be moved aside: Input/output error"), std::string::npos)
      << notices[0];
}

TEST(DeviceKind, WordsAreUpperCasedAndUnknownIsCustom) {
  const std::pair<const char*, int> cases[] = {
      {"psp", 103},  {"LOCAL", 100},  {"iPod", 102}, {"mobile", 104},
      {"Zune", 105}, {"custom", 107}, {"", 107},     {"walkman", 107},
  };
  for (const auto& c : cases) EXPECT_EQ(AppContext::deviceKindFromName(c.first), c.second) << c.first;
}

TEST(ProfileLoader, ReadsKeysAndResolvesRelativeCustomFolders) {
  ScratchDir dir;
  WriteFile(dir / "app/Ambrill/psp.ferrona", Profile("PSP", "M4V:X:\\VIDEO\\|MAQ:?:\\MP_ROOT\\|"));
  WriteFile(dir / "app/Ambrill/demo.ferrona", Profile("custom", "M4V:../demo/video/|AVI:/abs/movies/|"));
  WriteFile(dir / "app/Ambrill/partial.ferrona", "<profile><extension list='.AVI|'/></profile>");
  const std::string folder = dir.path() + "app/Ambrill/";
  DeviceProfile psp;
  psp.name = "psp";
  ASSERT_TRUE(vesk::loadProfileFrom(folder, psp));
  EXPECT_EQ(psp.deviceName, "PSP");
  EXPECT_EQ(psp.writeType, "COPYWITHFILECONTENT");
  EXPECT_EQ(psp.extensionList, ".MP4|.M4V|");
  EXPECT_EQ(psp.writePath, "M4V:X:\\VIDEO\\|MAQ:?:\\MP_ROOT\\|");  // Windows form stays
  DeviceProfile demo;
  demo.name = "demo";
  ASSERT_TRUE(vesk::loadProfileFrom(folder, demo));
  EXPECT_EQ(demo.writePath, "M4V:" + dir.path() + "demo/video/|AVI:/abs/movies/|");
  DeviceProfile partial;
  partial.name = "partial";
  partial.firmware = "kept";
  ASSERT_TRUE(vesk::loadProfileFrom(folder, partial));
  EXPECT_EQ(partial.deviceName, "");
  EXPECT_EQ(partial.extensionList, ".AVI|");
  for (const char* bad : {"missing", "", "../app/Ambrill/psp", "Ambrill"}) {
    DeviceProfile p;
    p.name = bad;
    EXPECT_FALSE(vesk::loadProfileFrom(folder, p)) << bad;
  }
}

}  // namespace
