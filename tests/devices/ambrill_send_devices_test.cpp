// The console sender with the device targets: a PSP in a fixture drive tree
// (its mount root a scratch folder, its eject answered by the stand-in
// udisks2 service on a private bus) and the Zune software's monitored folder
// in a registry store in a scratch folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/registry.h"
#include "tests/support/drive_fixture.h"
#include "tests/support/private_bus.h"
#include "tests/support/registry_values.h"
#include "tests/support/scratch.h"
#include "transfer/documents/task_document.h"

namespace {

using testsupport::PatternBytes;
using testsupport::ReadFile;
using testsupport::ScopedEnv;
using testsupport::SetDword;
using testsupport::SetRegistryValue;
using testsupport::WriteFile;

// The profile names carry the process id and the test name because they are written into the
// shared application folder. The destructor deletes them.
class SendToDevices : public ::testing::Test {
 protected:
  SendToDevices() {
    fixture_.addDisk("sdb", "8:16", true, false, "Sony", "PSP");
    fixture_.addPartition("sdb", "sdb1", "8:17", "1234-ABCD", "PSP");
    // psp_ is the mount root with a trailing slash; StartUdisks strips that slash before passing
    // the root on.
    psp_ = fixture_.mount("8:17", "media/PSP");
    std::string tag = std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    pspProfile_ = "send-psp-" + tag;
    zuneProfile_ = "send-zune-" + tag;
    // The PSP profile accepts .MP4 and .THM and writes MP4 files under X:\VIDEO\, which the tests
    // read back as the VIDEO folder under the mount root.
    WriteProfile(pspProfile_,
                 "<profile device_name=\"PSP\" firmware=\"6.60\">\r\n<writetype type=\"COPYWITHFILECONTENT\"/>\r\n"
                 "<extension list=\".MP4|.THM|\"/>\r\n<writepath path=\"MP4:X:\\VIDEO\\|\"/>\r\n</profile>\r\n");
    // The Zune profile has no write path; its files go to the monitored folder read from the
    // registry.
    WriteProfile(zuneProfile_,
                 "<profile device_name=\"ZUNE\">\r\n<writetype type=\"COPYWITHFILECONTENT\"/>\r\n"
                 "<extension list=\".WMV|.MP4|\"/>\r\n</profile>\r\n");
    // Drops the trailing slash from zune_ and adds two NULs, making a multi-string list with one
    // entry followed by the empty string that ends the list.
    std::string monitored = zune_.substr(0, zune_.size() - 1) + '\0' + '\0';
    SetRegistryValue(platform::kHkeyCurrentUser, "Software\\Microsoft\\Zune\\Groveler", "MonitoredVideoFolders",
                     platform::kRegMultiSz, monitored);
    SetDword("Software\\Ferrona\\V1\\Zune", "Mode", 2);  // copy into the monitored folder
  }
  ~SendToDevices() override {
    testsupport::StopProgram(service_);
    for (const std::string& path : profiles_) std::remove(path.c_str());
  }

  void WriteProfile(const std::string& name, const std::string& text) {
    profiles_.push_back(std::string(FERRONA_APP_DIR) + "/Ambrill/" + name + ".ferrona");
    WriteFile(profiles_.back(), text);
  }

  // Starts the udisks2 service on the private bus with the call log and the mount root. It waits
  // up to 10000 for the first log line, so the service is up before any send; a test that never
  // calls this sees every removal fail.
  void StartUdisks() {
    ASSERT_TRUE(bus_.ready());
    service_ = testsupport::StartProgram(
        {UDISKS_STANDIN, "--address", bus_.address(), "--log", log_, "--mount", psp_.substr(0, psp_.size() - 1)});
    ASSERT_GT(service_, 0);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !ReadFile(log_).empty(); }, 10000));
  }

  // Targets both profiles in '|'-terminated form. Each item names its profile, and its format
  // comes from the last three characters of its name: "wmv" gives WMV and anything else MP4.
  // task.xml is overwritten on each call.
  std::string Task(const std::vector<std::pair<std::string, std::string>>& items) {
    profileex::commandLine task;
    task.setTargetDevices(pspProfile_ + "|" + zuneProfile_ + "|");
    for (const auto& item : items) {
      std::string name = item.first;
      task.addItem(dir_ / ("src/" + name), name.substr(name.size() - 3) == "wmv" ? "WMV" : "MP4", item.second);
    }
    std::string path = dir_ / "task.xml";
    WriteFile(path, task.saveText());
    return path;
  }

  // Runs the sender through the shell with single-quoted paths and both output streams sent to
  // out.txt. It returns the exit code, or -1 when the program did not exit normally.
  int Send(const std::string& task, std::string& out) {
    std::string outPath = dir_ / "out.txt";
    std::string command = std::string("'") + FERRONA_APP_DIR + "/ambrill-send' '" + task + "' >'" + outPath + "' 2>&1";
    int status = std::system(command.c_str());
    out = ReadFile(outPath);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  testsupport::ScratchDir dir_;
  // The config and registry variables point into the scratch folder before the constructor writes
  // registry values, so those values land in the scratch store.
  ScopedEnv config_{"XDG_CONFIG_HOME", dir_ / "config"};
  ScopedEnv registry_{"FERRONA_REGISTRY_DIR", dir_ / "registry"};
  testsupport::DriveFixture fixture_{dir_.path()};
  testsupport::PrivateBus bus_{dir_.path()};
  // Declared after bus_ because it reads bus_.address() when it is built.
  ScopedEnv udisks_{"FERRONA_UDISKS_BUS_ADDRESS", bus_.address()};
  std::string log_ = dir_ / "udisks.log";
  std::string psp_;
  std::string zune_ = dir_ / "Zune Videos/";
  std::string pspProfile_, zuneProfile_;
  std::vector<std::string> profiles_;
  pid_t service_ = -1;
};

// The files already present keep their contents and the new copies take a "(1)" suffix. The eject
// shows in the service log as an Unmount of the partition followed by a PowerOff of the drive.
TEST_F(SendToDevices, PspAndZuneWithTheSameNamePolicyThenThePspIsEjected) {
  StartUdisks();
  WriteFile(dir_ / "src/clip.mp4", PatternBytes(700000, 7));
  WriteFile(dir_ / "src/show.wmv", PatternBytes(300000, 8));
  WriteFile(psp_ + "VIDEO/clip.mp4", "already on the PSP");
  WriteFile(zune_ + "show.wmv", "already in the Zune folder");
  WriteFile(zune_ + "old/show(1).wmv", "deeper in the Zune folder");

  std::string out;
  ASSERT_EQ(Send(Task({{"clip.mp4", pspProfile_}, {"show.wmv", zuneProfile_}}), out), 0) << out;

  EXPECT_TRUE(ReadFile(psp_ + "VIDEO/clip(1).mp4") == PatternBytes(700000, 7));
  EXPECT_EQ(ReadFile(psp_ + "VIDEO/clip.mp4"), "already on the PSP");
  // Names are full paths: the file in the sub-folder is no clash for a copy
  // into the monitored folder itself.
  EXPECT_TRUE(ReadFile(zune_ + "show(1).wmv") == PatternBytes(300000, 8));
  EXPECT_EQ(ReadFile(zune_ + "show.wmv"), "already in the Zune folder");
  EXPECT_EQ(ReadFile(zune_ + "old/show(1).wmv"), "deeper in the Zune folder");

  // This message only appears when the service carried out the removal.
  EXPECT_NE(out.find("was removed safely"), std::string::npos) << out;
  std::string calls = ReadFile(log_);
  EXPECT_NE(calls.find("Unmount /org/freedesktop/UDisks2/block_devices/sdb1"), std::string::npos) << calls;
  EXPECT_NE(calls.find("PowerOff /org/freedesktop/UDisks2/drives/Sony_PSP_1234"), std::string::npos) << calls;
}

// Usb Mode 1 keeps the drive mounted: no removal message and no Unmount call. Once the drive is
// unmounted, the sender exits with 1 and reports status 1001.
TEST_F(SendToDevices, KeepModeLeavesThePspInTheSystemAndAMissingPspKeepsItsFiles) {
  StartUdisks();
  SetDword("Software\\Ferrona\\V1\\Usb", "Mode", 1);
  WriteFile(dir_ / "src/clip.mp4", PatternBytes(1000, 9));
  std::string out;
  ASSERT_EQ(Send(Task({{"clip.mp4", pspProfile_}}), out), 0) << out;
  EXPECT_TRUE(platform::FileExists(psp_ + "VIDEO/clip.mp4"));
  EXPECT_EQ(out.find("removed safely"), std::string::npos) << out;
  EXPECT_EQ(ReadFile(log_).find("Unmount"), std::string::npos);

  fixture_.unmount(psp_);  // unplugged: the file stays queued
  EXPECT_EQ(Send(Task({{"clip.mp4", pspProfile_}}), out), 1) << out;
  EXPECT_NE(out.find("not ready (status 1001)"), std::string::npos) << out;
}

// Safe removal: each drive once, after the last target on it has run, and
// only when a file arrived there; a removal that cannot be done is said so
// instead of telling the user to unplug.
TEST_F(SendToDevices, EachDriveIsRemovedOnceAfterItsLastTargetAndOnlyWhenAFileArrived) {
  // A second PSP profile that writes into MUSIC, on the same drive as the first profile.
  const std::string second = pspProfile_ + "-2";
  WriteProfile(second,
               "<profile device_name=\"PSP\" firmware=\"6.60\">\r\n<writetype type=\"COPYWITHFILECONTENT\"/>\r\n"
               "<extension list=\".MP4|\"/>\r\n<writepath path=\"MP4:X:\\MUSIC\\|\"/>\r\n</profile>\r\n");
  // Creates the MUSIC folder on the drive.
  WriteFile(psp_ + "MUSIC/.keep", "");
  WriteFile(dir_ / "src/clip.mp4", PatternBytes(5000, 1));
  WriteFile(dir_ / "src/song.mp4", PatternBytes(6000, 2));
  // .avi is in neither profile's extension list, so this item never arrives anywhere.
  WriteFile(dir_ / "src/movie.avi", PatternBytes(100, 3));
  auto twoTargets = [&](const std::vector<std::pair<std::string, std::string>>& items) {
    profileex::commandLine task;
    task.setTargetDevices(pspProfile_ + "|" + second + "|");
    for (const auto& item : items) task.addItem(dir_ / ("src/" + item.first), "MP4", item.second);
    WriteFile(dir_ / "task2.xml", task.saveText());
    return dir_ / "task2.xml";
  };
  // Counts every occurrence; the search resumes one character past each match.
  auto count = [](const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };

  // Without the udisks2 service the removal fails, and the output says so.
  std::string out;
  // The service is not started yet, so the removal fails once, and the user is not told to
  // disconnect the drive.
  ASSERT_EQ(Send(twoTargets({{"clip.mp4", pspProfile_}}), out), 0) << out;
  EXPECT_EQ(count(out, "could not be removed safely"), 1u) << out;
  EXPECT_EQ(out.find("Please disconnect"), std::string::npos) << out;

  StartUdisks();
  // Two targets on one drive: one removal, after the second target ran.
  ASSERT_EQ(Send(twoTargets({{"clip.mp4", pspProfile_}, {"song.mp4", second}}), out), 0) << out;
  EXPECT_TRUE(platform::FileExists(psp_ + "MUSIC/song.mp4"));
  // The service log keeps all its calls, so a count of 1 here means a single PowerOff for both
  // targets.
  EXPECT_EQ(count(ReadFile(log_), "PowerOff"), 1u) << ReadFile(log_);
  EXPECT_EQ(count(out, "was removed safely"), 1u) << out;
  // The removal message comes after the second target's output, which shows the drive is removed
  // only after its last target has run.
  EXPECT_GT(out.find("was removed safely"), out.find("Target " + second)) << out;

  // Nothing arrived on the drive: no removal.
  ASSERT_EQ(Send(twoTargets({{"movie.avi", pspProfile_}}), out), 1) << out;
  // The count stays at 1 from the previous send, so no drive was powered off this time.
  EXPECT_EQ(count(ReadFile(log_), "PowerOff"), 1u) << ReadFile(log_);
  EXPECT_EQ(out.find("removed safely"), std::string::npos) << out;
}

}  // namespace
