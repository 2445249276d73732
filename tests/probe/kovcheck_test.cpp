// Kovcheck end to end through kovcheck-host, and Kovcheck's own failures.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/pci_fixture.h"
#include "tests/support/scratch.h"

namespace {

using testsupport::RunProcess;

// Both kovcheck-host and Kovcheck are run from the folder that FERRONA_APP_DIR names.
const std::string kApp = FERRONA_APP_DIR;
const std::string kHost = kApp + "/kovcheck-host";
const std::string kKovcheck = kApp + "/Kovcheck";

// getline adds no element after a final newline, so text ending in two newlines ends with one
// empty element, which the log-file test relies on.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The "check" names of the host's JSON lines, in order.
std::vector<std::string> Checks(const std::string& out) {
  std::vector<std::string> names;
  // A line that does not start with a check key becomes an "unparsed: " entry, so a stray line
  // makes the comparison fail and is shown instead of dropped.
  std::regex check(R"re(^\{"check":"([^"]*)",)re");
  for (const auto& line : Lines(out)) {
    std::smatch m;
    if (std::regex_search(line, m, check)) names.push_back(m[1]);
    else names.push_back("unparsed: " + line);
  }
  return names;
}

// words may begin with host options such as --size or --log-dir before the keywords.
std::vector<std::string> HostArgs(std::vector<std::string> words) {
  words.insert(words.begin(), kHost);
  return words;
}

TEST(Kovcheck, RecordsFollowTheKeywords) {
  // cardinfo comes once and first whatever is asked for. Keywords are case-sensitive, unknown ones
  // are ignored, and each repeated dxva adds its own record.
  struct Case {
    std::vector<std::string> keywords;
    std::vector<std::string> records;
  } cases[] = {
      {{"dxva"}, {"cardinfo", "dxva"}},
      {{"cardinfo", "cardinfo"}, {"cardinfo"}},
      {{"notakeyword", "dxva"}, {"cardinfo", "dxva"}},
      {{"DXVA"}, {"cardinfo"}},
      {{"cardinfo", "dxva", "dxva"}, {"cardinfo", "dxva", "dxva"}},
      {{"intelcodec"}, {"cardinfo"}},  // no processor record without "cardinfo"
  };
  for (const auto& c : cases) {
    auto r = RunProcess(HostArgs(c.keywords));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Checks(r.out), c.records) << r.out;
  }
}

TEST(Kovcheck, RecordsCarryTheirFields) {
  auto r = RunProcess(HostArgs({"cardinfo", "dxva"}));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 2u);
  std::smatch m;
  ASSERT_TRUE(std::regex_match(
      lines[0], m,
      std::regex(
          R"re(\{"check":"cardinfo","success":1,"payload":(\d+),"result":0,"tail":\[\],"adapters":\[(.*)\]\})re")))
      << lines[0];
  // The payload must be whole 1052-byte adapter entries, for instance 2104 for two, and the
  // adapter list is empty exactly when the payload is zero.
  size_t adapters = std::stoul(m[1]) / 1052;
  EXPECT_EQ(std::stoul(m[1]) % 1052, 0u);
  EXPECT_EQ(adapters == 0, m[2].str().empty());
  EXPECT_TRUE(std::regex_match(
      lines[1], std::regex(R"re(\{"check":"dxva","success":[01],"payload":0,"result":-?\d+,"tail":\[\]\})re")))
      << lines[1];
}

// An unknown word neither fails the run nor shows up in Kovcheck's log, which reaches the host's
// standard error.
TEST(Kovcheck, UnknownWordsLeaveNoTrace) {
  auto r = RunProcess(HostArgs({"frobnicate"}));
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err.find("frobnicate"), std::string::npos) << r.err;
}

// Kovcheck needs a stream name, a size and a keyword; with fewer arguments it exits 0, prints
// nothing and creates nothing in its working folder.
TEST(Kovcheck, FewerThanThreeArgumentsDoNothing) {
  const std::vector<std::vector<std::string>> cases = {
      {kKovcheck}, {kKovcheck, "stream"}, {kKovcheck, "stream", "65536"}};
  testsupport::ScratchDir dir;
  for (const auto& args : cases) {
    auto r = RunProcess(args, dir.path());
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(Kovcheck, NoLogFileWithoutTheFolderArgument) {
  testsupport::ScratchDir dir;
  auto r = RunProcess(HostArgs({"dxva"}), dir.path());
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  // A folder argument that does not exist writes nothing either.
  r = RunProcess({kKovcheck, "kovcheck-test-none", "65536", "-", "-", "-", "-", "-", dir / "missing/"}, dir.path());
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  EXPECT_NE(r.out.find("info: main: end"), std::string::npos) << r.out;
}

TEST(Kovcheck, LogLinesAndTheLogFile) {
  testsupport::ScratchDir dir;
  // The folder without its trailing separator and relative to the working folder.
  std::filesystem::create_directories(dir / "logs");
  // The folder is given relative and without a trailing separator, yet the file must appear at
  // logs/kovcheck_internal.log under the working folder.
  auto r = RunProcess(HostArgs({"--log-dir", "logs", "dxva"}), dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::string file = testsupport::ReadFile(dir / "logs/kovcheck_internal.log");
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(file, r.err);  // every line also went to Kovcheck's standard output
  auto lines = Lines(file);
  ASSERT_GE(lines.size(), 4u);
  // Each non-empty line starts with the time to the millisecond and a level, then a scope of names
  // joined by "::", then the message.
  std::regex header(R"(\d\d:\d\d:\d\d:\d\d\d (ERROR|info|debug): [^:]+(::[^:]+)*: .*)");
  for (const auto& line : lines) {
    if (!line.empty()) { EXPECT_TRUE(std::regex_match(line, header)) << line; }
  }
  EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(\d\d:\d\d:\d\d:\d\d\d info: main: The Kovcheck 1,0,3,7 - .+)")))
      << lines[0];
  EXPECT_EQ(lines[1], "");  // the time text ends with its own newline
  // The end line is the last line with text; the empty element after it means the file ends in a
  // blank line.
  EXPECT_TRUE(std::regex_match(lines[lines.size() - 2], std::regex(R"(\d\d:\d\d:\d\d:\d\d\d info: main: end)")));
  EXPECT_EQ(lines.back(), "");
  // A second run appends.
  r = RunProcess(HostArgs({"--log-dir", dir / "logs/", "dxva"}));
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_EQ(testsupport::ReadFile(dir / "logs/kovcheck_internal.log"), file + r.err);
}

TEST(Kovcheck, AShortBufferStillRunsTheChecks) {
  // A 100-byte stream size still lets both records through, with exit code 0.
  auto r = RunProcess(HostArgs({"--size", "100", "cardinfo", "dxva"}));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Checks(r.out), (std::vector<std::string>{"cardinfo", "dxva"}));
}

TEST(KovcheckHost, SaysAtTheEndWhichKeywordsBroughtNoRecord) {
  const std::string why =
      " (a check that does not apply to this machine writes none; a record that finds the stream full is lost)\n";
  testsupport::ScratchDir registry;
  testsupport::ScopedEnv registryDir("FERRONA_REGISTRY_DIR", registry.path());
  {
    // No adapter: neither vendor check writes a record.
    testsupport::ScratchDir root;
    testsupport::PciFixture pci(root.path());
    pci.MakeEmptyBus();
    testsupport::ScopedEnv sysroot("FERRONA_SYSROOT", root.path());
    // cuda and aticodec find no adapter and write nothing; other is unknown and not counted, which
    // gives 2 of 4.
    auto r = RunProcess(HostArgs({"cardinfo", "dxva", "cuda", "aticodec", "other"}));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(Checks(r.out), (std::vector<std::string>{"cardinfo", "dxva"}));
    const std::string said = "kovcheck-host: no record for 2 of 4 keywords: cuda, aticodec" + why;
    // The report must be the last text on standard error; min keeps substr from throwing when err
    // is shorter, so a missing report fails the check instead.
    EXPECT_EQ(r.err.substr(r.err.size() - std::min(r.err.size(), said.size())), said) << r.err;
  }
  {
    // Four adapters make a cardinfo record (4476 bytes) larger than a
    // one-page stream: it is lost, and said so.
    testsupport::ScratchDir root;
    testsupport::PciFixture pci(root.path());
    for (int i = 1; i <= 4; ++i)
      pci.AddDevice({"0000:0" + std::to_string(i) + ":00.0", 0x030000, 0x1002, 0x67df, true, "amdgpu", ""});
    testsupport::ScopedEnv sysroot("FERRONA_SYSROOT", root.path());
    // 4476 = 268 + 4 × 1052 + 4 bytes, more than the 4096-byte stream, so only dxva arrives and
    // cardinfo is reported missing.
    auto r = RunProcess(HostArgs({"--size", "4096", "cardinfo", "dxva"}));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(Checks(r.out), (std::vector<std::string>{"dxva"}));
    const std::string said = "kovcheck-host: no record for 1 of 2 keywords: cardinfo" + why;
    EXPECT_EQ(r.err.substr(r.err.size() - std::min(r.err.size(), said.size())), said) << r.err;
  }
}

TEST(KovcheckFailures, NoSharedBufferIsLoggedAndEndsWithAnError) {
  // The name leaves no room for "_SharedBuffer" in a shared-memory name.
  std::string name(244, 'k');
  auto r = RunProcess({kKovcheck, name, "65536", "dxva"});
  EXPECT_NE(r.exitCode, 0);
  EXPECT_TRUE(std::regex_search(
      r.out,
      std::regex(R"(\d\d:\d\d:\d\d:\d\d\d ERROR: main: the shared buffer /k+_SharedBuffer of stream "k+" cannot )"
                 R"(be created: File name too long\n)")))
      << r.out;
  // The failure ends the run before the end line is logged.
  EXPECT_EQ(r.out.find("main: end"), std::string::npos);
}

TEST(KovcheckFailures, AHostObjectOfAnotherLayoutIsNamedInTheLog) {
  // A lock whose first word is not the state word (0, 1 or 2).
  const std::string name = "kovcheck-test-layout-" + std::to_string(getpid());
  const std::string object = "/" + name + "_Lock";
  // O_EXCL refuses a leftover object, and the process id keeps runs that share the machine apart;
  // the object is 48 bytes with 0x100 as its first word.
  int fd = shm_open(object.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
  ASSERT_GE(fd, 0);
  const uint32_t word = 0x100;
  ASSERT_EQ(ftruncate(fd, 48), 0);
  ASSERT_EQ(pwrite(fd, &word, sizeof word, 0), 4);
  close(fd);
  auto r = RunProcess({kKovcheck, name, "65536", "dxva"});
  // The object is unlinked before any expectation is checked, so a failing one does not leave it
  // behind.
  shm_unlink(object.c_str());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.out.find("ERROR: main: the lock " + object + " of stream \"" + name +
                       "\" is not initialised: its state word is 0x00000100, not 0, 1 or 2\n"),
            std::string::npos)
      << r.out;
}

TEST(KovcheckFailures, ALogFileThatCannotBeOpenedIsLoggedAndEndsWithAnError) {
  testsupport::ScratchDir dir;
  // Opening fails because a folder already holds the file's name. The error comes before the
  // version banner, and the message joins the folder argument and the file name with nothing
  // between them.
  std::filesystem::create_directories(dir / "kovcheck_internal.log");  // a folder in the file's place
  auto r = RunProcess({kKovcheck, "kovcheck-test-log", "65536", "dxva", "-", "-", "-", "-", dir.path()});
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.out.find("ERROR: main: cannot create log file: " + dir.path() + "kovcheck_internal.log"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(r.out.find("The Kovcheck"), std::string::npos);
}

TEST(KovcheckHost, RejectsBadUsage) {
  testsupport::ScratchDir dir;
  testsupport::WriteFile(dir / "file", "");
  // Each usage error exits 2 with nothing on standard output, and the message followed by the
  // usage on standard error.
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{kHost, "--size", "12x", "dxva"}, "--size needs a positive number"},
      {{kHost, "--size", "-5", "dxva"}, "--size needs a positive number"},
      {{kHost, "--size"}, "--size needs a value"},
      {{kHost, "--bogus", "dxva"}, "unknown option --bogus"},
      {{kHost, "--log-dir", "/tmp", "a", "b", "c", "d", "e", "f"}, "at most five keywords"},
      // No keyword at all: nothing to run.
      {{kHost}, "no keyword"},
      {{kHost, "--size", "4096"}, "no keyword"},
      // Kovcheck would silently write no log to a folder that is not there.
      {{kHost, "--log-dir", dir / "missing", "dxva"},
       "--log-dir: \"" + dir / "missing" + "\" is no folder (it does not exist)\n"},
      {{kHost, "--log-dir", dir / "file", "dxva"}, "--log-dir: \"" + dir / "file" + "\" is no folder\n"},
  };
  for (const Case& c : cases) {
    auto r = RunProcess(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.message;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("kovcheck-host: " + c.message), std::string::npos) << r.err;
    // The usage follows the message.
    EXPECT_NE(r.err.find("Usage: kovcheck-host"), std::string::npos) << r.err;
  }
  // Rejecting a missing log folder must not create it.
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

}  // namespace
