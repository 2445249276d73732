/*
 * Checks how pipe-separated item text becomes a FileEntry, and how a Local_Device's entry list is
 * queried and changed. The changes covered are per-target lists, results, selection, removal, name
 * resets, reordering and transfer sizes. The Entries fixture builds four selected entries for
 * targets P and Q. Tests edit entries() through references, so the flags they set are the ones the
 * device later reads.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/scratch.h"
#include "transfer/engine/local_device.h"

namespace {

// Collects target names in list order, so reorder and reset results compare as one vector.
std::vector<std::string> targetNames(const vesk::InDevice& device) {
  std::vector<std::string> names;
  for (const FileEntry& e : device.entries()) names.push_back(e.targetName);
  return names;
}

TEST(FileEntry, FromItemText) {
  struct Case {
    const char* text;
    const char* path;
    const char* tag;
    const char* target;
    bool flag;
    const char* name;
  };
  // The text is path|tag|target|flag|. The tag is upper-cased ("m4v" gives "M4V"), and the flag is
  // true only for the field "1": "0", "11" and a missing field all give false. The target name
  // starts as the file name of the path. Text without a separator becomes the whole path and name.
  const Case cases[] = {
      {"/v/clip.mp4|m4v|Player|1|", "/v/clip.mp4", "M4V", "Player", true, "clip.mp4"},
      {"/v/clip.mp4|MAQ|PSP|0|", "/v/clip.mp4", "MAQ", "PSP", false, "clip.mp4"},
      {"/v/clip.mp4|mp4|PSP|11|", "/v/clip.mp4", "MP4", "PSP", false, "clip.mp4"},
      {"/v/clip.mp4|mp4|PSP", "/v/clip.mp4", "MP4", "PSP", false, "clip.mp4"},
      {"plain", "plain", "", "", false, "plain"},
      {"", "", "", "", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FileEntry e = FileEntry::fromItemText(c.text);
    EXPECT_EQ(e.sourcePath, c.path);
    EXPECT_EQ(e.typeTag, c.tag);
    EXPECT_EQ(e.targetKey, c.target);
    EXPECT_EQ(e.taskFlag, c.flag);
    EXPECT_EQ(e.targetName, c.name);
    // A parsed entry always starts unselected, unskipped and without a result.
    EXPECT_FALSE(e.selected);
    EXPECT_FALSE(e.skip);
    EXPECT_FALSE(e.resultOk);
    EXPECT_EQ(e.resultText, "");
  }
}

class Entries : public ::testing::Test {
 protected:
  Entries() {
    // Three entries go to target P and one to Q; c's flag field is 0.
    device_.setEntries({"/v/a.mp4|MP4|P|1|", "/v/b.mp4|MP4|Q|1|", "/v/c.mp4|MP4|P|0|", "/v/d.mp4|MP4|P|1|"});
    for (FileEntry& e : device_.entries()) e.selected = true;
  }
  vesk::Local_Device device_;
};

TEST_F(Entries, ListsForATarget) {
  device_.findByPath("/v/c.mp4")->selected = false;
  device_.findByPath("/v/d.mp4")->skip = true;
  std::list<FileEntry> all, run;
  // entriesForTarget lists every P entry whatever its flags, while runList keeps only a, since c
  // is unselected and d skipped.
  device_.entriesForTarget(all, "P");
  device_.runList(run, "P");
  ASSERT_EQ(all.size(), 3u);
  ASSERT_EQ(run.size(), 1u);
  EXPECT_EQ(run.front().sourcePath, "/v/a.mp4");
  // The device's order is kept, so d stays last.
  EXPECT_EQ(all.back().sourcePath, "/v/d.mp4");
}

TEST_F(Entries, ResultsSelectionAndRemoval) {
  device_.setResult("/v/b.mp4", true, "");
  device_.setResult("/v/c.mp4", false, "failed");
  // A path without an entry is ignored and creates none.
  device_.setResult("/v/none.mp4", true, "");
  device_.setSelected("/v/a.mp4", false);
  EXPECT_FALSE(device_.findByPath("/v/a.mp4")->selected);
  EXPECT_EQ(device_.findByPath("/v/c.mp4")->resultText, "failed");
  EXPECT_EQ(device_.findByPath("/v/none.mp4"), nullptr);
  // Only b succeeded, so it alone is dropped: four become three, and the failed c stays.
  device_.removeTransferred();
  EXPECT_EQ(device_.entries().size(), 3u);
  EXPECT_EQ(device_.findByPath("/v/b.mp4"), nullptr);
}

TEST_F(Entries, ResetTargetNamesOnlyForThatTarget) {
  for (FileEntry& e : device_.entries()) e.targetName = "/t/" + e.targetName;
  device_.resetTargetNames("P");
  // Resetting P restores plain file names for a, c and d, including the flag-0 c; b of target Q
  // keeps its prefix.
  EXPECT_EQ(targetNames(device_), (std::vector<std::string>{"a.mp4", "/t/b.mp4", "c.mp4", "d.mp4"}));
  EXPECT_EQ(device_.findByTargetName("/t/b.mp4")->sourcePath, "/v/b.mp4");
  // Lookup matches the current target name only.
  EXPECT_EQ(device_.findByTargetName("/t/a.mp4"), nullptr);
}

TEST(Reorder, Cases) {
  struct Case {
    std::vector<std::string> names;  // initial target names
    std::vector<std::string> order;
    std::vector<std::string> expected;
  };
  // Each name is looked up from the head of the list and swapped into the next position; unknown
  // names are skipped. In the second case d swaps with a (d b c a), then c with b (d c b a).
  const Case cases[] = {
      {{"a", "b", "c", "d"}, {"c", "a"}, {"c", "a", "b", "d"}},
      {{"a", "b", "c", "d"}, {"x", "d", "y", "c"}, {"d", "c", "b", "a"}},
      {{"a", "b", "c"}, {}, {"a", "b", "c"}},
      {{"a", "b", "c"}, {"a", "b", "c"}, {"a", "b", "c"}},
      // Duplicates: the first entry of a name counts, even one already placed.
      {{"a", "b", "a"}, {"a", "a"}, {"b", "a", "a"}},
      // More names than entries: the position stops at the end.
      {{"a"}, {"a", "a", "a"}, {"a"}},
      {{"b", "a"}, {"a", "b", "a", "b"}, {"a", "b"}},
  };
  for (const Case& c : cases) {
    vesk::Local_Device device;
    for (size_t i = 0; i < c.names.size(); ++i) {
      FileEntry e;
      e.targetName = c.names[i];
      e.sourcePath = "/v/" + std::to_string(i);
      device.entries().push_back(e);
    }
    device.reorder(c.order);
    EXPECT_EQ(targetNames(device), c.expected);
  }
}

TEST(Reorder, SwapsWholeEntriesOverALongList) {
  vesk::Local_Device device;
  std::vector<std::string> order;
  const int n = 100000;
  for (int i = 0; i < n; ++i) {
    FileEntry e;
    e.targetName = "t" + std::to_string(i);
    e.sourcePath = "/v/" + std::to_string(i);
    device.entries().push_back(e);
    // The order names the entries in reverse, t99999 first.
    order.push_back("t" + std::to_string(n - 1 - i));
  }
  device.reorder(order);
  int i = n - 1;
  for (const FileEntry& e : device.entries()) {
    ASSERT_EQ(e.targetName, "t" + std::to_string(i));
    // The source path follows the name, so whole entries move.
    ASSERT_EQ(e.sourcePath, "/v/" + std::to_string(i));
    --i;
  }
}

TEST(TransferSize, SumsTheFilesThatTakePart) {
  testsupport::ScratchDir scratch;
  testsupport::WriteFile(scratch / "a.mp4", std::string(1024 * 1024, 'a'));
  testsupport::WriteFile(scratch / "b.mp4", std::string(512 * 1024, 'b'));
  testsupport::WriteFile(scratch / "c.mp4", std::string(4096, 'c'));
  vesk::Local_Device device;
  // For P: a (1 MiB), b (512 KiB), c (4 KiB) and a missing file; a appears again for Q.
  device.setEntries({scratch / "a.mp4|MP4|P|1|", scratch / "b.mp4|MP4|P|1|", scratch / "c.mp4|MP4|P|1|",
                     scratch / "missing.mp4|MP4|P|1|", scratch / "a.mp4|MP4|Q|1|"});
  for (FileEntry& e : device.entries()) e.selected = true;
  device.findByPath(scratch / "c.mp4")->skip = true;
  // c is skipped and the missing file adds nothing, so 1048576 + 524288 bytes show as "1.5 MB".
  EXPECT_EQ(device.transferSizeText("P"), "1.5 MB");
  EXPECT_EQ(device.transferSizeText("Q"), "1 MB");
  // A target without entries still yields "0 MB".
  EXPECT_EQ(device.transferSizeText("none"), "0 MB");
}

}  // namespace
