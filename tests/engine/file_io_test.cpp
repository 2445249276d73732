/*
 * Exercises the engine's file layer on real scratch folders. Local_File reads in fixed chunks.
 * AtomicFileWriter writes into a temporary beside the target that only commit or settle moves into
 * place. Held files stay open and unplaced until settle places them together and reports one
 * outcome each, and the open-file limit decides when settling is due. The tests also cover
 * Custom_File's close and discard, what the writer refuses, how temporaries are named and which
 * permissions new files get.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/paths.h"
#include "tests/support/scratch.h"
#include "transfer/engine/atomic_file_writer.h"
#include "transfer/engine/custom_file.h"
#include "transfer/engine/local_file.h"

namespace {

using testsupport::PatternBytes;
using testsupport::ReadFile;
using testsupport::WriteFile;

// Counts every directory entry, files and folders alike, so a leftover temporary shows as an extra
// one.
int filesIn(const std::string& folder) {
  int n = 0;
  for (const auto& item : std::filesystem::directory_iterator(folder)) {
    (void)item;
    ++n;
  }
  return n;
}

TEST(LocalFile, ReadsFullChunksUntilAShortOne) {
  struct Case {
    size_t size;
    std::vector<size_t> chunks;
    std::vector<bool> more;
  };
  // Reads return at most 262144 bytes and return true only after a full chunk. A file of exactly
  // 262144 bytes therefore needs an empty read to find its end, and 600000 bytes split as 262144 +
  // 262144 + 75712.
  const Case cases[] = {
      {0, {0}, {false}},
      {262144, {262144, 0}, {true, false}},
      {262145, {262144, 1}, {true, false}},
      {600000, {262144, 262144, 75712}, {true, true, false}},
  };
  testsupport::ScratchDir scratch;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    const std::string bytes = PatternBytes(c.size, 11);
    WriteFile(scratch / "f", bytes);
    vesk::Local_File file;
    ASSERT_TRUE(file.open(scratch / "f", vesk::kAccessRead));
    // The buffer starts non-empty to show that each read replaces its contents.
    std::string buffer = "stale", joined;
    std::vector<size_t> sizes;
    std::vector<bool> more;
    bool again = true;
    while (again) {
      again = file.read(buffer);
      sizes.push_back(buffer.size());
      more.push_back(again);
      joined += buffer;
    }
    EXPECT_EQ(sizes, c.chunks);
    EXPECT_EQ(more, c.more);
    EXPECT_EQ(joined, bytes);
    // Reaching the end is not a failure.
    EXPECT_EQ(file.lastFailure(), vesk::FileFailure::kNone);
    file.close();
  }
}

TEST(LocalFile, OpensOnlyRegularFilesForReading) {
  testsupport::ScratchDir scratch;
  WriteFile(scratch / "f", "x");
  ASSERT_EQ(::mkfifo((scratch / "fifo").c_str(), 0600), 0);
  vesk::Local_File file;
  // Only read access is accepted, and only for an existing regular file; folders and FIFOs are
  // refused.
  EXPECT_FALSE(file.open(scratch / "f", vesk::kAccessWrite));
  EXPECT_FALSE(file.open(scratch / "missing", vesk::kAccessRead));
  EXPECT_FALSE(file.open(scratch.path(), vesk::kAccessRead));
  // A plain read-only open of a FIFO without a writer would block, so the refusal must come
  // without waiting.
  EXPECT_FALSE(file.open(scratch / "fifo", vesk::kAccessRead));  // and does not hang
  std::string buffer = "stale";
  // With no file open, a read returns false and empties the buffer.
  EXPECT_FALSE(file.read(buffer));
  EXPECT_EQ(buffer, "");
}

TEST(AtomicFileWriter, CommitReplacesDiscardKeeps) {
  testsupport::ScratchDir scratch;
  const std::string target = scratch / "t.bin";
  WriteFile(target, "old");
  {
    vesk::AtomicFileWriter writer;
    ASSERT_TRUE(writer.open(target));
    // The temporary sits in the target's own folder, named from a dot, the target name and
    // ".part-".
    EXPECT_EQ(platform::DirectoryPart(writer.tempPath()), scratch.path());
    EXPECT_EQ(platform::FileNamePart(writer.tempPath()).rfind(".t.bin.part-", 0), 0u);
    ASSERT_TRUE(writer.write("new!", 4));
    EXPECT_EQ(ReadFile(target), "old");  // nothing visible before the commit
    writer.discard();
    EXPECT_EQ(ReadFile(target), "old");
    // Discard removed the temporary, leaving only the target.
    EXPECT_EQ(filesIn(scratch.path()), 1);

    ASSERT_TRUE(writer.open(target));
    ASSERT_TRUE(writer.write("new!", 4));
    ASSERT_TRUE(writer.commit());
    EXPECT_EQ(ReadFile(target), "new!");
    EXPECT_FALSE(writer.isOpen());
    // Commit closes the writer, so a second commit has nothing to place.
    EXPECT_FALSE(writer.commit());

    ASSERT_TRUE(writer.open(scratch / "abandoned"));
    ASSERT_TRUE(writer.write("x", 1));
  }
  // The destructor dropped the uncommitted file.
  EXPECT_EQ(filesIn(scratch.path()), 1);
  EXPECT_FALSE(platform::FileExists(scratch / "abandoned"));
}

TEST(AtomicFileWriter, HeldFilesAppearWhenSettled) {
  testsupport::ScratchDir scratch;
  platform::MakeFolders(scratch / "other/");
  WriteFile(scratch / "a", "old a");
  vesk::AtomicFileWriter writer;
  // Each file's bytes are its own path, so the content shows which write landed where.
  const std::string targets[] = {scratch / "a", scratch / "b", scratch / "other/c", scratch / "gone/d"};
  // The folder is created after the names are fixed but before its file is opened.
  platform::MakeFolders(scratch / "gone/");
  for (const std::string& target : targets) {
    ASSERT_TRUE(writer.open(target));
    ASSERT_TRUE(writer.write(target.data(), target.size()));
    ASSERT_TRUE(writer.hold());
  }
  EXPECT_EQ(writer.heldCount(), 4u);
  // Four held files are not yet enough to make settling due.
  EXPECT_FALSE(writer.settleDue());
  EXPECT_EQ(ReadFile(scratch / "a"), "old a");
  EXPECT_FALSE(platform::FileExists(scratch / "b"));
  // The last folder vanishes before the files are placed.
  std::filesystem::rename(scratch / "gone", scratch / "moved");

  // d's temporary moved with its folder, so settle cannot place it; outcomes follow hold order and
  // only d's is false.
  std::vector<bool> outcomes;
  writer.settle(outcomes);
  EXPECT_EQ(outcomes, (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(writer.heldCount(), 0u);
  EXPECT_EQ(ReadFile(scratch / "a"), scratch / "a");
  EXPECT_EQ(ReadFile(scratch / "other/c"), scratch / "other/c");
  EXPECT_FALSE(platform::FileExists(scratch / "moved/d"));
  // No temporary is left at the top level: only a, b, other and moved.
  EXPECT_EQ(filesIn(scratch.path()), 4);  // a, b, other, moved
}

// Destruction settles a held file but drops one that is still open.
TEST(AtomicFileWriter, HeldFilesAreSettledOnDestruction) {
  testsupport::ScratchDir scratch;
  {
    vesk::AtomicFileWriter writer;
    ASSERT_TRUE(writer.open(scratch / "kept"));
    ASSERT_TRUE(writer.write("k", 1));
    ASSERT_TRUE(writer.hold());
    ASSERT_TRUE(writer.open(scratch / "dropped"));
    ASSERT_TRUE(writer.write("d", 1));
  }
  EXPECT_EQ(ReadFile(scratch / "kept"), "k");
  EXPECT_FALSE(platform::FileExists(scratch / "dropped"));
  EXPECT_EQ(filesIn(scratch.path()), 1);
}

// Held files keep their descriptors open (their temporaries stay locked), so
// under a small open-file limit they are due for settling long before
// kSettleFiles, and a long run of small files never runs out of descriptors.
TEST(AtomicFileWriter, HeldFilesAreDueBeforeTheyUseUpTheDescriptors) {
  struct rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  struct rlimit small = saved;
  // Lowers the soft open-file limit to 64 for this test.
  small.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &small), 0);
  // Puts the saved limit back on scope exit, including when an ASSERT returns early.
  struct Restore {
    struct rlimit limit;
    ~Restore() { ::setrlimit(RLIMIT_NOFILE, &limit); }
  } restore{saved};

  // Under a soft limit of 64, the writer caps held files at 32, half the descriptors.
  EXPECT_EQ(vesk::AtomicFileWriter::heldFileLimit(), 32u);
  testsupport::ScratchDir scratch;
  vesk::AtomicFileWriter writer;
  std::vector<bool> outcomes;
  size_t mostHeld = 0;
  constexpr int kFiles = 300;
  for (int i = 0; i < kFiles; ++i) {
    const std::string target = scratch / ("f" + std::to_string(i));
    ASSERT_TRUE(writer.open(target)) << i << " error " << writer.lastError();
    ASSERT_TRUE(writer.write(target.data(), target.size()));
    ASSERT_TRUE(writer.hold());
    mostHeld = std::max(mostHeld, writer.heldCount());
    // Settling whenever due keeps held files, and so open descriptors, under the cap. Each settle
    // appends its outcomes, which is how 300 of them accumulate across calls.
    if (writer.settleDue()) writer.settle(outcomes);
  }
  writer.settle(outcomes);
  EXPECT_LE(mostHeld, 32u);
  EXPECT_EQ(outcomes, std::vector<bool>(kFiles, true));
  EXPECT_EQ(filesIn(scratch.path()), kFiles);
  EXPECT_EQ(ReadFile(scratch / "f299"), scratch / "f299");
}

TEST(AtomicFileWriter, CopiesFromFilesAndFromPipes) {
  testsupport::ScratchDir scratch;
  const std::string bytes = PatternBytes(300000, 6);
  WriteFile(scratch / "in", bytes);
  vesk::AtomicFileWriter writer;
  ASSERT_TRUE(writer.open(scratch / "out"));
  int in = ::open((scratch / "in").c_str(), O_RDONLY);
  ASSERT_GE(in, 0);
  size_t copied = 0;
  bool readFailed = true;
  // copyFrom copies up to the given count per call and sets copied to that call's bytes, so the
  // second call gets 300000 − 262144 = 37856. readFailed starts true to show that a good read
  // clears it.
  ASSERT_TRUE(writer.copyFrom(in, 262144, copied, readFailed));
  EXPECT_EQ(copied, 262144u);
  EXPECT_FALSE(readFailed);
  ASSERT_TRUE(writer.copyFrom(in, 262144, copied, readFailed));
  EXPECT_EQ(copied, 300000u - 262144u);
  ::close(in);
  ASSERT_TRUE(writer.commit());
  EXPECT_EQ(ReadFile(scratch / "out"), bytes);

  // A pipe cannot be copied inside the kernel; the bytes go through memory.
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  ASSERT_EQ(::write(fds[1], "piped", 5), 5);
  ::close(fds[1]);
  ASSERT_TRUE(writer.open(scratch / "piped"));
  ASSERT_TRUE(writer.copyFrom(fds[0], 262144, copied, readFailed));
  // All five bytes arrive in one call.
  EXPECT_EQ(copied, 5u);
  ::close(fds[0]);
  ASSERT_TRUE(writer.commit());
  EXPECT_EQ(ReadFile(scratch / "piped"), "piped");

  // A descriptor that cannot be read is the input's failure.
  int outOnly = ::open((scratch / "in").c_str(), O_WRONLY);
  ASSERT_TRUE(writer.open(scratch / "bad"));
  // A write-only descriptor cannot be read, so the copy fails and the temporary must be discarded.
  EXPECT_FALSE(writer.copyFrom(outOnly, 262144, copied, readFailed));
  ::close(outOnly);
  writer.discard();
  EXPECT_FALSE(platform::FileExists(scratch / "bad"));
}

TEST(AtomicFileWriter, RefusesWhatItCannotWriteSafely) {
  testsupport::ScratchDir scratch;
  WriteFile(scratch / "plain", "file");
  platform::MakeFolders(scratch / "folder/");
  struct Case {
    std::string target;
    bool noFolder;
  };
  // Only the bare name, which has no folder part, is flagged noFolder. A path under a regular file
  // or a missing folder, or one naming a folder, fails with just a nonzero lastError.
  const Case cases[] = {
      {"bare.bin", true},          {scratch / "plain/x.bin", false}, {scratch / "missing/x.bin", false},
      {scratch / "folder", false}, {scratch.path(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    vesk::AtomicFileWriter writer;
    EXPECT_FALSE(writer.open(c.target));
    EXPECT_EQ(writer.noFolder(), c.noFolder);
    EXPECT_NE(writer.lastError(), 0);
    EXPECT_FALSE(writer.isOpen());
  }
  // Nothing was created in the working folder, and the folder named as a target is still a folder.
  EXPECT_FALSE(platform::FileExists("bare.bin"));
  EXPECT_TRUE(platform::IsFolder(scratch / "folder"));
}

TEST(AtomicFileWriter, LongNamesGetAShorterTemporary) {
  testsupport::ScratchDir scratch;
  // A dot, this 255-byte name, ".part-" and six more characters would make 268 bytes, over the
  // 255-byte name limit, so the temporary's name must be shortened.
  const std::string target = scratch / std::string(255, 'n');
  vesk::AtomicFileWriter writer;
  ASSERT_TRUE(writer.open(target));
  EXPECT_LE(platform::FileNamePart(writer.tempPath()).size(), 255u);
  ASSERT_TRUE(writer.write("x", 1));
  ASSERT_TRUE(writer.commit());
  EXPECT_EQ(ReadFile(target), "x");
}

TEST(AtomicFileWriter, NewFilesFollowTheUmask) {
  testsupport::ScratchDir scratch;
  mode_t old = ::umask(022);
  vesk::AtomicFileWriter writer;
  // Committing with nothing written still creates the target; the umask is restored before any
  // assertion can return.
  bool ok = writer.open(scratch / "n") && writer.commit();
  ::umask(old);
  ASSERT_TRUE(ok);
  struct stat st;
  ASSERT_EQ(::stat((scratch / "n").c_str(), &st), 0);
  // 0644 is what a file created as 0666 under umask 022 gets, so the writer leaves permissions to
  // the umask.
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(CustomFile, CloseCompletesAndReopens) {
  testsupport::ScratchDir scratch;
  vesk::Custom_File file;
  EXPECT_TRUE(file.storesContent());
  ASSERT_TRUE(file.open(scratch / "a", vesk::kAccessWrite));
  ASSERT_TRUE(file.write("aa"));
  // Close alone commits a, whose content survives the discard of b below.
  file.close();
  ASSERT_TRUE(file.open(scratch / "b", vesk::kAccessWrite));
  ASSERT_TRUE(file.write("bb"));
  file.discard();
  EXPECT_EQ(ReadFile(scratch / "a"), "aa");
  EXPECT_FALSE(platform::FileExists(scratch / "b"));
  // A bare name fails to open, reported as kNoFolder.
  EXPECT_FALSE(file.open("b", vesk::kAccessWrite));
  EXPECT_EQ(file.lastFailure(), vesk::FileFailure::kNoFolder);
}

}  // namespace
