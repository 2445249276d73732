/*
 * Starts programs with posix_spawn, without a shell. SpawnDetached reaps its child on a detached
 * thread, while a StartProgram child is reaped only by WaitForProgram. Also reports this process's
 * ids and reads random bytes with getrandom.
 */
#include "platform/process.h"

#include <pthread.h>
#include <spawn.h>
#include <sys/random.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <thread>

extern char** environ;

namespace platform {

bool SpawnDetached(const std::string& program, const std::vector<std::string>& arguments) {
  if (program.empty()) return false;
  std::vector<char*> argv;
  // argv starts with the program path, then the arguments, and ends with the null entry that
  // posix_spawn requires.
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  // A waiting thread reaps the program when it ends.
  std::thread([pid] {
    int status = 0;
    ::waitpid(pid, &status, 0);
  }).detach();
  return true;
}

std::vector<std::string> CurrentEnvironment() {
  std::vector<std::string> entries;
  for (char** e = environ; e && *e; ++e) entries.emplace_back(*e);
  return entries;
}

int StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment, bool outputToStandardError, int& processId) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // Only these entries form the child's environment; nothing is taken from environ.
  std::vector<char*> envp;
  for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard output becomes a duplicate of standard error before the program runs.
  if (outputToStandardError) posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
  pid_t pid = 0;
  const int rc = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // On failure processId is left untouched and rc is posix_spawn's error number.
  if (rc == 0) processId = pid;
  return rc;
}

int WaitForProgram(int processId, ProgramEnd& end) {
  int status = 0;
  while (::waitpid(processId, &status, 0) < 0) {
    if (errno != EINTR) return errno;
  }
  // A status that is neither an exit nor a signal leaves both fields at their defaults.
  end = ProgramEnd();
  if (WIFEXITED(status)) {
    end.exited = true;
    end.exitCode = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    end.signal = WTERMSIG(status);
  }
  return 0;
}

int CurrentProcessId() { return static_cast<int>(::getpid()); }

// pthread_t converted to an integer; an id may be reused once its thread has ended.
uint64_t CurrentThreadId() { return static_cast<uint64_t>(::pthread_self()); }

bool RandomBytes(void* out, size_t size) {
  auto* bytes = static_cast<unsigned char*>(out);
  size_t done = 0;
  while (done < size) {
    // getrandom may return fewer bytes than asked, so the loop carries on from done; EINTR is
    // retried, and an error or a zero return gives false.
    const ssize_t n = ::getrandom(bytes + done, size - done, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace platform
