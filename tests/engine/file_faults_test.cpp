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
      {"a read error part-way through the source", {FileCall::kRead, EIO, 1},
       "Error when reading file " + src_ + "clip.mp4 on ."},
      {"a full disk part-way through the target", {FileCall::kWrite, ENOSPC, 1},
       "Player has no space left; " + dst_ + "clip.mp4 was not written."},
      {"the file's flush refused", {FileCall::kFlushFile, EIO, 0},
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
