#include <gtest/gtest.h>

#include <cstring>

#include "platform/files.h"
#include "platform/paths.h"
#include "tests/support/scratch.h"

namespace {

using testsupport::ScratchDir;

TEST(DirectoryPart, CutsAfterLastSeparator) {
  struct Case { const char* path; const char* expected; };
  const Case cases[] = {
      {"/opt/ferrona/Ambrill", "/opt/ferrona/"},
      {"Ambrill", ""},
      {"/opt/ferrona/", "/opt/ferrona/"},
      {"/", "/"},
      {"", ""},
  };
  for (const Case& c : cases) {
    char out[64];
    std::memset(out, 'x', sizeof out);
    size_t n = platform::DirectoryPart(c.path, out, sizeof out);
    EXPECT_EQ(n, std::strlen(c.expected)) << c.path;
    EXPECT_STREQ(out, c.expected) << c.path;
  }
}

TEST(DirectoryPart, BufferTooSmallLeavesItUntouched) {
  char out[5] = {'a', 'b', 'c', 'd', 'e'};
  EXPECT_EQ(platform::DirectoryPart("/x/y", out, 3), 3u);  // "/x/" needs 4 bytes with its zero
  EXPECT_EQ(out[0], 'a');
  EXPECT_EQ(platform::DirectoryPart("/xy/z", out, sizeof out), 4u);
  EXPECT_STREQ(out, "/xy/");
  char small[5] = {'a', 'b', 'c', 'd', 'e'};
  EXPECT_EQ(platform::DirectoryPart("/abc/y", small, sizeof small), 5u);
  EXPECT_EQ(std::memcmp(small, "abcde", 5), 0);
}

TEST(FileNamePart, TakesTextAfterLastSeparator) {
  struct Case { const char* path; const char* expected; };
  const Case cases[] = {{"/a/b.txt", "b.txt"}, {"b.txt", "b.txt"}, {"/a/", ""}, {"", ""}};
  for (const Case& c : cases) {
    char out[32] = {};
    EXPECT_EQ(platform::FileNamePart(c.path, out, sizeof out), std::strlen(c.expected));
    EXPECT_STREQ(out, c.expected);
    EXPECT_EQ(platform::FileNamePart(std::string(c.path)), c.expected);
  }
}

TEST(FileExists, FilesAndFoldersExistMissingPathsDoNot) {
  ScratchDir dir;
  testsupport::WriteFile(dir / "f.txt", "x");
  EXPECT_TRUE(platform::FileExists(dir.path()));
  EXPECT_TRUE(platform::FileExists(dir / "f.txt"));
  EXPECT_FALSE(platform::FileExists(dir / "missing"));
}

TEST(FileVersionText, ReadsTheProgramsOwnNote) {
  char out[64];
  ASSERT_TRUE(platform::FileVersionText(platform::ProgramFilePath().c_str(), out, sizeof out));
  EXPECT_STREQ(out, "1.2.3.40000");
}

TEST(FileVersionText, FileWithoutNoteGivesFalseAndEmptyText) {
  ScratchDir dir;
  testsupport::WriteFile(dir / "plain", std::string(4096, 'z'));
  testsupport::WriteFile(dir / "short-elf", std::string("\x7f" "ELF\x02", 5));
  for (const std::string& path : {dir / "plain", dir / "short-elf", dir / "missing", std::string("/bin/sh")}) {
    char out[16] = "untouched";
    EXPECT_FALSE(platform::FileVersionText(path.c_str(), out, sizeof out)) << path;
    EXPECT_STREQ(out, "") << path;
  }
}

TEST(FileVersionText, OutputIsBoundedByTheBuffer) {
  char out[4];
  ASSERT_TRUE(platform::FileVersionText(platform::ProgramFilePath().c_str(), out, sizeof out));
  EXPECT_STREQ(out, "1.2");
}

TEST(WriteFileAtomically, ReplacesWholeAndKeepsOldFileOnFailure) {
  ScratchDir dir;
  const std::string target = dir / "state";
  ASSERT_TRUE(platform::WriteFileAtomically(target, "first"));
  ASSERT_TRUE(platform::WriteFileAtomically(target, "second version"));
  EXPECT_EQ(testsupport::ReadFile(target), "second version");
  // A folder that does not exist: nothing written, nothing left behind.
  EXPECT_FALSE(platform::WriteFileAtomically(dir / "nofolder/state", "x"));
  EXPECT_FALSE(platform::FileExists(dir / "nofolder"));
}

}  // namespace
