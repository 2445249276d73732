/*
 * Tests the process helpers: starting a program with an argument list and an exact environment,
 * waiting for it and reading how it ended, random bytes, and file helpers that append only to
 * existing files and create temp files with a given prefix. StartProgram and WaitForProgram return
 * 0 or an errno value, and the pid set by the first is what the second waits on.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/files.h"
#include "platform/process.h"
#include "tests/support/scratch.h"

namespace {

// How a started program ended, as the host reports it.
TEST(StartProgram, WaitTellsExitCodeAndSignal) {
  struct Case {
    const char* script;
    bool exited;
    int exitCode;
    int signal;
  };
  // A program killed by a signal reports exited false, exit code 0 and the signal number, 15 for
  // TERM.
  const Case cases[] = {
      {"exit 0", true, 0, 0},
      {"exit 3", true, 3, 0},
      {"kill -TERM $$", false, 0, 15},
  };
  for (const Case& c : cases) {
    int pid = 0;
    ASSERT_EQ(platform::StartProgram("/bin/sh", {"-c", c.script}, {}, false, pid), 0) << c.script;
    platform::ProgramEnd end;
    ASSERT_EQ(platform::WaitForProgram(pid, end), 0) << c.script;
    EXPECT_EQ(end.exited, c.exited) << c.script;
    EXPECT_EQ(end.exitCode, c.exitCode) << c.script;
    EXPECT_EQ(end.signal, c.signal) << c.script;
  }
}

TEST(StartProgram, GivesExactlyTheEnvironmentAndCanSendOutputToStandardError) {
  // The program sees only the variables given; its standard output goes to
  // our standard error, where Kovcheck's log lines belong.
  testing::internal::CaptureStdout();
  // Both streams are captured before the start so the child's output lands in the capture. The
  // asserts come only after both captures are read back.
  testing::internal::CaptureStderr();
  int pid = 0;
  int rc =
      platform::StartProgram("/bin/sh", {"-c", "printf '%s:%s' \"$ONLY\" \"${HOME:-none}\""}, {"ONLY=1"}, true, pid);
  platform::ProgramEnd end;
  int waited = rc == 0 ? platform::WaitForProgram(pid, end) : -1;
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_EQ(rc, 0);
  ASSERT_EQ(waited, 0);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "1:none");
}

TEST(StartProgram, MissingProgramIsAnError) {
  int pid = 0;
  // The missing program is reported by StartProgram itself as ENOENT. Waiting on a pid that is not
  // a child gives ECHILD.
  EXPECT_EQ(platform::StartProgram("/nonexistent/program", {}, {}, false, pid), ENOENT);
  platform::ProgramEnd end;
  EXPECT_EQ(platform::WaitForProgram(-12345, end), ECHILD);
}

TEST(RandomBytes, FillsTheBuffer) {
  unsigned char a[32] = {}, b[32] = {};
  ASSERT_TRUE(platform::RandomBytes(a, sizeof a));
  ASSERT_TRUE(platform::RandomBytes(b, sizeof b));
  // The only check is that two fills differ; equal 32-byte outputs would be vanishingly unlikely.
  EXPECT_NE(std::string(reinterpret_cast<char*>(a), sizeof a), std::string(reinterpret_cast<char*>(b), sizeof b));
}

TEST(AppendToExistingFile, AppendsButNeverCreates) {
  testsupport::ScratchDir dir;
  const std::string missing = dir / "missing";
  // Appending to a missing file fails and does not create it.
  EXPECT_FALSE(platform::AppendToExistingFile(missing, "x\n"));
  EXPECT_FALSE(platform::FileExists(missing));

  std::string temp;
  ASSERT_TRUE(platform::CreateTempFile(dir / "explain-", temp));
  // The temp file's name starts with the prefix given.
  EXPECT_EQ(temp.rfind(dir / "explain-", 0), 0u);
  EXPECT_TRUE(platform::AppendToExistingFile(temp, "one\n"));
  EXPECT_TRUE(platform::AppendToExistingFile(temp, "two\n"));
  std::string text;
  ASSERT_TRUE(platform::ReadWholeFile(temp, text));
  EXPECT_EQ(text, "one\ntwo\n");
  EXPECT_TRUE(platform::RemoveFile(temp));
  EXPECT_FALSE(platform::FileExists(temp));
}

}  // namespace
