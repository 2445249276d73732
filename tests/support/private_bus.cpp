/*
 * Runs helper programs as child processes: StartProgram spawns, StopProgram terminates and reaps,
 * and PrivateBus uses both to keep a dbus-daemon on a socket in a scratch folder for its own
 * lifetime.
 */
#include "tests/support/private_bus.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

extern char** environ;

namespace testsupport {

pid_t StartProgram(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  // The pointers borrow argv's strings, which outlive the spawn; posix_spawnp searches PATH and
  // the child gets this process's environment.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
  return pid;
}

void StopProgram(pid_t pid) {
  // The -1 of a failed start is ignored here, so the destructor can call this without checking.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
}

PrivateBus::PrivateBus(const std::string& folder) {
  std::string socket = folder + "bus";
  address_ = "unix:path=" + socket;
  pid_ = StartProgram({"dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=" + address_});
  if (pid_ <= 0) return;
  // Ready only once the socket file exists and is a socket; a daemon that failed to start leaves
  // ready false.
  ready_ = WaitUntil(
      [&] {
        struct stat info {};
        return stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
      },
      10000);
}

PrivateBus::~PrivateBus() { StopProgram(pid_); }

}  // namespace testsupport
