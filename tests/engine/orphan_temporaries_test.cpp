// Sweeping temporaries that no live writer holds: the names that count, live
// writers (open and held back) left alone, a killed writer's files removed,
// and nothing but regular files of the exact name ever touched.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <list>

#include "platform/files.h"
#include "platform/paths.h"
#include "tests/support/scratch.h"
#include "transfer/engine/atomic_file_writer.h"
#include "transfer/engine/orphan_temporaries.h"

namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

// lstat examines a link itself, so a dangling symbolic link still counts as present.
bool exists(const std::string& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0;
}

TEST(OrphanTemporaries, OnlyTheExactTemporaryNameIsRemoved) {
  struct Case {
    const char* name;
    bool temporary;
  };
  // A temporary name is a dot, a non-empty name, ".part-" and exactly six ASCII letters or digits,
  // with nothing after; "part" must be lower case.
  const Case cases[] = {
      {".clip.mp4.part-Ab3xZ9", true},
      {".x.part-123456", true},
      {"..hidden.part-zzzzzz", true},  // a hidden target name keeps its dot
      {".a b (1).mp4.part-000000", true},
      {".x.part-12345", false},          // five characters
      {".x.part-1234567", false},        // seven
      {"x.part-123456", false},          // no leading dot
      {".part-123456", false},           // no name between the dot and the mark
      {".x.part-12345_", false},         // not a letter or digit
      {".x.part-12345\xc3\xa9", false},  // nor a non-ASCII byte
      {".x.PART-123456", false},
      {".x-part-123456", false},
      {".x.part-123456.mp4", false},
      {".x.part-123456~", false},
      {"clip.mp4", false},
  };
  testsupport::ScratchDir scratch;
  const std::string folder = scratch / "target/";
  uint64_t expectedBytes = 0;
  size_t expectedCount = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(vesk::isTemporaryName(c.name), c.temporary) << c.name;
    // Each file's size is its name length plus 10, so the expected byte total comes from the
    // temporaries' own sizes.
    const std::string content(std::strlen(c.name) + 10, 'x');
    WriteFile(folder + c.name, content);
    if (c.temporary) {
      expectedBytes += content.size();
      ++expectedCount;
    }
  }
  // A folder that does not exist is passed as well; the sweep carries on and counts only what it
  // removed.
  const vesk::OrphanSweep sweep = vesk::removeOrphanTemporaries({folder, scratch / "missing/"});
  EXPECT_EQ(sweep.count, expectedCount);
  EXPECT_EQ(sweep.bytes, expectedBytes);
  // Each temporary is gone and every other name is kept.
  for (const Case& c : cases) EXPECT_EQ(exists(folder + c.name), !c.temporary) << c.name;
}

TEST(OrphanTemporaries, LinksFoldersAndSpecialFilesAreLeftAlone) {
  testsupport::ScratchDir scratch;
  const std::string folder = scratch / "target/";
  // A genuine temporary-named file outside the swept folder serves as a link target.
  WriteFile(scratch / "elsewhere/.clip.mp4.part-abcdef", "someone else's file");
  // A folder carrying a temporary's name must be neither removed nor emptied.
  WriteFile(folder + ".d.part-abcdef/inside.mp4", "x");
  // A link to a matching file, a dangling link and a FIFO all carry temporary names, yet only
  // regular files are swept.
  ASSERT_EQ(::symlink((scratch / "elsewhere/.clip.mp4.part-abcdef").c_str(), (folder + ".l.part-abcdef").c_str()), 0);
  ASSERT_EQ(::symlink((scratch / "nowhere").c_str(), (folder + ".dangling.part-abcdef").c_str()), 0);
  ASSERT_EQ(::mkfifo((folder + ".f.part-abcdef").c_str(), 0600), 0);

  const vesk::OrphanSweep sweep = vesk::removeOrphanTemporaries({folder});
  EXPECT_EQ(sweep.count, 0u);
  EXPECT_EQ(sweep.bytes, 0u);
  EXPECT_TRUE(platform::IsFolder(folder + ".d.part-abcdef"));
  EXPECT_EQ(ReadFile(folder + ".d.part-abcdef/inside.mp4"), "x");
  EXPECT_TRUE(exists(folder + ".l.part-abcdef"));
  EXPECT_TRUE(exists(folder + ".dangling.part-abcdef"));
  EXPECT_TRUE(exists(folder + ".f.part-abcdef"));
  // The link was not followed, so the file it points at is untouched.
  EXPECT_EQ(ReadFile(scratch / "elsewhere/.clip.mp4.part-abcdef"), "someone else's file");
}

TEST(OrphanTemporaries, LiveWritersKeepTheirFilesOpenAndHeldBack) {
  testsupport::ScratchDir scratch;
  const std::string folder = scratch / "target/";
  platform::MakeFolders(folder);
  // This is the only orphan; its 4000 bytes are what the sweep should report.
  WriteFile(folder + ".old.mp4.part-Zz0042", std::string(4000, 'o'));  // left by a killed run

  vesk::AtomicFileWriter writing;
  ASSERT_TRUE(writing.open(folder + "open.mp4"));
  ASSERT_TRUE(writing.write("open", 4));
  // One writer is still writing and the other is held back, so both temporaries carry the
  // temporary name.
  const std::string openTemp = writing.tempPath();

  vesk::AtomicFileWriter holding;
  ASSERT_TRUE(holding.open(folder + "held.mp4"));
  const std::string heldTemp = holding.tempPath();
  ASSERT_TRUE(holding.write("held", 4));
  ASSERT_TRUE(holding.hold());
  ASSERT_EQ(holding.heldCount(), 1u);

  // Both live temporaries stay locked, so the sweep passes them and removes only the orphan.
  const vesk::OrphanSweep sweep = vesk::removeOrphanTemporaries({folder});
  EXPECT_EQ(sweep.count, 1u);
  EXPECT_EQ(sweep.bytes, 4000u);
  EXPECT_FALSE(exists(folder + ".old.mp4.part-Zz0042"));
  EXPECT_TRUE(exists(openTemp));
  EXPECT_TRUE(exists(heldTemp));

  // Both writers finish as if no sweep had passed.
  ASSERT_TRUE(writing.commit());
  std::vector<bool> outcomes;
  holding.settle(outcomes);
  EXPECT_EQ(outcomes, std::vector<bool>{true});
  EXPECT_EQ(ReadFile(folder + "open.mp4"), "open");
  EXPECT_EQ(ReadFile(folder + "held.mp4"), "held");
  // Once both writers finish, no temporaries remain for a later sweep.
  EXPECT_EQ(vesk::removeOrphanTemporaries({folder}).count, 0u);
}

TEST(OrphanTemporaries, AKilledWritersFilesAreRemoved) {
  testsupport::ScratchDir scratch;
  const std::string folder = scratch / "target/";
  platform::MakeFolders(folder);
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  // A separate process owns the writer so it can be killed mid-run, as a crash would be.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // One file held back, one still being written; then wait to be killed.
    ::close(report[0]);
    vesk::AtomicFileWriter writer;
    const std::string bytes(5000, 'k');
    // a.mp4 is held with 5000 bytes and b.mp4 left open with 300, giving two temporaries.
    bool ok = writer.open(folder + "a.mp4") && writer.write(bytes.data(), bytes.size()) && writer.hold() &&
              writer.open(folder + "b.mp4") && writer.write(bytes.data(), 300);
    const char answer = ok ? '1' : '0';
    // _exit leaves the child without running the test framework's exit path; pause then waits for
    // SIGKILL.
    if (::write(report[1], &answer, 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  ::close(report[1]);
  char answer = 0;
  // Blocks until the child has written its files, so the sweep below meets both temporaries while
  // they are live.
  const bool reported = ::read(report[0], &answer, 1) == 1;
  ::close(report[0]);
  // The writer's files are live while the child runs.
  const bool liveKept = vesk::removeOrphanTemporaries({folder}).count == 0;
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  // Assertions come only after the child is killed and reaped, so a failure never leaves it
  // running.
  ASSERT_TRUE(reported);
  ASSERT_EQ(answer, '1');
  EXPECT_TRUE(liveKept);
  size_t temporaries = 0;
  for (const auto& item : std::filesystem::directory_iterator(folder))
    temporaries += vesk::isTemporaryName(item.path().filename().string());
  ASSERT_EQ(temporaries, 2u);

  // With the child dead, nothing holds its temporaries, so both go: 5000 + 300 = 5300 bytes.
  const vesk::OrphanSweep sweep = vesk::removeOrphanTemporaries({folder});
  EXPECT_EQ(sweep.count, 2u);
  EXPECT_EQ(sweep.bytes, 5300u);
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// targetFolders yields the folder part of each entry that would run, once each, in first-seen
// order.
TEST(OrphanTemporaries, TargetFoldersOfTheEntriesThatRun) {
  struct Item {
    const char* targetName;
    bool selected;
    bool skip;
    // By default the source lies apart from every target name.
    const char* sourcePath = "/home/u/Videos/clip.mp4";
  };
  const Item items[] = {
      {"/media/u/PSP/MP_ROOT/100MNV01/clip.mp4", true, false},
      {"/media/u/PSP/VIDEO/a.mp4", true, false},
      {"/media/u/PSP/MP_ROOT/100MNV01/clip(1).mp4", true, false},  // the same folder again
      {"bare.mp4", true, false},                                   // no folder yet
      {"/media/u/PSP/NOTQUEUED/n.mp4", false, false},
      {"/media/u/PSP/SKIPPED/s.mp4", true, true},
      {"/x.mp4", true, false},
      // An iPod, a player or the Zune folders are handed the source path:
      // the user's own folder is never swept.
      {"/home/u/Videos/clip.mp4", true, false, "/home/u/Videos/clip.mp4"},
  };
  std::list<FileEntry> entries;
  for (const Item& item : items) {
    FileEntry entry;
    entry.targetName = item.targetName;
    entry.sourcePath = item.sourcePath;
    entry.selected = item.selected;
    entry.skip = item.skip;
    entries.push_back(entry);
  }
  // Unselected and skipped entries drop out, as do the bare name and the entry whose target name
  // is its own source path. The repeated MP_ROOT folder appears once, and "/x.mp4" gives "/".
  EXPECT_EQ(vesk::targetFolders(entries),
            (std::vector<std::string>{"/media/u/PSP/MP_ROOT/100MNV01/", "/media/u/PSP/VIDEO/", "/"}));
  // An empty list gives no folders.
  EXPECT_TRUE(vesk::targetFolders({}).empty());
}

}  // namespace
