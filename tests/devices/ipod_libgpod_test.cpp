// The iPod target with its Linux provider on a real iPod database: libgpod
// lays out an iPod on a scratch folder that a fixture system tree presents
// as a mounted USB drive; every check parses the folder afresh with libgpod.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/engine_fakes.h"
#include "tests/support/ipod/ipod_fixture.h"
#include "tests/support/scratch.h"
#include "transfer/documents/task_document.h"
#include "transfer/engine/device_model.h"
#include "transfer/engine/ipod_device.h"
#include "transfer/engine/local_device.h"

namespace {

using testsupport::IpodFixture;
using testsupport::IpodTrack;
using testsupport::PatternBytes;
using testsupport::ReadFile;
using testsupport::WriteFile;

constexpr uint32_t kMovie = 2;  // libgpod's media type of a movie
constexpr uint32_t kAudio = 1;

// A small MP4: a movie header of 61.5 s (timescale 1000), then payload.
std::string Mp4(size_t payload, uint32_t seed) {
  auto be32 = [](uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
  std::string mvhd = be32(108) + "mvhd" + std::string(4, '\0') + be32(0) + be32(0) + be32(1000) + be32(61500);
  mvhd += std::string(108 - mvhd.size(), '\0');
  std::string file = be32(16) + "ftypisom" + be32(0);
  file += be32(8 + 108) + "moov" + mvhd;
  file += be32(static_cast<uint32_t>(8 + payload)) + "mdat" + PatternBytes(payload, seed);
  return file;
}

const IpodTrack* Titled(const std::vector<IpodTrack>& tracks, const std::string& title) {
  auto found = std::find_if(tracks.begin(), tracks.end(), [&](const IpodTrack& t) { return t.title == title; });
  return found == tracks.end() ? nullptr : &*found;
}

size_t CountTitled(const std::vector<IpodTrack>& tracks, const std::string& title) {
  return static_cast<size_t>(
      std::count_if(tracks.begin(), tracks.end(), [&](const IpodTrack& t) { return t.title == title; }));
}

// Every file below the iPod's music folders.
std::vector<std::string> MusicFiles(const std::string& root) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root + "iPod_Control/Music")) {
    if (entry.is_regular_file()) files.push_back(entry.path().filename().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class IpodOnLibgpod : public ::testing::Test {
 protected:
  IpodOnLibgpod() {
    env_.onArrivals = [this] { ++arrivals_; };
    model_.addSource("local", std::make_unique<vesk::Local_Device>());
    auto ipod = std::make_unique<vesk::Ipod_Device>();
    DeviceProfile profile;
    profile.name = "ipod";
    profile.deviceName = "IPOD";
    profile.writeType = "COPYWITHFILENAME";
    profile.extensionList = ".MP4|.M4V|.MOV|";
    ipod->setProfile(profile);
    ipod_ = ipod.get();
    model_.addTarget("ipod", std::move(ipod));
    model_.setTargetVisitor(std::make_unique<testsupport::CountingVisitor>());
    model_.buildTargetIds();
  }

  // Queues a source file for the iPod (replacing an earlier entry of it).
  void Queue(const std::string& relative, const std::string& bytes) {
    const std::string path = scratch_ / relative;
    WriteFile(path, bytes);
    auto& entries = model_.sourceDevice()->entries();
    entries.remove_if([&](const FileEntry& e) { return e.sourcePath == path; });
    entries.push_back(FileEntry::fromItemText(path + "|MP4|ipod|1|"));
    entries.back().selected = true;
  }
  FileEntry& Entry(const std::string& relative) { return *model_.sourceDevice()->findByPath(scratch_ / relative); }
  bool Run(int policy) {
    env_.policy = policy;
    model_.applySameNamePolicy(159);
    return model_.run();
  }
  std::vector<IpodTrack> Tracks() {
    std::vector<IpodTrack> tracks;
    std::string error;
    EXPECT_TRUE(ipod_fixture_.read(tracks, &error)) << error;
    return tracks;
  }

  testsupport::TestEngineEnv env_;
  testsupport::ScratchDir scratch_;
  IpodFixture ipod_fixture_{scratch_.path()};
  DeviceModel model_;
  vesk::Ipod_Device* ipod_ = nullptr;
  int arrivals_ = 0;
};

TEST_F(IpodOnLibgpod, StatusNamesTheIpodAndItsModel) {
  EXPECT_EQ(ipod_->status(), 1000);
  EXPECT_EQ(ipod_->versionText(), "Anna's iPod, iPod Video (2nd Gen.) 30 GB");
  ipod_fixture_.drives().unmount(ipod_fixture_.root());
  EXPECT_EQ(ipod_->status(), 1001);
  EXPECT_EQ(ipod_->absentReason(), "no iPod is mounted");
}

// Each file becomes a movie track in the master and Movies playlists whose
// file is on the iPod with the source's bytes; what was there stays.
TEST_F(IpodOnLibgpod, SentFilesAreVideoTracksBesideTheTracksThatWereThere) {
  ipod_fixture_.addSong("Old Song", "ID3 song bytes");
  const std::string clip = Mp4(300000, 3);
  Queue("videos/clip.mp4", clip);
  Queue("videos/trip.m4v", PatternBytes(700000, 4));
  ASSERT_TRUE(Run(2));
  EXPECT_TRUE(Entry("videos/clip.mp4").resultOk) << Entry("videos/clip.mp4").resultText;
  EXPECT_TRUE(Entry("videos/trip.m4v").resultOk) << Entry("videos/trip.m4v").resultText;
  EXPECT_EQ(arrivals_, 1);  // once, after the database was written

  std::vector<IpodTrack> tracks = Tracks();
  ASSERT_EQ(tracks.size(), 3u);
  const IpodTrack* song = Titled(tracks, "Old Song");
  ASSERT_NE(song, nullptr);
  EXPECT_EQ(song->mediaType, kAudio);
  EXPECT_EQ(ReadFile(song->file), "ID3 song bytes");

  struct Expected {
    const char* title;
    std::string bytes;
    int32_t lengthMs;
  } expected[] = {{"clip", clip, 61500}, {"trip", PatternBytes(700000, 4), 0}};
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.title);
    const IpodTrack* track = Titled(tracks, e.title);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->mediaType, kMovie);
    EXPECT_TRUE(track->inMaster);
    EXPECT_TRUE(track->inMovies);
    EXPECT_EQ(track->size, e.bytes.size());
    EXPECT_EQ(track->lengthMs, e.lengthMs);
    ASSERT_FALSE(track->file.empty());
    EXPECT_EQ(track->file.compare(0, ipod_fixture_.root().size(), ipod_fixture_.root()), 0) << track->file;
    EXPECT_TRUE(ReadFile(track->file) == e.bytes);
  }
  // No temporaries are left beside the files or the database.
  for (const std::string& name : MusicFiles(ipod_fixture_.root())) EXPECT_NE(name[0], '.') << name;
  for (const auto& entry : std::filesystem::directory_iterator(ipod_fixture_.root() + "iPod_Control/iTunes")) {
    EXPECT_EQ(entry.path().filename().string().find(".part-"), std::string::npos) << entry.path();
  }
}

// The existing titles are the database's movie tracks, by file name: Skip
// leaves a file of a known name alone; Overwrite (and Rename, which acts as
// Overwrite here) replaces the track and its file.
TEST_F(IpodOnLibgpod, SameNamePolicyAgainstTheDatabase) {
  Queue("videos/clip.mp4", PatternBytes(200000, 1));
  ASSERT_TRUE(Run(2));
  const std::vector<std::string> first = MusicFiles(ipod_fixture_.root());

  Queue("videos/clip.mp4", PatternBytes(250000, 2));
  env_.policy = 3;
  model_.applySameNamePolicy(159);
  EXPECT_TRUE(Entry("videos/clip.mp4").skip);
  Queue("other folder/clip.mp4", PatternBytes(250000, 2));  // same name from another folder
  model_.applySameNamePolicy(159);
  EXPECT_TRUE(Entry("other folder/clip.mp4").skip);

  for (int policy : {2, 1}) {
    SCOPED_TRACE(policy);
    const std::string bytes = PatternBytes(250000 + policy, static_cast<uint32_t>(10 + policy));
    model_.sourceDevice()->entries().clear();
    Queue("videos/clip.mp4", bytes);
    ASSERT_TRUE(Run(policy));
    ASSERT_TRUE(Entry("videos/clip.mp4").resultOk) << Entry("videos/clip.mp4").resultText;
    std::vector<IpodTrack> tracks = Tracks();
    ASSERT_EQ(CountTitled(tracks, "clip"), 1u);
    EXPECT_EQ(Titled(tracks, "clip")->size, bytes.size());
    EXPECT_TRUE(ReadFile(Titled(tracks, "clip")->file) == bytes);
    EXPECT_EQ(MusicFiles(ipod_fixture_.root()), first);  // the old file went with its track
  }
}

// A database that no longer parses makes the target absent with a clear
// reason, and nothing writes over it.
TEST_F(IpodOnLibgpod, ADamagedDatabaseIsReportedAndLeftAlone) {
  std::string damaged = ReadFile(ipod_fixture_.databasePath());
  damaged.replace(0, 4, "XXXX");
  damaged.resize(damaged.size() / 2);
  WriteFile(ipod_fixture_.databasePath(), damaged);
  Queue("videos/clip.mp4", PatternBytes(1000, 1));

  EXPECT_EQ(ipod_->status(), 1001);
  EXPECT_EQ(ipod_->absentKind(), platform::AutomationFailure::kUnreadableDevice);
  EXPECT_NE(ipod_->absentReason().find("iPod_Control/iTunes/iTunesDB cannot be read"), std::string::npos)
      << ipod_->absentReason();
  EXPECT_FALSE(Run(2));
  EXPECT_FALSE(Entry("videos/clip.mp4").resultOk);
  EXPECT_TRUE(ReadFile(ipod_fixture_.databasePath()) == damaged);
  EXPECT_TRUE(MusicFiles(ipod_fixture_.root()).empty());
}

// A copy that fails (the iPod fills up mid-file) removes its file and adds
// no track; the file before it arrived. The iPod is a small tmpfs in a
// private mount namespace of a child process.
TEST_F(IpodOnLibgpod, ACopyThatFailsLeavesNoFileAndNoTrack) {
  const std::string root = ipod_fixture_.root();
  Queue("videos/small.mp4", PatternBytes(100000, 5));
  Queue("videos/big.mp4", PatternBytes(3 << 20, 6));
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(90);
    // A 2 MiB file system with the iPod's files copied onto it.
    const std::string copy = scratch_ / "ipod-copy";
    std::filesystem::copy(root, copy, std::filesystem::copy_options::recursive);
    if (mount("tmpfs", root.c_str(), "tmpfs", 0, "size=2m") != 0) _exit(91);
    std::filesystem::copy(copy, root, std::filesystem::copy_options::recursive);
    if (!Run(2)) _exit(92);  // the run goes on past the failed file, then ends well
    int code = 0;
    if (!Entry("videos/small.mp4").resultOk) code |= 1;
    if (Entry("videos/big.mp4").resultOk) code |= 2;
    std::vector<IpodTrack> tracks = Tracks();
    if (tracks.size() != 1 || tracks[0].title != "small") code |= 4;
    if (MusicFiles(root) != std::vector<std::string>{"small.mp4"}) code |= 8;
    _exit(code);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1 small missing, 2 big arrived, 4 tracks wrong, 8 files left, 9x setup";
}

// A database that cannot be written (its folder read-only, in a private
// mount namespace of a child process) fails the files it would have named,
// takes their copies off the iPod and leaves the earlier database as it was.
TEST_F(IpodOnLibgpod, ADatabaseThatCannotBeWrittenTakesTheFilesBack) {
  const std::string root = ipod_fixture_.root();
  const std::string before = ReadFile(ipod_fixture_.databasePath());
  Queue("videos/clip.mp4", PatternBytes(100000, 7));
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::string itunes = root + "iPod_Control/iTunes";
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(90);
    if (mount(itunes.c_str(), itunes.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        mount(nullptr, itunes.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
      _exit(91);
    }
    if (!Run(2)) _exit(92);
    int code = 0;
    if (Entry("videos/clip.mp4").resultOk) code |= 1;
    if (arrivals_ != 0) code |= 2;
    if (!MusicFiles(root).empty()) code |= 4;
    if (ReadFile(ipod_fixture_.databasePath()) != before) code |= 8;
    _exit(code);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1 arrived, 2 reported, 4 files left, 8 database changed, 9x setup";
  EXPECT_TRUE(Tracks().empty());
}

// ambrill-send with an ipod target, end to end.
TEST_F(IpodOnLibgpod, AmbrillSendBringsTheFilesToTheIpod) {
  testsupport::ScopedEnv config("XDG_CONFIG_HOME", scratch_ / "config");
  testsupport::ScopedEnv registry("FERRONA_REGISTRY_DIR", scratch_ / "registry");
  WriteFile(scratch_ / "src/clip.mp4", Mp4(500000, 8));
  WriteFile(scratch_ / "src/show.m4v", PatternBytes(400000, 9));
  profileex::commandLine task;
  task.setTargetDevices("ipod|");
  task.addItem(scratch_ / "src/clip.mp4", "MP4", "ipod");
  task.addItem(scratch_ / "src/show.m4v", "MP4", "ipod");
  WriteFile(scratch_ / "task.xml", task.saveText());
  const std::string command = std::string("'") + FERRONA_APP_DIR + "/ambrill-send' '" + (scratch_ / "task.xml") +
                              "' >'" + (scratch_ / "out.txt") + "' 2>&1";
  const int status = std::system(command.c_str());
  const std::string out = ReadFile(scratch_ / "out.txt");
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << out;
  EXPECT_NE(out.find("arrived  " + (scratch_ / "src/clip.mp4")), std::string::npos) << out;
  std::vector<IpodTrack> tracks = Tracks();
  ASSERT_EQ(tracks.size(), 2u);
  EXPECT_TRUE(ReadFile(Titled(tracks, "clip")->file) == Mp4(500000, 8));
  EXPECT_TRUE(ReadFile(Titled(tracks, "show")->file) == PatternBytes(400000, 9));
}

}  // namespace
