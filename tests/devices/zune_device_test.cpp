/*
 * Tests vesk::Zune_Device and its writers against a registry kept in files under the scratch
 * folder, plus an engine environment whose zuneMode each test sets. The multi-string
 * MonitoredVideoFolders value under kGroveler drives status, monitoredFolders, zuneFolder and
 * listExisting. Mode 1 yields Zune_File_AddPath, which adds output folders to that value; mode 2
 * yields a writer that stores content in the first monitored folder; mode 3 yields no writer.
 * QueueClip builds a DeviceModel with a local source and a Zune target so full runs can be
 * checked, and the last test checks that startZuneSoftware launches the registered program without
 * a shell.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "tests/support/engine_fakes.h"
#include "tests/support/private_bus.h"
#include "tests/support/registry_values.h"
#include "tests/support/scratch.h"
#include "transfer/engine/device_model.h"
#include "transfer/engine/local_device.h"
#include "transfer/engine/zune_device.h"

namespace {

using testsupport::ScopedEnv;
using testsupport::ScratchDir;
using testsupport::SetRegistryValue;
using testsupport::WriteFile;

// Each doubled backslash is one separator character in the key path.
constexpr const char* kGroveler = "Software\\Microsoft\\Zune\\Groveler";

// Overrides zuneMode so a test picks the device's writer behaviour by assigning mode; the default
// is 1.
class ZuneEnv : public testsupport::TestEngineEnv {
 public:
  int zuneMode() override { return mode; }
  int mode = 1;
};

// Builds the multi-string layout: each string ends in a NUL, and one more NUL ends the list. For
// example, {"a","b"} becomes "a\0b\0\0", five bytes.
std::string MultiString(const std::vector<std::string>& strings) {
  std::string data;
  for (const std::string& s : strings) data += s + '\0';
  return data + '\0';
}

// Writes under the current-user hive and replaces any earlier value.
void SetMonitored(const std::vector<std::string>& folders) {
  SetRegistryValue(platform::kHkeyCurrentUser, kGroveler, "MonitoredVideoFolders", platform::kRegMultiSz,
                   MultiString(folders));
}

// Reads the value back through the device's own parser; a failed read fails the test.
std::vector<std::string> Monitored() {
  std::vector<std::string> folders;
  EXPECT_TRUE(vesk::Zune_Device::readMonitoredFolders(folders));
  return folders;
}

class ZuneTest : public ::testing::Test {
 protected:
  // scratch_ is declared first so that the registry folder variable points inside it before any
  // member touches the registry; zune_ comes last.
  ScratchDir scratch_;
  ScopedEnv registry_{"FERRONA_REGISTRY_DIR", scratch_ / "registry"};
  ZuneEnv env_;
  std::string videos_ = scratch_ / "Zune Videos";
  vesk::Zune_Device zune_;

  // Fills model with the local source and a Zune target of the given write
  // type, and queues out/clip.wmv ("new video") for it; the source's entries
  // come back (the model may reorder them, so look the clip up there).
  std::list<FileEntry>& QueueClip(DeviceModel& model, const char* writeType, const char* extensions) {
    model.addSource("local", std::make_unique<vesk::Local_Device>());
    auto zune = std::make_unique<vesk::Zune_Device>();
    DeviceProfile profile;
    profile.name = "Zune";
    profile.deviceName = "Zune";
    profile.writeType = writeType;
    profile.extensionList = extensions;
    zune->setProfile(profile);
    model.addTarget("Zune", std::move(zune));
    // The visitor and the target ids are set only after the target exists.
    model.setTargetVisitor(std::make_unique<testsupport::CountingVisitor>());
    model.buildTargetIds();
    std::string source = scratch_ / "out/clip.wmv";
    WriteFile(source, "new video");
    auto& entries = model.sourceDevice()->entries();
    entries.push_back(FileEntry::fromItemText(source + "|WMV|Zune|1|"));
    // Only selected entries are sent by run, so the new clip is marked.
    entries.back().selected = true;
    return entries;
  }
};

TEST_F(ZuneTest, OpenAndStatusFollowTheMonitoredFoldersValue) {
  // With no registry value yet, open, status and listing all fail.
  EXPECT_FALSE(zune_.open());
  EXPECT_EQ(zune_.status(), 1001);
  std::vector<std::string> names;
  EXPECT_FALSE(zune_.listExisting(names));

  // std::string("x", 2) holds "x" plus its terminating NUL. Writing it creates the key with an
  // unrelated value.
  SetRegistryValue(platform::kHkeyCurrentUser, kGroveler, "Other", platform::kRegSz, std::string("x", 2));
  EXPECT_EQ(zune_.status(), 1001);  // the key without the value

  // The first folder lacks a trailing separator and the second already has one.
  SetMonitored({videos_, scratch_ / "more/"});
  EXPECT_EQ(zune_.status(), 1000);
  // A missing trailing '/' is added and an existing one is kept. zuneFolder returns the first
  // folder in that form, and kind() gives 105.
  EXPECT_EQ(zune_.monitoredFolders(), (std::vector<std::string>{videos_ + "/", scratch_ / "more/"}));
  EXPECT_EQ(vesk::Zune_Device::zuneFolder(), videos_ + "/");
  EXPECT_EQ(zune_.kind(), 105);
}

TEST_F(ZuneTest, ModeChoosesTheWriterTheFolderAndRenaming) {
  SetMonitored({videos_});
  struct Case {
    int mode;
    bool writer;
    bool storesContent;
    bool canRename;
    bool dirOk;
    std::string dir;
  };
  // Mode 1 gives a writer that keeps no content and leaves dir as it is. Mode 2 stores content,
  // allows renaming and rewrites dir to the first monitored folder plus '/'. Mode 3 gives no
  // writer, and makeTargetDir fails without touching dir.
  const std::vector<Case> cases = {
      {1, true, false, false, true, "/src/"},
      {2, true, true, true, true, videos_ + "/"},
      {3, false, false, false, false, "/src/"},
  };
  for (const Case& c : cases) {
    env_.mode = c.mode;
    std::unique_ptr<vesk::Device_File> writer = zune_.createWriter();
    EXPECT_EQ(writer != nullptr, c.writer) << c.mode;
    if (writer) { EXPECT_EQ(writer->storesContent(), c.storesContent) << c.mode; }
    EXPECT_EQ(zune_.canRename(), c.canRename) << c.mode;
    // Reset on each case because makeTargetDir rewrites dir in place.
    std::string dir = "/src/";
    EXPECT_EQ(zune_.makeTargetDir(dir, "WMV"), c.dirOk) << c.mode;
    EXPECT_EQ(dir, c.dir) << c.mode;
  }
}

TEST_F(ZuneTest, ModeOneAddsEachOutputFolderOnceAndKeepsAnUnchangedValue) {
  SetMonitored({videos_, "/out/a/zune"});
  // Stored values carry their terminating NUL, as REG_SZ data does.
  SetRegistryValue(platform::kHkeyCurrentUser, "Software\\Orvex\\V5\\Generic", "DefOutFolder", platform::kRegSz,
                   std::string("/out/a/") + '\0');
  SetRegistryValue(platform::kHkeyCurrentUser, "Software\\Quillon\\V1\\Generic", "DefOutFolder", platform::kRegSz,
                   std::string("/out/b") + '\0');  // no trailing separator: appended as is
  std::vector<std::string> outputs;
  vesk::Zune_Device::defaultOutputFolders(outputs);
  // Output folders are returned as stored, with or without a trailing separator.
  EXPECT_EQ(outputs, (std::vector<std::string>{"/out/a/", "/out/b"}));

  vesk::Zune_File_AddPath writer;
  ASSERT_TRUE(writer.open("/ignored.wmv", vesk::kAccessWrite));
  // Each output folder plus "zune" is added only if absent. "/out/a/"+"zune" gives "/out/a/zune",
  // which is already listed, while "/out/b"+"zune" gives "/out/bzune", which is appended after the
  // existing entries.
  EXPECT_EQ(Monitored(), (std::vector<std::string>{videos_, "/out/a/zune", "/out/bzune"}));
  // This writer accepts whatever write is given.
  EXPECT_TRUE(writer.write("anything"));

  // Nothing new to add: the value is not written again, which a read-only
  // hive proves (a write there would fail the open).
  ::chmod(platform::RegistryUserHivePath().c_str(), 0444);
  EXPECT_TRUE(writer.open("/again.wmv", vesk::kAccessWrite));
  // ...while a value that grew has to be written, and fails there.
  ::chmod(platform::RegistryUserHivePath().c_str(), 0644);
  // "/out/c/zune" is new, so the next open has to write the value.
  SetRegistryValue(platform::kHkeyCurrentUser, "Software\\Quillon\\V1\\Generic", "DefOutFolder", platform::kRegSz,
                   std::string("/out/c/") + '\0');
  ::chmod(platform::RegistryUserHivePath().c_str(), 0444);
  EXPECT_FALSE(writer.open("/third.wmv", vesk::kAccessWrite));
  ::chmod(platform::RegistryUserHivePath().c_str(), 0644);
}

// If MonitoredVideoFolders does not exist at all, the mode-1 writer's open fails rather than
// creating the value.
TEST_F(ZuneTest, ModeOneWithoutTheValueFails) {
  vesk::Zune_File_AddPath writer;
  EXPECT_FALSE(writer.open("/a.wmv", vesk::kAccessWrite));
}

// The listing recurses into sub-folders. It keeps names whose last extension is .wmv or .mp4 in
// any letter case, so c.avi and f.mp4.txt are dropped. The expected order has the first folder's
// files, shallowest first, then the second folder's.
TEST_F(ZuneTest, VideoFilesAtAnyDepthOnlyWmvAndMp4) {
  WriteFile(videos_ + "/a.wmv", "1");
  WriteFile(videos_ + "/b.MP4", "2");
  WriteFile(videos_ + "/c.avi", "3");
  WriteFile(videos_ + "/sub/d.WMV", "4");
  WriteFile(videos_ + "/sub/deeper/e.mp4", "5");
  WriteFile(videos_ + "/sub/deeper/f.mp4.txt", "6");
  WriteFile(scratch_ / "more/g.wmv", "7");
  ::symlink(videos_.c_str(), (videos_ + "/loop").c_str());  // not followed
  // One folder is given with a trailing '/' and one without; both are searched.
  SetMonitored({videos_ + "/", scratch_ / "more"});
  ASSERT_TRUE(zune_.open());
  std::vector<std::string> names;
  ASSERT_TRUE(zune_.listExisting(names));
  EXPECT_EQ(names, (std::vector<std::string>{videos_ + "/a.wmv", videos_ + "/b.MP4", videos_ + "/sub/d.WMV",
                                             videos_ + "/sub/deeper/e.mp4", scratch_ / "more/g.wmv"}));
}

// Only the top level of the first monitored folder decides a name clash, so the clip in sub/ does
// not cause a rename.
TEST_F(ZuneTest, ModeTwoRunCopiesIntoTheFirstMonitoredFolder) {
  env_.mode = 2;
  SetMonitored({videos_, scratch_ / "more"});
  WriteFile(videos_ + "/sub/clip.wmv", "elsewhere");  // a name in a sub-folder does not clash
  WriteFile(videos_ + "/clip.wmv", "old");
  DeviceModel model;
  // The write type is given in mixed case, and the extension list is '|'-separated with a trailing
  // '|'.
  auto& entries = QueueClip(model, "CopyWithFileContent", ".WMV|.MP4|");

  ASSERT_EQ(model.targetDevice()->status(), 1000);
  // The same-name policy fixes targetName before anything is copied. clip.wmv exists, so the clip
  // becomes clip(1).wmv.
  model.applySameNamePolicy(171);
  EXPECT_EQ(entries.back().targetName, videos_ + "/clip(1).wmv");
  ASSERT_TRUE(model.run());
  EXPECT_TRUE(entries.back().resultOk);
  EXPECT_EQ(testsupport::ReadFile(videos_ + "/clip(1).wmv"), "new video");
  EXPECT_EQ(testsupport::ReadFile(videos_ + "/clip.wmv"), "old");
}

TEST_F(ZuneTest, ModeTwoWithANameOnlyProfileWritesNothing) {
  env_.mode = 2;
  env_.policy = 2;  // Overwrite
  SetMonitored({videos_});
  WriteFile(videos_ + "/clip.wmv", "old");
  DeviceModel model;
  // The name-only write type in capitals must behave the same as any other spelling.
  auto& entries = QueueClip(model, "COPYWITHFILENAME", ".WMV|");  // hands over the name only
  ASSERT_EQ(model.targetDevice()->status(), 1000);
  model.applySameNamePolicy(171);
  ASSERT_EQ(entries.back().targetName, videos_ + "/clip.wmv");
  model.run();
  // The run reports failure with a reason text, and the file already there keeps its old content.
  EXPECT_FALSE(entries.back().resultOk);  // not an empty file reported as arrived
  EXPECT_FALSE(entries.back().resultText.empty());
  EXPECT_EQ(testsupport::ReadFile(videos_ + "/clip.wmv"), "old");
}

TEST(ZuneCommand, ProgramPathOfTheOpenCommand) {
  struct Case {
    std::string command;
    std::string program;
  };
  // A quoted program is taken from between its quotes. An unquoted one stops before whatever
  // follows it, whether a space and an argument or ';' and another command. Empty quotes give an
  // empty path.
  const std::vector<Case> cases = {
      {"\"/opt/zune/Zune.exe\" \"%1\"", "/opt/zune/Zune.exe"},
      {"/opt/zune/zune.EXE %1", "/opt/zune/zune.EXE"},
      {"/opt/zune/Zune.exe; rm -rf /", "/opt/zune/Zune.exe"},
      {"/usr/bin/zune-player", "/usr/bin/zune-player"},
      {"\"\"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(vesk::Zune_Device::programOfCommand(c.command), c.program) << c.command;
}

TEST_F(ZuneTest, StartingTheZuneProgramWithoutAShell) {
  const std::string key = "SOFTWARE\\Classes\\Applications\\zune.exe\\shell\\open";
  // Without the open key the result is kZuneNotRegistered; with the key but no command subkey it
  // is kZuneStartFailed.
  EXPECT_EQ(vesk::Zune_Device::startZuneSoftware(), vesk::Zune_Device::kZuneNotRegistered);
  SetRegistryValue(platform::kHkeyLocalMachine, key, "Unrelated", platform::kRegSz, std::string("x", 2));
  EXPECT_EQ(vesk::Zune_Device::startZuneSoftware(), vesk::Zune_Device::kZuneStartFailed);  // no command

  std::string program = scratch_ / "Zune Software/Zune.exe";
  std::string marker = scratch_ / "started";
  // The script writes its argument count to the marker, so "0" shows that the "%1" placeholder is
  // not passed on.
  WriteFile(program, "#!/bin/sh\necho \"$#\" > '" + marker + "'\n");
  ::chmod(program.c_str(), 0755);
  // If a shell ran this command, the text after ';' would create the injected file.
  std::string command = "\"" + program + "\" \"%1\"; touch '" + (scratch_ / "injected") + "'";
  SetRegistryValue(platform::kHkeyLocalMachine, key + "\\command", nullptr, platform::kRegSz, command + '\0');
  EXPECT_EQ(vesk::Zune_Device::startZuneSoftware(), vesk::Zune_Device::kZuneStarted);
  // The program starts in the background, so the marker is polled for up to 10000 instead of being
  // read once.
  ASSERT_TRUE(testsupport::WaitUntil([&] { return testsupport::ReadFile(marker) == "0\n"; }, 10000));
  EXPECT_FALSE(platform::FileExists(scratch_ / "injected"));

  ::chmod(program.c_str(), 0644);  // not executable any more
  EXPECT_EQ(vesk::Zune_Device::startZuneSoftware(), vesk::Zune_Device::kZuneStartFailed);
}

}  // namespace
