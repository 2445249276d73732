// Runs other programs from tests: to completion with their output captured,
// or in the background with their standard output readable line by line.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace testsupport {

struct ProcessResult {
  int exitCode = -1;  // exit status, or 128 + signal
  std::string out;    // standard output
  std::string err;    // standard error
};

// Runs argv[0] (a path, no shell) with the arguments, optionally in the
// folder cwd, and waits for it.
ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& cwd = std::string());

// A program running in the background; killed (SIGKILL) when still running
// at destruction.
class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& argv);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // The next line of its standard output (without the newline); false at
  // end of output.
  bool ReadLine(std::string& line);
  // Sends a signal.
  void Kill(int signal);
  // Waits for the end; the exit code, or 128 + signal.
  int Wait();

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::string pending_;
};

}  // namespace testsupport
