#include <gtest/gtest.h>

#include "tests/support/scratch.h"
#include "transfer/documents/task_document.h"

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

TEST(TaskDocument, MalformedFilesLeaveMembersAlone) {
  ScratchDir dir;
  const std::pair<const char*, std::string> files[] = {
      {"broken", "<format source_device='ipod'><common>"},
      {"other_root", "<profile source_device='ipod'/>"},
      {"empty", ""},
      {"binary", std::string("\0\x01<\xff", 4)},
  };
  for (const auto& f : files) {
    testsupport::WriteFile(dir / f.first, f.second);
    commandLine t;
    t.setTargetDevices("keep|");
    t.addItem("x", "|", "");
    EXPECT_FALSE(t.load(dir / f.first)) << f.first;
    EXPECT_EQ(t.sourceDevice(), "local");
    EXPECT_EQ(t.targetDevices(), "keep|");
    EXPECT_EQ(t.items().size(), 1u);
  }
  commandLine t;
  EXPECT_FALSE(t.load(dir / "missing"));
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
