/*
 * Tests Ipod_Device against a scripted iTunes automation fake: FakeITunesScript records each call
 * in calls, counts live automation objects in objects, and its flags force chosen calls to fail.
 * The plain tests drive the device directly, checking status codes 1000 and 1001, the kept version
 * text, the movies playlist listing, the writer that hands paths to AddFile, and quitting. The
 * IpodRun fixture puts the device behind a DeviceModel with a local source and checks the
 * same-name policy and a full run. ScopedFakeITunes is built before any device, and in IpodRun
 * fake_ is declared before model_, so the fake outlives the model.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/engine_fakes.h"
#include "tests/support/fake_automation.h"
#include "tests/support/scratch.h"
#include "transfer/engine/device_model.h"
#include "transfer/engine/ipod_device.h"
#include "transfer/engine/local_device.h"

namespace {

using testsupport::FakeITunesScript;
using testsupport::FakePlaylist;
using testsupport::FakeTrack;
using testsupport::ScopedFakeITunes;

// Keeps the calls in their recorded order; compare(0, prefix.size(), prefix) is a prefix test, so
// a call shorter than the prefix never matches.
std::vector<std::string> CallsStartingWith(const FakeITunesScript& script, const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& call : script.calls) {
    if (call.compare(0, prefix.size(), prefix) == 0) found.push_back(call);
  }
  return found;
}

// With an empty automation class registered, every entry point fails or returns null, yet kind()
// still reports 102 and renaming is refused.
TEST(IpodDevice, WithoutITunesTheTargetIsAbsent) {
  testsupport::ScopedAutomationClass none(platform::kITunesApplicationClass, {});
  vesk::Ipod_Device ipod;
  EXPECT_EQ(ipod.status(), 1001);
  EXPECT_FALSE(ipod.open());
  EXPECT_EQ(ipod.createWriter(), nullptr);
  EXPECT_EQ(ipod.createReader(), nullptr);
  std::vector<std::string> names;
  EXPECT_FALSE(ipod.listExisting(names));
  EXPECT_FALSE(vesk::Ipod_Device::quitITunes());
  EXPECT_EQ(ipod.kind(), 102);
  EXPECT_FALSE(ipod.canRename());
}

// Each status() call reads the version and releases what it created, so objects is back to 0
// afterwards.
TEST(IpodDevice, StatusKeepsTheVersionAndReleasesTheApplication) {
  auto script = std::make_shared<FakeITunesScript>();
  ScopedFakeITunes fake(script);
  vesk::Ipod_Device ipod;
  EXPECT_EQ(ipod.status(), 1000);
  EXPECT_EQ(ipod.versionText(), "12.9.0.164");
  EXPECT_EQ(script->objects, 0);
  // A failed version read does not change the status, and versionText() keeps the value from the
  // earlier successful call.
  script->versionFails = true;  // present all the same; the old text stays
  EXPECT_EQ(ipod.status(), 1000);
  EXPECT_EQ(ipod.versionText(), "12.9.0.164");
  script->installed = false;
  EXPECT_EQ(ipod.status(), 1001);
}

// Only the movies playlist may contribute names: the library (kind 1), the music list (specialKind
// 0) and the playlist whose Item fails all add nothing, and the failing one does not stop the
// walk.
TEST(IpodDevice, MoviesPlaylistListing) {
  auto script = std::make_shared<FakeITunesScript>();
  FakePlaylist music;  // a user playlist that is not the movies list
  music.specialKind = 0;
  music.tracks = {{"Song", std::string("/music/song.mp3")}};
  FakePlaylist library;  // the library itself: not a user playlist
  library.kind = 1;
  library.tracks = {{"Lib", std::string("/lib/x.mp4")}};
  FakePlaylist brokenItem;
  brokenItem.itemFails = true;
  FakePlaylist movies;
  // Each track gives its location, or its name when it has none; a failing Location, a non-file
  // track or a failing Item is skipped, so six tracks yield the three expected names.
  movies.tracks = {
      {"A", std::string("/videos/a.mp4")},
      {"Name Only", std::nullopt},                     // no file location: its name counts
      {"Fails", std::string("/x"), true, true},        // Location fails: passed over
      {"Stream", std::string("/y"), false},            // not a file track
      {"Gone", std::string("/z"), true, false, true},  // Item fails
      {"B", std::string("/videos/b.m4v")},
  };
  // A copy of the movies list marked as not a user playlist; if it were read, every expected name
  // would appear twice.
  FakePlaylist notUserInterface = movies;
  notUserInterface.userPlaylist = false;
  script->playlists = {library, music, brokenItem, notUserInterface, movies};
  ScopedFakeITunes fake(script);

  vesk::Ipod_Device ipod;
  std::vector<std::string> names;
  ASSERT_TRUE(ipod.listExisting(names));
  const std::vector<std::string> expected = {"/videos/a.mp4", "Name Only", "/videos/b.m4v"};
  EXPECT_EQ(names, expected);
  EXPECT_EQ(script->objects, 0);

  // Once the library source fails, listing fails and leaves the vector empty.
  script->librarySourceFails = true;
  names.clear();
  EXPECT_FALSE(ipod.listExisting(names));
  EXPECT_TRUE(names.empty());
}

// The writer exists only between open() and close(); opening it calls AddFile with the given path,
// and write and read are refused.
TEST(IpodDevice, WriterAddsTheNativePathToTheLibrary) {
  auto script = std::make_shared<FakeITunesScript>();
  ScopedFakeITunes fake(script);
  vesk::Ipod_Device ipod;
  EXPECT_EQ(ipod.createWriter(), nullptr);  // not open yet
  ASSERT_TRUE(ipod.open());
  EXPECT_EQ(script->objects, 1);  // held for the run
  std::unique_ptr<vesk::Device_File> writer = ipod.createWriter();
  ASSERT_NE(writer, nullptr);
  EXPECT_TRUE(writer->open("/home/me/Videos/my clip.mp4", vesk::kAccessWrite));
  EXPECT_FALSE(writer->write("bytes"));
  std::string buffer;
  EXPECT_FALSE(writer->read(buffer));
  script->addFileFails = true;
  // The refused open still shows up in the AddFile calls below: the path is handed over first and
  // only the result fails.
  EXPECT_FALSE(writer->open("/home/me/Videos/refused.mp4", 0));
  EXPECT_EQ(CallsStartingWith(*script, "AddFile"),
            (std::vector<std::string>{"AddFile /home/me/Videos/my clip.mp4", "AddFile /home/me/Videos/refused.mp4"}));
  writer.reset();
  ipod.close();
  EXPECT_EQ(script->objects, 0);

  // A failed open leaves objects at 0 and the device stays closed, so createWriter() still returns
  // null.
  script->libraryPlaylistFails = true;
  EXPECT_FALSE(ipod.open());
  EXPECT_EQ(script->objects, 0);  // a failed open keeps nothing alive
  EXPECT_EQ(ipod.createWriter(), nullptr);
}

TEST(IpodDevice, QuitAsksITunesToQuit) {
  auto script = std::make_shared<FakeITunesScript>();
  ScopedFakeITunes fake(script);
  EXPECT_TRUE(vesk::Ipod_Device::quitITunes());
  EXPECT_EQ(CallsStartingWith(*script, "Quit").size(), 1u);
}

// The policy against the movies playlist and a run that hands each file to
// iTunes by its source path.
class IpodRun : public ::testing::Test {
 protected:
  // Builds a model with the local source and the iPod target, using a COPYWITHFILENAME profile for
  // .MP4 and .M4V. The movies playlist already holds scratch/known.mp4. It then adds two selected
  // source entries, known.mp4 and new.mp4, both bound to the iPod target.
  IpodRun() {
    env_.onArrivals = [this] { ++arrivals_; };
    script_->playlists.resize(1);
    FakePlaylist& movies = script_->playlists[0];
    movies.tracks = {{"Known", scratch_ / "known.mp4"}};
    model_.addSource("local", std::make_unique<vesk::Local_Device>());
    auto ipod = std::make_unique<vesk::Ipod_Device>();
    DeviceProfile profile;
    profile.name = "iPod";
    profile.deviceName = "iPod";
    profile.writeType = "COPYWITHFILENAME";
    profile.extensionList = ".MP4|.M4V|";
    ipod->setProfile(profile);
    model_.addTarget("iPod", std::move(ipod));
    model_.setTargetVisitor(std::make_unique<testsupport::CountingVisitor>());
    model_.buildTargetIds();
    for (const char* name : {"known.mp4", "new.mp4"}) {
      std::string path = scratch_ / name;
      testsupport::WriteFile(path, "video");
      auto& entries = model_.sourceDevice()->entries();
      entries.push_back(FileEntry::fromItemText(path + "|MP4|iPod|1|"));
      entries.back().selected = true;
    }
  }
  // Dereferences the lookup without a check, so it must only be given names added in the
  // constructor.
  FileEntry& entry(const std::string& name) { return *model_.sourceDevice()->findByPath(scratch_ / name); }

  testsupport::TestEngineEnv env_;
  testsupport::ScratchDir scratch_;
  std::shared_ptr<FakeITunesScript> script_ = std::make_shared<FakeITunesScript>();
  ScopedFakeITunes fake_{script_};
  DeviceModel model_;
  int arrivals_ = 0;
};

// Policy 3 skips an entry whose path is already a track location. Policy 1 keeps the entry and
// keeps the source path as the target name, with no "(1)" suffix added.
TEST_F(IpodRun, SkipMarksKnownLocationsRenameActsAsOverwrite) {
  env_.policy = 3;
  model_.applySameNamePolicy(159);
  EXPECT_TRUE(entry("known.mp4").skip);
  EXPECT_FALSE(entry("new.mp4").skip);
  EXPECT_EQ(entry("new.mp4").targetName, scratch_ / "new.mp4");

  env_.policy = 1;
  model_.applySameNamePolicy(159);
  EXPECT_FALSE(entry("known.mp4").skip);
  EXPECT_EQ(entry("known.mp4").targetName, scratch_ / "known.mp4");  // no "(1)"
}

// Both files go to AddFile in entry order; a single Save follows the last one, arrivals fires
// once, and the target is closed when run() returns.
TEST_F(IpodRun, RunAddsEveryFileByItsPathAndSavesOnceForTheRun) {
  model_.applySameNamePolicy(159);
  ASSERT_TRUE(model_.run());
  EXPECT_EQ(CallsStartingWith(*script_, "AddFile"),
            (std::vector<std::string>{"AddFile " + (scratch_ / "known.mp4"), "AddFile " + (scratch_ / "new.mp4")}));
  EXPECT_EQ(CallsStartingWith(*script_, "Save").size(), 1u);
  EXPECT_EQ(script_->calls.back(), "Save");  // after the last file
  EXPECT_TRUE(entry("new.mp4").resultOk);
  EXPECT_EQ(arrivals_, 1);         // once the library was saved
  EXPECT_EQ(script_->objects, 0);  // the run closed the target
}

// The files of a run count as arrived only when the library is saved.
TEST_F(IpodRun, AFailedSaveFailsTheFilesItHeld) {
  // run() itself still returns true; the save failure shows up only in each entry's result and in
  // arrivals staying at 0.
  script_->saveFails = true;
  model_.applySameNamePolicy(159);
  EXPECT_TRUE(model_.run());
  for (const char* name : {"known.mp4", "new.mp4"}) {
    EXPECT_FALSE(entry(name).resultOk) << name;
    EXPECT_NE(entry(name).resultText.find("Error when writing"), std::string::npos) << entry(name).resultText;
  }
  EXPECT_EQ(arrivals_, 0);
}

// A library that keeps files under its own places: names are told apart by
// their file names, whatever folder they came from.
TEST_F(IpodRun, SkipComparesFileNamesNotFolders) {
  // The stored location lies in a different folder, yet known.mp4 is still skipped because its
  // file name matches.
  script_->playlists[0].tracks = {{"Known", std::string("/media/ipod/iPod_Control/Music/F03/known.mp4")}};
  env_.policy = 3;
  model_.applySameNamePolicy(159);
  EXPECT_TRUE(entry("known.mp4").skip);
  EXPECT_FALSE(entry("new.mp4").skip);
}

}  // namespace
