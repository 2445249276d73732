/*
 * Tests the kovcheck-host helpers that run no child process. RecordToJson turns one raw check
 * record block into a JSON line, and JsonEscape makes names and descriptions fit for JSON.
 * KovcheckArguments builds Kovcheck's argument list, while MissingRecords and ExplanationLines
 * build the closing report. Record and PutInt assemble blocks in zeroed byte vectors, so each test
 * decides where a block ends.
 */
#include "probe/driver/host_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "probe/driver/check_record.h"
#include "probe/driver/kovcheck_host.h"

namespace {

// Lays a CheckRecord over a zeroed block of size bytes; strncpy copies at most sizeof name - 1
// bytes, so the zero fill ends the name unless a test overwrites it.
std::vector<unsigned char> Record(const char* name, uint8_t success, uint32_t payload, int32_t result, size_t size) {
  std::vector<unsigned char> block(size, 0);
  auto* r = reinterpret_cast<kov::CheckRecord*>(block.data());
  std::strncpy(r->name, name, sizeof r->name - 1);
  r->success = success;
  r->payloadBytes = payload;
  r->result = result;
  return block;
}

// Writes v at offset in host byte order; offset + 4 must stay inside the block.
void PutInt(std::vector<unsigned char>& block, size_t offset, int32_t v) { std::memcpy(&block[offset], &v, 4); }

TEST(HostRecords, PlainRecordsAndTheirTails) {
  auto dxva = Record("dxva", 1, 0, 7, 272);
  EXPECT_EQ(kov::RecordToJson(dxva.data(), dxva.size()),
            R"({"check":"dxva","success":1,"payload":0,"result":7,"tail":[]})");
  auto cuda = Record("cuda", 0, 0, 1, 280);
  // Tail ints start at offset 268, right after the header: 1 at 268 and 56 at 272 give [1,56], and
  // a block cut to 272 has room for the first only.
  PutInt(cuda, 268, 1);
  PutInt(cuda, 272, 56);
  EXPECT_EQ(kov::RecordToJson(cuda.data(), cuda.size()),
            R"({"check":"cuda","success":0,"payload":0,"result":1,"tail":[1,56]})");
  // The tail stops at the end of the block.
  EXPECT_EQ(kov::RecordToJson(cuda.data(), 272), R"({"check":"cuda","success":0,"payload":0,"result":1,"tail":[1]})");
  auto intel = Record("intelcodec", 1, 0, 259, 280);
  PutInt(intel, 268, 1);
  EXPECT_EQ(kov::RecordToJson(intel.data(), intel.size()),
            R"({"check":"intelcodec","success":1,"payload":0,"result":259,"tail":[1]})");
  // One byte short of the 268-byte header, or a null block, yields an empty string rather than a
  // partial line.
  EXPECT_EQ(kov::RecordToJson(dxva.data(), 267), "");
  EXPECT_EQ(kov::RecordToJson(nullptr, 300), "");
}

TEST(HostRecords, CardInfoAdaptersAreBoundedByTheBlock) {
  const size_t n = 2;
  // The payload claims 5 × 1052 = 5260 bytes, which the JSON echoes, but the block is 268 + 2 ×
  // 1052 + 4 = 2376 bytes, so only two adapters may be read.
  auto block = Record("cardinfo", 1, 5 * 1052, 0, 268 + n * 1052 + 4);  // claims five, holds two
  for (size_t i = 0; i < n; ++i) {
    auto* e = reinterpret_cast<kov::CardInfoEntry*>(block.data() + 268 + i * 1052);
    e->index = static_cast<int32_t>(i + 3);
    std::strcpy(e->cudaDriver, "12.2");
    std::strcpy(e->cudaCapability, "8.6");
  }
  auto* first = reinterpret_cast<kov::CardInfoEntry*>(block.data() + 268);
  std::strcpy(first->description, "Card \"A\"\\\n\x01");
  auto* second = reinterpret_cast<kov::CardInfoEntry*>(block.data() + 268 + 1052);
  // With no terminator in the field, exactly 512 x's must appear, so the reader stops at the field
  // end instead of running on into cudaDriver.
  std::memset(second->description, 'x', sizeof second->description);  // fills all 512 bytes
  std::string json = kov::RecordToJson(block.data(), block.size());
  std::string expected =
      R"({"check":"cardinfo","success":1,"payload":5260,"result":0,"tail":[],"adapters":[)"
      R"({"index":3,"description":"Card \"A\"\\\n\u0001","cudaDriver":"12.2","cudaCapability":"8.6"},)"
      R"({"index":4,"description":")" +
      std::string(512, 'x') + R"(","cudaDriver":"12.2","cudaCapability":"8.6"}]})";
  EXPECT_EQ(json, expected);
}

TEST(HostRecords, NamesAreBoundedAndEscaped) {
  auto block = Record("", 1, 0, 0, 268);
  // The name is read for at most 256 bytes: the output must hold 256 n's in a row but never 257.
  std::memset(block.data(), 'n', 256);  // no terminator within the name field
  std::string json = kov::RecordToJson(block.data(), block.size());
  EXPECT_EQ(json.find(std::string(257, 'n')), std::string::npos);
  EXPECT_NE(json.find(std::string(256, 'n')), std::string::npos);
  struct Case {
    std::string in, out;
  } cases[] = {
      {"plain", "plain"},
      {"tab\there", "tab\\there"},
      {"\x7f", "\\u007f"},
      {"caf\xc3\xa9", "caf\xc3\xa9"},  // valid UTF-8 stays
      {"bad\xc3", "bad\\ufffd"},       // cut sequence
      {"\xff\xfe", "\\ufffd\\ufffd"},
      {"\xed\xa0\x80", "\\ufffd\\ufffd\\ufffd"},  // a surrogate
  };
  for (const auto& c : cases) EXPECT_EQ(kov::JsonEscape(c.in.data(), c.in.size()), c.out) << c.in;
}

TEST(HostArguments, KeywordsArePaddedBeforeTheLogFolder) {
  kov::HostOptions options;
  options.size = 4096;
  options.keywords = {"cardinfo", "dxva"};
  std::vector<std::string> args;
  std::string error;
  ASSERT_TRUE(kov::KovcheckArguments("s", options, args, error));
  EXPECT_EQ(args, (std::vector<std::string>{"s", "4096", "cardinfo", "dxva"}));
  // With a log folder the keywords are padded with "-" to five slots, so the folder always lands
  // after them; six keywords leave no slot and fail.
  options.logDir = "/var/log/x/";
  ASSERT_TRUE(kov::KovcheckArguments("s", options, args, error));
  EXPECT_EQ(args, (std::vector<std::string>{"s", "4096", "cardinfo", "dxva", "-", "-", "-", "/var/log/x/"}));
  options.keywords = {"a", "b", "c", "d", "e", "f"};
  EXPECT_FALSE(kov::KovcheckArguments("s", options, args, error));
}

TEST(HostReport, KeywordsWithoutTheirRecordsAreCounted) {
  const std::string why =
      " (a check that does not apply to this machine writes none; a record that finds the stream full is lost)";
  // Only known lower-case keywords count. One cardinfo record satisfies any number of cardinfo
  // keywords, but each repeat of another keyword needs its own record, so three dxva with one
  // record miss twice.
  struct Case {
    std::vector<std::string> keywords;
    std::map<std::string, size_t> records;
    std::string text;
  } cases[] = {
      {{"cardinfo", "dxva"}, {{"cardinfo", 1}, {"dxva", 1}}, ""},
      {{"cardinfo", "cardinfo", "dxva"}, {{"cardinfo", 1}, {"dxva", 1}}, ""},  // cardinfo writes once
      {{"dxva"}, {{"cardinfo", 1}, {"dxva", 1}}, ""},
      {{"dxva"}, {{"dxva", 1}}, ""},  // cardinfo was not asked for
      {{"other", "-", "DXVA"}, {{"cardinfo", 1}}, ""},
      {{}, {}, ""},
      {{"cardinfo", "cuda", "aticodec", "other"},
       {{"cardinfo", 1}},
       "no record for 2 of 3 keywords: cuda, aticodec" + why},
      {{"dxva", "dxva", "dxva", "cardinfo"},
       {{"dxva", 1}},
       "no record for 3 of 4 keywords: cardinfo, dxva (2 times)" + why},
  };
  for (const Case& c : cases) EXPECT_EQ(kov::MissingRecords(c.keywords, c.records), c.text) << c.keywords.size();
}

// Reasons come as check, tab, reason. Lines without a tab and checks not asked for are dropped, a
// repeated reason shows once, and distinct ones join with "; ". cardinfo comes first though not
// asked for, then each keyword once in order, skipping "-".
TEST(HostReport, ExplanationsAreGroupedPerCheck) {
  const std::string reasons =
      "cuda\tno driver\n"
      "dxva\tno node\n"
      "cuda\tno driver\n"  // a cached detection explained twice shows once
      "cuda\tsecond reason\n"
      "broken line\n"
      "other\tnot asked for\n"
      "aticodec\tcut short";  // no final newline
  EXPECT_EQ(kov::ExplanationLines({"cuda", "-", "dxva", "cuda", "aticodec", "intelcodec"}, reasons),
            (std::vector<std::string>{
                "explain cardinfo: no reason given (Kovcheck did not reach the check)",
                "explain cuda: no driver; second reason",
                "explain dxva: no node",
                "explain aticodec: cut short",
                "explain intelcodec: no reason given (Kovcheck did not reach the check)",
            }));
}

TEST(HostArguments, UniqueNamesDiffer) { EXPECT_NE(kov::UniqueStreamName(), kov::UniqueStreamName()); }

}  // namespace
