// Signals turned into bytes on a pipe. The handler only writes the signal's
// number to the pipe; the program watches the read end (an event loop's
// notifier) and answers there, where it may do anything.
#pragma once

#include <initializer_list>

namespace platform {

class SignalPipe {
 public:
  // Installs the handlers of the signals given (restarting interrupted
  // calls, so work in progress goes on undisturbed). One object at a time:
  // a second one installs nothing.
  explicit SignalPipe(std::initializer_list<int> signalNumbers);
  // Restores the earlier handlers and closes the pipe.
  ~SignalPipe();
  SignalPipe(const SignalPipe&) = delete;
  SignalPipe& operator=(const SignalPipe&) = delete;

  // False when the pipe or a handler could not be set up (the signals then
  // keep their earlier handling).
  bool installed() const { return installed_; }
  // The end to watch for reading; -1 when not installed.
  int readFd() const { return readFd_; }
  // Reads what is waiting in the pipe without blocking.
  void Drain();

 private:
  int readFd_ = -1;
  bool installed_ = false;
};

}  // namespace platform
