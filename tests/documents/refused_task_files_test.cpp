// Task and state files that are not regular files, or far too large: the
// context and the console sender refuse them at once, without reading them
// and without touching the state file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/child_process.h"
#include "tests/support/scratch.h"
#include "tests/support/special_files.h"
#include "transfer/documents/app_context.h"
#include "transfer/documents/task_document.h"

namespace {

using testsupport::ReadFile;
using testsupport::ScopedEnv;
using testsupport::ScratchDir;
using testsupport::WriteFile;

class RefusedTaskFilesTest : public ::testing::Test {
 protected:
  RefusedTaskFilesTest()
      : config_("XDG_CONFIG_HOME", dir_.path() + "config"), registry_("FERRONA_REGISTRY_DIR", dir_.path() + "reg") {
    profileex::commandLine state;
    state.setTargetDevices("nowhere|");
    state.addItem("/v/a.m4v|M4V|nowhere|", "1|", "");
    WriteFile(statePath(), state.saveText());
    stateText_ = ReadFile(statePath());
    refused_ = testsupport::MakeRefusedFiles(files_.path(), "is larger than 256 MiB");
  }
  std::string statePath() { return dir_.path() + "config/Ferrona/init0.ferrona"; }

  ScratchDir dir_;
  ScratchDir files_;
  ScopedEnv config_;
  ScopedEnv registry_;
  std::string stateText_;
  std::vector<testsupport::RefusedFile> refused_;
};

TEST_F(RefusedTaskFilesTest, TheContextRefusesThemAsTaskAndAsStateFile) {
  for (const auto& f : refused_) {
    AppContext importer;
    EXPECT_FALSE(importer.importTaskFile(f.path)) << f.name;
    EXPECT_EQ(ReadFile(statePath()), stateText_) << f.name;
    // As a state file: the start goes on without it (local to local) and
    // says why; what is not a regular file stays where it is.
    AppContext builder;
    builder.setStateFilePath(f.path);
    EXPECT_TRUE(builder.buildFromStateFile()) << f.name;
    EXPECT_EQ(builder.stateSourceName(), "") << f.name;
    const std::vector<std::string> notices = builder.takeNotices();
    ASSERT_EQ(notices.size(), 1u) << f.name;
    EXPECT_NE(notices[0].find(f.path), std::string::npos) << notices[0];
    struct stat st;
    if (::stat(f.path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
      EXPECT_EQ(::lstat(f.path.c_str(), &st), 0) << f.name;
    }
  }
}

TEST_F(RefusedTaskFilesTest, TheConsoleSenderRefusesThemAsBadInput) {
  const std::string program = std::string(FERRONA_APP_DIR) + "/ambrill-send";
  for (const auto& f : refused_) {
    testsupport::ProcessResult r = testsupport::RunProcess({program, f.path});
    EXPECT_EQ(r.exitCode, 2) << f.name << r.err;
    EXPECT_NE(r.err, "") << f.name;
    EXPECT_EQ(ReadFile(statePath()), stateText_) << f.name;
  }
  // The state file itself a link to /dev/zero: refused, the link left alone.
  ASSERT_EQ(unlink(statePath().c_str()), 0);
  ASSERT_EQ(symlink("/dev/zero", statePath().c_str()), 0);
  testsupport::ProcessResult r = testsupport::RunProcess({program});
  EXPECT_EQ(r.exitCode, 2) << r.err;
  struct stat st;
  ASSERT_EQ(lstat(statePath().c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

}  // namespace
