/*
 * Tests Taskreg, which applies registry changes listed in an INI task file. Most tests run the
 * built program with posix_spawn, then check the registry and the task file. The fixture gives
 * each test its own registry folder and TMPDIR, where the default task file OP_RegList.dat lives;
 * Header and Section build the INI text, and TextValue and DumpRegistry read the results back. A
 * run resets the [Task] Count to 0, so the same file is not applied twice. Other tests drive
 * DRegTaskManager and JRegOperator directly, and check that task files which are shared, linked,
 * owned by another user, special or too large are left untouched.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/ini.h"
#include "platform/registry.h"
#include "regtask/task_manager.h"
#include "tests/support/registry_dump.h"
#include "tests/support/scratch.h"
#include "tests/support/special_files.h"

// Passed to posix_spawn so that the child sees the variables the ScopedEnv members set.
extern char** environ;

namespace {

using namespace platform;
using testsupport::DumpRegistry;
using testsupport::ReadFile;
using testsupport::ScopedEnv;
using testsupport::ScratchDir;
using testsupport::WriteFile;

// Runs build/app/Taskreg with the arguments; returns its exit status.
int RunTaskreg(const std::vector<std::string>& args = {}) {
  std::string program = std::string(FERRONA_APP_DIR) + "/Taskreg";
  // posix_spawn takes a null-terminated array of non-const char pointers, so the arguments are
  // copied and passed through data().
  std::vector<char*> argv{program.data()};
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  // A failed spawn gives -1, and a child that did not exit normally gives -2.
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

// One numbered task as CRLF INI lines with all seven keys; a section missing a key has to be
// written by hand, as the first test does.
std::string Section(int index, int op, int root, const std::string& path, const std::string& name, int valueType,
                    const std::string& value) {
  return "[" + std::to_string(index) + "]\r\nOPType=" + std::to_string(op) + "\r\nRootType=" + std::to_string(root) +
         "\r\nKeyPath=" + path + "\r\nKeyName=" + name + "\r\nValueType=" + std::to_string(valueType) +
         "\r\nKeyValue=" + value + "\r\n";
}

const char* const kEmptyRoot = "[]\n";

std::string Header(int count) { return "[Task]\r\nCount=" + std::to_string(count) + "\r\n"; }

// Reads a value as text: a string as itself, a four-byte DWORD as dword:N in decimal, any other
// type as <type N>, and <no key> or <missing> when the key or value is absent. The zeroed buffer
// keeps one byte spare, so a string always ends.
std::string TextValue(HKEY root, const char* path, const char* name, REGSAM view = 0) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, path, 0, kKeyRead | view, &key) != 0) return "<no key>";
  char buf[2048] = {};
  DWORD size = sizeof buf - 1, type = 0;
  LONG r = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<uint8_t*>(buf), &size);
  RegCloseKey(key);
  if (r != 0) return "<missing>";
  if (type == kRegDword && size == 4) {
    uint32_t v = 0;
    std::memcpy(&v, buf, 4);
    return "dword:" + std::to_string(v);
  }
  return type == kRegSz ? std::string(buf) : "<type " + std::to_string(type) + ">";
}

class TaskregTest : public ::testing::Test {
 protected:
  ScratchDir registry_;
  ScratchDir temp_;
  ScopedEnv registryEnv_{"FERRONA_REGISTRY_DIR", registry_.path()};
  ScopedEnv tempEnv_{"TMPDIR", temp_.path()};
  std::string taskFile_ = temp_ / "OP_RegList.dat";

  void WriteTasks(const std::string& text, mode_t mode = 0600) {
    WriteFile(taskFile_, text);
    ASSERT_EQ(chmod(taskFile_.c_str(), mode), 0);
  }
  // Reads [Task] Count with 65553 as the fallback, so a missing Count can be told apart from 0.
  int Count() { return static_cast<int>(GetPrivateProfileIntA("Task", "Count", 65553, taskFile_.c_str())); }
};

TEST_F(TaskregTest, IncompleteSectionsAreSkippedAndCountIsReset) {
  // Only Lang shows up: section 1 lacks KeyValue, and neither the __NULL_DATA__ task nor the one
  // whose OPType reads as absent left a value.
  WriteTasks(Header(4) + Section(0, 0, 1, "Software\\Orvex\\Setup", "Lang", 0, "de-DE") +
             // section 1 lacks KeyValue
             "[1]\r\nOPType=0\r\nRootType=1\r\nKeyPath=Software\\Orvex\\Setup\r\nKeyName=Skipped\r\nValueType=0\r\n" +
             Section(2, 0, 1, "Software\\Orvex\\Setup", "Null", 0, "__NULL_DATA__") +
             Section(3, 65553, 1, "Software\\Orvex\\Setup", "Counted", 2, "5"));  // 65553 reads as absent
  EXPECT_EQ(RunTaskreg(), 0);
  EXPECT_EQ(DumpRegistry(kHkeyCurrentUser, "Software\\Orvex\\Setup"),
            "[Software\\Orvex\\Setup]\nLang=1:64652d444500\n");
  EXPECT_EQ(Count(), 0);
  // Every other line stays as it was.
  std::string after = ReadFile(taskFile_);
  // Only Count is rewritten; the first 20 bytes show the header with 0 followed directly by
  // section [0].
  EXPECT_EQ(after.substr(0, 20), "[Task]\r\nCount=0\r\n[0]");
  EXPECT_NE(after.find("KeyName=Skipped\r\nValueType=0\r\n"), std::string::npos);
}

TEST_F(TaskregTest, EachOperationDoesItsChange) {
  HKEY seed = nullptr;
  ASSERT_EQ(RegCreateKeyA(kHkeyCurrentUser, "Software\\App\\Old", &seed), 0);
  ASSERT_EQ(RegSetValueExA(seed, "gone", 0, kRegSz, reinterpret_cast<const uint8_t*>("x"), 2), 0);
  ASSERT_EQ(RegSetValueExA(seed, "stays", 0, kRegSz, reinterpret_cast<const uint8_t*>("y"), 2), 0);
  RegCloseKey(seed);
  for (const char* path : {"Software\\App\\Tree\\a\\b\\c", "Software\\App\\Tree\\a\\d", "Software\\App\\Tree\\e"}) {
    HKEY k = nullptr;
    ASSERT_EQ(RegCreateKeyA(kHkeyCurrentUser, path, &k), 0);
    ASSERT_EQ(RegSetValueExA(k, "v", 0, kRegBinary, reinterpret_cast<const uint8_t*>("1"), 1), 0);
    RegCloseKey(k);
  }
  // OPType 0 sets a value under the RootType root, 1 writes below HKLM's 64-bit view, 2 deletes
  // one value, and 3 deletes the key tree KeyPath\KeyName. ValueType 2 makes a DWORD, so -1 wraps
  // to 4294967295.
  WriteTasks(Header(7) + Section(0, 0, 1, "Software\\App", "Text", 0, "hello world") +
             Section(1, 0, 1, "Software\\App", "Minus", 2, "-1") +
             Section(2, 1, 1, "Software\\Vendor64", "Where", 0, "64-bit machine view") +
             Section(3, 1, 1, "Software\\Vendor64", "Number", 2, "42") +
             Section(4, 2, 1, "Software\\App\\Old", "gone", 0, "") + Section(5, 3, 1, "Software\\App", "Tree", 0, "") +
             Section(6, 0, 2, "Software\\Vendor32", "Where", 0, "32-bit machine view"));
  EXPECT_EQ(RunTaskreg(), 0);
  EXPECT_EQ(TextValue(kHkeyCurrentUser, "Software\\App", "Text"), "hello world");
  EXPECT_EQ(TextValue(kHkeyCurrentUser, "Software\\App", "Minus"), "dword:4294967295");
  // OPType 1 ignores RootType 1 and writes below HKLM in the 64-bit view.
  EXPECT_EQ(TextValue(kHkeyLocalMachine, "Software\\Vendor64", "Where", kKeyWow64_64Key), "64-bit machine view");
  EXPECT_EQ(TextValue(kHkeyLocalMachine, "Software\\Vendor64", "Number", kKeyWow64_64Key), "dword:42");
  EXPECT_EQ(TextValue(kHkeyCurrentUser, "Software\\Vendor64", "Where"), "<no key>");
  // RootType 2 with OPType 0 writes through HKLM's 32-bit view, which the 64-bit view sees below
  // WOW6432Node.
  EXPECT_EQ(TextValue(kHkeyLocalMachine, "Software\\WOW6432Node\\Vendor32", "Where", kKeyWow64_64Key),
            "32-bit machine view");
  EXPECT_EQ(TextValue(kHkeyCurrentUser, "Software\\App\\Old", "gone"), "<missing>");
  EXPECT_EQ(TextValue(kHkeyCurrentUser, "Software\\App\\Old", "stays"), "y");
  // The empty dump means Tree is gone together with all its subkeys.
  EXPECT_EQ(DumpRegistry(kHkeyCurrentUser, "Software\\App\\Tree"), "");
  EXPECT_EQ(Count(), 0);
}

TEST_F(TaskregTest, DeletingAMissingKeyOrAnUnnamedOneChangesNothing) {
  HKEY k = nullptr;
  ASSERT_EQ(RegCreateKeyA(kHkeyCurrentUser, "Software\\App\\Keep\\Child", &k), 0);
  RegCloseKey(k);
  const std::string before = DumpRegistry(kHkeyCurrentUser);
  // A key that is not there, an empty key name, and a lone backslash under an empty path each
  // delete nothing, and the run still exits 0.
  WriteTasks(Header(3) + Section(0, 3, 1, "Software\\App", "Missing", 0, "") +
             Section(1, 3, 1, "Software\\App", "", 0, "") + Section(2, 3, 1, "", "\\", 0, ""));
  EXPECT_EQ(RunTaskreg(), 0);
  EXPECT_EQ(DumpRegistry(kHkeyCurrentUser), before);
  JRegOperator op;
  // Called directly, deleting a missing subkey reports E_FAIL.
  EXPECT_EQ(op.DeleteKeyTree(kHkeyCurrentUser, "Software\\App", "Missing"), E_FAIL);
}

TEST_F(TaskregTest, RunningTwiceAppliesTheTasksOnce) {
  WriteTasks(Header(1) + Section(0, 0, 1, "Software\\Once", "v", 0, "from task"));
  EXPECT_EQ(RunTaskreg(), 0);
  ASSERT_EQ(TextValue(kHkeyCurrentUser, "Software\\Once", "v"), "from task");
  HKEY k = nullptr;
  ASSERT_EQ(RegOpenKeyA(kHkeyCurrentUser, "Software\\Once", &k), 0);
  ASSERT_EQ(RegSetValueExA(k, "v", 0, kRegSz, reinterpret_cast<const uint8_t*>("changed"), 8), 0);
  RegCloseKey(k);
  // The first run set Count to 0, so the second run reads no tasks and leaves the changed value
  // alone.
  EXPECT_EQ(RunTaskreg(), 0);
  EXPECT_EQ(TextValue(kHkeyCurrentUser, "Software\\Once", "v"), "changed");
}

TEST_F(TaskregTest, TasksOutsideTheirRangesDoNothing) {
  // Each task has one field out of range, including OPType 1 with RootType 9, even though OPType 1
  // otherwise ignores RootType. Neither hive may change, yet Count is still reset.
  WriteTasks(Header(6) + Section(0, 0, 5, "Software\\Bad", "v", 0, "root 5") +
             Section(1, 0, -1, "Software\\Bad", "v", 0, "root -1") +
             Section(2, 1, 9, "Software\\Bad", "v", 0, "64 with root 9") +
             Section(3, 0, 1, "Software\\Bad", "v", 1, "value type 1") +
             Section(4, 7, 1, "Software\\Bad", "v", 0, "op 7") +
             // Paths are key names only: ".." is a name, other users' hives are closed.
             Section(5, 0, 3, "someone-else\\Software", "v", 0, "other user"));
  EXPECT_EQ(RunTaskreg(), 0);
  EXPECT_EQ(DumpRegistry(kHkeyCurrentUser), kEmptyRoot);
  EXPECT_EQ(DumpRegistry(kHkeyLocalMachine), kEmptyRoot);
  EXPECT_EQ(Count(), 0);
}

TEST_F(TaskregTest, DotDotIsAKeyNameNotAWayOut) {
  WriteTasks(Header(1) + Section(0, 0, 1, "..\\..\\Software", "v", 0, "inside"));
  EXPECT_EQ(RunTaskreg(), 0);
  // The path is stored as literal key names under HKCU and reads back through the same path, while
  // HKLM stays empty.
  EXPECT_EQ(TextValue(kHkeyCurrentUser, "..\\..\\Software", "v"), "inside");
  EXPECT_EQ(DumpRegistry(kHkeyLocalMachine), kEmptyRoot);
}

TEST_F(TaskregTest, OnlyOwnPrivateRegularFilesAreApplied) {
  const std::string tasks = Header(1) + Section(0, 0, 1, "Software\\Unsafe", "v", 0, "applied");
  ScratchDir elsewhere;
  const std::string target = elsewhere / "real.dat";
  struct Case {
    const char* name;
    std::function<void()> make;
  };
  // In each case the task file takes a form that must be refused: the run exits 0, applies
  // nothing, and leaves the inode, mode and bytes of the path and of any link target as they were.
  const Case cases[] = {
      {"writable by others", [&] { WriteTasks(tasks, 0666); }},
      {"writable by group", [&] { WriteTasks(tasks, 0620); }},
      {"a link to a private file",
       [&] {
         WriteFile(target, tasks);
         chmod(target.c_str(), 0600);
         ASSERT_EQ(symlink(target.c_str(), taskFile_.c_str()), 0);
       }},
      {"owned by another user",
       [&] {
         WriteTasks(tasks, 0644);
         if (geteuid() == 0) { ASSERT_EQ(chown(taskFile_.c_str(), 65534, 65534), 0); }
       }},
      {"a folder", [&] { ASSERT_EQ(mkdir(taskFile_.c_str(), 0700), 0); }},
      {"a second hard link",
       [&] {
         WriteFile(target, tasks);
         chmod(target.c_str(), 0600);
         ASSERT_EQ(link(target.c_str(), taskFile_.c_str()), 0);
       }},
  };
  for (const Case& c : cases) {
    // Only root may chown a file to another user, so this case runs only as root.
    if (std::string(c.name) == "owned by another user" && geteuid() != 0) continue;  // needs chown rights
    // Clears whatever the previous case left at the task path (a folder, a link or a file), and
    // the link target too.
    testsupport::RemoveTree(taskFile_);
    unlink(taskFile_.c_str());
    unlink(target.c_str());
    c.make();
    struct stat before;
    ASSERT_EQ(lstat(taskFile_.c_str(), &before), 0) << c.name;
    const std::string bytes = ReadFile(taskFile_);
    const std::string targetBytes = ReadFile(target);
    EXPECT_EQ(RunTaskreg(), 0) << c.name;
    EXPECT_EQ(TextValue(kHkeyCurrentUser, "Software\\Unsafe", "v"), "<no key>") << c.name;
    struct stat after;
    ASSERT_EQ(lstat(taskFile_.c_str(), &after), 0) << c.name;
    EXPECT_EQ(after.st_ino, before.st_ino) << c.name;
    EXPECT_EQ(after.st_mode, before.st_mode) << c.name;
    EXPECT_EQ(ReadFile(taskFile_), bytes) << c.name;
    EXPECT_EQ(ReadFile(target), targetBytes) << c.name;
  }
}

// A file named on the command line is used instead of the TMPDIR one and has its Count reset, and
// the TMPDIR task file is then left empty with mode 0600.
TEST_F(TaskregTest, NamedFileIsUsedAndTheTemporaryOneCreatedEmpty) {
  const std::string named = temp_ / "named.ini";
  WriteFile(named, Header(1) + Section(0, 0, 1, "Software\\Named", "v", 0, "named"));
  chmod(named.c_str(), 0600);
  EXPECT_EQ(RunTaskreg({named}), 0);
  EXPECT_EQ(TextValue(kHkeyCurrentUser, "Software\\Named", "v"), "named");
  EXPECT_EQ(GetPrivateProfileIntA("Task", "Count", 65553, named.c_str()), 0u);
  struct stat st;
  ASSERT_EQ(stat(taskFile_.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // A named file that does not exist leaves the temporary one in charge.
  WriteTasks(Header(1) + Section(0, 0, 1, "Software\\Temp", "v", 0, "temp"));
  EXPECT_EQ(RunTaskreg({temp_ / "missing.ini"}), 0);
  EXPECT_EQ(TextValue(kHkeyCurrentUser, "Software\\Temp", "v"), "temp");
}

TEST_F(TaskregTest, WithoutATaskFileNothingIsWritten) {
  // With TMPDIR pointing at a folder that does not exist, the run must create neither the folder
  // nor any hive file.
  ScopedEnv missingTemp("TMPDIR", temp_ / "does-not-exist");
  EXPECT_EQ(RunTaskreg(), 0);
  EXPECT_FALSE(FileExists(temp_ / "does-not-exist"));
  EXPECT_FALSE(FileExists(RegistryUserHivePath()));
  EXPECT_FALSE(FileExists(RegistryMachineHivePath()));
  DRegTaskManager manager;
  // LocateTaskFile fails, but a task added by hand is still applied by Execute, and no task file
  // appears in the working folder.
  EXPECT_FALSE(manager.LocateTaskFile());
  manager.LoadTasks(nullptr);
  manager.AddSetString(1, "Software\\Added", "v", "x");  // applied, but no file to mark
  EXPECT_EQ(manager.Execute(), S_OK);
  EXPECT_EQ(TextValue(kHkeyCurrentUser, "Software\\Added", "v"), "x");
  EXPECT_FALSE(FileExists("OP_RegList.dat"));
}

TEST_F(TaskregTest, LoadingFollowsTheSectionIndexesNotTheFileOrder) {
  // Sections come as 1, then 0, then a second [0], under a Count of 2147483647. The loader still
  // gives index 0 then 1, keeps the first [0] it read, and makes no task from [01] or [-1].
  WriteTasks("[Task]\nCount=2147483647\n" + Section(1, 0, 1, "P", "b", 2, "7") + Section(0, 0, 1, "P", "a", 0, "x") +
             Section(0, 0, 1, "P", "dup", 0, "second copy of 0") + "[01]\nOPType=0\n[-1]\nOPType=0\n");
  DRegTaskManager manager;
  ASSERT_TRUE(manager.LocateTaskFile());
  manager.LoadTasks(nullptr);
  ASSERT_EQ(manager.tasks().size(), 2u);
  EXPECT_EQ(manager.tasks()[0].keyName, "a");
  EXPECT_EQ(manager.tasks()[1].keyName, "b");
  EXPECT_EQ(manager.tasks()[1].dwordValue, 7u);
  // A mode 0600 file owned by the user counts as trusted.
  EXPECT_TRUE(manager.taskFileTrusted());
}

TEST_F(TaskregTest, TaskFilesThatAreNotSmallRegularFilesAreLeftAloneAtOnce) {
  // Named on the command line: none is opened for long, read or changed.
  ScratchDir elsewhere;
  for (const auto& f : testsupport::MakeRefusedFiles(elsewhere.path(), "")) {
    struct stat before;
    ASSERT_EQ(stat(f.path.c_str(), &before), 0) << f.name;
    EXPECT_EQ(RunTaskreg({f.path}), 0) << f.name;
    struct stat after;
    ASSERT_EQ(stat(f.path.c_str(), &after), 0) << f.name;
    EXPECT_EQ(after.st_ino, before.st_ino) << f.name;
    EXPECT_EQ(after.st_size, before.st_size) << f.name;
    EXPECT_EQ(after.st_mode, before.st_mode) << f.name;
  }
  // A FIFO as the temporary task file (the runs above made it an empty file).
  ASSERT_EQ(unlink(taskFile_.c_str()), 0);
  // A FIFO at the temporary path: the run must still return, and the path must still be a FIFO
  // afterwards.
  ASSERT_EQ(mkfifo(taskFile_.c_str(), 0600), 0);
  EXPECT_EQ(RunTaskreg(), 0);
  struct stat st;
  ASSERT_EQ(lstat(taskFile_.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  ASSERT_EQ(unlink(taskFile_.c_str()), 0);
  // A private task file is applied up to 16 MiB, however it is padded.
  const std::pair<uint64_t, const char*> sizes[] = {{16u << 20, "applied"}, {(16u << 20) + 1, "<no key>"}};
  for (const auto& c : sizes) {
    WriteTasks(Header(1) + Section(0, 0, 1, "Software\\Big", "v", 0, "applied") + ";");
    ASSERT_EQ(truncate(taskFile_.c_str(), static_cast<off_t>(c.first)), 0);
    EXPECT_EQ(RunTaskreg(), 0);
    EXPECT_EQ(TextValue(kHkeyCurrentUser, "Software\\Big", "v"), c.second) << c.first;
    // RegDeleteTreeA gives 0 when the key was applied and 2 when there is no key, which also
    // clears the key before the next size.
    ASSERT_EQ(RegDeleteTreeA(kHkeyCurrentUser, "Software\\Big"), c.second == std::string("applied") ? 0 : 2);
  }
}

}  // namespace
