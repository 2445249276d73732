/*
 * Checks the path helpers: the program folder and file path; the config, data and temp folders
 * chosen from environment variables with fallbacks; the quoted raw command line; creating nested
 * folders; and the sysroot prefix for system paths. ScopedEnv sets or unsets a variable for one
 * scope, so inner blocks test one setting and the outer scope another.
 */
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/paths.h"
#include "tests/support/scratch.h"

namespace {

using testsupport::ScopedEnv;

TEST(Paths, ProgramFolderEndsWithSeparatorAndHoldsTheProgram) {
  std::string folder = platform::ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_EQ(platform::DirectoryPart(platform::ProgramFilePath()), folder);
}

TEST(Paths, AppDataFollowsXdgThenHome) {
  {
    ScopedEnv xdg("XDG_CONFIG_HOME", std::string("/cfg/x"));
    EXPECT_EQ(platform::UserAppDataFolder(), "/cfg/x/");
  }
  // With XDG_CONFIG_HOME unset, HOME/.config is used. An empty XDG_DATA_HOME counts as unset,
  // giving HOME/.local/share.
  ScopedEnv xdg("XDG_CONFIG_HOME", std::nullopt);
  ScopedEnv home("HOME", std::string("/home/u"));
  EXPECT_EQ(platform::UserAppDataFolder(), "/home/u/.config/");
  ScopedEnv data("XDG_DATA_HOME", std::string(""));
  EXPECT_EQ(platform::UserDataFolder(), "/home/u/.local/share/");
}

TEST(Paths, TempFolderFollowsTmpdir) {
  {
    ScopedEnv tmp("TMPDIR", std::string("/var/tmp"));
    EXPECT_EQ(platform::TempFolder(), "/var/tmp/");
  }
  // An empty TMPDIR falls back to /tmp/.
  ScopedEnv tmp("TMPDIR", std::string(""));
  EXPECT_EQ(platform::TempFolder(), "/tmp/");
}

TEST(Paths, RawCommandLineQuotesTheProgramAndJoinsArguments) {
  const char* argv[] = {"prog", "/tmp/task file.xml", "x"};
  // The program path replaces argv[0] and is quoted. The other arguments are joined with single
  // spaces and left as they are, blanks included.
  EXPECT_EQ(platform::RawCommandLine(3, argv), "\"" + platform::ProgramFilePath() + "\" /tmp/task file.xml x");
}

TEST(Paths, MakeFoldersCreatesParents) {
  testsupport::ScratchDir dir;
  // The trailing slash is accepted, and every missing parent is created.
  ASSERT_TRUE(platform::MakeFolders(dir / "a/b/c/"));
  EXPECT_TRUE(platform::IsFolder(dir / "a/b/c"));
}

}  // namespace

#include "platform/sysroot.h"

namespace {

// When the variable is unset, paths pass through unchanged. When it is set, its trailing slash and
// the path's leading slash give a single separator.
TEST(SysRoot, PrefixesSystemPathsOnlyWhenSet) {
  {
    testsupport::ScopedEnv unset("FERRONA_SYSROOT", std::nullopt);
    EXPECT_EQ(platform::SysPath("/proc/self/mountinfo"), "/proc/self/mountinfo");
  }
  testsupport::ScopedEnv set("FERRONA_SYSROOT", std::string("/fixture/root/"));
  EXPECT_EQ(platform::SysPath("/sys/block"), "/fixture/root/sys/block");
}

}  // namespace
