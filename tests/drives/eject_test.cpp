/*
 * Tests EjectDrive against a udisks2 service on a private D-Bus bus. The service program appends
 * each call it receives to a log file as a millisecond time and a text, and the tests read that
 * log back to check which calls came, in which order and how far apart. StartService must run
 * before EjectDrive is called: it points the client at the bus, starts the service with two mount
 * folders and a busy count, and waits for its first log line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "tests/support/private_bus.h"
#include "tests/support/scratch.h"

namespace {

using testsupport::ScopedEnv;
using testsupport::ScratchDir;

struct LogLine {
  long long ms;
  std::string what;
};

// A line is a leading integer, then the rest after the whitespace. A missing log file yields an
// empty vector, which the wait in StartService relies on.
std::vector<LogLine> ReadLog(const std::string& path) {
  std::vector<LogLine> lines;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    LogLine entry;
    fields >> entry.ms;
    std::getline(fields >> std::ws, entry.what);
    lines.push_back(entry);
  }
  return lines;
}

// A private bus with the stand-in udisks2 service; the PSP's two partitions
// are mounted at scratch/PSP and scratch/PSP2.
class EjectTest : public ::testing::Test {
 protected:
  // The service logs "ready" only after it owns its bus name, so waiting for a non-empty log keeps
  // EjectDrive from racing the service start. busyCalls is passed as --busy, where -1 makes every
  // Unmount busy.
  void StartService(int busyCalls) {
    ASSERT_TRUE(bus_.ready()) << "dbus-daemon did not start";
    env_ = std::make_unique<ScopedEnv>("FERRONA_UDISKS_BUS_ADDRESS", bus_.address());
    service_ = testsupport::StartProgram({UDISKS_STANDIN, "--address", bus_.address(), "--log", log_, "--mount",
                                          scratch_ / "PSP", "--mount", scratch_ / "PSP2", "--busy",
                                          std::to_string(busyCalls)});
    ASSERT_GT(service_, 0);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !ReadLog(log_).empty(); }, 10000));
  }
  // service_ stays -1 in tests that never call StartService.
  ~EjectTest() override { testsupport::StopProgram(service_); }

  // Drops the "ready" line so only the Unmount and PowerOff calls remain.
  std::vector<LogLine> Calls() {
    std::vector<LogLine> calls;
    for (const LogLine& line : ReadLog(log_)) {
      if (line.what != "ready") calls.push_back(line);
    }
    return calls;
  }

  ScratchDir scratch_;
  // bus_ and log_ are built from scratch_, which is declared first for that reason.
  testsupport::PrivateBus bus_{scratch_.path()};
  std::string log_ = scratch_ / "calls.log";
  std::unique_ptr<ScopedEnv> env_;
  pid_t service_ = -1;
};

// Only the first mount root is given, yet both partitions of its drive are unmounted in order
// before the drive is powered off. The internal sda1 is never touched.
TEST_F(EjectTest, UnmountsEveryFileSystemOfTheDriveThenPowersItOff) {
  StartService(0);
  ASSERT_TRUE(platform::EjectDrive(scratch_ / "PSP/"));
  std::vector<LogLine> calls = Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].what, "Unmount /org/freedesktop/UDisks2/block_devices/sdb1");
  EXPECT_EQ(calls[1].what, "Unmount /org/freedesktop/UDisks2/block_devices/sdb2");
  EXPECT_EQ(calls[2].what, "PowerOff /org/freedesktop/UDisks2/drives/Sony_PSP_1234");
}

// With one busy answer, the first Unmount is retried at least 450 ms later, then the run goes on.
// The second mount root still leads to sdb1 first, because the whole drive is unmounted.
TEST_F(EjectTest, BusyOnceSucceedsOnTheSecondTry) {
  StartService(1);
  EXPECT_TRUE(platform::EjectDrive(scratch_ / "PSP2"));
  std::vector<LogLine> calls = Calls();
  ASSERT_EQ(calls.size(), 4u);  // busy; then both unmounts and the power-off
  EXPECT_EQ(calls[0].what, "Unmount /org/freedesktop/UDisks2/block_devices/sdb1");
  EXPECT_GE(calls[1].ms - calls[0].ms, 450);
  EXPECT_EQ(calls[3].what, "PowerOff /org/freedesktop/UDisks2/drives/Sony_PSP_1234");
}

// Every try is on sdb1, so a veto stops the eject before any later partition or the power-off.
TEST_F(EjectTest, VetoOnEveryTryFailsAfterThreeTriesHalfASecondApart) {
  StartService(-1);
  EXPECT_FALSE(platform::EjectDrive(scratch_ / "PSP/"));
  std::vector<LogLine> calls = Calls();
  ASSERT_EQ(calls.size(), 3u);
  for (const LogLine& call : calls) EXPECT_EQ(call.what, "Unmount /org/freedesktop/UDisks2/block_devices/sdb1");
  EXPECT_GE(calls[1].ms - calls[0].ms, 450);
  EXPECT_GE(calls[2].ms - calls[1].ms, 450);
}

// An unknown root or an empty path fails before any bus call is made.
TEST_F(EjectTest, UnknownMountRootFailsWithoutAnyCall) {
  StartService(0);
  EXPECT_FALSE(platform::EjectDrive(scratch_ / "elsewhere/"));
  EXPECT_FALSE(platform::EjectDrive(""));
  EXPECT_TRUE(Calls().empty());
}

TEST_F(EjectTest, WithoutTheServiceTheEjectFails) {
  ASSERT_TRUE(bus_.ready());
  ScopedEnv env("FERRONA_UDISKS_BUS_ADDRESS", bus_.address());  // a bus without udisks2
  EXPECT_FALSE(platform::EjectDrive(scratch_ / "PSP/"));
  // This later ScopedEnv overrides the first one: the address names a socket that does not exist.
  ScopedEnv gone("FERRONA_UDISKS_BUS_ADDRESS", "unix:path=" + (scratch_ / "no-such-bus"));
  EXPECT_FALSE(platform::EjectDrive(scratch_ / "PSP/"));
}

}  // namespace
