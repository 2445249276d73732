// What a user meets when the system fails under a transfer or a save: calls
// made to fail through the file seam. Nothing half-written ever appears under
// a final name, the previous file is kept, and the message says what failed.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tests/support/engine_fakes.h"
#include "tests/support/scratch.h"
#include "transfer/engine/custom_device.h"
#include "transfer/engine/device_model.h"
#include "transfer/engine/local_device.h"

namespace {

using platform::FileCall;
using platform::FileFault;
using testsupport::PatternBytes;
using testsupport::ReadFile;
using testsupport::WriteFile;

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& item : std::filesystem::directory_iterator(folder)) names.push_back(item.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class FileFaults : public ::testing::Test {
 protected:
  FileFaults() {
    platform::MakeFolders(src_);
    platform::MakeFolders(dst_);
    model_.addSource("local", std::make_unique<vesk::Local_Device>());
    auto target = std::make_unique<vesk::Custom_Device>();
    DeviceProfile profile;
    profile.name = "Player";
    profile.deviceName = "Player";
    profile.writeType = "COPYWITHFILECONTENT";
    profile.extensionList = ".MP4|";
    profile.writePath = "MP4:" + dst_ + "|";
    target->setProfile(profile);
    model_.addTarget("Player", std::move(target));
  }
  ~FileFaults() override { platform::ClearFileFaults(); }

  FileEntry& addFile(const std::string& name, const std::string& bytes) {
    WriteFile(src_ + name, bytes);
    auto& entries = model_.sourceDevice()->entries();
    entries.push_back(FileEntry::fromItemText(src_ + name + "|MP4|Player|1|"));
    entries.back().selected = true;
    entries.back().targetName = dst_ + name;
    return entries.back();
  }

  testsupport::TestEngineEnv env_;
  testsupport::ScratchDir scratch_;
  std::string src_ = scratch_ / "src/";
  std::string dst_ = scratch_ / "dst/";
  DeviceModel model_;
};

// The copy goes through memory (the kernel copy refused) so that reads and
// writes are the calls that fail.
const FileFault kNoKernelCopy{FileCall::kCopyRange, EXDEV, 0, 0};

TEST_F(FileFaults, AFailureHalfWayThroughAFileLeavesTheEarlierFileAndNoTemporary) {
  struct Case {
    const char* what;
    FileFault fault;
    std::string message;  // with %s for the target name
  };
  const Case cases[] = {
      {"a read error part-way through the source",
       {FileCall::kRead, EIO, 1},
       "Error when reading file " + src_ + "clip.mp4 on ."},
      {"a full disk part-way through the target",
       {FileCall::kWrite, ENOSPC, 1},
       "Player has no space left; " + dst_ + "clip.mp4 was not written."},
      {"the file's flush refused",
       {FileCall::kFlushFile, EIO, 0},
       "Error when writing file " + dst_ + "clip.mp4 on Player."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    model_.sourceDevice()->entries().clear();
    WriteFile(dst_ + "clip.mp4", "the earlier clip");
    FileEntry& entry = addFile("clip.mp4", PatternBytes(3 * 262144 + 9, 4));
    platform::SetFileFaults({kNoKernelCopy, c.fault});
    model_.run();
    platform::ClearFileFaults();
    EXPECT_FALSE(entry.resultOk);
    EXPECT_EQ(entry.resultText, c.message);
    EXPECT_EQ(ReadFile(dst_ + "clip.mp4"), "the earlier clip");
    EXPECT_EQ(Names(dst_), std::vector<std::string>{"clip.mp4"});  // no temporary left
  }
}

TEST_F(FileFaults, InterruptedAndShortCallsAreCarriedOnTransparently) {
  FileEntry& entry = addFile("clip.mp4", PatternBytes(2 * 262144 + 77, 5));
  platform::SetFileFaults({kNoKernelCopy,
                           {FileCall::kRead, 0, 0, 0, 1000, true},
                           {FileCall::kWrite, 0, 0, 0, 4097, true},
                           {FileCall::kFlushFile, 0, 0, 0, 0, true},
                           {FileCall::kRename, 0, 0, 0, 0, true}});
  ASSERT_TRUE(model_.run());
  platform::ClearFileFaults();
  EXPECT_TRUE(entry.resultOk) << entry.resultText;
  EXPECT_TRUE(ReadFile(dst_ + "clip.mp4") == ReadFile(src_ + "clip.mp4"));
}

// A folder that cannot be flushed fails the file placed in it: it is whole
// under its name, but a power cut could take it back, so it is not counted as
// arrived (and stays queued).
TEST_F(FileFaults, AFolderFlushThatFailsIsNotAnArrival) {
  FileEntry& entry = addFile("clip.mp4", "abc");
  platform::SetFileFaults({{FileCall::kFlushFolder, EIO, 0, 0}});
  model_.run();
  platform::ClearFileFaults();
  EXPECT_FALSE(entry.resultOk);
  EXPECT_EQ(entry.resultText, "Error when writing file " + dst_ + "clip.mp4 on Player.");
}

// Opening and looking at the source, the target name and the temporary:
// a failure fails that file alone, leaves no temporary and keeps the earlier
// file; the next file still arrives.
TEST_F(FileFaults, AFailureOpeningOrExaminingAFileFailsThatFileAlone) {
  struct Case {
    const char* what;
    FileFault fault;
    std::string message;
  };
  const std::string notOpened = "Error when opening file " + dst_ + "clip.mp4 on Player.";
  const Case cases[] = {
      {"the source cannot be opened", {FileCall::kOpen, EIO, 0}, "Error when opening file " + src_ + "clip.mp4 on ."},
      {"the source cannot be examined",
       {FileCall::kExamine, EIO, 0},
       "Error when opening file " + src_ + "clip.mp4 on ."},
      {"the temporary cannot be created", {FileCall::kOpen, EIO, 1}, notOpened},
      {"no room for the temporary",
       {FileCall::kOpen, ENOSPC, 1},
       "Player has no space left; " + dst_ + "clip.mp4 was not written."},
      // source, target name, then the temporary once it is locked
      {"the locked temporary cannot be examined", {FileCall::kExamine, EIO, 2}, notOpened},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    model_.sourceDevice()->entries().clear();
    platform::RemoveFile(dst_ + "next.mp4");
    WriteFile(dst_ + "clip.mp4", "the earlier clip");
    FileEntry& entry = addFile("clip.mp4", PatternBytes(1000, 6));
    FileEntry& next = addFile("next.mp4", "next");
    platform::SetFileFaults({c.fault});
    model_.run();
    platform::ClearFileFaults();
    EXPECT_FALSE(entry.resultOk);
    EXPECT_EQ(entry.resultText, c.message);
    EXPECT_TRUE(next.resultOk) << next.resultText;
    EXPECT_EQ(ReadFile(dst_ + "clip.mp4"), "the earlier clip");
    EXPECT_EQ(Names(dst_), (std::vector<std::string>{"clip.mp4", "next.mp4"}));
  }
}

// Read-ahead advice, early write-back, closing the source and asking the
// open-file limit only help: when they fail, or are interrupted, the file
// still arrives whole, flushed as always.
TEST_F(FileFaults, CallsThatOnlyHelpMayFailWithoutHarm) {
  const std::string bytes = PatternBytes(9 << 20, 7);  // past the read-ahead and write-back steps
  for (bool interrupt : {false, true}) {
    SCOPED_TRACE(interrupt ? "interrupted" : "failing");
    model_.sourceDevice()->entries().clear();
    WriteFile(dst_ + "big.mp4", "earlier");
    FileEntry& entry = addFile("big.mp4", bytes);
    const int error = interrupt ? 0 : EIO;
    const size_t times = interrupt ? 1 : 0;
    platform::SetFileFaults({{FileCall::kAdvise, error, 0, times, 0, interrupt},
                             {FileCall::kWriteback, error, 0, times, 0, interrupt},
                             {FileCall::kClose, error, 0, times, 0, interrupt},
                             {FileCall::kOpenFileLimit, error, 0, times, 0, interrupt},
                             {FileCall::kOpen, 0, 0, 0, 0, interrupt},
                             {FileCall::kExamine, 0, 0, 0, 0, interrupt},
                             {FileCall::kLock, 0, 0, 0, 0, interrupt},
                             {FileCall::kSetPermissions, 0, 0, 0, 0, interrupt}});
    EXPECT_TRUE(model_.run());
    platform::ClearFileFaults();
    EXPECT_TRUE(entry.resultOk) << entry.resultText;
    EXPECT_TRUE(ReadFile(dst_ + "big.mp4") == bytes);
    EXPECT_EQ(Names(dst_), std::vector<std::string>{"big.mp4"});
  }
}

// Small files are placed in batches: one flush for their data, the renames,
// then one flush per folder. A batch whose data flush fails places none of
// them; one whose folder flush fails has them under their names but counts
// none as arrived, and the application hears of no arrival.
TEST_F(FileFaults, ABatchIsOnlyArrivedOnceItsFolderIsFlushed) {
  int arrivalsHeard = 0;
  env_.onArrivals = [&] { ++arrivalsHeard; };
  struct Case {
    const char* what;
    FileFault fault;
    bool placed;
  };
  const Case cases[] = {
      {"the data flush fails", {FileCall::kFlushFileSystem, EIO, 0, 0}, false},
      {"the folder flush fails", {FileCall::kFlushFolder, EIO, 0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    model_.sourceDevice()->entries().clear();
    for (const std::string& name : Names(dst_)) platform::RemoveFile(dst_ + name);
    WriteFile(dst_ + "b.mp4", "the earlier b");
    std::vector<FileEntry*> batch;
    for (const char* name : {"a.mp4", "b.mp4", "c.mp4"}) batch.push_back(&addFile(name, name));
    platform::SetFileFaults({c.fault});
    model_.run();
    platform::ClearFileFaults();
    for (FileEntry* entry : batch) {
      EXPECT_FALSE(entry->resultOk) << entry->sourcePath;
      EXPECT_EQ(entry->resultText, "Error when writing file " + entry->targetName + " on Player.");
    }
    EXPECT_EQ(arrivalsHeard, 0);
    EXPECT_EQ(Names(dst_),
              c.placed ? (std::vector<std::string>{"a.mp4", "b.mp4", "c.mp4"}) : std::vector<std::string>{"b.mp4"});
    EXPECT_EQ(ReadFile(dst_ + "b.mp4"), c.placed ? "b.mp4" : "the earlier b");
  }
}

TEST(FileFaultsSave, AFailedSaveKeepsThePreviousFileAndSaysWhy) {
  testsupport::ScratchDir scratch;
  const std::string path = scratch / "state.ferrona";
  WriteFile(path, "previous");
  struct Case {
    const char* what;
    FileFault fault;
    const char* reason;
  };
  const Case cases[] = {
      {"full disk", {FileCall::kWrite, ENOSPC, 0}, "cannot be written: No space left on device"},
      {"flush", {FileCall::kFlushFile, EIO, 0}, "cannot be written: Input/output error"},
      {"rename", {FileCall::kRename, EIO, 0}, "cannot be written: Input/output error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::SetFileFaults({c.fault});
    std::string reason;
    EXPECT_FALSE(platform::WriteFileAtomically(path, std::string(100000, 'n'), reason));
    platform::ClearFileFaults();
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    EXPECT_EQ(ReadFile(path), "previous");
    EXPECT_EQ(Names(scratch.path()), std::vector<std::string>{"state.ferrona"});
  }
  // A folder that cannot be flushed: the new file is there, and that it may
  // not last is said.
  platform::SetFileFaults({{FileCall::kFlushFolder, EIO, 0}});
  std::string reason;
  EXPECT_FALSE(platform::WriteFileAtomically(path, "new", reason));
  platform::ClearFileFaults();
  EXPECT_NE(reason.find("its folder could not be flushed"), std::string::npos) << reason;
}

}  // namespace
