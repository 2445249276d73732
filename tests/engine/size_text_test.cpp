/*
 * Tests how byte counts become text. megabyteText always uses MB. fileSizeText picks KB, MB, GB or
 * TB, moving up a unit once the value reaches 1000 of the current one, and stays in TB even for
 * the largest count. fileSizeOf reads a path's size.
 */
#include <gtest/gtest.h>

#include "tests/support/scratch.h"
#include "transfer/engine/size_text.h"

namespace {

// kMiB is 1024 * 1024 bytes, the unit one "MB" stands for in these texts.
constexpr uint64_t kMiB = 1024 * 1024;

TEST(SizeText, Megabytes) {
  // 12.3456 MB shows as 12.34, so the fraction is cut to two places rather than rounded.
  const std::pair<uint64_t, const char*> cases[] = {
      {0, "0 MB"},
      {kMiB + kMiB / 2, "1.5 MB"},
      {static_cast<uint64_t>(12.3456 * kMiB), "12.34 MB"},
      {1024 * kMiB, "1024 MB"},
      {999999 * kMiB, "999999 MB"},
      // Past six digits the number stays whole instead of turning into 1.04858e+06.
      {1048576 * kMiB, "1048576 MB"},
  };
  for (const auto& c : cases) EXPECT_EQ(vesk::megabyteText(c.first), c.second) << c.first;
}

TEST(SizeText, FileSizes) {
  const std::pair<uint64_t, const char*> cases[] = {
      {0, "0 KB"},
      {1536, "1.5 KB"},
      {999 * 1024, "999 KB"},
      {1000 * 1024, "0.97 MB"},
      {5000000, "4.76 MB"},
      {1024 * kMiB, "1 GB"},
      {1000 * 1024 * kMiB, "0.97 TB"},
      {uint64_t(5000) * 1024 * 1024 * kMiB, "5000 TB"},
      {UINT64_MAX, "16777216 TB"},
  };
  for (const auto& c : cases) EXPECT_EQ(vesk::fileSizeText(c.first), c.second) << c.first;
}

TEST(SizeText, NumberText) {
  EXPECT_EQ(vesk::numberText(0), "0");
  EXPECT_EQ(vesk::numberText(1234567), "1234567");
  EXPECT_EQ(vesk::numberText(UINT64_MAX), "18446744073709551615");
}

TEST(SizeText, FileSizeOfFilesFoldersAndMissingPaths) {
  testsupport::ScratchDir scratch;
  testsupport::WriteFile(scratch / "f", std::string(1536, 'x'));
  EXPECT_EQ(vesk::fileSizeOf(scratch / "f"), 1536u);
  EXPECT_EQ(vesk::fileSizeTextOf(scratch / "f"), "1.5 KB");
  // A folder gives 0, like a missing path, not the size of what it holds.
  EXPECT_EQ(vesk::fileSizeOf(scratch.path()), 0u);
  EXPECT_EQ(vesk::fileSizeOf(scratch / "missing"), 0u);
}

}  // namespace
