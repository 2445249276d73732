// The end of the user's session (SIGTERM, or SIGHUP when the terminal or the
// login goes away) ends Ambrill the way its Close button does. The signal
// handler only writes a byte to a pipe; a socket notifier reads it on the
// thread of the event loop, where the program may do anything.
#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;
namespace platform {
class SignalPipe;
}

namespace shell {

class TerminationSignals {
 public:
  // Installs the handlers of SIGTERM and SIGHUP (one object at a time; a
  // QApplication must exist). For every signal, once the event loop runs:
  // the program is marked as ending (see Ending()), modal dialogs still open
  // are rejected, and onSignal is called from the event loop. Signals that
  // arrive before that call has returned are absorbed by it.
  explicit TerminationSignals(std::function<void()> onSignal);
  // Restores the earlier handlers and clears the ending mark.
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // False when the pipe or the handlers could not be set up (the signals
  // then keep their earlier handling).
  bool installed() const { return installed_; }

 private:
  void dispatch();

  std::function<void()> onSignal_;
  std::unique_ptr<platform::SignalPipe> pipe_;
  std::unique_ptr<QSocketNotifier> notifier_;
  bool installed_ = false;
  bool queued_ = false;  // onSignal is due or running
};

// True once a termination signal has reached the event loop: nobody is left
// to answer a dialog, so modal dialogs are no longer shown.
bool Ending();

}  // namespace shell
