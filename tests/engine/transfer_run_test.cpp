/*
 * Runs whole transfers through DeviceModel, from a local source device to a FakeTarget whose
 * profile writes MP4 and M4V files into a scratch folder. Each test checks the entries' resultOk
 * and resultText, the target files, and the progress and status calls recorded by TestEngineEnv.
 * It also checks that no file with ".part-" in its name is left behind. addFile writes a source
 * file and appends a selected entry for the target, and entry finds that entry again after run.
 * Several tests steer a run from inside through the onText, onStep and onArrivals hooks, and two
 * run in a child process with private mounts.
 */
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/files.h"
#include "platform/paths.h"
#include "tests/support/engine_fakes.h"
#include "tests/support/scratch.h"
#include "transfer/engine/device_model.h"
#include "transfer/engine/local_device.h"

namespace {

using testsupport::FakeTarget;
using testsupport::PatternBytes;
using testsupport::ReadFile;
using testsupport::WriteFile;

// Files in the target folder whose names mark them as unfinished copies.
std::vector<std::string> partFiles(const std::string& folder) {
  // A missing or unreadable folder ends the loop through the error code instead of throwing, which
  // yields an empty list.
  std::vector<std::string> found;
  std::error_code ec;
  for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
    std::string name = item.path().filename().string();
    if (name.find(".part-") != std::string::npos) found.push_back(name);
  }
  return found;
}

class TransferRun : public ::testing::Test {
 protected:
  // Both type tags map to the same dst_ folder. target_ keeps a raw pointer to the fake so tests
  // can change its settings after the model has taken ownership.
  TransferRun() {
    platform::MakeFolders(src_);
    platform::MakeFolders(dst_);
    model_.addSource("local", std::make_unique<vesk::Local_Device>());
    auto target = std::make_unique<FakeTarget>();
    target_ = target.get();
    DeviceProfile profile;
    profile.name = "Player";
    profile.deviceName = "Player";
    profile.writeType = "CopyWithFileContent";
    profile.extensionList = ".MP4|.M4V|";
    profile.writePath = "MP4:" + dst_ + "|M4V:" + dst_ + "|";
    target_->setProfile(profile);
    model_.addTarget("Player", std::move(target));
  }

  // A selected entry for the target, its target name in the target folder.
  FileEntry& addFile(const std::string& name, const std::string& bytes, const std::string& tag = "MP4") {
    const std::string path = src_ + name;
    WriteFile(path, bytes);
    auto& entries = model_.sourceDevice()->entries();
    // The entry is built from "|"-separated item text giving the source path, type tag and target
    // key. The target name is then set by hand to the same file name inside dst_.
    entries.push_back(FileEntry::fromItemText(path + "|" + tag + "|Player|1|"));
    entries.back().selected = true;
    entries.back().targetName = dst_ + name;
    return entries.back();
  }

  // Looks the entry up by source path alone, so it suits tests that add each path once.
  FileEntry& entry(const std::string& name) { return *model_.sourceDevice()->findByPath(src_ + name); }

  testsupport::TestEngineEnv env_;
  // scratch_ is declared before src_ and dst_, whose initialisers use it, so it exists when they
  // are computed.
  testsupport::ScratchDir scratch_;
  std::string src_ = scratch_ / "src/";
  std::string dst_ = scratch_ / "dst/";
  DeviceModel model_;
  FakeTarget* target_ = nullptr;
};

TEST_F(TransferRun, ChunksAndProgressFollowTheFileSize) {
  struct Case {
    uint64_t size;
    std::vector<size_t> writes;
    int chunks;
  };
  // The chunk count is size / 262144 + 1, so an exact multiple still ends with an empty write. For
  // example, 0 bytes give one write of 0, and 262144 bytes give writes of 262144 and 0.
  const Case cases[] = {
      {0, {0}, 1},
      {262144, {262144, 0}, 2},
      {262145, {262144, 1}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    model_.sourceDevice()->entries().clear();
    target_->writeSizes.clear();
    env_.progress.calls.clear();
    const std::string bytes = PatternBytes(c.size, 7);
    addFile("clip.mp4", bytes);

    ASSERT_TRUE(model_.run());
    EXPECT_EQ(target_->writeSizes, c.writes);
    // Progress is set up before the first write and reset after the last, with one step for each
    // write in between.
    std::vector<std::string> expected = {"range 0 " + std::to_string(c.chunks), "value 1", "position 0"};
    for (size_t i = 0; i < c.writes.size(); ++i) expected.push_back("step");
    expected.push_back("position 0");
    EXPECT_EQ(env_.progress.calls, expected);
    EXPECT_TRUE(entry("clip.mp4").resultOk);
    EXPECT_EQ(entry("clip.mp4").resultText, "");
    EXPECT_EQ(ReadFile(dst_ + "clip.mp4"), bytes);
    EXPECT_TRUE(partFiles(dst_).empty());
  }
}

TEST_F(TransferRun, PlainCustomTargetCopiesEveryByteInChunks) {
  auto plain = std::make_unique<vesk::Custom_Device>();
  plain->setProfile(target_->profile());
  model_.addTarget("Plain", std::move(plain));
  // The plain Custom_Device follows the same size / 262144 + 1 step rule as the fake; for example,
  // 3 * 262144 + 5 bytes take four steps.
  const uint64_t sizes[] = {0, 262144, 262145, 3 * 262144 + 5};
  for (uint64_t size : sizes) {
    SCOPED_TRACE(size);
    model_.sourceDevice()->entries().clear();
    env_.progress.steps = 0;
    const std::string bytes = PatternBytes(size, static_cast<uint32_t>(size));
    FileEntry& e = addFile("plain.mp4", bytes);
    e.targetKey = "Plain";
    ASSERT_TRUE(model_.run());
    EXPECT_TRUE(entry("plain.mp4").resultOk) << entry("plain.mp4").resultText;
    EXPECT_EQ(ReadFile(dst_ + "plain.mp4"), bytes);
    EXPECT_EQ(env_.progress.steps, static_cast<int>(size / 262144 + 1));
  }
  EXPECT_TRUE(partFiles(dst_).empty());
}

TEST_F(TransferRun, EventsAndDevicesAroundOneFile) {
  addFile("a.mp4", "abc");
  ASSERT_TRUE(model_.run());
  // A file's status texts are its source path and then "one_file_down" once it has arrived.
  // "_vesk_" is the last text of the run.
  const std::vector<std::string> expected = {src_ + "a.mp4", "one_file_down", "_vesk_"};
  EXPECT_EQ(env_.status.texts, expected);
  EXPECT_EQ(target_->opens, 1);
  EXPECT_EQ(target_->closes, 1);
}

TEST_F(TransferRun, PerFileFailuresAreRecordedAndTheRunGoesOn) {
  addFile("movie.avi", "x");                       // extension not in the list
  FileEntry& missing = addFile("gone.mp4", "x");   // source vanishes before the run
  FileEntry& folder = addFile("folder.mp4", "x");  // source is a folder
  addFile("good.m4v", "payload", "M4V");
  ::unlink(missing.sourcePath.c_str());
  ::unlink(folder.sourcePath.c_str());
  // Replacing the file with a folder of the same name makes the source open fail just as for a
  // missing file.
  platform::MakeFolders(folder.sourcePath);

  ASSERT_TRUE(model_.run());
  EXPECT_FALSE(entry("movie.avi").resultOk);
  // The extension is checked before the source is opened, and the message shows it in capitals.
  EXPECT_EQ(entry("movie.avi").resultText, "File type (.AVI) is not supported by Player.");
  EXPECT_FALSE(entry("gone.mp4").resultOk);
  EXPECT_EQ(entry("gone.mp4").resultText, "Error when opening file " + src_ + "gone.mp4 on .");
  EXPECT_FALSE(entry("folder.mp4").resultOk);
  EXPECT_EQ(entry("folder.mp4").resultText, "Error when opening file " + src_ + "folder.mp4 on .");
  EXPECT_TRUE(entry("good.m4v").resultOk);
  EXPECT_EQ(ReadFile(dst_ + "good.m4v"), "payload");
  EXPECT_FALSE(platform::FileExists(dst_ + "movie.avi"));
  EXPECT_FALSE(platform::FileExists(dst_ + "gone.mp4"));
  // Only good.m4v arrives, so exactly one "one_file_down" text is sent.
  EXPECT_EQ(env_.status.count("one_file_down"), 1);
}

// An entry is the pair (source path, target): a run records its results in
// its own target's entries only.
TEST_F(TransferRun, ResultsGoToTheEntryOfTheRunsTargetOnly) {
  auto& entries = model_.sourceDevice()->entries();
  WriteFile(src_ + "both.mp4", "payload");
  entries.push_back(FileEntry::fromItemText(src_ + "both.mp4|MP4|Other|1|"));
  entries.back().selected = true;
  entries.back().resultText = "from an earlier run";
  // The Other entry for the same path comes first in the list, so the run has to match on target
  // key as well as path.
  FileEntry& mine = addFile("both.mp4", "payload");

  ASSERT_TRUE(model_.run());
  EXPECT_TRUE(mine.resultOk);
  const FileEntry* other = model_.sourceDevice()->find(src_ + "both.mp4", "Other");
  ASSERT_NE(other, nullptr);
  EXPECT_FALSE(other->resultOk);
  EXPECT_EQ(other->resultText, "from an earlier run");
  // removeTransferred drops only the entry that arrived, keeping Other's.
  model_.sourceDevice()->removeTransferred();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries.front().targetKey, "Other");
}

// A source that is gone fails its entry whatever the write type: a target
// that takes only the name must not report it as arrived (nor leave an
// empty file). A readable source still gives the name-only file.
TEST_F(TransferRun, MissingSourceFailsWhateverTheWriteType) {
  // SOMETHINGELSE stands for any unlisted write type. Each pass adds its own target and uses file
  // names that carry the type, so nothing from an earlier pass can clash.
  for (const char* type : {"COPYWITHFILECONTENT", "COPYWITHFILENAME", "COPYFILETONET", "SOMETHINGELSE"}) {
    SCOPED_TRACE(type);
    model_.sourceDevice()->entries().clear();
    auto custom = std::make_unique<vesk::Custom_Device>();
    DeviceProfile profile = target_->profile();
    profile.name = std::string("Typed") + type;
    profile.writeType = type;
    custom->setProfile(profile);
    model_.addTarget(profile.name, std::move(custom));
    FileEntry& gone = addFile(std::string("gone-") + type + ".mp4", "x");
    gone.targetKey = profile.name;
    ::unlink(gone.sourcePath.c_str());
    FileEntry& there = addFile(std::string("there-") + type + ".mp4", "y");
    there.targetKey = profile.name;

    // The run's own result is not checked here; only the two entries matter.
    model_.run();
    EXPECT_FALSE(gone.resultOk);
    EXPECT_EQ(gone.resultText, "Error when opening file " + gone.sourcePath + " on .");
    EXPECT_FALSE(platform::FileExists(gone.targetName));
    EXPECT_TRUE(there.resultOk) << there.resultText;
    EXPECT_TRUE(platform::FileExists(there.targetName));
  }
}

// A stop request reaches a run between files too (a name-only target has no
// chunk loop); files not reached keep their earlier results.
TEST_F(TransferRun, StopBetweenFilesLeavesTheRestUntouched) {
  DeviceProfile profile = target_->profile();
  profile.writeType = "COPYWITHFILENAME";
  target_->setProfile(profile);
  FileEntry& a = addFile("a.mp4", "a");
  FileEntry& b = addFile("b.mp4", "b");
  b.resultText = "from an earlier run";
  // A name-only write has no chunk loop, so a stop asked for when a's path is announced lets a
  // finish and is seen before b starts.
  env_.status.onText = [&](const std::string& text) {
    if (text == a.sourcePath) model_.requestCancel();  // while a is under way
  };
  EXPECT_FALSE(model_.run());
  EXPECT_TRUE(a.resultOk);
  EXPECT_FALSE(b.resultOk);
  EXPECT_EQ(b.resultText, "from an earlier run");
  // 10015 is the code sent for a run stopped on request; the text table gives "Transfer was
  // cancelled." for it.
  EXPECT_EQ(env_.status.codes, std::vector<int>{10015});
  // A finished run clears the stop request, so it cannot carry over into the next run.
  EXPECT_FALSE(model_.cancelRequested());
}

// Arrivals are reported to the application as they become durable, so that
// it can record them before the run ends.
TEST_F(TransferRun, ArrivalsAreReportedWhenTheyAreDurable) {
  addFile("a.mp4", "aaa");
  addFile("b.mp4", "bbb");
  int reports = 0;
  std::vector<bool> arrivedAtReport;
  // onArrivals may be called more than once. By the last call, both entries must be done and b.mp4
  // must exist under its real name.
  env_.onArrivals = [&] {
    ++reports;
    arrivedAtReport.push_back(entry("a.mp4").resultOk && entry("b.mp4").resultOk &&
                              platform::FileExists(dst_ + "b.mp4"));
  };
  ASSERT_TRUE(model_.run());
  ASSERT_GE(reports, 1);
  EXPECT_TRUE(arrivedAtReport.back());
}

TEST_F(TransferRun, LostTargetStopsTheRunAndKeepsTheEarlierFile) {
  WriteFile(dst_ + "b.mp4", "earlier b");
  addFile("a.mp4", "aaa");
  addFile("b.mp4", PatternBytes(3 * 262144, 3));
  FileEntry& c = addFile("c.mp4", "ccc");
  c.resultText = "from an earlier run";
  target_->failAfterWrites = 2;  // a.mp4 takes one write, b.mp4 one more, then the device is gone

  EXPECT_FALSE(model_.run());
  EXPECT_TRUE(entry("a.mp4").resultOk);
  EXPECT_FALSE(entry("b.mp4").resultOk);
  // A lost device fails the file in progress and leaves later entries untouched. The run sends
  // code 10014, and the loss message comes just before the closing "_vesk_".
  EXPECT_EQ(entry("b.mp4").resultText, "Connection to Player was lost.");
  EXPECT_EQ(entry("c.mp4").resultText, "from an earlier run");
  EXPECT_EQ(env_.status.codes, std::vector<int>{10014});
  ASSERT_GE(env_.status.texts.size(), 2u);
  EXPECT_EQ(env_.status.texts[env_.status.texts.size() - 2], "Connection to Player was lost.");
  EXPECT_EQ(env_.status.texts.back(), "_vesk_");
  // The earlier b.mp4 is still whole and no temporary remains, so the failed copy never replaced
  // it.
  EXPECT_EQ(ReadFile(dst_ + "b.mp4"), "earlier b");
  EXPECT_FALSE(platform::FileExists(dst_ + "c.mp4"));
  EXPECT_TRUE(partFiles(dst_).empty());
  // The target is closed exactly once even though the run stops early.
  EXPECT_EQ(target_->closes, 1);
}

TEST_F(TransferRun, WriteRefusedWhileTheDeviceIsPresentFailsOnlyThatFile) {
  WriteFile(dst_ + "a.mp4", "earlier a");
  addFile("a.mp4", PatternBytes(2 * 262144, 5));
  addFile("b.mp4", "bbb");
  // With loseDevice false the refused write is a plain write error. Only a.mp4 fails, and no
  // run-level code is sent.
  target_->failAfterWrites = 1;
  target_->loseDevice = false;

  ASSERT_TRUE(model_.run());
  EXPECT_FALSE(entry("a.mp4").resultOk);
  EXPECT_EQ(entry("a.mp4").resultText, "Error when writing file " + dst_ + "a.mp4 on Player.");
  EXPECT_EQ(ReadFile(dst_ + "a.mp4"), "earlier a");
  EXPECT_TRUE(env_.status.codes.empty());
  EXPECT_TRUE(partFiles(dst_).empty());
  EXPECT_TRUE(entry("b.mp4").resultOk);
  EXPECT_EQ(ReadFile(dst_ + "b.mp4"), "bbb");
  EXPECT_EQ(env_.status.count("one_file_down"), 1);
}

TEST_F(TransferRun, FilesHeldWhenTheDeviceVanishesAreNotReportedDone) {
  addFile("a.mp4", "aaa");
  addFile("b.mp4", PatternBytes(2 * 262144, 8));
  // While b.mp4 is copied the device disappears with its folder.
  env_.progress.onStep = [this](int steps) {
    if (steps != 2) return;
    std::filesystem::rename(dst_, scratch_ / "unplugged");
    target_->present = false;
  };

  EXPECT_FALSE(model_.run());
  // a.mp4 was already written but fails as well, and no "one_file_down" is sent. An arrival is
  // only reported once it is durable on a device that is still present.
  EXPECT_FALSE(entry("a.mp4").resultOk);
  EXPECT_EQ(entry("a.mp4").resultText, "Connection to Player was lost.");
  EXPECT_FALSE(entry("b.mp4").resultOk);
  EXPECT_EQ(entry("b.mp4").resultText, "Connection to Player was lost.");
  EXPECT_EQ(env_.status.count("one_file_down"), 0);
  EXPECT_EQ(env_.status.codes, std::vector<int>{10014});
  // Nothing appeared under a real name; the unreachable temporaries stay.
  EXPECT_FALSE(platform::FileExists(scratch_ / "unplugged/a.mp4"));
  EXPECT_FALSE(platform::FileExists(scratch_ / "unplugged/b.mp4"));
}

TEST_F(TransferRun, CancelRemovesThePartialFileAndKeepsTheEarlierOne) {
  WriteFile(dst_ + "big.mp4", "earlier big");
  FileEntry& before = addFile("a.mp4", "first");
  (void)before;
  const std::string source = PatternBytes(4 * 262144 + 10, 9);
  addFile("big.mp4", source);
  FileEntry& after = addFile("z.mp4", "last");
  after.resultOk = false;
  after.resultText = "earlier result";
  // a.mp4 takes one step; stop while big.mp4 is half written.
  env_.progress.onStep = [this](int steps) {
    // Step 1 is a.mp4's only write and step 2 is big.mp4's first, so step 3 stops big.mp4 partway
    // through its five chunks.
    if (steps == 3) model_.requestCancel();
  };

  EXPECT_FALSE(model_.run());
  EXPECT_FALSE(model_.cancelRequested());
  EXPECT_TRUE(entry("a.mp4").resultOk);
  EXPECT_EQ(ReadFile(dst_ + "a.mp4"), "first");
  EXPECT_FALSE(entry("big.mp4").resultOk);
  EXPECT_EQ(entry("big.mp4").resultText, "Transfer was cancelled.");
  // The cancelled copy leaves both the earlier target file and the source exactly as they were.
  EXPECT_EQ(ReadFile(dst_ + "big.mp4"), "earlier big");
  EXPECT_EQ(ReadFile(src_ + "big.mp4"), source);
  EXPECT_EQ(entry("z.mp4").resultText, "earlier result");
  EXPECT_FALSE(platform::FileExists(dst_ + "z.mp4"));
  EXPECT_TRUE(partFiles(dst_).empty());
  EXPECT_EQ(env_.status.codes, std::vector<int>{10015});
  EXPECT_EQ(env_.status.texts.back(), "_vesk_");
}

TEST_F(TransferRun, CancelOfANewFileLeavesNothingBehind) {
  addFile("new.mp4", PatternBytes(3 * 262144, 2));
  // Cancelling at the first step leaves no earlier file to keep, so the new name must not appear
  // at all.
  env_.progress.onStep = [this](int) { model_.requestCancel(); };
  EXPECT_FALSE(model_.run());
  EXPECT_FALSE(platform::FileExists(dst_ + "new.mp4"));
  EXPECT_TRUE(partFiles(dst_).empty());
}

TEST_F(TransferRun, AFileIsNeverCopiedOntoItself) {
  const std::string bytes = PatternBytes(1000, 4);
  FileEntry& same = addFile("self.mp4", bytes);
  // The source is named three ways: the same path, a hard link in dst_, and a path through "./".
  // The link has a different path text, so it can only be caught by comparing the files
  // themselves.
  same.targetName = same.sourcePath;
  FileEntry& linked = addFile("linked.mp4", bytes);
  ASSERT_EQ(::link(linked.sourcePath.c_str(), (dst_ + "linked.mp4").c_str()), 0);
  FileEntry& dotted = addFile("dotted.mp4", bytes);
  dotted.targetName = src_ + "./dotted.mp4";

  ASSERT_TRUE(model_.run());
  for (const char* name : {"self.mp4", "linked.mp4", "dotted.mp4"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(entry(name).resultOk);
    EXPECT_NE(entry(name).resultText.find("source file itself"), std::string::npos);
    EXPECT_EQ(ReadFile(src_ + name), bytes);
  }
  // The refusal comes before anything is written, so the fake sees no writes.
  EXPECT_TRUE(target_->writeSizes.empty());
  EXPECT_TRUE(partFiles(src_).empty());
  EXPECT_TRUE(partFiles(dst_).empty());
}

TEST_F(TransferRun, NameOnlyWriteTypeNeverEmptiesTheSource) {
  DeviceProfile profile = target_->profile();
  profile.writeType = "COPYWITHFILENAME";
  target_->setProfile(profile);
  FileEntry& same = addFile("self.mp4", "precious");
  // A name-only write leaves an empty file at the target name, and here that name is the source,
  // so the same-file check has to guard this type too.
  same.targetName = same.sourcePath;
  ASSERT_TRUE(model_.run());
  EXPECT_FALSE(entry("self.mp4").resultOk);
  EXPECT_EQ(ReadFile(src_ + "self.mp4"), "precious");
}

TEST_F(TransferRun, TargetNameWithoutAFolderIsRefused) {
  // The bare name would resolve against the working folder, so that is where the test looks for
  // stray files.
  const std::string workdir = platform::WithTrailingSeparator(std::filesystem::current_path().string());
  // Never applied policy, no write path, or a type tag without a rule: the
  // target name is the bare file name.
  FileEntry& bare = addFile("bare-name-engine-test.mp4", "x", "M4V");
  bare.targetName = "bare-name-engine-test.mp4";

  ASSERT_TRUE(model_.run());
  EXPECT_FALSE(entry("bare-name-engine-test.mp4").resultOk);
  // The refusal names the device and the entry's type tag.
  EXPECT_EQ(entry("bare-name-engine-test.mp4").resultText, "Player has no folder for files of type M4V.");
  EXPECT_FALSE(platform::FileExists(workdir + "bare-name-engine-test.mp4"));
  EXPECT_TRUE(partFiles(workdir).empty());
}

TEST_F(TransferRun, UnwritableTargetFolderFailsTheFileNotTheRun) {
  // A folder below a regular file cannot be written, even by root.
  WriteFile(scratch_ / "plain", "not a folder");
  FileEntry& blocked = addFile("a.mp4", "aaa");
  // The target folder lies under a regular file, so the open fails while the device stays present,
  // and only this entry fails.
  blocked.targetName = scratch_ / "plain/a.mp4";
  addFile("b.mp4", "bbb");

  ASSERT_TRUE(model_.run());
  EXPECT_FALSE(entry("a.mp4").resultOk);
  EXPECT_EQ(entry("a.mp4").resultText, "Error when opening file " + scratch_ / "plain/a.mp4" + " on Player.");
  EXPECT_TRUE(entry("b.mp4").resultOk);
  EXPECT_TRUE(env_.status.codes.empty());
}

// Runs fn in a child process with a private mount namespace, so that a test
// can mount a small or read-only file system over a scratch folder (also as
// root, where permissions would not bite). The child's answer is fn's
// result; -1 when the namespace cannot be had.
int InPrivateMounts(const std::function<int()>& fn) {
  // The child gets its own mount namespace with every mount made private. Mounts made by fn
  // therefore vanish with the child and never reach the parent.
  const pid_t child = ::fork();
  if (child == 0) {
    // Exit code 255 is kept for a failed setup, so fn must return values below it. The parent maps
    // 255 to -1 and any abnormal end of the child to -2.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(255);
    _exit(fn());
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -2;
  return WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
}

TEST_F(TransferRun, ReadOnlyTargetFolderFailsTheFile) {
  WriteFile(dst_ + "a.mp4", "earlier");
  addFile("a.mp4", "new content");
  // Bind-mounting dst_ onto itself and then remounting the bind read-only makes only that folder
  // read-only, and only inside the child.
  const int answer = InPrivateMounts([&] {
    if (::mount(dst_.c_str(), dst_.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, dst_.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
      return 255;
    // Each failed check returns its own code, so the parent's EXPECT_EQ shows which check failed.
    if (!model_.run()) return 1;
    if (entry("a.mp4").resultOk) return 2;
    if (entry("a.mp4").resultText != "Error when opening file " + dst_ + "a.mp4 on Player.") return 3;
    return ReadFile(dst_ + "a.mp4") == "earlier" ? 0 : 4;
  });
  if (answer == -1) GTEST_SKIP() << "no private mount namespace (not root)";
  EXPECT_EQ(answer, 0);
}

// A full file system is told as such, and nothing of the file stays.
TEST_F(TransferRun, FullDiskSaysTheDeviceHasNoSpaceLeft) {
  WriteFile(dst_ + "keep.mp4", "earlier");
  addFile("big.mp4", PatternBytes(2 * 262144 + 17, 5));
  const int answer = InPrivateMounts([&] {
    // A 128k tmpfs over dst_ hides the earlier keep.mp4 and cannot hold the 524305 bytes of
    // big.mp4.
    if (::mount("tmpfs", dst_.c_str(), "tmpfs", 0, "size=128k") != 0) return 255;
    model_.run();
    const FileEntry& big = entry("big.mp4");
    // Only the exit code reaches the parent, so the message is printed for a failing run to show.
    std::fprintf(stderr, "result: %s\n", big.resultText.c_str());
    if (big.resultOk) return 1;
    if (big.resultText != "Player has no space left; " + dst_ + "big.mp4 was not written.") return 2;
    // Both the temporary and the final name must be gone after the disk fills.
    return partFiles(dst_).empty() && !platform::FileExists(dst_ + "big.mp4") ? 0 : 3;
  });
  if (answer == -1) GTEST_SKIP() << "no private mount namespace (not root)";
  EXPECT_EQ(answer, 0);
}

TEST_F(TransferRun, ReplacedFileKeepsItsPermissions) {
  WriteFile(dst_ + "a.mp4", "earlier");
  // The replacement must carry over this mode from the file it replaces.
  ASSERT_EQ(::chmod((dst_ + "a.mp4").c_str(), 0640), 0);
  addFile("a.mp4", "new");
  ASSERT_TRUE(model_.run());
  struct stat st;
  ASSERT_EQ(::stat((dst_ + "a.mp4").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(ReadFile(dst_ + "a.mp4"), "new");
}

TEST_F(TransferRun, DevicesThatCannotStartEndTheRun) {
  addFile("a.mp4", "aaa");
  // An open failure ends the run before any file is handled, sending only the opening message and
  // the closing text.
  target_->openResult = false;
  EXPECT_FALSE(model_.run());
  EXPECT_EQ(env_.status.texts, (std::vector<std::string>{"Error when openingPlayer.", "_vesk_"}));

  env_.status.texts.clear();
  target_->openResult = true;
  // Without a writer the run also stops, and the entry is left with no result text.
  target_->giveWriter = false;
  EXPECT_FALSE(model_.run());
  EXPECT_EQ(env_.status.texts, std::vector<std::string>{"_vesk_"});
  EXPECT_FALSE(entry("a.mp4").resultOk);
  EXPECT_EQ(entry("a.mp4").resultText, "");
}

TEST_F(TransferRun, NothingSelectedOpensAndClosesAndSucceeds) {
  FileEntry& e = addFile("a.mp4", "aaa");
  // Neither the unselected entry nor the one marked skip is copied, yet the device is still opened
  // and closed once.
  e.selected = false;
  FileEntry& skipped = addFile("b.mp4", "bbb");
  skipped.skip = true;
  ASSERT_TRUE(model_.run());
  EXPECT_EQ(target_->opens, 1);
  EXPECT_EQ(target_->closes, 1);
  EXPECT_FALSE(platform::FileExists(dst_ + "a.mp4"));
  EXPECT_FALSE(platform::FileExists(dst_ + "b.mp4"));
  EXPECT_EQ(env_.status.texts, std::vector<std::string>{"_vesk_"});
}

TEST_F(TransferRun, NameOnlyWriteTypeCreatesNoContentAndNeverReads) {
  DeviceProfile profile = target_->profile();
  profile.writeType = "COPYWITHFILENAME";
  target_->setProfile(profile);
  FileEntry& e = addFile("a.mp4", "content");
  ::chmod(e.sourcePath.c_str(), 0);  // not read with this write type
  ASSERT_TRUE(model_.run());
  EXPECT_TRUE(entry("a.mp4").resultOk);
  EXPECT_TRUE(target_->writeSizes.empty());
  // There are no progress calls either, since a name-only copy has no chunks to count.
  EXPECT_TRUE(env_.progress.calls.empty());
}

TEST_F(TransferRun, StopDuringANameOnlyRunDoesNotCancelTheNextRun) {
  DeviceProfile profile = target_->profile();
  profile.writeType = "COPYWITHFILENAME";
  target_->setProfile(profile);
  addFile("a.mp4", "content");
  // A stop asked for during the only file finds nothing left to stop. The run still returns true,
  // and the request must not outlive it.
  env_.status.onText = [this](const std::string& text) {
    if (text != "_vesk_") model_.requestCancel();
  };
  ASSERT_TRUE(model_.run());
  EXPECT_FALSE(model_.cancelRequested());

  env_.status.onText = nullptr;
  profile.writeType = "COPYWITHFILECONTENT";
  target_->setProfile(profile);
  addFile("b.mp4", "bytes");
  ASSERT_TRUE(model_.run());
  EXPECT_TRUE(entry("b.mp4").resultOk) << entry("b.mp4").resultText;
}

TEST_F(TransferRun, LongPathsAreCopied) {
  std::string deep = dst_;
  // Fourteen 200-character folders plus a 254-character file name give a target path of over 3000
  // characters.
  for (int i = 0; i < 14; ++i) deep += std::string(200, 'd') + "/";
  ASSERT_TRUE(platform::MakeFolders(deep));
  const std::string name(250, 'n');
  FileEntry& e = addFile("long.mp4", "deep bytes");
  e.targetName = deep + name + ".mp4";
  ASSERT_TRUE(model_.run());
  EXPECT_TRUE(entry("long.mp4").resultOk) << entry("long.mp4").resultText;
  EXPECT_EQ(ReadFile(deep + name + ".mp4"), "deep bytes");
  EXPECT_TRUE(partFiles(deep).empty());
}

}  // namespace
