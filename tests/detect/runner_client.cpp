/*
 * Starts a probe program in a child process and picks apart what it prints. RunDetect links the
 * requested fake libraries into the work folder and writes the fake configuration there. It then
 * starts the program with a copy of this process's environment in which LD_LIBRARY_PATH,
 * FAKEGPU_CONFIG and FERRONA_SYSROOT are replaced. Standard output is read through a pipe, and
 * standard error goes to a file that is read after the child ends. The RunResult members split the
 * captured output into lines and select result lines, or log lines by level, module and message.
 * RegisterAmdCodecClass writes a registry value that reaches the child through the copied
 * FERRONA_REGISTRY_DIR.
 */
#include "runner_client.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "platform/registry.h"
#include "tests/support/scratch.h"

extern char** environ;

namespace detecttest {

namespace {

// Log lines look like "HH:MM:SS:mmm LEVEL: module: message".
bool SplitLogLine(const std::string& line, std::string& level, std::string& module, std::string& message) {
  // Needs the 13-character time prefix, e.g. "12:34:56:789 ", with the first colon at index 2 and
  // the space at index 12. Only the first two ": " separators split the rest, so "12:34:56:789
  // info: mod: a: b" gives level "info", module "mod" and message "a: b".
  if (line.size() < 13 || line[2] != ':' || line[12] != ' ') return false;
  const size_t levelEnd = line.find(": ", 13);
  if (levelEnd == std::string::npos) return false;
  level = line.substr(13, levelEnd - 13);
  const size_t moduleEnd = line.find(": ", levelEnd + 2);
  if (moduleEnd == std::string::npos) return false;
  module = line.substr(levelEnd + 2, moduleEnd - levelEnd - 2);
  message = line.substr(moduleEnd + 2);
  return true;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', from)) {
    lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  // Unlike the loop above, a final line without '\n' is kept too.
  if (from < text.size()) lines.push_back(text.substr(from));
  return lines;
}

}  // namespace

std::vector<std::string> RunResult::results() const {
  std::vector<std::string> out;
  for (const std::string& line : Lines(output)) {
    // Compares only the first two characters; a line shorter than "= " compares unequal and is
    // skipped.
    if (line.compare(0, 2, "= ") == 0) out.push_back(line.substr(2));
  }
  return out;
}

std::vector<std::string> RunResult::logOf(const std::string& wanted) const {
  std::vector<std::string> out;
  std::string level, module, message;
  for (const std::string& line : Lines(output)) {
    // Only lines in the time-stamped log format count, and their messages are returned in output
    // order.
    if (SplitLogLine(line, level, module, message) && module == wanted) out.push_back(message);
  }
  return out;
}

bool RunResult::hasLog(const std::string& wantedLevel, const std::string& wantedModule,
                       const std::string& wantedMessage) const {
  std::string level, module, message;
  for (const std::string& line : Lines(output)) {
    if (SplitLogLine(line, level, module, message) && level == wantedLevel && module == wantedModule &&
        message == wantedMessage) {
      return true;
    }
  }
  return false;
}

void RegisterAmdCodecClass(const std::string& library) {
  platform::HKEY key = nullptr;
  // ASSERT_EQ returns from this void function on failure, so no value is written to a key that was
  // never created.
  ASSERT_EQ(platform::RegCreateKeyA(platform::kHkeyClassesRoot,
                                    "CLSID\\{758C0F02-DF95-11D2-8E75-00104B93CF06}\\InprocServer32", &key),
            0);
  EXPECT_EQ(
      platform::RegSetValueExA(key, nullptr, 0, platform::kRegSz, reinterpret_cast<const uint8_t*>(library.c_str()),
                               static_cast<platform::DWORD>(library.size() + 1)),
      0);
  platform::RegCloseKey(key);
}

std::vector<std::string> CudaLibraries() { return {"libcuda.so.1", "libnvcuvid.so.1", "libnvidia-encode.so.1"}; }

RunResult RunDetect(const RunSpec& spec, const std::string& work, const std::string& programPath) {
  RunResult result;
  // work is joined by plain concatenation, so it must end with a path separator for libs,
  // fakegpu.conf and stderr.txt to land inside it.
  const std::string libs = work + "libs";
  std::error_code ec;
  // An error creating the folder is ignored here; a missing folder then shows up as failed links
  // below.
  std::filesystem::create_directories(libs, ec);
  const std::string fakes = spec.fakeFolder.empty() ? std::string(FAKEGPU_DIR) : spec.fakeFolder;
  for (const std::string& name : spec.fakeLibraries) {
    std::filesystem::create_symlink(fakes + "/" + name, libs + "/" + name, ec);
    // A failed link is reported, but the run still goes ahead.
    if (ec) ADD_FAILURE() << "cannot link " << name << ": " << ec.message();
  }
  const std::string configPath = work + "fakegpu.conf";
  testsupport::WriteFile(configPath, spec.config);

  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    // The three variables this run controls are dropped from the copy; the prefix lengths 16, 15
    // and 16 cover each name with its '='. Everything else, FERRONA_REGISTRY_DIR included, passes
    // to the child.
    if (std::strncmp(*e, "LD_LIBRARY_PATH=", 16) != 0 && std::strncmp(*e, "FAKEGPU_CONFIG=", 15) != 0 &&
        std::strncmp(*e, "FERRONA_SYSROOT=", 16) != 0) {
      env.emplace_back(*e);
    }
  }
  env.push_back("LD_LIBRARY_PATH=" + libs);
  env.push_back("FAKEGPU_CONFIG=" + configPath);
  // With an empty sysroot the child sees no FERRONA_SYSROOT at all, even when this process has one
  // set.
  if (!spec.sysroot.empty()) env.push_back("FERRONA_SYSROOT=" + spec.sysroot);

  const std::string program = programPath.empty() ? std::string(DETECT_RUNNER) : programPath;
  const std::string errorsPath = work + "stderr.txt";
  std::vector<std::string> args = {program};
  args.insert(args.end(), spec.args.begin(), spec.args.end());
  std::vector<char*> argv, envp;
  // argv and envp point into args and env, which must stay alive and unchanged until posix_spawn
  // returns.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    ADD_FAILURE() << "pipe";
    return result;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // In the child, standard output becomes the pipe's write end and the read end is closed.
  // Standard error is opened on the file, which is truncated for each run.
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addopen(&actions, 2, errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end must be closed here, or the read loop below would never see end of file
  // after the child exits.
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    ADD_FAILURE() << "cannot start " << program;
    return result;
  }
  char buffer[4096];
  // Output is read to end of file before waitpid, so a child that fills the pipe can't block while
  // the parent waits for it.
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    result.output.append(buffer, static_cast<size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // A death by signal maps to 128 plus the signal number, e.g. SIGKILL (9) gives 137. If spawning
  // failed, exitCode stays -1.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.errors = testsupport::ReadFile(errorsPath);
  return result;
}

}  // namespace detecttest
