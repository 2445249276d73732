/*
 * Tests for the profile tree and the device-profile files built on it. Dotted-path reads and
 * writes, qualifiers such as "list|video", value decoding, stable child order and schema-driven
 * saving are checked on an Element or on Tree, a profilebase given a small schema. ReadText parses
 * text with CXmlDocument, moves to the first element and reads it into an Element. The
 * profile-file tests write files into a ScratchDir and check load results, the exact refusal
 * reasons, the size limit and which profile names are accepted.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/scratch.h"
#include "tests/support/special_files.h"
#include "transfer/documents/device_profile_file.h"
#include "transfer/documents/profile_element.h"
#include "transfer/documents/profile_loader.h"
#include "transfer/documents/task_document.h"
#include "transfer/documents/xml_document.h"

namespace {

using profileex::Element;
using profileex::SchemaAttribute;
using profileex::SchemaEntry;
using testsupport::ScratchDir;

// Root "r" takes "kept" and "always", which differ only in the fourth field; the save test shows
// "always" written even when empty and "kept" left out at its default. "r.list|video" is a list
// whose name defaults to "video", and "r.quiet" has no attributes.
class Tree : public profileex::profilebase {
 public:
  explicit Tree(const char* root = "r") {
    static const SchemaAttribute kRoot[] = {{"kept", "", "", false, true}, {"always", "", "", true, true}};
    static const SchemaAttribute kList[] = {{"name", "video", "", false, true}, {"n", "", "", false, true}};
    // The counts given here and to setRootAndSchema must match the array lengths, since only raw
    // pointers are passed.
    static const SchemaEntry kSchema[] = {{"r", kRoot, 2}, {"r.list|video", kList, 2}, {"r.quiet", nullptr, 0}};
    setRootAndSchema(root, kSchema, 3);
  }
};

// Parse failures are only reported through EXPECT, so an Element is still returned and the
// caller's later checks fail instead of crashing.
Element ReadText(const std::string& text) {
  CXmlDocument doc;
  EXPECT_TRUE(doc.setDocument(text)) << doc.resultText();
  Element e;
  doc.resetPosition();
  EXPECT_TRUE(doc.findElement());
  EXPECT_TRUE(e.read(doc));
  return e;
}

// A path is tags joined by dots and ends in an attribute name; "tag|x" picks the child whose
// qualifier is x, here taken from its name attribute.
TEST(ProfileTree, PathAccessWithQualifiers) {
  Element e = ReadText(
      "<r v='12' h='0x1F' x='x10' f='2.5' l='1,0x10,300'>"
      "<list name='audio' n='a'/><list name='video' n='v'/><sub><deep k='d'/></sub></r>");
  std::string s;
  EXPECT_TRUE(e.getString("r.list|video.n", s));
  EXPECT_EQ(s, "v");
  EXPECT_TRUE(e.getString("r.list.n", s));  // no qualifier: the first list
  EXPECT_EQ(s, "a");
  EXPECT_TRUE(e.getString("r.sub.deep.k", s));
  EXPECT_EQ(s, "d");
  // The sentinel shows that every failed lookup leaves the output string untouched.
  s = "unchanged";
  EXPECT_FALSE(e.getString("r.list|none.n", s));
  EXPECT_FALSE(e.getString("x.v", s));
  EXPECT_FALSE(e.getString("r.missing", s));
  EXPECT_FALSE(e.getString("", s));
  EXPECT_EQ(s, "unchanged");

  struct IntCase {
    const char* path;
    int value;
  };
  // getInt reads decimal and 0x hex (0x1F is 31); text it cannot parse ("x10") and missing paths
  // both give 0.
  for (const IntCase& c : {IntCase{"r.v", 12}, IntCase{"r.h", 31}, IntCase{"r.x", 0}, IntCase{"r.none", 0}})
    EXPECT_EQ(e.getInt(c.path), c.value) << c.path;
  double f = 0;
  EXPECT_TRUE(e.getFloat("r.f", f));
  EXPECT_DOUBLE_EQ(f, 2.5);
  std::vector<int> ints;
  EXPECT_TRUE(e.getIntList("r.l", ints));
  // The comma list "1,0x10,300" yields 1, 16 and 300, with the hex item decoded as in getInt.
  EXPECT_EQ(ints, (std::vector<int>{1, 16, 300}));
  uint8_t bytes[4] = {9, 9, 9, 9};
  EXPECT_TRUE(e.getBytes("r.l", bytes, 4));
  // Each value is cut to one byte, so 300 becomes 44; only three values exist, so the fourth byte
  // keeps its 9.
  EXPECT_EQ(bytes[2], 300 & 0xFF);
  EXPECT_EQ(bytes[3], 9);
  std::vector<std::string> list{"old"};
  // A missing path still returns true and empties the list rather than leaving "old".
  EXPECT_TRUE(e.getStringList("r.empty", list));
  EXPECT_TRUE(list.empty());

  EXPECT_FALSE(e.setString("r.list|video.missing", "x"));  // nothing is created
  EXPECT_TRUE(e.setInt("r.list|video.n", 7));
  EXPECT_EQ(e.getInt("r.list|video.n"), 7);
  // Unlike setString, setOrCreate builds each missing step, including the qualified "new|q" child.
  EXPECT_TRUE(e.setOrCreate("r.new|q.deep.attr", "made"));
  EXPECT_TRUE(e.getString("r.new|q.deep.attr", s));
  EXPECT_EQ(s, "made");
  // Index 1 counts lists in stored order, and audio was read first, so the second is the video
  // list.
  ASSERT_NE(e.child("r.list", 1), nullptr);
  EXPECT_EQ(e.child("r.list", 1)->effectiveQualifier(), "video");
  std::vector<std::shared_ptr<Element>> found;
  EXPECT_EQ(e.findChildren("r.list", found), 2);
  // Removing by qualifier takes out only the matching child, which leaves one list.
  EXPECT_TRUE(e.removeChild("r.list|audio"));
  EXPECT_EQ(e.findChildren("r.list", found), 1);
}

TEST(ProfileTree, ReadDecodesValuesAndKeepsTheLastOfARepeatedName) {
  Tree t;
  t.setString("r.kept", "old");
  // Entities are decoded on read, the duplicate "extra" collapses into one attribute holding its
  // last value, and the root's name attribute becomes its qualifier.
  ASSERT_TRUE(t.loadText("<r kept='' always='a&amp;b' extra='1' extra='&lt;2' name='q'/>"));
  std::string value;
  EXPECT_TRUE(t.getString("r.kept", value));
  EXPECT_EQ(value, "");  // an empty value takes the default
  EXPECT_TRUE(t.getString("r.always", value));
  EXPECT_EQ(value, "a&b");
  EXPECT_TRUE(t.getString("r.extra", value));
  EXPECT_EQ(value, "<2");
  EXPECT_EQ(t.effectiveQualifier(), "q");
  int extras = 0;
  for (const auto& a : t.attributes) extras += a.name == "extra";
  EXPECT_EQ(extras, 1);
}

TEST(ProfileTree, ReadSortsChildrenStablyByTag) {
  // Children are grouped by tag while keeping their source order within a tag, so b1 stays before
  // b2 and a before a3.
  Element e = ReadText("<r><b k='1'/><a/><b k='2'/><c/><a k='3'/></r>");
  std::vector<std::string> order;
  for (const auto& c : e.children) {
    std::string k;
    for (const auto& a : c->attributes)
      if (a.name == "k") k = a.value;
    order.push_back(c->name + k);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"a", "a3", "b1", "b2", "c"}));
}

TEST(ProfileTree, WritesOnlyWhatHasSomethingToSay) {
  ScratchDir dir;
  Tree t;
  // "kept" is at its default and not always written; the qualified list has
  // its name at a non-default value; "quiet" has nothing and leaves no trace.
  ASSERT_TRUE(t.save(dir / "t.xml"));
  // "kept" is at its default and left out, "always" is written empty, and the list appears only
  // through its default name; every line ends in CRLF.
  EXPECT_EQ(testsupport::ReadFile(dir / "t.xml"), "<r always=\"\">\r\n<list name=\"video\"/>\r\n</r>\r\n");
  // fileTitle is the saved file's name without its folder and extension.
  EXPECT_EQ(t.fileTitle(), "t");
  t.setString("r.kept", "yes");
  t.setString("r.list|video.n", "5");
  ASSERT_TRUE(t.save(dir / "t.xml"));
  EXPECT_EQ(testsupport::ReadFile(dir / "t.xml"),
            "<r kept=\"yes\" always=\"\">\r\n<list name=\"video\" n=\"5\"/>\r\n</r>\r\n");

  Tree back;
  ASSERT_TRUE(back.load(dir / "t.xml"));
  EXPECT_EQ(back.getInt("r.list|video.n"), 5);
  std::string s;
  EXPECT_TRUE(back.getString("r.kept", s));
  EXPECT_EQ(s, "yes");

  Element copy = back;
  copy.setString("r.list|video.n", "6");
  EXPECT_EQ(back.getInt("r.list|video.n"), 5);  // copies share nothing

  Element removed = back;
  // Clearing present hides the child on write, as the expected text below shows.
  removed.child("r.list|video", 0)->present = false;
  CXmlDocument doc;
  removed.write(doc);
  // The empty child was opened into the root and removed again.
  EXPECT_EQ(doc.document(), "<r kept=\"yes\" always=\"\">\r\n</r>\r\n");
}

TEST(ProfileTree, LoadRejectsOtherRootsAndBadFiles) {
  ScratchDir dir;
  testsupport::WriteFile(dir / "profile.xml", "<profile device_name='PSP'/>");
  testsupport::WriteFile(dir / "broken.xml", "<r><x></r>");
  testsupport::WriteFile(dir / "good.xml", "<r kept='k'/>");
  Tree t;
  ASSERT_TRUE(t.load(dir / "good.xml"));
  // A well-formed file is still refused when its root tag is not the schema's "r".
  EXPECT_FALSE(t.load(dir / "profile.xml"));
  EXPECT_FALSE(t.load(dir / "broken.xml"));
  EXPECT_FALSE(t.load(dir / "missing.xml"));
  std::string s;
  EXPECT_TRUE(t.getString("r.kept", s));
  EXPECT_EQ(s, "k");  // failed loads keep what was read before
}

TEST(DeviceProfileFile, ReadsTheFiveKeys) {
  ScratchDir dir;
  testsupport::WriteFile(
      dir / "p.ferrona",
      "<profile device_name=\"psp\" firmware=\"6.60\">\r\n<writetype type=\"CopyWithFileName\"/>\r\n"
      "<extension list=\".MP4|.THM|\"/>\r\n<writepath path=\"M4V:X:\\VIDEO\\|\"/>\r\n</profile>\r\n");
  // Device_ProFile exposes the profile keys through the same dotted paths as Element.
  vesk::Device_ProFile p;
  ASSERT_TRUE(p.load(dir / "p.ferrona"));
  std::string s;
  const std::pair<const char*, const char*> keys[] = {
      {"profile.device_name", "psp"},
      {"profile.firmware", "6.60"},
      {"profile.writetype.type", "CopyWithFileName"},
      {"profile.extension.list", ".MP4|.THM|"},
      {"profile.writepath.path", "M4V:X:\\VIDEO\\|"},
  };
  for (const auto& k : keys) {
    EXPECT_TRUE(p.getString(k.first, s)) << k.first;
    EXPECT_EQ(s, k.second) << k.first;
  }
  // A profile without device_name reads it as empty.
  testsupport::WriteFile(dir / "bare.ferrona", "<profile><extension list='.AVI|'/></profile>");
  vesk::Device_ProFile bare;
  ASSERT_TRUE(bare.load(dir / "bare.ferrona"));
  EXPECT_TRUE(bare.getString("profile.device_name", s));
  EXPECT_EQ(s, "");
}

TEST(DeviceProfileFile, OnlyRegularFilesOfAtMostFourMiBLoad) {
  ScratchDir dir;
  // Each refused file must fail with exactly its reason in lastError, which is the same text that
  // is passed in as the size message.
  for (const auto& f : testsupport::MakeRefusedFiles(dir.path(), "is larger than 4 MiB")) {
    vesk::Device_ProFile p;
    EXPECT_FALSE(p.load(f.path)) << f.name;
    EXPECT_EQ(p.lastError(), f.reason) << f.name;
  }
  // A valid profile padded with blanks: the limit is on the byte.
  const std::string profile = "<profile device_name=\"psp\"/>";
  // Blanks pad a valid profile to the limit: exactly kMaxProfileFileBytes loads, and one byte more
  // fails with the size reason.
  const std::pair<size_t, bool> sizes[] = {{vesk::kMaxProfileFileBytes, true}, {vesk::kMaxProfileFileBytes + 1, false}};
  for (const auto& c : sizes) {
    testsupport::WriteFile(dir / "padded.ferrona", profile + std::string(c.first - profile.size(), ' '));
    vesk::Device_ProFile p;
    EXPECT_EQ(p.load(dir / "padded.ferrona"), c.second) << c.first;
    EXPECT_EQ(p.lastError(), c.second ? "" : "is larger than 4 MiB") << c.first;
  }
}

TEST(ProfileLoader, SaysWhyAProfileDoesNotLoad) {
  ScratchDir dir;
  // The link points to a character device, and the reason names the type of the target rather than
  // the link.
  ASSERT_EQ(symlink("/dev/zero", (dir / "zero.ferrona").c_str()), 0);
  ASSERT_EQ(mkfifo((dir / "fifo.ferrona").c_str(), 0600), 0);
  testsupport::WriteFile(dir / "other.ferrona", "<format/>");
  const std::pair<const char*, const char*> cases[] = {
      {"zero", "is a character device, not a regular file"},     {"fifo", "is a FIFO, not a regular file"},
      {"other", "has the root element <format>, not <profile>"}, {"missing", "does not exist"},
      {"../x", "is not a name inside the profile folder"},
  };
  // This overload returns the refusal text through reason, so each case checks its exact wording.
  for (const auto& c : cases) {
    DeviceProfile profile;
    profile.name = c.first;
    std::string reason;
    EXPECT_FALSE(vesk::loadProfileFrom(dir.path(), profile, reason)) << c.first;
    EXPECT_EQ(reason, c.second) << c.first;
  }
}

TEST(DeviceProfileFile, NamesThatLeaveTheFolderAreRefused) {
  // Empty names, "." and "..", any separator and absolute paths are refused; "..x" passes because
  // it is one plain name inside the folder.
  for (const char* bad : {"", ".", "..", "../x", "a/b", "/etc/passwd"})
    EXPECT_FALSE(vesk::IsSafeProfileName(bad)) << bad;
  for (const char* good : {"psp", "my player", "a.b", "..x"}) EXPECT_TRUE(vesk::IsSafeProfileName(good)) << good;
  // The file path is the profile folder plus the name and ".ferrona", and the folder ends in
  // "Ambrill/".
  EXPECT_EQ(vesk::ProfileFilePath("psp").substr(vesk::ProfileFolder().size()), "psp.ferrona");
  EXPECT_EQ(vesk::ProfileFolder().substr(vesk::ProfileFolder().size() - 8), "Ambrill/");
}

}  // namespace
