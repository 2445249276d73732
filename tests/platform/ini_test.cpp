/*
 * Tests an INI reader and editor that follow the rules of the Windows profile calls, and the
 * profile functions built on them. IniFile parses a text once and answers lookups for strings,
 * integers and the zero-separated lists of section or key names. IniEdit rewrites a text in place
 * for one key or section and refuses input that would read back as other entries. The profile
 * calls load a file into these and write the result back, refusing files that are not small
 * regular files.
 */
#include "platform/ini.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "tests/support/scratch.h"
#include "tests/support/special_files.h"

namespace {

using namespace platform;
using testsupport::ReadFile;
using testsupport::ScratchDir;
using testsupport::WriteFile;

// The lines use CR LF throughout. A key before any section belongs to none, and blanks around
// names and values are trimmed. A matching pair of quotes is removed with the blanks inside kept,
// while a lone quote stays. A line without = is no entry, and [TASK] repeats [Task] in another
// case.
const char* const kFixture =
    "orphan=before any section\r\n"
    "[Task]\r\n"
    "Count = 2 \r\n"
    "  Spaced Key\t=\t value with  inner  blanks  \r\n"
    "quoted=\"  kept blanks  \"\r\n"
    "single='x'\r\n"
    "lonely\"=\"\r\n"
    "dup=first\r\n"
    "DUP=second\r\n"
    "empty=\r\n"
    "no equals sign here\r\n"
    "[ second ]\r\n"
    "k=v\r\n"
    "[TASK]\r\n"
    "count=99\r\n"
    "late=only in the second copy\r\n";

TEST(IniFile, LookupsFollowTheWindowsRules) {
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"Task", "Count", "2"},
      {"task", "COUNT", "2"},      // names without case
      {" Task ", " Count ", "2"},  // blanks around asked names
      {"Task", "spaced key", "value with  inner  blanks"},
      {"Task", "quoted", "  kept blanks  "},
      {"Task", "single", "x"},
      {"Task", "lonely\"", "\""},
      {"Task", "dup", "first"},  // first key wins
      {"Task", "empty", ""},
      {"Task", "late", "<default>"},  // only the first section of a name counts
      {"Task", "orphan", "<default>"},
      {"second", "k", "v"},
      {"Task", "no equals sign here", "<default>"},
      {"Missing", "k", "<default>"},
  };
  IniFile ini(kFixture);
  for (const Case& c : cases) {
    char out[64];
    // The default has trailing blanks, yet every miss yields "<default>", so the default is
    // trimmed too. The returned count excludes the terminating zero.
    DWORD n = ini.GetString(c.section, c.key, "<default>  ", out, sizeof out);
    EXPECT_STREQ(out, c.expected) << c.section << "/" << c.key;
    EXPECT_EQ(n, std::strlen(c.expected)) << c.key;
  }
}

// A 1040-byte buffer holds at most 1039 characters and a zero, so a longer value is cut to 1039
// and that count is returned, not its full length.
TEST(IniFile, ValuesAreCutToTheBuffer) {
  const std::string exact(1039, 'a');
  const std::string longer(1040, 'b');
  IniFile ini("[s]\nexact=" + exact + "\nlonger=" + longer + "\n");
  char out[1040];
  EXPECT_EQ(ini.GetString("s", "exact", "__NULL_DATA__", out, sizeof out), 1039u);
  EXPECT_EQ(std::string(out), exact);
  EXPECT_EQ(ini.GetString("s", "longer", "__NULL_DATA__", out, sizeof out), 1039u);
  EXPECT_EQ(std::string(out), std::string(1039, 'b'));
  EXPECT_EQ(ini.GetString("s", "absent", "__NULL_DATA__", out, sizeof out), 13u);
  EXPECT_STREQ(out, "__NULL_DATA__");
  char tiny[4];
  // A default is cut the same way: 4 bytes hold "__N" and its zero. A zero-size buffer returns 0
  // and is not written.
  EXPECT_EQ(ini.GetString("s", "absent", "__NULL_DATA__", tiny, sizeof tiny), 3u);
  EXPECT_STREQ(tiny, "__N");
  EXPECT_EQ(ini.GetString("s", "exact", nullptr, tiny, 0), 0u);
}

TEST(IniFile, ListsSectionsAndKeys) {
  IniFile ini("[one]\na=1\nB=2\n[two]\n");
  char out[32];
  // With no section, the result is every section name, each ended by a zero, plus a final zero.
  // The count excludes that last zero, so n+1 bytes cover the list, and the empty section [two] is
  // still listed.
  DWORD n = ini.GetString(nullptr, nullptr, nullptr, out, sizeof out);
  EXPECT_EQ(std::string(out, n + 1), std::string("one\0two\0\0", 9));
  // With a section but no key, the result is that section's key names, found without case and
  // given in their stored case.
  n = ini.GetString("ONE", nullptr, nullptr, out, sizeof out);
  EXPECT_EQ(std::string(out, n + 1), std::string("a\0B\0\0", 5));
  char small[6];
  // When the list does not fit, only whole names are kept, the rest is zeros, and the count is the
  // buffer size minus 2: 6 bytes give 4 here, and 4 bytes give 2 below.
  n = ini.GetString(nullptr, nullptr, nullptr, small, sizeof small);
  EXPECT_EQ(n, 4u);
  EXPECT_EQ(std::string(small, 6), std::string("one\0\0\0", 6));
  // Found by fuzzing: a name that ends exactly one byte before the end.
  IniFile exact("[ab]\n[c]\n");
  char four[4];
  // "ab" and its zero take 3 of the 4 bytes, leaving exactly room for the closing zero, while "c"
  // is left out.
  EXPECT_EQ(exact.GetString(nullptr, nullptr, nullptr, four, sizeof four), 2u);
  EXPECT_EQ(std::string(four, 4), std::string("ab\0\0", 4));
}

// The value is read as a signed decimal prefix and returned unsigned. "-1" becomes 0xFFFFFFFF,
// "12abc" stops at the first non-digit, and "abc" gives 0. Quotes are stripped first, and
// 4294967297 wraps to 1. An empty value counts as missing and yields the default.
TEST(IniFile, IntegersParseLikeTheProfileCall) {
  struct Case {
    const char* text;
    UINT expected;
  };
  const Case cases[] = {
      {"12", 12}, {"-1", 0xFFFFFFFFu}, {"+5", 5},         {"  7  ", 7},   {"12abc", 12},
      {"abc", 0}, {"65553", 65553},    {"4294967297", 1}, {"\"42\"", 42}, {"", 65553},
  };
  for (const Case& c : cases) {
    IniFile ini(std::string("[s]\nv=") + c.text + "\n");
    EXPECT_EQ(ini.GetInt("s", "v", 65553), c.expected) << c.text;
  }
  IniFile none("");
  EXPECT_EQ(none.GetInt("s", "v", 65553), 65553u);
  EXPECT_EQ(none.GetInt("s", "v", -3), static_cast<UINT>(-3));
}

TEST(IniEdit, ChangesOnlyWhatItMust) {
  struct Case {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
  };
  // A replaced entry is written as key=value, keeping the stored key's case, dropping its blanks
  // and leaving other lines alone. A new key goes after the section's last entry, before any blank
  // line, and a new section goes at the end. The file's own line end is copied, and deleting a
  // section also removes its comment lines.
  const Case cases[] = {
      {"replace keeps neighbours", "; note\n[Task]\n  Count = 5 \nx = y\n", "task", "COUNT", "0",
       "; note\n[Task]\nCount=0\nx = y\n"},
      {"add key after last entry", "[a]\nk=1\n\n[b]\nm=2\n", "A", "n", "v", "[a]\nk=1\nn=v\n\n[b]\nm=2\n"},
      {"add to section at end without newline", "[a]\nk=1", "a", "n", "v", "[a]\nk=1\nn=v\n"},
      {"add section", "[a]\r\nk=1\r\n", "Task", "Count", "0", "[a]\r\nk=1\r\n[Task]\r\nCount=0\r\n"},
      {"add section after unterminated line", "x", "s", "k", "v", "x\n[s]\nk=v\n"},
      {"new file", "", "Task", "Count", "0", "[Task]\nCount=0\n"},
      {"first of two keys", "[s]\nk=1\nK=2\n", "s", "k", "3", "[s]\nk=3\nK=2\n"},
      {"delete key", "[s]\nk=1\nj=2\n", "s", "K", nullptr, "[s]\nj=2\n"},
      {"delete missing key", "[s]\nj=2\n", "s", "k", nullptr, "[s]\nj=2\n"},
      {"delete section", "[a]\nk=1\n; c\n[b]\nm=2\n", "A", nullptr, nullptr, "[b]\nm=2\n"},
      {"empty section", "[a]\n[b]\n", "a", "k", "v", "[a]\nk=v\n[b]\n"},
      // Found by fuzzing: a lone CR at the end is no line end.
      {"add after a final lone CR", "[a]\nk=1\r", "a", "n", "v", "[a]\nk=1\r\nn=v\n"},
      // The lone CR only gets its LF, in CR LF files too: a whole CR LF would
      // leave the CR in the value of k.
      {"add key after a final lone CR, CR LF file", "[a]\r\nk=1\r", "a", "n", "v", "[a]\r\nk=1\r\nn=v\r\n"},
      {"add section after a final lone CR, CR LF file", "[a]\r\nk=1\r", "s", "k", "v", "[a]\r\nk=1\r\n[s]\r\nk=v\r\n"},
  };
  for (const Case& c : cases) {
    std::string text = c.before;
    // Every case returns true, including deleting a key that is not there, which leaves the text
    // unchanged.
    EXPECT_TRUE(IniEdit(text, c.section, c.key, c.value)) << c.name;
    EXPECT_EQ(text, c.after) << c.name;
  }
}

// IniEdit returns false and leaves the text untouched in these cases: a name or value holds CR or
// LF, a key is empty or holds =, or a section is null, blank or holds ]. Written out, any of these
// would read back as other lines or entries.
TEST(IniEdit, RefusesTextsThatWouldMakeOtherEntries) {
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {"s", "k", "1\n[Task]\nCount=9"},
      {"s", "k", "a\rb"},
      {"s\n", "k", "v"},
      {"s", "k\n", "v"},
      {"s", "k=x", "v"},
      {"s]", "k", "v"},
      {nullptr, "k", "v"},
      {" ", "k", "v"},
      {"s", "", "v"},
  };
  for (const Case& c : cases) {
    std::string text = "[s]\nk=0\n";
    EXPECT_FALSE(IniEdit(text, c.section, c.key, c.value));
    EXPECT_EQ(text, "[s]\nk=0\n");
  }
}

TEST(ProfileCalls, ReadWriteAndMissingFiles) {
  ScratchDir dir;
  const std::string path = dir / "OP_RegList.dat";
  char out[32];
  // A missing file reads as the default: 4 is the length of "none".
  EXPECT_EQ(GetPrivateProfileStringA("Task", "Count", "none", out, sizeof out, path.c_str()), 4u);
  EXPECT_EQ(GetPrivateProfileIntA("Task", "Count", 65553, path.c_str()), 65553u);
  // Deleting from a missing file reports success.
  EXPECT_TRUE(WritePrivateProfileStringA("Task", "Count", nullptr, path.c_str()));
  EXPECT_FALSE(testsupport::ReadFile(path).size());
  struct stat st;
  EXPECT_NE(stat(path.c_str(), &st), 0);  // removing from a missing file creates nothing

  WriteFile(path, "[Task]\r\nCount=2\r\n[0]\r\nOPType=0\r\n");
  EXPECT_EQ(GetPrivateProfileIntA("task", "count", 65553, path.c_str()), 2u);
  // A mode other than the default makes the later check show that a write keeps the permissions of
  // the file it replaces.
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  EXPECT_TRUE(WritePrivateProfileStringA("Task", "Count", "0", path.c_str()));
  EXPECT_EQ(ReadFile(path), "[Task]\r\nCount=0\r\n[0]\r\nOPType=0\r\n");
  EXPECT_EQ(GetPrivateProfileIntA("Task", "Count", 65553, path.c_str()), 0u);
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);  // a replaced file keeps its permissions
  // Changed behind the reader's back with the same size: read afresh.
  WriteFile(path, "[Task]\r\nCount=7\r\n[0]\r\nOPType=0\r\n");
  EXPECT_EQ(GetPrivateProfileIntA("Task", "Count", 65553, path.c_str()), 7u);
  // A value with a line break is refused, and the file stays exactly as it was.
  EXPECT_FALSE(WritePrivateProfileStringA("Task", "Count", "1\n[x]", path.c_str()));
  EXPECT_EQ(ReadFile(path), "[Task]\r\nCount=7\r\n[0]\r\nOPType=0\r\n");
  // A file in a folder that does not exist cannot be written.
  EXPECT_FALSE(WritePrivateProfileStringA("Task", "Count", "0", (dir / "no/such/file.ini").c_str()));
}

TEST(ProfileCalls, OnlySmallRegularFilesAreReadOrWritten) {
  ScratchDir dir;
  // Each refused file comes with the reason Load should give; the text passed in is the reason for
  // the oversized file.
  for (const auto& f : testsupport::MakeRefusedFiles(dir.path(), "is larger than 16 MiB")) {
    struct stat before;
    ASSERT_EQ(stat(f.path.c_str(), &before), 0) << f.name;
    IniFile ini("[s]\nk=stale\n");
    std::string reason;
    // A failed Load also drops the entries parsed before, so Find returns null afterwards.
    EXPECT_FALSE(ini.Load(f.path, &reason)) << f.name;
    EXPECT_EQ(reason, f.reason) << f.name;
    EXPECT_EQ(ini.Find("s", "k"), nullptr) << f.name;
    char out[16];
    // The profile calls fall back to the default and refuse to write. Inode, mode and size stay
    // the same, so no file was replaced.
    EXPECT_EQ(GetPrivateProfileStringA("s", "k", "none", out, sizeof out, f.path.c_str()), 4u) << f.name;
    EXPECT_FALSE(WritePrivateProfileStringA("s", "k", "v", f.path.c_str())) << f.name;
    struct stat after;
    ASSERT_EQ(stat(f.path.c_str(), &after), 0) << f.name;
    EXPECT_EQ(after.st_ino, before.st_ino) << f.name;
    EXPECT_EQ(after.st_mode, before.st_mode) << f.name;
    EXPECT_EQ(after.st_size, before.st_size) << f.name;
  }
  // A link to a settings file is read and written through; the link stays.
  WriteFile(dir / "real.ini", "[s]\nk=old\n");
  ASSERT_EQ(symlink("real.ini", (dir / "link.ini").c_str()), 0);
  const std::string link = dir / "link.ini";
  // Reads go through the link to real.ini. After the write, lstat still finds a link, so the link
  // was written through and not replaced by a regular file.
  EXPECT_EQ(GetPrivateProfileIntA("s", "missing", 5, link.c_str()), 5u);
  EXPECT_TRUE(WritePrivateProfileStringA("s", "k", "new", link.c_str()));
  EXPECT_EQ(ReadFile(dir / "real.ini"), "[s]\nk=new\n");
  struct stat st;
  ASSERT_EQ(lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

}  // namespace
