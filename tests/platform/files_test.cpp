/*
 * Tests the platform path and file helpers: splitting a path into its folder and file name,
 * checking whether a path exists, reading the version note from a program file, replacing a file
 * atomically, reading a regular file under a size limit, and naming byte counts. Tests that create
 * files do so inside a ScratchDir. The WriteFileAtomically tests check the written bytes and also
 * what remains on disk afterwards: links stay links, no temporary file is left behind, and FIFOs,
 * terminals and full devices are written through rather than replaced. Each failure is checked
 * against the exact reason text it reports.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "tests/support/scratch.h"
#include "tests/support/special_files.h"

namespace {

using testsupport::ScratchDir;

// DirectoryPart keeps everything up to and including the last '/', so "/" stays "/" and a name
// with no separator gives "". The return value is the length of that part.
TEST(DirectoryPart, CutsAfterLastSeparator) {
  struct Case {
    const char* path;
    const char* expected;
  };
  const Case cases[] = {
      {"/opt/ferrona/Ambrill", "/opt/ferrona/"},
      {"Ambrill", ""},
      {"/opt/ferrona/", "/opt/ferrona/"},
      {"/", "/"},
      {"", ""},
  };
  for (const Case& c : cases) {
    char out[64];
    // The buffer is filled with 'x' first, so EXPECT_STREQ only passes if DirectoryPart wrote the
    // terminating zero itself.
    std::memset(out, 'x', sizeof out);
    size_t n = platform::DirectoryPart(c.path, out, sizeof out);
    EXPECT_EQ(n, std::strlen(c.expected)) << c.path;
    EXPECT_STREQ(out, c.expected) << c.path;
  }
}

// The needed length is returned even when the part and its zero do not fit. In that case the
// buffer keeps its old bytes: "/abc/" needs 6 bytes, the size is 5, so 5 comes back and "abcde" is
// untouched.
TEST(DirectoryPart, BufferTooSmallLeavesItUntouched) {
  char out[5] = {'a', 'b', 'c', 'd', 'e'};
  EXPECT_EQ(platform::DirectoryPart("/x/y", out, 3), 3u);  // "/x/" needs 4 bytes with its zero
  EXPECT_EQ(out[0], 'a');
  // "/xy/" plus its zero is exactly 5 bytes, so a part that fills the buffer with no spare byte is
  // still written.
  EXPECT_EQ(platform::DirectoryPart("/xy/z", out, sizeof out), 4u);
  EXPECT_STREQ(out, "/xy/");
  char small[5] = {'a', 'b', 'c', 'd', 'e'};
  EXPECT_EQ(platform::DirectoryPart("/abc/y", small, sizeof small), 5u);
  EXPECT_EQ(std::memcmp(small, "abcde", 5), 0);
}

// Both forms are checked on every case: the buffer form returns the length, and the std::string
// form returns the name itself.
TEST(FileNamePart, TakesTextAfterLastSeparator) {
  struct Case {
    const char* path;
    const char* expected;
  };
  const Case cases[] = {{"/a/b.txt", "b.txt"}, {"b.txt", "b.txt"}, {"/a/", ""}, {"", ""}};
  for (const Case& c : cases) {
    char out[32] = {};
    EXPECT_EQ(platform::FileNamePart(c.path, out, sizeof out), std::strlen(c.expected));
    EXPECT_STREQ(out, c.expected);
    EXPECT_EQ(platform::FileNamePart(std::string(c.path)), c.expected);
  }
}

// The scratch folder counts as existing, so FileExists covers folders as well as files.
TEST(FileExists, FilesAndFoldersExistMissingPathsDoNot) {
  ScratchDir dir;
  testsupport::WriteFile(dir / "f.txt", "x");
  EXPECT_TRUE(platform::FileExists(dir.path()));
  EXPECT_TRUE(platform::FileExists(dir / "f.txt"));
  EXPECT_FALSE(platform::FileExists(dir / "missing"));
}

// The expected text must match the version note carried by the test program's own file.
TEST(FileVersionText, ReadsTheProgramsOwnNote) {
  char out[64];
  ASSERT_TRUE(platform::FileVersionText(platform::ProgramFilePath().c_str(), out, sizeof out));
  EXPECT_STREQ(out, "1.2.3.40000");
}

// The cases are a plain file, a five-byte file that starts like an ELF header and ends there, a
// missing path and a system program expected to have no note. Each must give false, and the
// buffer, which starts as "untouched", must be cleared to "".
TEST(FileVersionText, FileWithoutNoteGivesFalseAndEmptyText) {
  ScratchDir dir;
  testsupport::WriteFile(dir / "plain", std::string(4096, 'z'));
  testsupport::WriteFile(dir / "short-elf", std::string("\x7f"
                                                        "ELF\x02",
                                                        5));
  for (const std::string& path : {dir / "plain", dir / "short-elf", dir / "missing", std::string("/bin/sh")}) {
    char out[16] = "untouched";
    EXPECT_FALSE(platform::FileVersionText(path.c_str(), out, sizeof out)) << path;
    EXPECT_STREQ(out, "") << path;
  }
}

// A 4-byte buffer holds 3 characters plus the zero, so "1.2.3.40000" is cut to "1.2" and the call
// still returns true.
TEST(FileVersionText, OutputIsBoundedByTheBuffer) {
  char out[4];
  ASSERT_TRUE(platform::FileVersionText(platform::ProgramFilePath().c_str(), out, sizeof out));
  EXPECT_STREQ(out, "1.2");
}

// lstat judges a link itself rather than its target, and masking with S_IFMT leaves only the
// file-type bits.
bool IsKind(const std::string& path, mode_t kind) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == kind;
}

// readlink writes no terminating zero, so the string is built from the returned count. An error
// gives "".
std::string LinkText(const std::string& path) {
  char buffer[512];
  ssize_t n = readlink(path.c_str(), buffer, sizeof buffer);
  return n < 0 ? std::string() : std::string(buffer, static_cast<size_t>(n));
}

// The result of FolderEntryNames is ignored here. A failed listing leaves the vector empty, which
// the callers' comparisons then catch.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  platform::FolderEntryNames(folder, names);
  return names;
}

// A new file gets mode 0600. After chmod to 0640 the replacement has a new inode yet keeps 0640,
// so the old permissions carry over to the file that is renamed in.
TEST(WriteFileAtomically, ReplacesWholeAndKeepsOldFileOnFailure) {
  ScratchDir dir;
  const std::string target = dir / "state";
  ASSERT_TRUE(platform::WriteFileAtomically(target, "first"));
  struct stat first;
  ASSERT_EQ(stat(target.c_str(), &first), 0);
  EXPECT_EQ(first.st_mode & 07777, 0600u);
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  ASSERT_TRUE(platform::WriteFileAtomically(target, "second version"));
  EXPECT_EQ(testsupport::ReadFile(target), "second version");
  struct stat second;
  ASSERT_EQ(stat(target.c_str(), &second), 0);
  EXPECT_NE(second.st_ino, first.st_ino);  // a new file renamed in, not the old one rewritten
  EXPECT_EQ(second.st_mode & 07777, 0640u);
  // Only "state" is listed, so no temporary file stayed beside it.
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"state"});
  // A folder that does not exist: nothing written, nothing left behind.
  std::string reason;
  // The reason is "cannot be written: " followed by the system error text, and the missing folder
  // is not created.
  EXPECT_FALSE(platform::WriteFileAtomically(dir / "nofolder/state", "x", reason));
  EXPECT_EQ(reason, "cannot be written: No such file or directory");
  EXPECT_FALSE(platform::FileExists(dir / "nofolder"));
}

// Each chain of links is created and then written through. Afterwards every link keeps its kind
// and text, and only the final target holds the new bytes; the dangling link's target "real/new"
// is created.
TEST(WriteFileAtomically, LinksAreFollowedAndStay) {
  ScratchDir dir;
  testsupport::WriteFile(dir / "real/a", "old a");
  testsupport::WriteFile(dir / "real/b", "old b");
  testsupport::WriteFile(dir / "real/c", "old c");
  ASSERT_EQ(mkdir((dir / "sub").c_str(), 0700), 0);
  struct Case {
    const char* link;
    std::vector<std::pair<const char*, std::string>> chain;  // link name -> its text
    const char* final;
  };
  const Case cases[] = {
      {"absolute", {{"absolute", dir / "real/a"}}, "real/a"},
      {"relative", {{"relative", "real/b"}}, "real/b"},
      // sub/first -> ../second -> real/c: each step relative to its own folder.
      {"sub/first", {{"sub/first", "../second"}, {"second", "real/c"}}, "real/c"},
      {"dangling", {{"dangling", "real/new"}}, "real/new"},
  };
  for (const Case& c : cases) {
    // Links are created just before their case, and "../second" resolves against sub, the folder
    // holding the link.
    for (const auto& step : c.chain) ASSERT_EQ(symlink(step.second.c_str(), (dir / step.first).c_str()), 0);
    std::string reason;
    ASSERT_TRUE(platform::WriteFileAtomically(dir / c.link, std::string("new ") + c.link, reason)) << reason;
    for (const auto& step : c.chain) {
      EXPECT_TRUE(IsKind(dir / step.first, S_IFLNK)) << c.link;
      EXPECT_EQ(LinkText(dir / step.first), step.second) << c.link;
    }
    EXPECT_TRUE(IsKind(dir / c.final, S_IFREG)) << c.link;
    EXPECT_EQ(testsupport::ReadFile(dir / c.final), std::string("new ") + c.link);
  }
  // No temporary stayed anywhere.
  EXPECT_EQ(Names(dir / "real"), (std::vector<std::string>{"a", "b", "c", "new"}));
  EXPECT_EQ(Names(dir / "sub"), std::vector<std::string>{"first"});
}

// A folder reached directly, through a link, or with a trailing slash gives "is a folder". A link
// loop reports the loop error, the folder stays empty and the link to it is left alone.
TEST(WriteFileAtomically, FoldersAndLinkLoopsAreRefused) {
  ScratchDir dir;
  ASSERT_EQ(mkdir((dir / "folder").c_str(), 0700), 0);
  ASSERT_EQ(symlink("folder", (dir / "to-folder").c_str()), 0);
  ASSERT_EQ(symlink("loop-b", (dir / "loop-a").c_str()), 0);
  ASSERT_EQ(symlink("loop-a", (dir / "loop-b").c_str()), 0);
  const std::pair<const char*, const char*> cases[] = {
      {"folder", "is a folder"},
      {"to-folder", "is a folder"},
      {"folder/", "is a folder"},
      {"loop-a", "cannot be written: Too many levels of symbolic links"},
  };
  for (const auto& c : cases) {
    std::string reason;
    EXPECT_FALSE(platform::WriteFileAtomically(dir / c.first, "x", reason)) << c.first;
    EXPECT_EQ(reason, c.second) << c.first;
  }
  EXPECT_TRUE(Names(dir / "folder").empty());
  EXPECT_TRUE(IsKind(dir / "to-folder", S_IFLNK));
}

// A FIFO is opened and written rather than replaced. At 1 MiB the data is larger than the pipe
// holds, so the write must continue while the reader drains it.
TEST(WriteFileAtomically, AFifoIsWrittenThroughToItsReader) {
  ScratchDir dir;
  const std::string fifo = dir / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string data = testsupport::PatternBytes(1 << 20);  // more than a pipe holds at once
  {
    testsupport::FifoReader reader(fifo);
    std::string reason;
    EXPECT_TRUE(platform::WriteFileAtomically(fifo, data, reason)) << reason;
    EXPECT_EQ(reader.Join(), data);
  }
  EXPECT_TRUE(IsKind(fifo, S_IFIFO));
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"fifo"});
  // A reader that leaves is an error to report; the process lives on.
  testsupport::FifoReader leaver(fifo, true);
  std::string reason;
  // The leaving reader closes its end, so the write fails with EPIPE and this is returned as the
  // reason.
  EXPECT_FALSE(platform::WriteFileAtomically(fifo, data, reason));
  EXPECT_EQ(reason, "cannot be written: Broken pipe");
  leaver.Join();
  EXPECT_TRUE(IsKind(fifo, S_IFIFO));
}

// A terminal device is written through in place. 17 is the length of "line one\nline two" (8 + 1 +
// 8).
TEST(WriteFileAtomically, ACharacterDeviceIsWrittenThrough) {
  testsupport::PseudoTerminal terminal;
  ASSERT_FALSE(terminal.devicePath().empty());
  std::string reason;
  ASSERT_TRUE(platform::WriteFileAtomically(terminal.devicePath(), "line one\nline two", reason)) << reason;
  EXPECT_EQ(terminal.Read(17), "line one\nline two");
  EXPECT_TRUE(IsKind(terminal.devicePath(), S_IFCHR));
  // Through a link to it, as /dev/stdout is one.
  ScratchDir dir;
  ASSERT_EQ(symlink(terminal.devicePath().c_str(), (dir / "tty").c_str()), 0);
  ASSERT_TRUE(platform::WriteFileAtomically(dir / "tty", "again", reason)) << reason;
  EXPECT_EQ(terminal.Read(5), "again");
  EXPECT_TRUE(IsKind(dir / "tty", S_IFLNK));
}

// WithFullDeviceNode runs the lambda and returns its code. Each non-zero code names the first
// check that failed: 1 the write succeeded, 2 wrong reason, 3 the node is no longer a character
// device, 4 the folder holds more than "full".
TEST(WriteFileAtomically, AFullDeviceFailsAndStays) {
  const int code = testsupport::WithFullDeviceNode([](const std::string& node) {
    std::string reason;
    if (platform::WriteFileAtomically(node, "data", reason)) return 1;
    if (reason != "cannot be written: No space left on device") return 2;
    struct stat st;
    if (lstat(node.c_str(), &st) != 0 || !S_ISCHR(st.st_mode)) return 3;
    std::vector<std::string> names;
    if (!platform::FolderEntryNames(platform::DirectoryPart(node), names) || names != std::vector<std::string>{"full"})
      return 4;
    return 0;
  });
  // The test is skipped only when no device namespace was available and the process is not root.
  if (code == testsupport::kNoDeviceNamespace && geteuid() != 0) GTEST_SKIP() << "device nodes need root";
  EXPECT_EQ(code, 0);
}

// kRegularFileOnly refuses a link or a FIFO instead of following it. The link and its target stay
// unchanged, while a regular file is still replaced.
TEST(WriteFileAtomically, RegularFileOnlyRefusesEverythingElse) {
  ScratchDir dir;
  testsupport::WriteFile(dir / "real", "kept");
  ASSERT_EQ(symlink("real", (dir / "link").c_str()), 0);
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  const std::pair<const char*, const char*> refused[] = {
      {"link", "is a symbolic link"},
      {"fifo", "is a FIFO, not a regular file"},  // refused without waiting for a reader
  };
  for (const auto& c : refused) {
    std::string reason;
    EXPECT_FALSE(platform::WriteFileAtomically(dir / c.first, "x", reason, platform::WriteRule::kRegularFileOnly));
    EXPECT_EQ(reason, c.second);
  }
  EXPECT_TRUE(IsKind(dir / "link", S_IFLNK));
  EXPECT_EQ(testsupport::ReadFile(dir / "real"), "kept");
  std::string reason;
  ASSERT_TRUE(platform::WriteFileAtomically(dir / "real", "new", reason, platform::WriteRule::kRegularFileOnly));
  EXPECT_EQ(testsupport::ReadFile(dir / "real"), "new");
}

// MakeRefusedFiles pairs each path with its expected reason. The limit 256u << 20 is 268435456
// bytes, which matches the "256 MiB" text. data starts as "stale" and must be emptied by any
// failure.
TEST(ReadRegularFile, RefusesWhatIsNotASmallRegularFile) {
  ScratchDir dir;
  const auto files = testsupport::MakeRefusedFiles(dir.path(), "is larger than 256 MiB");
  for (const auto& f : files) {
    std::string data = "stale", reason;
    EXPECT_NE(platform::ReadRegularFile(f.path, 256u << 20, data, reason), platform::ReadResult::kOk) << f.name;
    EXPECT_EQ(reason, f.reason) << f.name;
    EXPECT_EQ(data, "") << f.name;
  }
  ASSERT_EQ(symlink("missing", (dir / "dangling").c_str()), 0);
  ASSERT_EQ(symlink("loop", (dir / "loop").c_str()), 0);
  struct Case {
    const char* name;
    platform::ReadResult result;
    const char* reason;
  };
  // A dangling link counts as missing, just like an absent path, while a loop is an open failure.
  const Case cases[] = {
      {"missing", platform::ReadResult::kMissing, "does not exist"},
      {"dangling", platform::ReadResult::kMissing, "does not exist"},
      {"loop", platform::ReadResult::kCannotOpen, "cannot be opened: Too many levels of symbolic links"},
  };
  for (const Case& c : cases) {
    std::string data, reason;
    EXPECT_EQ(platform::ReadRegularFile(dir / c.name, 1024, data, reason), c.result) << c.name;
    EXPECT_EQ(reason, c.reason) << c.name;
  }
}

// The limit is inclusive: a 10-byte file passes with a limit of 10 and fails with 9. The link is
// followed, and the reason is cleared on success.
TEST(ReadRegularFile, TheLimitHoldsToTheByteAndWhileReading) {
  ScratchDir dir;
  testsupport::WriteFile(dir / "ten", "0123456789");
  ASSERT_EQ(symlink("ten", (dir / "link").c_str()), 0);
  std::string data, reason;
  EXPECT_EQ(platform::ReadRegularFile(dir / "link", 10, data, reason), platform::ReadResult::kOk);
  EXPECT_EQ(data, "0123456789");
  EXPECT_EQ(reason, "");
  EXPECT_EQ(platform::ReadRegularFile(dir / "ten", 9, data, reason), platform::ReadResult::kTooLarge);
  EXPECT_EQ(reason, "is larger than 9 bytes");
  EXPECT_EQ(data, "");
  // /proc files tell a size of 0 and hold more: only the read finds out.
  EXPECT_EQ(platform::ReadRegularFile("/proc/self/status", 16, data, reason), platform::ReadResult::kTooLarge);
  EXPECT_EQ(data, "");
  // 1 MiB is enough for the whole status file, and its "Name:" line shows real content was read.
  EXPECT_EQ(platform::ReadRegularFile("/proc/self/status", 1 << 20, data, reason), platform::ReadResult::kOk);
  EXPECT_NE(data.find("Name:"), std::string::npos);
}

// As the cases show, a count that is an exact multiple of a binary unit is named in that unit.
// 1536 is 1.5 KiB, so it stays in bytes, and 1 takes the singular "byte".
TEST(ByteCountText, NamesWholeUnits) {
  const std::pair<uint64_t, const char*> cases[] = {
      {256u << 20, "256 MiB"}, {4u << 20, "4 MiB"}, {16u << 10, "16 KiB"}, {uint64_t(3) << 30, "3 GiB"},
      {1536, "1536 bytes"},    {1, "1 byte"},       {0, "0 bytes"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::ByteCountText(c.first), c.second);
}

}  // namespace
