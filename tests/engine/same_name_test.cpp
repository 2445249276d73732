/*
 * Tests the same-name helpers. renameStep turns a name into its next numbered form. makeUnique,
 * through both InDevice and ExistingNames, walks the taken names once and steps the name whenever
 * an element equals it, so the order of the list shapes the result. ExistingNames::makeFree keeps
 * stepping until no element holds the name. markSkipIfExists only ever sets an entry's skip flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "transfer/engine/existing_names.h"
#include "transfer/engine/in_device.h"

namespace {

TEST(RenameStep, Cases) {
  // Each pair is an input and its expected next name. The number goes before the last dot of the
  // whole string, which is why "dir.v2/file" becomes "dir(1).v2/file". A closing bracket whose
  // text does not start with digits is replaced by "(1)". Leading digits are read and counted up,
  // so "(12x)" gives 13.
  const std::pair<const char*, const char*> cases[] = {
      {"clip.mp4", "clip(1).mp4"},
      {"clip(3).mp4", "clip(4).mp4"},
      {"clip(9).mp4", "clip(10).mp4"},
      {"clip (HD).mp4", "clip (1).mp4"},
      {"a(b).mp4", "a(1).mp4"},
      {"noext", "noext(1)"},
      {"dir.v2/file", "dir(1).v2/file"},
      {"/media/x/VIDEO/clip(1)", "/media/x/VIDEO/clip(2)"},
      {"clip(12x).mp4", "clip(13).mp4"},
      {"clip().mp4", "clip(1).mp4"},
      {"(7)", "(8)"},
      {"", "(1)"},
      {".mp4", "(1).mp4"},
      // Too many digits to count: the number stops growing instead of overflowing.
      {"clip(99999999999999999999999).mp4", "clip(1000000000000000000).mp4"},
  };
  for (const auto& c : cases) EXPECT_EQ(vesk::renameStep(c.first), c.second) << c.first;
}

TEST(MakeUnique, OnePassOverTheExistingNames) {
  struct Case {
    std::vector<std::string> existing;
    std::string name;
    std::string expected;
  };
  // With {"x(1).mp4", "x.mp4"}, the pass first compares x.mp4 with x(1).mp4 and finds no match. It
  // then matches x.mp4 and steps to x(1).mp4, and nothing is compared against the first element
  // again.
  const Case cases[] = {
      {{}, "x.mp4", "x.mp4"},
      {{"y.mp4"}, "x.mp4", "x.mp4"},
      {{"x.mp4"}, "x.mp4", "x(1).mp4"},
      {{"x.mp4", "x(1).mp4"}, "x.mp4", "x(2).mp4"},
      // The earlier element is not looked at again.
      {{"x(1).mp4", "x.mp4"}, "x.mp4", "x(1).mp4"},
      {{"x.mp4", "x.mp4", "x(1).mp4"}, "x.mp4", "x(2).mp4"},
      {{"x(1).mp4", "x.mp4", "x(1).mp4"}, "x.mp4", "x(2).mp4"},
  };
  for (const Case& c : cases) {
    std::string name = c.name;
    vesk::InDevice::makeUnique(name, c.existing);
    EXPECT_EQ(name, c.expected);
    std::string viaIndex = c.name;
    // The index-based ExistingNames must give the same answer as the InDevice form for every case.
    vesk::ExistingNames(c.existing).makeUnique(viaIndex);
    EXPECT_EQ(viaIndex, c.expected);
  }
}

TEST(MakeUnique, LongChainOfTakenNames) {
  std::vector<std::string> existing = {"x.mp4"};
  // The names are in ascending order, so the single pass steps once per element and ends on
  // x(50000).mp4.
  for (int i = 1; i < 50000; ++i) existing.push_back("x(" + std::to_string(i) + ").mp4");
  std::string name = "x.mp4";
  vesk::InDevice::makeUnique(name, existing);
  EXPECT_EQ(name, "x(50000).mp4");
  // The same list reversed: only the last element matches in one pass.
  std::vector<std::string> reversed(existing.rbegin(), existing.rend());
  name = "x.mp4";
  vesk::InDevice::makeUnique(name, reversed);
  EXPECT_EQ(name, "x(1).mp4");
}

TEST(MakeFree, EndsOnANameNoElementHolds) {
  const std::vector<std::string> existing = {"x(1).mp4", "x.mp4", "x(3).mp4", "x(2).mp4"};
  std::string name = "x.mp4";
  vesk::ExistingNames names(existing);
  // makeFree reaches x(4).mp4 even though the list is unordered, because each of x.mp4 to x(3).mp4
  // is held. A name that no element holds comes back unchanged.
  names.makeFree(name);
  EXPECT_EQ(name, "x(4).mp4");
  name = "free.mp4";
  names.makeFree(name);
  EXPECT_EQ(name, "free.mp4");
}

TEST(MarkSkipIfExists, SetsButNeverClears) {
  FileEntry entry;
  entry.targetName = "/t/a.mp4";
  vesk::InDevice::markSkipIfExists(entry, std::vector<std::string>{"/t/b.mp4"});
  EXPECT_FALSE(entry.skip);
  vesk::InDevice::markSkipIfExists(entry, std::vector<std::string>{"/t/b.mp4", "/t/a.mp4"});
  EXPECT_TRUE(entry.skip);
  // An empty list does not clear a skip flag set by an earlier call.
  vesk::InDevice::markSkipIfExists(entry, std::vector<std::string>{});
  EXPECT_TRUE(entry.skip);
}

}  // namespace
