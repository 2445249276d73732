/*
 * Tests the drive layer against a system tree that DriveFixture builds under a scratch folder:
 * cleaning of storage descriptor strings, octal unescaping of mount table fields, listing of
 * mounted removable volumes, mount state, volume labels and free space. The fixture registers
 * disks and partitions up front, and only the later mount() calls decide what appears. The listing
 * follows mount order rather than device name. A volume mounted twice, or bind-mounted from a
 * sub-folder, is listed once under its first mount.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/drives.h"
#include "platform/drives_internal.h"
#include "tests/support/drive_fixture.h"
#include "tests/support/scratch.h"

namespace {

using platform::RemovableDrive;
using testsupport::DriveFixture;
using testsupport::ScratchDir;

// EXPECT_TRUE records a failed listing but lets the test go on, so the caller still checks the
// returned vector.
std::vector<RemovableDrive> Drives() {
  std::vector<RemovableDrive> drives;
  EXPECT_TRUE(platform::ListRemovableDrives(drives));
  return drives;
}

TEST(ReadDescriptorText, CleansLikeTheStorageDescriptor) {
  struct Case {
    std::string buffer;
    long offset;
    bool swap;
    std::string expected;
  };
  // Each case gives the descriptor bytes, the offset of the string in them and whether byte pairs
  // are exchanged. For example "\0abc\0" at offset 1 with swap reads the pair "ab" as "ba" and
  // keeps the odd "c", giving "bac".
  const std::vector<Case> cases = {
      {std::string("\0Sony\0", 6), 1, false, "Sony"},
      {std::string("\0  Sony   \0", 11), 1, false, "Sony"},  // trimmed both sides
      {std::string("\0Sony\x01\0", 7), 1, false, ""},        // ends with a non-printable byte
      {std::string("\0So\nny\0", 7), 1, false, ""},          // stopped at a newline
      {std::string("\0Sony\0", 6), 0, false, ""},            // offset 0 means "no text"
      {std::string("\0Sony\0", 6), -4, false, ""},
      {std::string("\0Sony\0", 6), 6, false, ""},               // past the buffer
      {std::string("\0Sony", 5), 1, false, "Sony"},             // buffer end ends the text
      {std::string("\0oSyn\0", 6), 1, true, "Sony"},            // byte pairs exchanged
      {std::string("\0abc\0", 5), 1, true, "bac"},              // odd last byte stays
      {std::string("\0Kingston\xc3\xa9\0", 12), 1, false, ""},  // bytes above 0x7e are not printable
  };
  // The offset is streamed with each failure so the failing case can be found among several with
  // the same buffer.
  for (const Case& c : cases) {
    EXPECT_EQ(platform::ReadDescriptorText(c.buffer.data(), c.buffer.size(), c.offset, c.swap), c.expected)
        << "offset " << c.offset;
  }
  // A null buffer gives an empty string even though the size claims ten bytes.
  EXPECT_EQ(platform::ReadDescriptorText(nullptr, 10, 1, false), "");
}

// A backslash is decoded only when exactly three octal digits follow it. "\\04" at the end and
// "\\09" stay as written, and "\\134" yields one backslash.
TEST(DecodeMountField, DecodesOctalEscapes) {
  EXPECT_EQ(platform::DecodeMountField("/media/u/PSP\\040DISK"), "/media/u/PSP DISK");
  EXPECT_EQ(platform::DecodeMountField("a\\011b\\012c\\134d"), "a\tb\nc\\d");
  EXPECT_EQ(platform::DecodeMountField("trail\\04"), "trail\\04");  // incomplete escape kept
  EXPECT_EQ(platform::DecodeMountField("x\\09y"), "x\\09y");        // not octal
}

// Two PSPs (one removable, one only on USB), a card reader without media, a
// USB stick whose vendor ends in a control byte, and an internal disk.
class DriveListTest : public ::testing::Test {
 protected:
  // sda is mounted in the listing test yet never listed, while sdc is listed. The space-padded
  // product of sdb comes back trimmed, and sdd has no partition, so nothing of it can be mounted.
  DriveListTest() : fixture_(scratch_.path()) {
    fixture_.addDisk("sda", "8:0", false, false, "ATA     ", "Internal SSD");
    fixture_.addPartition("sda", "sda2", "8:2", "aaaa-internal", "DATA");
    fixture_.addDisk("sdb", "8:16", true, false, "Sony    ", "PSP             ");
    fixture_.addPartition("sdb", "sdb1", "8:17", "1234-ABCD", "PSP ONE");
    fixture_.addDisk("sdc", "8:32", false, true, "Sony", "PSP 3000");
    fixture_.addPartition("sdc", "sdc1", "8:33", "5678-EF01", "");
    fixture_.addDisk("sdd", "8:48", true, true, "Generic-", "SD/MMC Reader");  // no media, not mounted
    // The trailing 0x01 makes the vendor empty, by the same rule as the non-printable case of
    // ReadDescriptorText.
    fixture_.addDisk("sde", "8:64", true, true, std::string("Kingston\x01", 9), "DataTraveler");
    fixture_.addPartition("sde", "sde1", "8:65", "9999-0000", "");
  }
  // scratch_ is declared before fixture_ because members are built in declaration order, and
  // fixture_'s initializer needs scratch_.path().
  ScratchDir scratch_;
  DriveFixture fixture_;
};

TEST_F(DriveListTest, ListsMountedRemovableVolumesInMountOrder) {
  std::string internal = fixture_.mount("8:2", "data");
  std::string second = fixture_.mount("8:33", "media/PSP 2");  // mounted first
  std::string first = fixture_.mount("8:17", "media/PSP1");
  fixture_.mount("8:17", "bind-of-video", "/VIDEO");          // a bind mount of a sub-folder
  std::string again = fixture_.mount("8:33", "media/again");  // the same volume twice
  std::string stick = fixture_.mount("8:65", "media/stick");

  std::vector<RemovableDrive> drives = Drives();
  // Three entries: the internal disk, the bind mount of /VIDEO and the second mount of 8:33 add
  // none. 8:33 comes first because it was mounted before 8:17.
  ASSERT_EQ(drives.size(), 3u);
  EXPECT_EQ(drives[0].rootPath, second);
  EXPECT_EQ(drives[0].vendor, "Sony");
  EXPECT_EQ(drives[0].product, "PSP 3000");
  // volumeName carries the partition's id string from addPartition, not its label.
  EXPECT_EQ(drives[0].volumeName, "5678-EF01");
  EXPECT_EQ(drives[0].usbId, "");
  EXPECT_EQ(drives[1].rootPath, first);
  EXPECT_EQ(drives[1].product, "PSP");
  EXPECT_EQ(drives[1].volumeName, "1234-ABCD");
  EXPECT_EQ(drives[2].rootPath, stick);
  EXPECT_EQ(drives[2].vendor, "");  // the control byte empties the vendor
  EXPECT_EQ(drives[2].product, "DataTraveler");
  (void)internal;
  (void)again;
}

TEST_F(DriveListTest, MountStateLabelAndSpace) {
  std::string root = fixture_.mount("8:17", "media/PSP1");
  std::string other = fixture_.mount("8:33", "media/PSP 2");
  EXPECT_TRUE(platform::IsMounted(root));
  // The mount root is also recognised without its trailing slash.
  EXPECT_TRUE(platform::IsMounted(root.substr(0, root.size() - 1)));
  EXPECT_EQ(platform::VolumeLabel(root), "PSP ONE");  // udev's \x20 decoded
  EXPECT_EQ(platform::VolumeLabel(other), "");
  // A folder that is not a mount root has no label.
  EXPECT_EQ(platform::VolumeLabel(scratch_ / "nowhere/"), "");

  uint64_t total = 0, free = 0;
  ASSERT_TRUE(platform::DriveSpace(root, total, free));
  EXPECT_GT(total, 0u);
  EXPECT_LE(free, total);
  EXPECT_FALSE(platform::DriveSpace("", total, free));

  fixture_.unmount(root);
  EXPECT_FALSE(platform::IsMounted(root));
  EXPECT_FALSE(platform::IsMounted(""));
  // Only the 8:33 volume is left after 8:17 is unmounted.
  ASSERT_EQ(Drives().size(), 1u);
}

// Registered disks alone list nothing; only mounted volumes count.
TEST_F(DriveListTest, NothingMountedListsNothing) { EXPECT_TRUE(Drives().empty()); }

// With the system root pointed at a missing folder, even "/" counts as unmounted, so the checks
// read the redirected tree and not the host's.
TEST(DriveList, MissingSystemTreeListsNothing) {
  ScratchDir scratch;
  testsupport::ScopedEnv env("FERRONA_SYSROOT", scratch / "absent");
  EXPECT_TRUE(Drives().empty());
  EXPECT_FALSE(platform::IsMounted("/"));
}

}  // namespace
