// The portable player target with its Linux provider, against a stand-in
// libmtp (fakemtp/) put in front through LD_LIBRARY_PATH. Each case runs
// ambrill-send in a fresh process on a device described by a state file,
// then reads the device back from that file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/registry_values.h"
#include "tests/support/scratch.h"
#include "transfer/documents/task_document.h"

namespace {

using testsupport::PatternBytes;
using testsupport::ReadFile;
using testsupport::ScopedEnv;
using testsupport::WriteFile;

struct Object {
  unsigned id, parent, storage;
  bool folder;
  std::string name;
};

class MtpStandIn : public ::testing::Test {
 protected:
  MtpStandIn() { std::filesystem::create_directories(state_ + ".d"); }

  // Runs ambrill-send on the files (names below src/) for the mobile target.
  int Send(const std::vector<std::string>& names, int policy, std::string& out) {
    testsupport::SetDword("Software\\Ferrona\\V1\\General", "Over", static_cast<uint32_t>(policy));
    profileex::commandLine task;
    task.setTargetDevices("mobile|");
    for (const std::string& name : names) task.addItem(dir_ / ("src/" + name), "MP4", "mobile");
    WriteFile(dir_ / "task.xml", task.saveText());
    const std::string command = "LD_LIBRARY_PATH='" + std::string(FAKEMTP_DIR) + "' FAKEMTP_STATE='" + state_ + "' '" +
                                FERRONA_APP_DIR + "/ambrill-send' '" + (dir_ / "task.xml") + "' >'" +
                                (dir_ / "out.txt") + "' 2>&1";
    const int status = std::system(command.c_str());
    out = ReadFile(dir_ / "out.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::vector<Object> Objects() const {
    std::vector<Object> objects;
    std::istringstream in(ReadFile(state_));
    std::string line;
    while (std::getline(in, line)) {
      if (line.compare(0, 7, "object ") != 0) continue;
      std::istringstream words(line.substr(7));
      Object o{};
      int folder = 0;
      words >> o.id >> o.parent >> o.storage >> folder;
      o.folder = folder != 0;
      std::getline(words, o.name);
      o.name.erase(0, 1);
      objects.push_back(o);
    }
    return objects;
  }
  // The files of a folder, as name=bytes, sorted.
  std::vector<std::string> FilesIn(unsigned folder) const {
    std::vector<std::string> files;
    for (const Object& o : Objects()) {
      if (!o.folder && o.parent == folder)
        files.push_back(o.name + "=" + ReadFile(state_ + ".d/" + std::to_string(o.id)));
    }
    std::sort(files.begin(), files.end());
    return files;
  }
  void PutFile(unsigned id, const std::string& name, const std::string& bytes, std::string& state) {
    state += "object " + std::to_string(id) + " 20 65537 0 " + name + "\n";
    WriteFile(state_ + ".d/" + std::to_string(id), bytes);
  }

  testsupport::ScratchDir dir_;
  ScopedEnv config_{"XDG_CONFIG_HOME", dir_ / "config"};
  ScopedEnv registry_{"FERRONA_REGISTRY_DIR", dir_ / "registry"};
  std::string state_ = dir_ / "device.txt";
  // A device whose default video folder is 20, on storage 65537.
  std::string device_ = "device Anna's Phone\tPixel 7\ndefault_video 20\nstorage 65537\nobject 20 0 65537 1 Movies\n";
};

TEST_F(MtpStandIn, NoDeviceKeepsTheFilesQueued) {
  WriteFile(state_, "");
  WriteFile(dir_ / "src/clip.mp4", "video");
  std::string out;
  EXPECT_EQ(Send({"clip.mp4"}, 2, out), 1) << out;
  EXPECT_NE(out.find("not ready (status 1001)"), std::string::npos) << out;
  EXPECT_NE(out.find("no MTP device was found"), std::string::npos) << out;
}

// The existing titles are the files of the video folder: Skip leaves a known
// name alone, Overwrite replaces that file; other files stay; progress shows.
TEST_F(MtpStandIn, SameNamePolicyAgainstTheVideoFolder) {
  std::string state = device_;
  PutFile(30, "clip.mp4", "old clip", state);
  PutFile(31, "other.mp4", "other video", state);
  WriteFile(state_, state);
  const std::string clip = PatternBytes(600000, 1);
  const std::string fresh = PatternBytes(300000, 2);
  WriteFile(dir_ / "src/clip.mp4", clip);
  WriteFile(dir_ / "src/new.mp4", fresh);

  std::string out;
  ASSERT_EQ(Send({"clip.mp4", "new.mp4"}, 3, out), 1) << out;  // a skipped file did not arrive
  EXPECT_NE(out.find("device: Anna's Phone"), std::string::npos) << out;
  EXPECT_NE(out.find("skipped  " + (dir_ / "src/clip.mp4")), std::string::npos) << out;
  EXPECT_NE(out.find("new.mp4 100%"), std::string::npos) << out;
  EXPECT_EQ(FilesIn(20), (std::vector<std::string>{"clip.mp4=old clip", "new.mp4=" + fresh, "other.mp4=other video"}));

  ASSERT_EQ(Send({"clip.mp4"}, 2, out), 0) << out;
  EXPECT_EQ(FilesIn(20), (std::vector<std::string>{"clip.mp4=" + clip, "new.mp4=" + fresh, "other.mp4=other video"}));
}

// A send that stops mid-file leaves no object behind, and the file of that
// name that was there stays; the device is still there, so the run goes on
// with the next file (the check for the device shares the run's session).
TEST_F(MtpStandIn, ASendThatFailsMidFileLeavesNoPartialObject) {
  std::string state = device_ + "fail_after 100000\n";
  PutFile(30, "clip.mp4", "old clip", state);
  WriteFile(state_, state);
  WriteFile(dir_ / "src/clip.mp4", PatternBytes(300000, 3));
  WriteFile(dir_ / "src/tiny.mp4", "tiny");
  std::string out;
  EXPECT_EQ(Send({"clip.mp4", "tiny.mp4"}, 2, out), 1) << out;
  EXPECT_NE(out.find("failed   " + (dir_ / "src/clip.mp4")), std::string::npos) << out;
  EXPECT_NE(out.find("arrived  " + (dir_ / "src/tiny.mp4")), std::string::npos) << out;
  EXPECT_EQ(FilesIn(20), (std::vector<std::string>{"clip.mp4=old clip", "tiny.mp4=tiny"}));
  size_t dataFiles = 0;
  for (const auto& entry : std::filesystem::directory_iterator(state_ + ".d")) dataFiles += entry.is_regular_file();
  EXPECT_EQ(dataFiles, 2u);
}

// Without a default video folder the file goes to a Video folder at the
// root of the first storage: the one there, or a new one.
TEST_F(MtpStandIn, ADeviceWithoutAVideoFolder) {
  struct Case {
    const char* what;
    std::string state;
    unsigned video;  // the Video folder that is there; 0: none
  } cases[] = {
      {"none yet", "device \tMP3 Player X\ndefault_video 0\nstorage 65537\nstorage 131073\nobject 5 0 65537 1 Music\n",
       0},
      {"one at the root", "device \tMP3 Player X\ndefault_video 0\nstorage 65537\nobject 6 0 65537 1 VIDEO\n", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(state_, c.state);
    WriteFile(dir_ / "src/clip.mp4", "clip bytes");
    std::string out;
    ASSERT_EQ(Send({"clip.mp4"}, 2, out), 0) << out;
    EXPECT_NE(out.find("device: MP3 Player X"), std::string::npos) << out;  // the model, without a friendly name
    unsigned video = c.video;
    for (const Object& o : Objects()) {
      if (o.folder && o.name == "Video" && o.parent == 0 && o.storage == 65537 && !c.video) video = o.id;
    }
    ASSERT_NE(video, 0u);
    EXPECT_EQ(FilesIn(video), std::vector<std::string>{"clip.mp4=clip bytes"});
  }
}

}  // namespace
