/*
 * Starts other programs with posix_spawn, their output sent to close-on-exec pipes. RunProcess
 * reads stdout and stderr together with poll until both reach end of file, then reaps the child
 * and reports its exit code. ChildProcess keeps the pid and the read end of its stdout pipe.
 * ReadLine keeps partial lines in pending_. Wait reaps the child and clears pid_, so the
 * destructor only kills and reaps a child nobody has waited for.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

// Passed to posix_spawn so that each child gets the test's current environment.
extern char** environ;

namespace testsupport {

namespace {

// The pointers point into the strings of argv, so the result is only valid while argv lives. The
// const_cast is needed because posix_spawn takes char* const[]. The nullptr ends the list as exec
// requires.
std::vector<char*> ArgvOf(const std::vector<std::string>& argv) {
  std::vector<char*> out;
  for (const auto& a : argv) out.push_back(const_cast<char*>(a.c_str()));
  out.push_back(nullptr);
  return out;
}

// Retries waitpid when a signal interrupts it. A normal exit gives its status; death by a signal
// gives 128 + the signal, so SIGKILL (9) gives 137. A failed waitpid gives -1.
int WaitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& cwd) {
  ProcessResult result;
  int outPipe[2], errPipe[2];
  // O_CLOEXEC keeps the pipe ends out of the child's program; the dup2 copies on fds 1 and 2 do
  // not carry the flag.
  if (pipe2(outPipe, O_CLOEXEC) != 0) return result;
  if (pipe2(errPipe, O_CLOEXEC) != 0) {
    close(outPipe[0]);
    close(outPipe[1]);
    return result;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  auto args = ArgvOf(argv);
  pid_t pid = -1;
  // args[0] is used as a path; posix_spawn, unlike posix_spawnp, does not search PATH.
  int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must close its write ends; otherwise read never returns 0 and the loop below never
  // ends.
  close(outPipe[1]);
  close(errPipe[1]);
  if (rc == 0) {
    // Both pipes are polled at once, so a child that fills one pipe cannot block while the parent
    // waits on the other.
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    while (open > 0) {
      if (poll(fds, 2, -1) < 0) {
        if (errno == EINTR) continue;
        break;
      }
      for (int i = 0; i < 2; ++i) {
        if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        char buf[4096];
        ssize_t n = read(fds[i].fd, buf, sizeof buf);
        if (n > 0) {
          sinks[i]->append(buf, static_cast<size_t>(n));
        } else if (n == 0 || errno != EINTR) {
          fds[i].fd = -1;
          --open;
        }
      }
    }
    result.exitCode = WaitFor(pid);
  }
  close(outPipe[0]);
  close(errPipe[0]);
  return result;
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
  int outPipe[2];
  if (pipe2(outPipe, O_CLOEXEC) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
  auto args = ArgvOf(argv);
  pid_t pid = -1;
  int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(outPipe[1]);
  // On failure pid_ and out_ stay -1: started() is false and ReadLine returns false.
  if (rc != 0) {
    close(outPipe[0]);
    return;
  }
  pid_ = pid;
  out_ = outPipe[0];
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    WaitFor(pid_);
  }
  if (out_ >= 0) close(out_);
}

// Lines already buffered are returned before read is called again, and read blocks until the child
// writes. Text after the last newline is never returned.
bool ChildProcess::ReadLine(std::string& line) {
  for (;;) {
    size_t nl = pending_.find('\n');
    if (nl != std::string::npos) {
      line = pending_.substr(0, nl);
      pending_.erase(0, nl + 1);
      return true;
    }
    if (out_ < 0) return false;
    char buf[512];
    ssize_t n = read(out_, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    pending_.append(buf, static_cast<size_t>(n));
  }
}

void ChildProcess::Kill(int signal) {
  if (pid_ > 0) kill(pid_, signal);
}

int ChildProcess::Wait() {
  if (pid_ <= 0) return -1;
  int code = WaitFor(pid_);
  // Cleared so that the destructor does not kill a pid that has already been reaped, and so that a
  // second Wait returns -1.
  pid_ = -1;
  return code;
}

}  // namespace testsupport
