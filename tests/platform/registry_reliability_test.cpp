// The floor pulled away: several processes writing at once, and a writer
// killed in the middle of its work.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/registry.h"
#include "tests/support/scratch.h"

namespace {

using namespace platform;
using testsupport::ScopedEnv;
using testsupport::ScratchDir;

// Writes values prefix0 … prefix(count-1) = their own names, each call its own
// transaction; returns the number of failed calls.
int WriteValues(const std::string& prefix, int count) {
  HKEY key = nullptr;
  // Both writers use this one key; each value name is unique to its writer through the prefix.
  LONG r = RegCreateKeyA(kHkeyCurrentUser, "Software\\Ferrona\\Shared", &key);
  if (r != 0) {
    std::fprintf(stderr, "creating the key failed with %d\n", static_cast<int>(r));
    // A failed create counts as every write failed, so the child exits with 1.
    return count;
  }
  int failed = 0;
  for (int i = 0; i < count; ++i) {
    std::string name = prefix + std::to_string(i);
    // The size includes the terminating zero, so the reader gets back a C string.
    LONG r = RegSetValueExA(key, name.c_str(), 0, kRegSz, reinterpret_cast<const uint8_t*>(name.c_str()),
                            static_cast<DWORD>(name.size() + 1));
    if (r != 0) {
      std::fprintf(stderr, "writing %s failed with %d\n", name.c_str(), static_cast<int>(r));
      ++failed;
    }
  }
  RegCloseKey(key);
  return failed;
}

TEST(RegistryReliability, TwoProcessesWritingAtOnceLoseNothing) {
  ScratchDir dir;
  ScopedEnv env("FERRONA_REGISTRY_DIR", dir.path());
  constexpr int kCount = 1000;
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    children[c] = fork();
    ASSERT_GE(children[c], 0);
    // Each child leaves with _exit, skipping the test framework's teardown and the static
    // destructors in the copied process; exit 0 means no call failed.
    if (children[c] == 0) _exit(WriteValues(c == 0 ? "a" : "b", kCount) == 0 ? 0 : 1);
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer saw failed calls";
  }
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(kHkeyCurrentUser, "Software\\Ferrona\\Shared", 0, kKeyRead, &key), 0);
  DWORD values = 0;
  ASSERT_EQ(RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                             nullptr, nullptr),
            0);
  // The count must be 2000: a write lost between the two processes shows up here before the reads
  // by name.
  EXPECT_EQ(values, 2u * kCount);
  for (const char* prefix : {"a", "b"}) {
    for (int i = 0; i < kCount; ++i) {
      std::string name = prefix + std::to_string(i);
      char buf[32] = {};
      DWORD size = sizeof buf;
      ASSERT_EQ(RegQueryValueExA(key, name.c_str(), nullptr, nullptr, reinterpret_cast<uint8_t*>(buf), &size), 0)
          << name;
      EXPECT_EQ(std::string(buf), name);
    }
  }
  RegCloseKey(key);
}

std::string IntegrityCheck(const std::string& path) {
  sqlite3* db = nullptr;
  // Opened read-write without the create flag, so a missing file gives "cannot open" instead of a
  // new empty database. The handle is closed on failure too, since the open can return one even
  // then.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return "cannot open";
  }
  std::string result;
  // The check returns one row, "ok", for a sound file, or one row per problem. The rows are
  // joined, so the result equals "ok" only when nothing is wrong.
  sqlite3_exec(
      db, "PRAGMA integrity_check",
      [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) += values[0] ? values[0] : "";
        return 0;
      },
      &result, nullptr);
  sqlite3_close(db);
  return result;
}

TEST(RegistryReliability, WriterKilledMidWriteLeavesAWholeStore) {
  ScratchDir dir;
  ScopedEnv env("FERRONA_REGISTRY_DIR", dir.path());
  // These committed values are read back after every kill to show that earlier data survives.
  ASSERT_EQ(WriteValues("seed", 10), 0);
  for (int round = 0; round < 12; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Keys made and removed, values written: every kind of write in a loop.
      for (int i = 0;; ++i) {
        std::string path = "Software\\Churn\\k" + std::to_string(i % 50);
        HKEY key = nullptr;
        if (RegCreateKeyA(kHkeyCurrentUser, path.c_str(), &key) == 0) {
          // Length runs from 200 to 499 bytes and the fill letter changes with i, so successive
          // writes differ.
          std::string data(200 + i % 300, static_cast<char>('a' + i % 26));
          RegSetValueExA(key, "data", 0, kRegBinary, reinterpret_cast<const uint8_t*>(data.data()),
                         static_cast<DWORD>(data.size()));
          RegCloseKey(key);
        }
        // Every seventh pass removes the whole tree, and the next passes rebuild it.
        if (i % 7 == 0) RegDeleteTreeA(kHkeyCurrentUser, "Software\\Churn");
      }
    }
    // A pause on purpose, not a wait for something: each round's kill lands
    // at another point of the writer's churn.
    usleep(20000 + 7000 * round);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    // This process opens the store afresh after each kill.
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(kHkeyCurrentUser, "Software\\Ferrona\\Shared", 0, kKeyRead, &key), 0);
    char buf[16] = {};
    DWORD size = sizeof buf;
    EXPECT_EQ(RegQueryValueExA(key, "seed9", nullptr, nullptr, reinterpret_cast<uint8_t*>(buf), &size), 0);
    EXPECT_STREQ(buf, "seed9");
    RegCloseKey(key);
  }
  // After all rounds, SQLite's own check must find the file sound, and new keys and an empty
  // binary value must still be writable.
  EXPECT_EQ(IntegrityCheck(RegistryUserHivePath()), "ok");
  HKEY churn = nullptr;
  ASSERT_EQ(RegCreateKeyA(kHkeyCurrentUser, "Software\\Churn\\after", &churn), 0);
  EXPECT_EQ(RegSetValueExA(churn, "v", 0, kRegBinary, nullptr, 0), 0);
  RegCloseKey(churn);
}

}  // namespace
