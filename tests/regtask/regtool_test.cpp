/*
 * Tests regtool, a reg-style command front end over the platform registry, by calling regtool::Run
 * in process with captured streams, and tests the regfile parser on its own. The fixture points
 * FERRONA_REGISTRY_DIR at a scratch folder, so every hive starts empty. DumpRegistry turns a hive
 * into text, and comparing dumps taken before and after shows that failed commands and imports
 * changed nothing. The import tests check that a file touching both the user and machine hives is
 * applied to both or to neither. Failures come from bad data, file permissions (in a child process
 * dropped to an unprivileged user) and a full file system (in a child process with a private tmpfs
 * mount). The export tests write to FIFOs, terminals, standard output and a full device.
 */
#include <gtest/gtest.h>

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/registry.h"
#include "regtask/regtool/reg_file.h"
#include "regtask/regtool/reg_tool.h"
#include "tests/support/child_process.h"
#include "tests/support/registry_dump.h"
#include "tests/support/scratch.h"
#include "tests/support/special_files.h"

namespace {

using namespace platform;
using testsupport::DumpRegistry;
using testsupport::ReadFile;
using testsupport::ScopedEnv;
using testsupport::ScratchDir;
using testsupport::WriteFile;

// The exit code and the text Run wrote to its output and error streams.
struct Result {
  int code;
  std::string out;
  std::string err;
};

// Puts the program name first as argv[0] so Run sees a normal command line; argv points into args,
// which lives until Run returns.
Result Tool(std::vector<std::string> args) {
  args.insert(args.begin(), "regtool");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  int code = regtool::Run(static_cast<int>(argv.size()), argv.data(), out, err);
  return {code, out.str(), err.str()};
}

// dir_ is declared before env_, so the folder exists by the time the variable is set to its path.
class RegtoolTest : public ::testing::Test {
 protected:
  ScratchDir dir_;
  ScopedEnv env_{"FERRONA_REGISTRY_DIR", dir_.path()};
};

TEST_F(RegtoolTest, AddThenQueryPrintsEachTypeLikeRegQuery) {
  struct Case {
    const char* name;
    const char* type;
    const char* data;
    const char* shown;
  };
  // Each row gives the text passed to add and the text query must show: DWORDs are shown in hex
  // (1033 as 0x409, -1 wraps to 0xffffffff), binary data in upper-case hex, and an empty name as
  // (Default).
  const Case cases[] = {
      {"Text", "REG_SZ", "C:\\x \"q\"", "C:\\x \"q\""},
      {"Expand", "REG_EXPAND_SZ", "%HOME%/v", "%HOME%/v"},
      {"Multi", "REG_MULTI_SZ", "one\\0two", "one\\0two"},
      {"Dword", "REG_DWORD", "1033", "0x409"},
      {"Minus", "REG_DWORD", "-1", "0xffffffff"},
      {"Hex", "REG_DWORD", "0x10", "0x10"},
      {"Qword", "REG_QWORD", "0x100000001", "0x100000001"},
      {"Bin", "REG_BINARY", "00ff7A", "00FF7A"},
      {"", "REG_SZ", "default", "default"},
      // Line breaks and other control characters are escaped, so each
      // value stays on its line.
      {"Lines", "REG_SZ", "one\ntwo\r\n", "one\\ntwo\\r\\n"},
      {"Ctrl", "REG_EXPAND_SZ",
       "a\tb\x01"
       "c\x7f",
       "a\tb\\x01c\\x7F"},
      {"MultiLines", "REG_MULTI_SZ", "a\nb\\0c", "a\\nb\\0c"},
      {"Name\nBreak", "REG_SZ", "x", "x"},
  };
  // Every value goes into the same key, so one query lists them all in the order of the table.
  for (const Case& c : cases) {
    Result r = Tool({"add", "HKCU\\Software\\Ferrona\\V1\\General", c.name, c.type, c.data});
    ASSERT_EQ(r.code, 0) << c.name << r.err;
  }
  Result all = Tool({"query", "HKCU\\Software\\Ferrona\\V1\\General"});
  ASSERT_EQ(all.code, 0);
  // Query output starts with a blank line and the full root name. Each value is indented and
  // separated by four spaces, and the output ends with a blank line.
  std::string expected = "\nHKEY_CURRENT_USER\\Software\\Ferrona\\V1\\General\n";
  for (const Case& c : cases) {
    std::string name = *c.name ? c.name : "(Default)";
    // A line break in a value name is escaped in the same way as one in the data.
    if (name == "Name\nBreak") name = "Name\\nBreak";
    expected += "    " + name + "    " + c.type + "    " + c.shown + "\n";
  }
  EXPECT_EQ(all.out, expected + "\n");
  // The key path and value name match regardless of case; the root is printed in its full form but
  // the rest of the path as typed.
  Result one = Tool({"query", "hkey_current_user\\software\\ferrona\\v1\\general", "MINUS"});
  EXPECT_EQ(one.out, "\nHKEY_CURRENT_USER\\software\\ferrona\\v1\\general\n    MINUS    REG_DWORD    0xffffffff\n\n");
}

TEST_F(RegtoolTest, ErrorsGoToStandardErrorWithNonZeroExit) {
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* errPart;
  };
  // Exit code 1 is for keys or files that cannot be found, and 2 for a bad command, root, type or
  // data. 4294967296 is one past the largest 32-bit value, and "a\\0\\0b" has an empty string in
  // the middle.
  const Case cases[] = {
      {{"query", "HKCU\\Software\\Missing"}, 1, "unable to find"},
      {{"query", "HKXX\\Software"}, 2, "unknown root"},
      {{"add", "HKCU\\S", "v", "REG_DWORD", "12x"}, 2, "not a REG_DWORD"},
      {{"add", "HKCU\\S", "v", "REG_DWORD", "4294967296"}, 2, "not a REG_DWORD"},
      {{"add", "HKCU\\S", "v", "REG_BINARY", "abc"}, 2, "even number"},
      {{"add", "HKCU\\S", "v", "REG_MULTI_SZ", "a\\0\\0b"}, 2, "must not be empty"},
      {{"add", "HKCU\\S", "v", "REG_FOO", "1"}, 2, "unknown type"},
      {{"delete", "HKCU"}, 2, "root key cannot be deleted"},
      {{"delete", "HKCU\\Software\\Missing"}, 1, "unable to find"},
      {{"frobnicate"}, 2, "Usage"},
      {{"import", "/nonexistent/file.reg"}, 1, "/nonexistent/file.reg does not exist (nothing was imported)"},
  };
  for (const Case& c : cases) {
    Result r = Tool(c.args);
    EXPECT_EQ(r.code, c.code) << c.args[0];
    EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
  // The empty dump shows that not even the add commands that failed validation created their key.
  EXPECT_EQ(DumpRegistry(kHkeyCurrentUser), "[]\n");  // nothing half-made
}

TEST_F(RegtoolTest, DeleteRemovesValuesOrWholeTrees) {
  ASSERT_EQ(Tool({"add", "HKCU\\Software\\A\\B\\C", "v", "REG_SZ", "x"}).code, 0);
  ASSERT_EQ(Tool({"add", "HKCU\\Software\\A", "w", "REG_SZ", "y"}).code, 0);
  EXPECT_EQ(Tool({"delete", "HKCU\\Software\\A", "w"}).code, 0);
  EXPECT_EQ(Tool({"query", "HKCU\\Software\\A", "w"}).code, 1);
  // A trailing backslash still names key A, so the delete takes B and C below it as well, leaving
  // Software with no subkeys.
  EXPECT_EQ(Tool({"delete", "HKCU\\Software\\A\\"}).code, 0);
  EXPECT_EQ(DumpRegistry(kHkeyCurrentUser, "Software"), "[Software]\n");
}

// HKLM goes through the 32-bit view, so its keys live and are exported below WOW6432Node, while
// HKLM64 addresses the native view.
TEST_F(RegtoolTest, ExportAndImportRoundTripWithRealMachinePaths) {
  ASSERT_EQ(Tool({"add", "HKLM\\Software\\Orvex\\V5", "DefOutFolder", "REG_SZ", "/home/u/out"}).code, 0);
  ASSERT_EQ(Tool({"add", "HKLM\\Software\\Orvex\\V5\\Deep", "Bytes", "REG_BINARY", "0001"}).code, 0);
  ASSERT_EQ(Tool({"add", "HKLM64\\Software\\Orvex", "Native", "REG_QWORD", "5"}).code, 0);
  ASSERT_EQ(Tool({"add", "HKCU\\Software\\Ferrona", "Multi", "REG_MULTI_SZ", "a\\0b"}).code, 0);
  const std::string machine = DumpRegistry(kHkeyLocalMachine);
  const std::string user = DumpRegistry(kHkeyCurrentUser);

  ASSERT_EQ(Tool({"export", "HKLM\\Software\\Orvex", dir_ / "m.reg"}).code, 0);
  // The export uses CRLF line ends and a blank line after each key, lists parents before children,
  // and writes binary data as a hex: line.
  EXPECT_EQ(ReadFile(dir_ / "m.reg"),
            "Windows Registry Editor Version 5.00\r\n\r\n"
            "[HKEY_LOCAL_MACHINE\\Software\\WOW6432Node\\Orvex]\r\n\r\n"
            "[HKEY_LOCAL_MACHINE\\Software\\WOW6432Node\\Orvex\\V5]\r\n"
            "\"DefOutFolder\"=\"/home/u/out\"\r\n\r\n"
            "[HKEY_LOCAL_MACHINE\\Software\\WOW6432Node\\Orvex\\V5\\Deep]\r\n"
            "\"Bytes\"=hex:00,01\r\n\r\n");
  ASSERT_EQ(Tool({"export", "HKLM64\\Software\\Orvex", dir_ / "m64.reg"}).code, 0);
  ASSERT_EQ(Tool({"export", "HKCU\\Software", dir_ / "u.reg"}).code, 0);
  // HKLM\Software\Orvex is stored below HKLM64\Software\WOW6432Node, so this delete removes both
  // machine exports. Importing the three files must then restore both hives exactly as they were
  // dumped.
  ASSERT_EQ(Tool({"delete", "HKLM64\\Software"}).code, 0);
  ASSERT_EQ(Tool({"delete", "HKCU\\Software"}).code, 0);
  for (const char* file : {"m.reg", "m64.reg", "u.reg"}) {
    Result r = Tool({"import", dir_ / file});
    EXPECT_EQ(r.code, 0) << file << r.err;
  }
  EXPECT_EQ(DumpRegistry(kHkeyLocalMachine), machine);
  EXPECT_EQ(DumpRegistry(kHkeyCurrentUser), user);
}

TEST_F(RegtoolTest, ImportOfABadFileChangesNothing) {
  ASSERT_EQ(Tool({"add", "HKCU\\Software\\Keep", "v", "REG_SZ", "x"}).code, 0);
  const std::string before = DumpRegistry(kHkeyCurrentUser);
  // Each file puts a deletion of Software\Keep before its error: bad DWORD data, an unknown root,
  // or a missing header. The whole parse fails, so the deletion must not run either.
  const char* const files[] = {
      "Windows Registry Editor Version "
      "5.00\n\n[-HKEY_CURRENT_USER\\Software\\Keep]\n[HKEY_CURRENT_USER\\X]\n\"v\"=dword:1x\n",
      "Windows Registry Editor Version 5.00\n[-HKEY_CURRENT_USER\\Software\\Keep]\n[HKEY_NOWHERE\\X]\n",
      "not a registry file\n[-HKEY_CURRENT_USER\\Software\\Keep]\n",
  };
  for (const char* text : files) {
    WriteFile(dir_ / "bad.reg", text);
    Result r = Tool({"import", dir_ / "bad.reg"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("nothing was imported"), std::string::npos) << r.err;
    EXPECT_EQ(DumpRegistry(kHkeyCurrentUser), before);
  }
}

// Runs fn in a child process and gives its answer (-2 when it did not end
// normally).
int InChild(const std::function<int()>& fn) {
  // The child leaves through _exit, so the copied process does not run the test framework's exit
  // handlers. A failed fork, a failed wait or death by a signal all give -2.
  const pid_t child = fork();
  if (child == 0) _exit(fn());
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -2;
  return WEXITSTATUS(status);
}

// The uid and gid the child drops to; root first hands the test folder to them.
constexpr uid_t kNobody = 65534;

// The same as a user without privileges: root drops to nobody first (the
// folder is handed to nobody), so that file permissions bite.
int AsUnprivileged(const std::string& folder, const std::function<int()>& fn) {
  // Only root needs the chown, because an ordinary user already owns the folder. A failing chown
  // gives -3.
  if (geteuid() == 0) {
    std::string command = "chown -R " + std::to_string(kNobody) + ":" + std::to_string(kNobody) + " '" + folder + "'";
    if (std::system(command.c_str()) != 0) return -3;
  }
  return InChild([&] {
    // Groups are cleared and the gid set before the uid, because after setuid the process may no
    // longer change them; 254 marks a failed drop.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) return 254;
    return fn();
  });
}

// A file that changes keys of both hives, the user's first.
const char kBothHives[] =
    "Windows Registry Editor Version 5.00\n\n"
    "[HKEY_CURRENT_USER\\Software\\Ferrona\\V1\\General]\n"
    "\"Over\"=dword:00000002\n"
    "[-HKEY_CURRENT_USER\\Software\\Old]\n"
    "[HKEY_CURRENT_USER\\Software\\Keep]\n"
    "\"v\"=-\n"
    "[HKEY_LOCAL_MACHINE\\Software\\WOW6432Node\\Orvex\\V5]\n"
    "\"DefOutFolder\"=\"/srv/out\"\n"
    "[-HKEY_CLASSES_ROOT\\OldClass]\n";

// Before each test, seeds a value to remove, a subtree to delete and a class key, then records
// both hives so that Unchanged can compare against them.
class RegtoolImportTest : public RegtoolTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(Tool({"add", "HKCU\\Software\\Keep", "v", "REG_SZ", "x"}).code, 0);
    ASSERT_EQ(Tool({"add", "HKCU\\Software\\Old\\Deep", "w", "REG_SZ", "y"}).code, 0);
    ASSERT_EQ(Tool({"add", "HKCR\\OldClass", "", "REG_SZ", "z"}).code, 0);
    user_ = DumpRegistry(kHkeyCurrentUser);
    machine_ = DumpRegistry(kHkeyLocalMachine);
  }
  bool Unchanged() const {
    return DumpRegistry(kHkeyCurrentUser) == user_ && DumpRegistry(kHkeyLocalMachine) == machine_;
  }
  ScratchDir files_;
  std::string user_, machine_;
};

// In order: Over is added, Software\Old goes together with Old\Deep, only value v of Keep is
// removed while the key stays, the machine value lands in the 32-bit view that HKLM queries, and
// OldClass is deleted.
TEST_F(RegtoolImportTest, AFileTouchingBothHivesIsAppliedToBoth) {
  WriteFile(files_ / "both.reg", kBothHives);
  Result r = Tool({"import", files_ / "both.reg"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Tool({"query", "HKCU\\Software\\Ferrona\\V1\\General", "Over"}).code, 0);
  EXPECT_EQ(Tool({"query", "HKCU\\Software\\Old"}).code, 1);
  EXPECT_EQ(Tool({"query", "HKCU\\Software\\Keep", "v"}).code, 1);
  EXPECT_EQ(Tool({"query", "HKCU\\Software\\Keep"}).code, 0);
  EXPECT_EQ(Tool({"query", "HKLM\\Software\\Orvex\\V5", "DefOutFolder"}).code, 0);
  EXPECT_EQ(Tool({"query", "HKCR\\OldClass"}).code, 1);
}

TEST_F(RegtoolImportTest, AFailureAnywhereLeavesBothHivesAsTheyWere) {
  // A key name of 256 characters is rejected with error 87.
  const std::string longName(256, 'k');
  struct Case {
    std::string tail;   // appended to the file that changes both hives
    std::string error;  // the end of the message
  } cases[] = {
      {"[HKEY_LOCAL_MACHINE\\Software\\" + longName + "]\n",
       "bad.reg:11: HKEY_LOCAL_MACHINE\\Software\\" + longName +
           ": The parameter is incorrect. (error 87, nothing was imported)\n"},
      {"[HKEY_USERS\\nobody-else\\Software]\n",
       "bad.reg:11: HKEY_USERS\\nobody-else\\Software: Access is denied. (error 5, nothing was imported)\n"},
      {"[-HKEY_CURRENT_USER]\n", "bad.reg:11: a root key cannot be deleted (nothing was imported)\n"},
  };
  for (const Case& c : cases) {
    WriteFile(files_ / "bad.reg", kBothHives + c.tail);
    Result r = Tool({"import", files_ / "bad.reg"});
    EXPECT_EQ(r.code, 1);
    // files_ / c.error joins the folder and the message, so the expected text begins with the
    // file's full path.
    EXPECT_EQ(r.err, "ERROR: " + files_ / c.error) << r.err.substr(0, 200);
    EXPECT_TRUE(Unchanged()) << c.error.substr(0, 60);
  }
}

TEST_F(RegtoolImportTest, AMachineHiveTheUserMayNotWriteStopsTheWholeFile) {
  const std::string machine = RegistryMachineHivePath();
  ASSERT_EQ(chmod(machine.c_str(), 0444), 0);
  const std::string file = dir_ / "both.reg";  // where the unprivileged user can read it
  WriteFile(file, kBothHives);
  const int answer = AsUnprivileged(dir_.path(), [&] {
    Result r = Tool({"import", file});
    // A separate code for each check lets the parent tell from the exit status which step failed.
    if (r.code != 1) return 1;
    if (r.err != "ERROR: " + file +
                     ":8: HKEY_LOCAL_MACHINE\\Software\\WOW6432Node\\Orvex\\V5: Access is denied. (error 5, "
                     "nothing was imported)\n")
      return 2;
    return Unchanged() ? 0 : 3;
  });
  EXPECT_EQ(answer, 0);
}

TEST_F(RegtoolImportTest, AWriteFailingAtCommitUndoesTheOtherHiveToo) {
  // The hives on a file system of 1 MiB: a value of 1.5 MiB in the machine
  // hive fails once SQLite writes it, after the user hive's changes.
  std::string big = "[HKEY_LOCAL_MACHINE\\Software\\Big]\n\"blob\"=hex:00";
  // The first zero byte comes with the prefix, and each pass adds one more, giving 1536 * 1024
  // bytes in all.
  for (int i = 1; i < 1536 * 1024; ++i) big += ",00";
  WriteFile(files_ / "big.reg", kBothHives + big + "\n");
  const std::string file = files_ / "big.reg";
  const std::string hives = dir_.path();
  const int answer = InChild([&] {
    // unshare gives the child its own mount namespace, and the recursive private remount keeps the
    // tmpfs out of the parent's view; 255 marks either step failing.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 255;
    // The tmpfs covers the hive folder in the child only, so the hives start empty there and are
    // seeded again below.
    if (mount("tmpfs", hives.c_str(), "tmpfs", 0, "size=1m,mode=0700") != 0) return 255;
    if (Tool({"add", "HKCU\\Software\\Keep", "v", "REG_SZ", "x"}).code != 0 ||
        Tool({"add", "HKLM\\Software\\Orvex", "v", "REG_SZ", "x"}).code != 0)
      return 1;
    const std::string user = DumpRegistry(kHkeyCurrentUser), machine = DumpRegistry(kHkeyLocalMachine);
    Result r = Tool({"import", file});
    if (r.code != 1 ||
        r.err.find("There is not enough space on the disk. (error 112, nothing was imported)") == std::string::npos)
      return 2;
    return DumpRegistry(kHkeyCurrentUser) == user && DumpRegistry(kHkeyLocalMachine) == machine ? 0 : 3;
  });
  // Without root, the namespace or mount step fails with 255, and the test is skipped rather than
  // failed.
  if (answer == 255 && geteuid() != 0) GTEST_SKIP() << "no private mount namespace (not root)";
  EXPECT_EQ(answer, 0);
}

// MakeRefusedFiles makes files of the kinds import must refuse, each with the reason expected in
// the message; here the size reason names 256 MiB.
TEST_F(RegtoolTest, ImportRefusesWhatIsNotASmallRegularFile) {
  ASSERT_EQ(Tool({"add", "HKCU\\Software\\Keep", "v", "REG_SZ", "x"}).code, 0);
  const std::string before = DumpRegistry(kHkeyCurrentUser);
  ScratchDir files;
  for (const auto& f : testsupport::MakeRefusedFiles(files.path(), "is larger than 256 MiB")) {
    Result r = Tool({"import", f.path});
    EXPECT_EQ(r.code, 1) << f.name;
    EXPECT_EQ(r.err, "ERROR: " + f.path + " " + f.reason + " (nothing was imported)\n");
  }
  EXPECT_EQ(DumpRegistry(kHkeyCurrentUser), before);
}

// Uses lstat so a link is seen as a link, and compares only the file kind bits.
bool IsKind(const std::string& path, mode_t kind) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == kind;
}

class RegtoolExportTest : public RegtoolTest {
 protected:
  // Exports once to a plain file and keeps its bytes as the text that every other export target
  // must receive.
  void SetUp() override {
    ASSERT_EQ(Tool({"add", "HKCU\\Software\\Ferrona", "Over", "REG_DWORD", "2"}).code, 0);
    ASSERT_EQ(Tool({"export", "HKCU\\Software\\Ferrona", files_ / "plain.reg"}).code, 0);
    expected_ = ReadFile(files_ / "plain.reg");
    ASSERT_NE(expected_.find("\"Over\"=dword:00000002"), std::string::npos);
  }
  const std::string key_ = "HKCU\\Software\\Ferrona";
  ScratchDir files_;
  std::string expected_;
};

TEST_F(RegtoolExportTest, WritesThroughPipesAndTerminalsAndRefusesFolders) {
  const std::string fifo = files_ / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  testsupport::FifoReader reader(fifo);
  Result piped = Tool({"export", key_, fifo});
  EXPECT_EQ(piped.code, 0) << piped.err;
  // Join gives what the reader took from the pipe, which must equal the plain export.
  EXPECT_EQ(reader.Join(), expected_);
  // The path must still be a FIFO, so export wrote into it instead of replacing it with a regular
  // file.
  EXPECT_TRUE(IsKind(fifo, S_IFIFO));

  testsupport::PseudoTerminal terminal;
  Result shown = Tool({"export", key_, terminal.devicePath()});
  EXPECT_EQ(shown.code, 0) << shown.err;
  EXPECT_EQ(terminal.Read(expected_.size()), expected_);
  EXPECT_TRUE(IsKind(terminal.devicePath(), S_IFCHR));

  const std::string folder = files_ / "folder";
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  // A folder as the target is refused with exit 1 and left as it was.
  Result refused = Tool({"export", key_, folder});
  EXPECT_EQ(refused.code, 1);
  EXPECT_EQ(refused.err, "ERROR: " + folder + " is a folder\n");
  EXPECT_TRUE(IsKind(folder, S_IFDIR));
}

TEST_F(RegtoolExportTest, TheProgramExportsToStandardOutputAndFailsOnAFullDevice) {
  const std::string program = std::string(FERRONA_APP_DIR) + "/regtool";
  // /dev/stdout works as an output path, so the export arrives on the child's captured standard
  // output with nothing on standard error.
  testsupport::ProcessResult out = testsupport::RunProcess({program, "export", key_, "/dev/stdout"});
  EXPECT_EQ(out.exitCode, 0) << out.err;
  EXPECT_EQ(out.out, expected_);
  EXPECT_EQ(out.err, "");
  // The full device node must give exit 1 with the system's no-space text and remain a character
  // device; each failed check returns its own code.
  const int code = testsupport::WithFullDeviceNode([&](const std::string& node) {
    testsupport::ProcessResult full = testsupport::RunProcess({program, "export", key_, node});
    if (full.exitCode != 1) return 1;
    if (full.err != "ERROR: " + node + " cannot be written: No space left on device\n") return 2;
    return IsKind(node, S_IFCHR) ? 0 : 3;
  });
  if (code == testsupport::kNoDeviceNamespace && geteuid() != 0) GTEST_SKIP() << "device nodes need root";
  EXPECT_EQ(code, 0);
}

// A regedit-style file with a UTF-8 BOM, CRLF line ends, a comment, the default value @, escaped
// quotes and backslashes, a hex line continued by a trailing backslash, and both a value deletion
// and a key deletion.
TEST(RegFile, ParsesWhatRegeditWrites) {
  const std::string text =
      "\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n\r\n"
      "; comment\r\n"
      "[HKEY_CURRENT_USER\\Software\\A]\r\n"
      "@=\"def\"\r\n"
      "\"quote\\\"d\"=\"a\\\\b\"\r\n"
      "\"dw\"=dword:0000000A\r\n"
      "\"bin\"=hex:01,02,\\\r\n"
      "  03\r\n"
      "\"multi\"=hex(7):61,00,00\r\n"
      "\"empty\"=hex:\r\n"
      "\"gone\"=-\r\n"
      "[-HKEY_CURRENT_USER\\Software\\B]\r\n";
  regfile::ParseResult r = regfile::Parse(text);
  ASSERT_TRUE(r.ok) << r.errorLine << ": " << r.error;
  ASSERT_EQ(r.keys.size(), 2u);
  const auto& values = r.keys[0].values;
  // There are seven values because the deleted one counts as an entry with remove set.
  ASSERT_EQ(values.size(), 7u);
  EXPECT_EQ(values[0].name, "");
  // String data keeps its terminating NUL, so "def" is four bytes; dword:0000000A becomes 0A 00 00
  // 00, least significant byte first.
  EXPECT_EQ(values[0].data, std::string("def\0", 4));
  EXPECT_EQ(values[1].name, "quote\"d");
  EXPECT_EQ(values[1].data, std::string("a\\b\0", 4));
  EXPECT_EQ(values[2].type, kRegDword);
  EXPECT_EQ(values[2].data, std::string("\x0A\0\0\0", 4));
  EXPECT_EQ(values[3].data, "\x01\x02\x03");
  EXPECT_EQ(values[4].type, kRegMultiSz);
  EXPECT_EQ(values[5].data, "");
  EXPECT_TRUE(values[6].remove);
  EXPECT_TRUE(r.keys[1].remove);
  EXPECT_EQ(r.keys[1].path, "HKEY_CURRENT_USER\\Software\\B");
  // The same file in UTF-16LE reads the same.
  std::string utf16 = "\xFF\xFE";
  for (char c : text.substr(3)) {
    utf16 += c;
    utf16 += '\0';
  }
  regfile::ParseResult wide = regfile::Parse(utf16);
  ASSERT_TRUE(wide.ok) << wide.error;
  EXPECT_EQ(wide.keys[0].values[1].data, values[1].data);
}

TEST(RegFile, RejectsMalformedInputWithItsLine) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {
      {"", 1},
      {"REGEDIT5\n", 1},
      {"REGEDIT4\n\"v\"=\"x\"\n", 2},
      {"REGEDIT4\n[HKCU\\A\n", 2},
      {"REGEDIT4\n[]\n", 2},
      {"REGEDIT4\n[HKCU\\A]\n\"v\"=\"unterminated\n", 3},
      {"REGEDIT4\n[HKCU\\A]\n\"v\"=dword:123456789\n", 3},
      {"REGEDIT4\n[HKCU\\A]\n\"v\"=hex:1,2\n", 3},
      {"REGEDIT4\n[HKCU\\A]\n\"v\"=hex:01,,02\n", 3},
      {"REGEDIT4\n[HKCU\\A]\n\"v\"=hex(zz):01\n", 3},
      {"REGEDIT4\n[HKCU\\A]\n\"v\"=hex:01,\\\n", 3},
      {"REGEDIT4\n[HKCU\\A]\nv=1\n", 3},
      {"REGEDIT4\n[HKCU\\A]\n\"\"=\"x\"\n", 3},
      {"REGEDIT4\n[-HKCU\\A]\n\"v\"=\"x\"\n", 3},
      {"REGEDIT4\n[HKCU\\A]\n\"v\"=\"x\" trailing\n", 3},
  };
  for (const Case& c : cases) {
    regfile::ParseResult r = regfile::Parse(c.text);
    EXPECT_FALSE(r.ok) << c.text;
    EXPECT_EQ(r.errorLine, c.line) << c.text;
    EXPECT_FALSE(r.error.empty());
  }
}

}  // namespace
