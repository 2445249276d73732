#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tests/support/drive_fixture.h"
#include "tests/support/engine_fakes.h"
#include "tests/support/scratch.h"
#include "transfer/engine/device_factory.h"
#include "transfer/engine/device_kind.h"
#include "transfer/engine/device_model.h"
#include "transfer/engine/local_device.h"
#include "transfer/engine/psp_device.h"
#include "transfer/engine/target_devices.h"

namespace {

using testsupport::WriteFile;

// Two PSPs and a card reader without media. The second PSP sits on a USB bus
// without the removable flag and its vendor text ends in a control byte.
class PspTest : public ::testing::Test {
 protected:
  PspTest() : fixture_(scratch_.path()) {
    fixture_.addDisk("sdb", "8:16", true, false, "Sony    ", "PSP             ");
    fixture_.addPartition("sdb", "sdb1", "8:17", "1234-ABCD", "PSP ONE");
    fixture_.addDisk("sdc", "8:32", false, true, std::string("Sony\x7f", 5), "PSP 3000");
    fixture_.addPartition("sdc", "sdc1", "8:33", "5678-EF01", "");
    fixture_.addDisk("sdd", "8:48", true, true, "Generic-", "SD/MMC Reader");
    fixture_.addDisk("sde", "8:64", true, true, "Kingston", "DataTraveler");
    fixture_.addPartition("sde", "sde1", "8:65", "9999-0000", "STICK");
    stick_ = fixture_.mount("8:65", "media/stick");
    first_ = fixture_.mount("8:17", "media/PSP ONE");
    second_ = fixture_.mount("8:33", "media/psp2");
  }

  void setProfile(const std::string& writePath, const std::string& extensions = ".MP4|.M4V|.THM|") {
    DeviceProfile profile;
    profile.name = "PSP";
    profile.deviceName = "PSP";
    profile.writeType = "COPYWITHFILECONTENT";
    profile.extensionList = extensions;
    profile.writePath = writePath;
    psp_.setProfile(profile);
  }

  testsupport::ScratchDir scratch_;
  testsupport::DriveFixture fixture_;
  std::string stick_, first_, second_;
  vesk::Psp_Device psp_;
};

TEST_F(PspTest, OnlyPspDrivesInMountOrderTheFirstCurrent) {
  EXPECT_EQ(psp_.currentRoot(), "");
  ASSERT_EQ(psp_.status(), 1000);
  ASSERT_EQ(psp_.drives().size(), 2u);
  EXPECT_EQ(psp_.drives()[0].rootPath, first_);
  EXPECT_EQ(psp_.drives()[1].rootPath, second_);
  EXPECT_EQ(psp_.currentRoot(), first_);
  std::string firstRoot = first_.substr(0, first_.size() - 1);
  std::string secondRoot = second_.substr(0, second_.size() - 1);
  std::vector<std::string> names = psp_.driveNames();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "Sony PSP (" + firstRoot + " PSP ONE)");
  EXPECT_EQ(names[1], " PSP 3000 (" + secondRoot + " )");  // the vendor with a control byte is empty
  EXPECT_EQ(psp_.currentDriveName(), names[0]);
  EXPECT_TRUE(psp_.open());
}

TEST_F(PspTest, SelectDriveSwitchesAndThenAnswersOpen) {
  ASSERT_EQ(psp_.status(), 1000);
  std::vector<std::string> names = psp_.driveNames();
  EXPECT_FALSE(psp_.selectDrive(names[1]));  // switched: the caller detects again
  EXPECT_EQ(psp_.currentRoot(), second_);
  EXPECT_TRUE(psp_.selectDrive(names[1]));  // already current: still attached
  EXPECT_FALSE(psp_.selectDrive("Sony PSP (nowhere )"));
  EXPECT_EQ(psp_.currentRoot(), second_);
  EXPECT_EQ(psp_.status(), 1000);  // a rescan keeps a current drive that is still there
  EXPECT_EQ(psp_.currentRoot(), second_);
  fixture_.unmount(second_);
  EXPECT_FALSE(psp_.selectDrive(names[1]));  // current but gone
}

TEST_F(PspTest, UnpluggedBetweenStatusCalls) {
  ASSERT_EQ(psp_.status(), 1000);
  EXPECT_TRUE(psp_.open());
  fixture_.unmount(first_);
  EXPECT_FALSE(psp_.open());       // no rescan: the current drive is gone
  EXPECT_EQ(psp_.status(), 1000);  // the rescan falls back to the other PSP
  EXPECT_EQ(psp_.currentRoot(), second_);
  fixture_.unmount(second_);
  EXPECT_EQ(psp_.status(), 1001);
  EXPECT_EQ(psp_.currentRoot(), "");
  EXPECT_FALSE(psp_.open());
  EXPECT_EQ(psp_.currentDriveName(), "");
  EXPECT_EQ(psp_.freeSpaceText(), "0 MB");
  EXPECT_EQ(psp_.totalSpaceText(), "0 MB");
  EXPECT_FALSE(psp_.ejectCurrentDrive());
}

TEST_F(PspTest, WindowsFormWritePathsMapOntoTheMountRoot) {
  struct Case {
    std::string folder;
    std::string expected;  // below the mount root
  };
  const std::vector<Case> cases = {
      {"X:\\VIDEO\\", "VIDEO/"}, {"?:\\VIDEO\\", "VIDEO/"}, {"e:\\MP_ROOT\\100MNV01\\", "MP_ROOT/100MNV01/"},
      {"X:VIDEO\\", "VIDEO/"},   {"\\VIDEO", "VIDEO"},      {"X:\\", ""},
      {"/VIDEO/", "VIDEO/"},
  };
  ASSERT_EQ(psp_.status(), 1000);
  for (const Case& c : cases) {
    std::string dir = c.folder;
    psp_.prepareTargetDir(dir);
    EXPECT_EQ(dir, first_ + c.expected) << c.folder;
  }
  setProfile("MP4:X:\\VIDEO\\|M4V:?:\\VIDEO\\M4V\\|");
  std::string dir;
  ASSERT_TRUE(psp_.resolveTargetDir(dir, "M4V"));
  EXPECT_EQ(dir, first_ + "VIDEO/M4V/");
  EXPECT_FALSE(psp_.resolveTargetDir(dir, "AVI"));

  vesk::Psp_Device detached;  // no drive: folders stay as written
  std::string folder = "X:\\VIDEO\\";
  detached.prepareTargetDir(folder);
  EXPECT_EQ(folder, "X:\\VIDEO\\");
}

TEST_F(PspTest, ListExistingFiltersByTheProfileAndCreatesMissingFolders) {
  ASSERT_EQ(psp_.status(), 1000);
  WriteFile(first_ + "VIDEO/a.MP4", "a");
  WriteFile(first_ + "VIDEO/b.thm", "b");  // extensions compare upper-cased
  WriteFile(first_ + "VIDEO/c.THM", "c");
  WriteFile(first_ + "VIDEO/d.AVI", "d");
  WriteFile(first_ + "VIDEO/noext", "e");
  setProfile("MP4:X:\\VIDEO\\|M4V:?:\\VIDEO\\|MAQ:X:\\MUSIC\\|");

  std::vector<std::string> names;
  ASSERT_TRUE(psp_.listExisting(names));
  const std::vector<std::string> expected = {first_ + "VIDEO/a.MP4", first_ + "VIDEO/b.thm", first_ + "VIDEO/c.THM",
                                             first_ + "VIDEO/a.MP4", first_ + "VIDEO/b.thm", first_ + "VIDEO/c.THM"};
  EXPECT_EQ(names, expected);  // a folder named twice is listed twice
  EXPECT_TRUE(platform::IsFolder(first_ + "MUSIC/"));

  // Without a write path the folder rule's folders are listed; before the
  // first file there are none, which is an empty listing, not a failure.
  setProfile("");
  names.clear();
  EXPECT_TRUE(psp_.listExisting(names));
  EXPECT_TRUE(names.empty());
  EXPECT_FALSE(platform::FileExists(first_ + "MP_ROOT"));  // made by the writer, not by listing
  WriteFile(first_ + "MP_ROOT/100MNV01/m.MP4", "m");
  WriteFile(first_ + "MP_ROOT/100MNV01/m.AVI", "x");
  WriteFile(first_ + "MP_ROOT/100ANV01/q.mp4", "q");
  WriteFile(first_ + "MP_ROOT/OTHER/o.mp4", "o");
  EXPECT_TRUE(psp_.listExisting(names));
  EXPECT_EQ(names, (std::vector<std::string>{first_ + "MP_ROOT/100MNV01/m.MP4", first_ + "MP_ROOT/100ANV01/q.mp4"}));

  // A drive whose mount root cannot be read fails the listing.
  testsupport::RemoveTree(first_);
  names.clear();
  EXPECT_FALSE(psp_.listExisting(names));
  EXPECT_TRUE(names.empty());

  // Without a drive nothing is read and no folder is made anywhere.
  vesk::Psp_Device detached;
  DeviceProfile profile;
  profile.writePath = "MP4:VIDEO\\|";
  profile.extensionList = ".MP4|";
  detached.setProfile(profile);
  EXPECT_FALSE(detached.listExisting(names));
  EXPECT_FALSE(platform::FileExists("VIDEO\\"));
}

TEST_F(PspTest, MakeTargetDirFindsTheMovieFolders) {
  ASSERT_EQ(psp_.status(), 1000);
  // No MP_ROOT yet: the folders the PSP makes first.
  std::string dir;
  EXPECT_TRUE(psp_.makeTargetDir(dir, "M4V"));
  EXPECT_EQ(dir, first_ + "MP_ROOT/100MNV01/");
  EXPECT_TRUE(psp_.makeTargetDir(dir, "MAQ"));
  EXPECT_EQ(dir, first_ + "MP_ROOT/100ANV01/");
  EXPECT_FALSE(platform::FileExists(first_ + "MP_ROOT"));
  platform::MakeFolders(first_ + "MP_ROOT/100ANV01");
  WriteFile(first_ + "MP_ROOT/100MNV00", "a file, not a folder");
  platform::MakeFolders(first_ + "MP_ROOT/101mnv01");
  platform::MakeFolders(first_ + "MP_ROOT/102MNV01");
  struct Case {
    std::string tag;
    bool ok;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"M4V", true, first_ + "MP_ROOT/101mnv01/"},  // first in order, any letter case
      {"MAQ", true, first_ + "MP_ROOT/100ANV01/"},
      {"MP4", false, "unchanged"},
      {"m4v", false, "unchanged"},
  };
  for (const Case& c : cases) {
    dir = "unchanged";
    EXPECT_EQ(psp_.makeTargetDir(dir, c.tag), c.ok) << c.tag;
    EXPECT_EQ(dir, c.expected) << c.tag;
  }
  fixture_.unmount(first_);
  fixture_.unmount(second_);
  ASSERT_EQ(psp_.status(), 1001);
  EXPECT_FALSE(psp_.makeTargetDir(dir, "M4V"));
}

// A profile without a write path on a stick without MP_ROOT: the folder rule
// names MP_ROOT/100MNV01/, the first file creates it, and a second file of
// the same name is renamed around the first.
TEST_F(PspTest, FolderRuleWithoutAWritePathOnAnEmptyStick) {
  testsupport::TestEngineEnv env;  // policy Rename
  auto device = std::make_unique<vesk::Psp_Device>();
  DeviceProfile profile;
  profile.name = "PSP";
  profile.deviceName = "PSP";
  profile.writeType = "COPYWITHFILECONTENT";
  profile.extensionList = ".MP4|";
  device->setProfile(profile);

  DeviceModel model;
  model.addSource("local", std::make_unique<vesk::Local_Device>());
  model.addTarget("PSP", std::move(device));
  model.setTargetVisitor(std::make_unique<testsupport::CountingVisitor>());
  model.buildTargetIds();
  ASSERT_EQ(model.targetDevice()->status(), 1000);
  auto& entries = model.sourceDevice()->entries();
  const std::string folder = first_ + "MP_ROOT/100MNV01/";
  const std::string sources[] = {scratch_ / "one/clip.mp4", scratch_ / "two/clip.mp4"};
  const std::string expected[] = {folder + "clip.mp4", folder + "clip(1).mp4"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    WriteFile(sources[i], testsupport::PatternBytes(1000 + i, i));
    entries.push_back(FileEntry::fromItemText(sources[i] + "|M4V|PSP|1|"));
    entries.back().selected = true;
    model.applySameNamePolicy(130);
    EXPECT_EQ(entries.back().targetName, expected[i]);
    ASSERT_TRUE(model.run());
    EXPECT_TRUE(entries.back().resultOk) << entries.back().resultText;
    EXPECT_EQ(testsupport::ReadFile(expected[i]), testsupport::PatternBytes(1000 + i, i));
    entries.clear();
  }
  EXPECT_EQ(testsupport::ReadFile(folder + "clip.mp4"), testsupport::PatternBytes(1000, 0));
}

// The writer creates missing folders only below the mount root of a
// mounted drive: an unplugged stick's empty mount folder stays empty.
TEST_F(PspTest, WriterCreatesFoldersOnlyOnTheMountedDrive) {
  vesk::Psp_File writer(first_);
  ASSERT_TRUE(writer.open(first_ + "MP_ROOT/100MNV01/a.mp4", vesk::kAccessWrite));
  writer.discard();
  EXPECT_TRUE(platform::IsFolder(first_ + "MP_ROOT/100MNV01"));

  EXPECT_FALSE(writer.open(first_ + "../outside/a.mp4", vesk::kAccessWrite));
  EXPECT_FALSE(platform::FileExists(scratch_ / "media/outside"));
  EXPECT_FALSE(writer.open(scratch_ / "elsewhere/a.mp4", vesk::kAccessWrite));
  EXPECT_FALSE(platform::FileExists(scratch_ / "elsewhere"));

  fixture_.unmount(first_);
  EXPECT_FALSE(writer.open(first_ + "VIDEO/a.mp4", vesk::kAccessWrite));
  EXPECT_FALSE(platform::FileExists(first_ + "VIDEO"));
}

TEST_F(PspTest, SpaceTextsInWholeMegabytes) {
  ASSERT_EQ(psp_.status(), 1000);
  uint64_t total = 0, free = 0;
  ASSERT_TRUE(platform::DriveSpace(first_, total, free));
  EXPECT_EQ(psp_.totalSpaceText(), std::to_string(total / 1024 / 1024) + " MB");
  EXPECT_EQ(psp_.freeSpaceText().substr(psp_.freeSpaceText().size() - 3), " MB");
}

TEST_F(PspTest, RunCopiesOntoTheDriveWithTheSameNamePolicy) {
  testsupport::TestEngineEnv env;  // policy Rename
  vesk::registerTargetDevices();
  std::unique_ptr<vesk::Device> device = vesk::DeviceFactory::create(vesk::kDevicePsp);
  ASSERT_NE(dynamic_cast<vesk::Psp_Device*>(device.get()), nullptr);
  DeviceProfile profile;
  profile.name = "PSP";
  profile.deviceName = "PSP";
  profile.writeType = "CopyWithFileContent";
  profile.extensionList = ".MP4|";
  profile.writePath = "MP4:X:\\VIDEO\\|";
  device->setProfile(profile);
  WriteFile(first_ + "VIDEO/clip.mp4", "old");  // lower-case extension, the profile lists .MP4

  DeviceModel model;
  model.addSource("local", std::make_unique<vesk::Local_Device>());
  model.addTarget("PSP", std::move(device));
  model.setTargetVisitor(std::make_unique<testsupport::CountingVisitor>());
  model.buildTargetIds();
  std::string source = scratch_ / "src/clip.mp4";
  WriteFile(source, testsupport::PatternBytes(300000));
  auto& entries = model.sourceDevice()->entries();
  entries.push_back(FileEntry::fromItemText(source + "|MP4|PSP|1|"));
  entries.back().selected = true;

  ASSERT_EQ(model.targetDevice()->status(), 1000);
  model.applySameNamePolicy(130);
  EXPECT_EQ(entries.back().targetName, first_ + "VIDEO/clip(1).mp4");
  ASSERT_TRUE(model.run());
  EXPECT_TRUE(entries.back().resultOk) << entries.back().resultText;
  EXPECT_TRUE(testsupport::ReadFile(first_ + "VIDEO/clip(1).mp4") == testsupport::PatternBytes(300000));
  EXPECT_EQ(testsupport::ReadFile(first_ + "VIDEO/clip.mp4"), "old");

  // An empty source still arrives as an empty file.
  std::string empty = scratch_ / "src/empty.mp4";
  WriteFile(empty, "");
  entries.push_back(FileEntry::fromItemText(empty + "|MP4|PSP|1|"));
  entries.back().selected = true;
  model.applySameNamePolicy(130);
  ASSERT_TRUE(model.run());
  EXPECT_TRUE(entries.back().resultOk) << entries.back().resultText;
  EXPECT_TRUE(platform::FileExists(first_ + "VIDEO/empty.mp4"));
}

}  // namespace
