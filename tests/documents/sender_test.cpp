// The console sender's library, run in this process: what it prints, what it
// sends and what it leaves queued.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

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
    WriteFile(profilePath_, "<profile device_name=\"custom\">\r\n<writetype type=\"COPYWITHFILECONTENT\"/>\r\n"
                            "<extension list=\".MP4|\"/>\r\n<writepath path=\"MP4:" + dir_.path() +
                                "dev/|\"/>\r\n</profile>\r\n");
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
  for (const char* name : {"a.mp4", "b.mp4", "c.mp4"}) WriteFile(dir_ / (std::string("src/") + name), testsupport::PatternBytes(100000, 3));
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

}  // namespace
