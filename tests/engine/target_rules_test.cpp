/*
 * Tests how a target device is chosen and where it puts files. deviceKindFromWord maps profile
 * words to kind numbers, and DeviceFactory builds devices by kind from a registry that tests can
 * extend. Custom_Device reads its write type, extension list and write path from the profile given
 * to setProfile. resolveTargetDir looks the type tag up in the write path, applying
 * prepareTargetDir on a match, and otherwise falls back to the device's own makeTargetDir.
 * listFolder and listExisting report what is already there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/scratch.h"
#include "transfer/engine/custom_device.h"
#include "transfer/engine/device_factory.h"
#include "transfer/engine/device_kind.h"
#include "transfer/engine/folder_listing.h"
#include "transfer/engine/local_device.h"

namespace {

// A target whose own folder rule and preparation step are visible.
class RuleTarget : public vesk::Custom_Device {
 public:
  // The own rule accepts only M4V and adds a "/own/" prefix. That makes its result easy to tell
  // apart from a write-path match, which gets "/mnt" from prepareTargetDir instead.
  bool makeTargetDir(std::string& dir, const std::string& typeTag) override {
    if (typeTag != "M4V") return false;
    dir = "/own/" + dir;
    return true;
  }
  void prepareTargetDir(std::string& dir) override { dir = "/mnt" + dir; }
};

TEST(DeviceKind, Words) {
  // Matching ignores case but not spaces. Any other word, the empty one included, gives 107, the
  // same kind as "CUSTOM".
  const std::pair<const char*, int> cases[] = {
      {"LOCAL", 100}, {"local", 100},  {"IPod", 102}, {"psp", 103},   {"Mobile", 104},
      {"zune", 105},  {"CUSTOM", 107}, {"", 107},     {"Nokia", 107}, {"PSP ", 107},
  };
  for (const auto& c : cases) EXPECT_EQ(vesk::deviceKindFromWord(c.first), c.second) << c.first;
}

TEST(DeviceFactory, BuiltInAndRegisteredKinds) {
  auto local = vesk::DeviceFactory::create(vesk::kDeviceLocal);
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(local->kind(), 100);
  auto custom = vesk::DeviceFactory::create(vesk::kDeviceCustom);
  ASSERT_NE(custom, nullptr);
  EXPECT_EQ(custom->kind(), 107);
  // Kind 101 has no builder, so create returns null rather than some default device.
  EXPECT_EQ(vesk::DeviceFactory::create(101), nullptr);

  vesk::DeviceFactory::registerKind(vesk::kDevicePsp, [] { return std::make_unique<RuleTarget>(); });
  EXPECT_TRUE(vesk::DeviceFactory::isRegistered(vesk::kDevicePsp));
  EXPECT_NE(vesk::DeviceFactory::create(vesk::kDevicePsp), nullptr);
  // kinds lists the registered kinds in ascending order. Unregistering kDeviceLocal still leaves
  // 100 in the list.
  EXPECT_EQ(vesk::DeviceFactory::kinds(), (std::vector<int>{100, 103, 107}));
  vesk::DeviceFactory::unregisterKind(vesk::kDevicePsp);
  vesk::DeviceFactory::unregisterKind(vesk::kDeviceLocal);
  EXPECT_EQ(vesk::DeviceFactory::kinds(), (std::vector<int>{100, 107}));
}

TEST(DeviceProfile, WriteTypes) {
  // Write types are matched without regard to case. Any other text, empty included, gives 4.
  const std::pair<const char*, int> cases[] = {
      {"COPYWITHFILENAME", 1}, {"CopyWithFileContent", 2}, {"copyfiletonet", 3}, {"", 4}, {"COPY", 4},
  };
  vesk::Custom_Device device;
  for (const auto& c : cases) {
    DeviceProfile profile;
    profile.writeType = c.first;
    device.setProfile(profile);
    EXPECT_EQ(device.writeType(), c.second) << c.first;
  }
}

TEST(DeviceProfile, ExtensionsAreFoundAsText) {
  struct Case {
    const char* list;
    const char* ext;
    bool supported;
  };
  // Support is a text search in the whole list, so ".MP" finds ".MP4". An empty extension never
  // counts as supported.
  const Case cases[] = {
      {"MP4|M4V|", ".MP4", false},                                 // the dot is part of the searched text
      {".MP4|.M4V|", ".MP4", true},  {".MP4|.M4V|", ".MP", true},  // any part of a listed extension
      {".MP4|.M4V|", ".AVI", false}, {".MP4|", "", false},         // a file without an extension
      {"", ".MP4", false},
  };
  vesk::Custom_Device device;
  for (const Case& c : cases) {
    DeviceProfile profile;
    profile.extensionList = c.list;
    device.setProfile(profile);
    EXPECT_EQ(device.supportsExtension(c.ext), c.supported) << c.list << " " << c.ext;
  }
}

TEST(ResolveTargetDir, Cases) {
  struct Case {
    const char* writePath;
    const char* typeTag;
    bool ok;
    const char* dir;
  };
  // Each write-path entry is TAG:folder ended by "|". The tag is compared case-sensitively and the
  // first match wins. Text without a colon is passed over. The folder is everything after the
  // first colon, so a drive letter with its own colon is kept.
  const Case cases[] = {
      // Without a write path the device's own rule decides.
      {"", "M4V", true, "/own/src/"},
      {"", "MP4", false, "src/"},
      {"M4V:/v/|MP4:/m/|", "MP4", true, "/mnt/m/"},
      {"M4V:/first/|M4V:/second/|", "M4V", true, "/mnt/first/"},
      {"M4V:/v/|", "m4v", false, "src/"},
      {"M4V:/v/", "M4V", false, "src/"},  // an entry without its "|" is not counted
      {"junk|M4V:/v/|", "M4V", true, "/mnt/v/"},
      {"M4V:X:\\VIDEO\\|", "M4V", true, "/mntX:\\VIDEO\\"},
  };
  RuleTarget device;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.writePath);
    DeviceProfile profile;
    profile.writePath = c.writePath;
    device.setProfile(profile);
    std::string dir = "src/";
    // When neither the write path nor the own rule gives a folder, dir must come back unchanged as
    // "src/".
    EXPECT_EQ(device.resolveTargetDir(dir, c.typeTag), c.ok);
    EXPECT_EQ(dir, c.dir);
  }
}

TEST(FolderListing, TrailingSeparatorAndMissingFolders) {
  testsupport::ScratchDir scratch;
  testsupport::WriteFile(scratch / "v/b.mp4", "b");
  testsupport::WriteFile(scratch / "v/a.mp4", "a");
  testsupport::WriteFile(scratch / "v/sub/deep.mp4", "d");
  // Entries are sorted by full path and include subfolders but not their contents. A trailing
  // separator on the folder makes no difference.
  const std::vector<std::string> expected = {scratch / "v/a.mp4", scratch / "v/b.mp4", scratch / "v/sub"};
  std::vector<std::string> withSlash, without, missing;
  vesk::listFolder(scratch / "v/", withSlash);
  vesk::listFolder(scratch / "v", without);
  vesk::listFolder(scratch / "none/", missing);
  EXPECT_EQ(withSlash, expected);
  EXPECT_EQ(without, expected);
  // A missing folder yields its own path without the separator rather than an empty list.
  EXPECT_EQ(missing, std::vector<std::string>{scratch / "none"});
}

TEST(CustomTarget, ListsEveryWritePathFolder) {
  testsupport::ScratchDir scratch;
  testsupport::WriteFile(scratch / "v/a.mp4", "a");
  testsupport::WriteFile(scratch / "m/c.mp3", "c");
  vesk::Custom_Device device;
  std::vector<std::string> names;
  // With no write path there is nothing to list, and listExisting reports false.
  EXPECT_FALSE(device.listExisting(names));
  EXPECT_TRUE(names.empty());

  DeviceProfile profile;
  profile.writePath =
      "M4V:" + scratch / "v/" + "|MP3:" + scratch / "m/" + "|M4V:" + scratch / "v/" + "|MAQ:" + scratch / "gone/" + "|";
  device.setProfile(profile);
  ASSERT_TRUE(device.listExisting(names));
  // Folders are listed in write-path order, once per entry. A repeated folder therefore repeats
  // its files, and a missing one adds its own path.
  EXPECT_EQ(names, (std::vector<std::string>{scratch / "v/a.mp4", scratch / "m/c.mp3", scratch / "v/a.mp4",
                                             scratch / "gone"}));
}

TEST(LocalAndCustomDevices, Behaviour) {
  vesk::Local_Device local;
  vesk::Custom_Device custom;
  EXPECT_EQ(local.status(), 1000);
  EXPECT_EQ(custom.status(), 1000);
  EXPECT_TRUE(local.open());
  EXPECT_TRUE(custom.open());
  EXPECT_TRUE(local.canRename());
  EXPECT_TRUE(custom.canRename());
  std::vector<std::string> names;
  EXPECT_TRUE(local.listExisting(names));
  EXPECT_TRUE(names.empty());
  std::string dir = "keep/";
  // Neither device has an own folder rule, and a refused rule leaves dir as it was given.
  EXPECT_FALSE(local.makeTargetDir(dir, "M4V"));
  EXPECT_FALSE(custom.makeTargetDir(dir, "M4V"));
  EXPECT_EQ(dir, "keep/");
  // The local file reads only, the custom file writes only.
  auto reader = local.createWriter();
  EXPECT_FALSE(reader->open("/tmp/x", vesk::kAccessWrite));
  auto writer = custom.createReader();
  EXPECT_FALSE(writer->open("/tmp/x", vesk::kAccessRead));
  std::string buffer = "x";
  EXPECT_FALSE(writer->read(buffer));
  EXPECT_FALSE(reader->write(buffer));
}

}  // namespace
