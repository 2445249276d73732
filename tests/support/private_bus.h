// A private D-Bus bus for tests (a dbus-daemon child listening on a socket in
// a scratch folder) and small helpers to start and stop test programs.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/wait.h"

namespace testsupport {

class PrivateBus {
 public:
  // Starts dbus-daemon with the session configuration on folder + "bus".
  explicit PrivateBus(const std::string& folder);
  ~PrivateBus();
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  // True once the daemon listens.
  bool ready() const { return ready_; }
  const std::string& address() const { return address_; }

 private:
  pid_t pid_ = -1;
  bool ready_ = false;
  std::string address_;
};

// Starts argv[0] with the arguments (no shell); -1 on failure.
pid_t StartProgram(const std::vector<std::string>& argv);
// Sends SIGTERM to a program started by StartProgram and reaps it.
void StopProgram(pid_t pid);

}  // namespace testsupport
