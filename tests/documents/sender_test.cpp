// The console sender's library, run in this process: what it prints, what it
// sends and what it leaves queued.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/file_io.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tests/support/scratch.h"
#include "transfer/documents/send/sender.h"
#include "transfer/documents/task_document.h"

namespace {

using testsupport::ReadFile;
using testsupport::ScopedEnv;
using testsupport::ScratchDir;
using testsupport::WriteFile;

class SenderTest : public ::testing::Test {
 protected:
  SenderTest() {
    profile_ = "sender-test-" + std::to_string(::getpid());
    // The sender reads profiles beside the running program: this test.
    profilePath_ = platform::ProgramFolder() + "Ambrill/" + profile_ + ".ferrona";
    WriteFile(profilePath_,
              "<profile device_name=\"custom\">\r\n<writetype type=\"COPYWITHFILECONTENT\"/>\r\n"
              "<extension list=\".MP4|\"/>\r\n<writepath path=\"MP4:" +
                  dir_.path() + "dev/|\"/>\r\n</profile>\r\n");
    WriteFile(dir_ / "dev/.keep", "");
  }
  ~SenderTest() override { std::remove(profilePath_.c_str()); }

  // Runs the sender with its output in a file; the exit status.
  int run(const send::Options& options, std::string& out) {
    FILE* sink = std::tmpfile();
    const int code = send::RunSender(options, sink, sink);
    std::fflush(sink);
    std::rewind(sink);
    out.clear();
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, sink)) > 0;) out.append(buffer, got);
    std::fclose(sink);
    return code;
  }
  std::vector<std::string> stateItems() {
    profileex::commandLine state;
    EXPECT_TRUE(state.load(dir_.path() + "config/Ferrona/init0.ferrona"));
    return state.items();
  }

  ScratchDir dir_;
  ScopedEnv config_{"XDG_CONFIG_HOME", dir_.path() + "config"};
  ScopedEnv registry_{"FERRONA_REGISTRY_DIR", dir_.path() + "reg"};
  std::string profile_;
  std::string profilePath_;
};

TEST_F(SenderTest, SendsAndReportsEachFileAndTheSummary) {
  WriteFile(dir_ / "src/a.mp4", testsupport::PatternBytes(300000, 1));
  WriteFile(dir_ / "src/b.avi", "not taken");
  send::Options options;
  options.targets = {profile_};
  options.files = {dir_.path() + "src/a.mp4", dir_.path() + "src/b.avi"};
  std::string out;
  EXPECT_EQ(run(options, out), 1) << out;
  EXPECT_TRUE(ReadFile(dir_ / "dev/a.mp4") == ReadFile(dir_ / "src/a.mp4"));
  EXPECT_NE(out.find("arrived  " + dir_.path() + "src/a.mp4 -> " + dir_.path() + "dev/a.mp4"), std::string::npos)
      << out;
  EXPECT_NE(out.find("failed   " + dir_.path() + "src/b.avi: File type (.AVI) is not supported"), std::string::npos)
      << out;
  EXPECT_NE(out.find("1 files were transferred successfully."), std::string::npos) << out;
  EXPECT_EQ(stateItems(), std::vector<std::string>{dir_.path() + "src/b.avi|AVI|" + profile_ + "|1|"});
}

// Not enough room on the target's file system: nothing is sent, the user is
// told which device, the files stay queued. The small file system is a tmpfs
// in a private mount namespace (so the test bites as root too). Files that
// each fit but not together count as not fitting.
TEST_F(SenderTest, NotEnoughRoomSendsNothingAndKeepsTheFilesQueued) {
  WriteFile(dir_ / "src/big.mp4", testsupport::PatternBytes(1 << 20, 2));
  for (const char* name : {"a.mp4", "b.mp4", "c.mp4"})
    WriteFile(dir_ / (std::string("src/") + name), testsupport::PatternBytes(100000, 3));
  const std::vector<std::vector<std::string>> cases = {{"big.mp4"}, {"a.mp4", "b.mp4", "c.mp4"}};
  for (const std::vector<std::string>& names : cases) {
    SCOPED_TRACE(names.front());
    ::unlink((dir_.path() + "config/Ferrona/init0.ferrona").c_str());  // each case queues its own files
    const pid_t child = ::fork();
    if (child == 0) {
      if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          ::mount("tmpfs", (dir_.path() + "dev").c_str(), "tmpfs", 0, "size=256k") != 0)
        _exit(77);
      send::Options options;
      options.targets = {profile_};
      std::vector<std::string> queued;
      for (const std::string& name : names) {
        options.files.push_back(dir_.path() + "src/" + name);
        queued.push_back(dir_.path() + "src/" + name + "|MP4|" + profile_ + "|1|");
      }
      std::string out;
      const int code = run(options, out);
      std::fprintf(stderr, "%s", out.c_str());
      if (code != 1) _exit(1);
      if (out.find("enough free space on custom") == std::string::npos) _exit(2);
      for (const std::string& name : names) {
        if (platform::FileExists(dir_ / ("dev/" + name))) _exit(3);
      }
      _exit(stateItems() == queued ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no private mount namespace (not root)";
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
}

// A full disk under a send: the copy fails and the state file cannot be
// saved afterwards. The file stays queued in the previous state file, no
// temporary is left on the target, and both failures are printed with why.
TEST_F(SenderTest, AFullDiskKeepsThePreviousStateAndSaysSo) {
  WriteFile(dir_ / "src/a.mp4", testsupport::PatternBytes(300000, 3));
  profileex::commandLine state;
  state.setSourceDevice("local");
  state.setTargetDevices(profile_ + "|");
  state.addItem(dir_.path() + "src/a.mp4|MP4|" + profile_ + "|", "1|", "");
  platform::MakeFolders(dir_.path() + "config/Ferrona/");
  ASSERT_TRUE(state.save(dir_.path() + "config/Ferrona/init0.ferrona"));
  const std::string before = ReadFile(dir_ / "config/Ferrona/init0.ferrona");

  platform::SetFileFaults({{platform::FileCall::kCopyRange, ENOSPC, 0, 0}, {platform::FileCall::kWrite, ENOSPC, 0, 0}});
  std::string out;
  const int code = run(send::Options{}, out);
  platform::ClearFileFaults();

  EXPECT_EQ(code, 1) << out;
  EXPECT_NE(out.find("failed   " + dir_.path() + "src/a.mp4: custom has no space left"), std::string::npos) << out;
  EXPECT_NE(out.find("ambrill-send: the state file " + dir_.path() +
                     "config/Ferrona/init0.ferrona cannot be written: No space left on device; the previous one is "
                     "kept\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(ReadFile(dir_ / "config/Ferrona/init0.ferrona"), before);
  std::vector<std::string> names;
  ASSERT_TRUE(platform::FolderEntryNames(dir_.path() + "dev", names));
  EXPECT_EQ(names, std::vector<std::string>{".keep"});
}

// A save that fails only at the folder flush has replaced the file: the
// message says so and does not claim the previous state was kept.
TEST_F(SenderTest, AFolderFlushFailingAfterTheSaveIsToldAsSuch) {
  WriteFile(dir_ / "src/a.mp4", testsupport::PatternBytes(1000, 3));
  profileex::commandLine state;
  state.setSourceDevice("local");
  state.setTargetDevices(profile_ + "|");
  state.addItem(dir_.path() + "src/a.mp4|MP4|" + profile_ + "|", "1|", "");
  platform::MakeFolders(dir_.path() + "config/Ferrona/");
  ASSERT_TRUE(state.save(dir_.path() + "config/Ferrona/init0.ferrona"));

  platform::SetFileFaults({{platform::FileCall::kFlushFolder, EIO, 0, 1000}});
  std::string out;
  const int code = run(send::Options{}, out);
  platform::ClearFileFaults();

  EXPECT_EQ(code, 1) << out;
  EXPECT_NE(out.find("ambrill-send: the state file " + dir_.path() +
                     "config/Ferrona/init0.ferrona was written, but its folder could not be flushed: Input/output "
                     "error\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("previous one is kept"), std::string::npos) << out;
}

}  // namespace
