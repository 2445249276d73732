#include "transfer/shell/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

#include "transfer/shell/message_box.h"

namespace shell {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP};

// The pipe's write end for the handler; -1 while no object is installed.
volatile sig_atomic_t g_writeFd = -1;
struct sigaction g_previous[2];
bool g_ending = false;

extern "C" void OnTerminationSignal(int signalNumber) {
  const int savedErrno = errno;
  const int fd = g_writeFd;
  if (fd >= 0) {
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds a wake-up; nothing is lost by dropping this one.
    ssize_t written = ::write(fd, &byte, 1);
    (void)written;
  }
  errno = savedErrno;
}

}  // namespace

bool Ending() { return g_ending; }

TerminationSignals::TerminationSignals(std::function<void()> onSignal) : onSignal_(std::move(onSignal)) {
  if (g_writeFd >= 0) return;  // another object handles the signals
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  readFd_ = fds[0];
  g_writeFd = fds[1];
  struct sigaction action = {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // the transfer's system calls go on undisturbed
  for (size_t i = 0; i < 2; ++i) {
    if (::sigaction(kSignals[i], &action, &g_previous[i]) != 0) {
      for (size_t j = 0; j < i; ++j) ::sigaction(kSignals[j], &g_previous[j], nullptr);
      ::close(fds[1]);
      ::close(fds[0]);
      g_writeFd = -1;
      readFd_ = -1;
      return;
    }
  }
  notifier_ = std::make_unique<QSocketNotifier>(readFd_, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { dispatch(); });
  installed_ = true;
}

TerminationSignals::~TerminationSignals() {
  if (!installed_) return;
  for (size_t i = 0; i < 2; ++i) ::sigaction(kSignals[i], &g_previous[i], nullptr);
  const int writeFd = g_writeFd;
  g_writeFd = -1;
  notifier_.reset();
  ::close(writeFd);
  ::close(readFd_);
  g_ending = false;
}

void TerminationSignals::dispatch() {
  unsigned char bytes[64];
  while (::read(readFd_, bytes, sizeof bytes) > 0) {
  }
  g_ending = true;
  RejectOpenDialogs();
  if (queued_) return;  // the call to come answers this signal too
  queued_ = true;
  // Called once the loops of the rejected dialogs have returned, so that
  // onSignal never runs under a dialog that is about to close.
  QMetaObject::invokeMethod(
      notifier_.get(),
      [this] {
        if (onSignal_) onSignal_();
        queued_ = false;
      },
      Qt::QueuedConnection);
}

}  // namespace shell
