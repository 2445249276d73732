#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/scratch.h"
#include "tests/support/special_files.h"
#include "transfer/documents/task_document.h"
#include "transfer/documents/xml_document.h"

namespace {

using profileex::commandLine;
using testsupport::ScratchDir;

TEST(TaskDocument, FreshDocumentWritesAllFiveAttributes) {
  ScratchDir dir;
  commandLine t;
  ASSERT_TRUE(t.save(dir / "t.ferrona"));
  EXPECT_EQ(testsupport::ReadFile(dir / "t.ferrona"),
            "<format source_device=\"local\" target_device=\"\" language=\"\" version=\"001\">\r\n"
            "<common>\r\n<item path_type=\"0|\"/>\r\n</common>\r\n</format>\r\n");
}

TEST(TaskDocument, ItemListRoundTrip) {
  ScratchDir dir;
  commandLine t;
  t.setSourceDevice("local");
  t.setTargetDevices("a|b|");
  t.setLanguage("2052");
  t.addItem("p1|M4V|a|", "1|", "");
  t.addItem("/v/x&y \"q\".mp4", "M4V", "b");
  ASSERT_TRUE(t.save(dir / "s.ferrona"));
  EXPECT_EQ(testsupport::ReadFile(dir / "s.ferrona"),
            "<format source_device=\"local\" target_device=\"a|b|\" language=\"2052\" version=\"001\">\r\n"
            "<common>\r\n<item path_type=\"2|p1|M4V|a|1|_orvex_/v/x&amp;y &quot;q&quot;.mp4|M4V|b|_orvex_\"/>\r\n"
            "</common>\r\n</format>\r\n");
  commandLine back;
  ASSERT_TRUE(back.load(dir / "s.ferrona"));
  EXPECT_EQ(back.sourceDevice(), "local");
  EXPECT_EQ(back.targetDevices(), "a|b|");
  EXPECT_EQ(back.language(), "2052");
  EXPECT_EQ(back.items(), (std::vector<std::string>{"p1|M4V|a|1|", "/v/x&y \"q\".mp4|M4V|b|"}));
}

TEST(TaskDocument, SplitItemListTable) {
  struct Case {
    const char* text;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {"", {}},
      {"0|", {}},
      {"0|a_orvex_", {}},
      {"3|a_orvex_b_orvex_c_orvex_", {"a", "b", "c"}},
      {"2|a_orvex_b_orvex_c_orvex_", {"a", "b"}},
      {"5|a_orvex_b_orvex_", {"a", "b"}},  // count beyond the separators: stop
      {"2|a_orvex_b", {"a"}},
      {"x|a_orvex_", {}},
      {"-4|a_orvex_", {}},
      {"99999999999|a_orvex_", {"a"}},
      {"2|_orvex__orvex_", {"", ""}},
      {"1|a|b|_orvex_", {"a|b|"}},
  };
  for (const Case& c : cases) EXPECT_EQ(commandLine::splitItemList(c.text, "_orvex_"), c.items) << c.text;
}

TEST(TaskDocument, LargeItemListSplitsCompletely) {
  std::string text = "200000|";
  for (int i = 0; i < 200000; ++i) text += "/v/f" + std::to_string(i) + ".mp4|M4V|t|1|_orvex_";
  const auto items = commandLine::splitItemList(text, "_orvex_");
  ASSERT_EQ(items.size(), 200000u);
  EXPECT_EQ(items.back(), "/v/f199999.mp4|M4V|t|1|");
}

// Loading keeps the items where the list was read; the views, the copies
// and the tail read as splitItemList reads the same text.
TEST(TaskDocument, LoadedItemsReadAsTheSplitList) {
  for (const char* list : {"0|", "3|a_orvex_b_orvex_c_orvex_", "2|a_orvex_b_orvex_c_orvex_", "5|a_orvex_b_orvex_",
                           "2|a_orvex_b", "x|a_orvex_", "2|_orvex__orvex_", "1|x&amp;y|_orvex_", "no bar"}) {
    const std::string text = std::string("<format><common><item path_type='") + list + "'/></common></format>";
    commandLine t;
    t.addItem("gone", "", "");
    ASSERT_TRUE(t.loadText(text)) << list;
    std::string tail;
    const std::vector<std::string> split =
        commandLine::splitItemList(CXmlDocument::unescapeText(list, std::strlen(list)), "_orvex_", &tail);
    EXPECT_EQ(t.items(), split) << list;
    ASSERT_EQ(t.itemCount(), split.size()) << list;
    for (size_t i = 0; i < split.size(); ++i) EXPECT_EQ(t.item(i), split[i]) << list;
    EXPECT_EQ(t.itemListTail(), tail) << list;
  }
  // Added items read without their separator, and are saved behind the
  // loaded ones with the count of both.
  commandLine t;
  ASSERT_TRUE(t.loadText("<format><common><item path_type='1|a|_orvex_tail'/></common></format>"));
  t.addItem("p", "|q|", "");
  t.addItem("x", "y", "z");
  EXPECT_EQ(t.items(), (std::vector<std::string>{"a|", "p|q|", "x|y|z|"}));
  EXPECT_NE(t.saveText().find("path_type=\"3|a|_orvex_p|q|_orvex_x|y|z|_orvex_\""), std::string::npos);
}

TEST(TaskDocument, FilesThatDoNotLoadSayWhyAndLeaveMembersAlone) {
  ScratchDir dir;
  struct Case {
    std::string name;
    std::string path;
    std::string reason;
  };
  std::vector<Case> cases;
  const std::tuple<const char*, std::string, const char*> files[] = {
      {"broken", "<format source_device='ipod'><common>",
       "is not well formed: Element 'common' at offset 29 not ended"},
      {"other_root", "<profile source_device='ipod'/>", "has the root element <profile>, not <format>"},
      {"empty", "", "is not well formed: Empty document"},
      {"binary", std::string("\0\x01<\xff", 4), "is not well formed: No root element"},
  };
  for (const auto& f : files) {
    testsupport::WriteFile(dir / std::get<0>(f), std::get<1>(f));
    cases.push_back({std::get<0>(f), dir / std::get<0>(f), std::get<2>(f)});
  }
  cases.push_back({"missing", dir / "missing", "does not exist"});
  // Never read: a FIFO returns at once, /dev/zero and the sparse file take no memory.
  for (const auto& f : testsupport::MakeRefusedFiles(dir.path(), "is larger than 256 MiB"))
    cases.push_back({f.name, f.path, f.reason});
  for (const Case& c : cases) {
    commandLine t;
    t.setTargetDevices("keep|");
    t.addItem("x", "|", "");
    EXPECT_FALSE(t.load(c.path)) << c.name;
    EXPECT_EQ(t.lastError(), c.reason) << c.name;
    EXPECT_EQ(t.sourceDevice(), "local");
    EXPECT_EQ(t.targetDevices(), "keep|");
    EXPECT_EQ(t.items().size(), 1u);
  }
  // A load that works clears the reason of the one before.
  commandLine t;
  EXPECT_FALSE(t.load(dir / "missing"));
  testsupport::WriteFile(dir / "good", "<format target_device='a|'/>");
  ASSERT_TRUE(t.load(dir / "good"));
  EXPECT_EQ(t.lastError(), "");
}

TEST(TaskDocument, ALinkIsFollowedToTheTaskAndSavedThrough) {
  ScratchDir dir;
  commandLine t;
  t.setTargetDevices("a|");
  ASSERT_TRUE(t.save(dir / "real.xml"));
  ASSERT_EQ(symlink("real.xml", (dir / "link.xml").c_str()), 0);
  commandLine back;
  ASSERT_TRUE(back.load(dir / "link.xml"));
  EXPECT_EQ(back.targetDevices(), "a|");
  back.setTargetDevices("b|");
  ASSERT_TRUE(back.save(dir / "link.xml"));
  struct stat st;
  ASSERT_EQ(lstat((dir / "link.xml").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_TRUE(t.load(dir / "real.xml"));
  EXPECT_EQ(t.targetDevices(), "b|");
  // A folder in the state file's place is not replaced.
  ASSERT_EQ(mkdir((dir / "folder").c_str(), 0700), 0);
  EXPECT_FALSE(back.save(dir / "folder"));
  EXPECT_EQ(back.lastError(), "is a folder");
}

TEST(TaskDocument, ConverterTaskWithoutCommonReadsNoItems) {
  ScratchDir dir;
  testsupport::WriteFile(dir / "t.xml", "<format source_device='IPOD' target_device='a|' language='1033'/>");
  commandLine t;
  ASSERT_TRUE(t.load(dir / "t.xml"));
  EXPECT_EQ(t.sourceDevice(), "IPOD");
  EXPECT_TRUE(t.items().empty());
}

}  // namespace
