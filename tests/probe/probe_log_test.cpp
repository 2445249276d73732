/*
 * Checks the process-wide ProbeLog singleton through the KOV_LOG macro by reading back what it
 * wrote to a file in a scratch folder. Each test gets a fresh file and the debug threshold from
 * the fixture. The tests cover the line header, dropping by threshold, cutting long messages to
 * kLogLineBufferSize, and whole lines written from four threads at once. Because every test shares
 * one logger, TearDown closes the file and restores the debug threshold so the next test starts
 * from the same state.
 */
#include "probe/log/probe_log.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/scratch.h"

namespace {

// Splits with getline, so a final newline adds no empty last entry and "a\nb\n" gives two lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class ProbeLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log_.setThreshold(kov::kLevelDebug);
    ASSERT_TRUE(log_.openFile(dir_ / "probe.log"));
  }
  void TearDown() override {
    log_.closeFile();
    log_.setThreshold(kov::kLevelDebug);
  }
  std::string Written() { return testsupport::ReadFile(dir_ / "probe.log"); }

  testsupport::ScratchDir dir_;
  // A reference to the single shared instance, which is why SetUp and TearDown reset both the
  // threshold and the open file.
  kov::ProbeLog& log_ = kov::ProbeLog::instance();
};

TEST_F(ProbeLogTest, LineHeaderCarriesTimeLevelAndModule) {
  KOV_LOG("main", kov::kLevelInfo, "value %d", 42);
  KOV_LOG("kov_check::check_cuda", kov::kLevelError, "failed");
  // A null module drops the module part and its colon, as the third pattern shows.
  KOV_LOG(nullptr, kov::kLevelDebug, "no module");
  auto lines = Lines(Written());
  ASSERT_EQ(lines.size(), 3u);
  // The header is a clock time with milliseconds, then the level word (lower case for info and
  // debug, upper case for ERROR), then the module and a colon.
  EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(\d\d:\d\d:\d\d:\d\d\d info: main: value 42)"))) << lines[0];
  EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"(\d\d:\d\d:\d\d:\d\d\d ERROR: kov_check::check_cuda: failed)")))
      << lines[1];
  EXPECT_TRUE(std::regex_match(lines[2], std::regex(R"(\d\d:\d\d:\d\d:\d\d\d debug: no module)"))) << lines[2];
}

TEST_F(ProbeLogTest, LevelsAboveThresholdAreDropped) {
  // With the threshold at info, debug counts as above it and is dropped, while info and error
  // pass.
  log_.setThreshold(kov::kLevelInfo);
  KOV_LOG("main", kov::kLevelDebug, "hidden");
  KOV_LOG("main", kov::kLevelInfo, "shown");
  KOV_LOG("main", kov::kLevelError, "error");
  std::string text = Written();
  EXPECT_EQ(text.find("hidden"), std::string::npos);
  EXPECT_NE(text.find("shown"), std::string::npos);
  EXPECT_NE(text.find("error"), std::string::npos);
}

TEST_F(ProbeLogTest, LongMessageIsCutToTheBufferWithItsNewline) {
  std::string message(5000, 'x');
  KOV_LOG("main", kov::kLevelInfo, "%s", message.c_str());
  KOV_LOG("main", kov::kLevelInfo, "after");
  std::string text = Written();
  size_t first = text.find('\n');
  ASSERT_NE(first, std::string::npos);
  // The first line, newline included, fills exactly kLogLineBufferSize bytes: the 5000 x's are cut
  // short so that the newline still fits at the end.
  EXPECT_EQ(first + 1, kov::kLogLineBufferSize);
  EXPECT_EQ(text.substr(first - 3, 4), "xxx\n");
  // The next message is still written whole, as its own line after the cut one.
  EXPECT_NE(text.find("info: main: after\n", first), std::string::npos);
}

TEST_F(ProbeLogTest, ThreadsWriteWholeLines) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 50; ++i) KOV_LOG("main", kov::kLevelInfo, "thread %d line %d", t, i);
    });
  for (auto& th : threads) th.join();
  auto lines = Lines(Written());
  // Four threads times 50 messages give 200 lines, and each must match the full pattern, so no two
  // writes were mixed inside one line.
  EXPECT_EQ(lines.size(), 200u);
  for (const auto& line : lines)
    EXPECT_TRUE(std::regex_match(line, std::regex(R"(\d\d:\d\d:\d\d:\d\d\d info: main: thread \d line \d+)"))) << line;
}

// Uses the singleton without the fixture; a failed open must leave fileOpen false.
TEST(ProbeLogFile, OpeningAMissingFolderFails) {
  testsupport::ScratchDir dir;
  EXPECT_FALSE(kov::ProbeLog::instance().openFile(dir / "missing/kovcheck_internal.log"));
  EXPECT_FALSE(kov::ProbeLog::instance().fileOpen());
}

}  // namespace
