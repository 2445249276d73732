/*
 * Turns the listed signals into bytes on a non-blocking pipe: the constructor stores the write end
 * in a file-scope slot and installs OnSignal, which writes the signal number there. The destructor
 * restores the saved handlers, and Drain empties the read end.
 */
#include "platform/signal_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace platform {

namespace {

constexpr size_t kMaxSignals = 8;

// The pipe's write end for the handler; -1 while no object is installed.
volatile sig_atomic_t g_writeFd = -1;
int g_signals[kMaxSignals];
struct sigaction g_previous[kMaxSignals];
size_t g_count = 0;

// Does only one write, saving and restoring errno so the interrupted code sees its own value.
extern "C" void OnSignal(int signalNumber) {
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

void RestoreHandlers(size_t count) {
  for (size_t i = 0; i < count; ++i) ::sigaction(g_signals[i], &g_previous[i], nullptr);
}

}  // namespace

SignalPipe::SignalPipe(std::initializer_list<int> signalNumbers) {
  if (g_writeFd >= 0 || signalNumbers.size() > kMaxSignals) return;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  // Published before any handler is installed, so a signal arriving during setup already finds the
  // pipe.
  g_writeFd = fds[1];
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  g_count = 0;
  for (int signalNumber : signalNumbers) {
    g_signals[g_count] = signalNumber;
    if (::sigaction(signalNumber, &action, &g_previous[g_count]) != 0) {
      // Restores only the handlers already replaced; the failing signal's handler was never
      // changed.
      RestoreHandlers(g_count);
      g_count = 0;
      g_writeFd = -1;
      ::close(fds[1]);
      ::close(fds[0]);
      return;
    }
    ++g_count;
  }
  readFd_ = fds[0];
  installed_ = true;
}

SignalPipe::~SignalPipe() {
  if (!installed_) return;
  RestoreHandlers(g_count);
  g_count = 0;
  // Copied and cleared before closing, so the handler never sees a descriptor that is being
  // closed.
  const int writeFd = g_writeFd;
  g_writeFd = -1;
  ::close(writeFd);
  ::close(readFd_);
}

void SignalPipe::Drain() {
  unsigned char bytes[64];
  // Stops when read returns 0 or fails, including EAGAIN once the non-blocking pipe is empty.
  while (readFd_ >= 0 && ::read(readFd_, bytes, sizeof bytes) > 0) {}
}

}  // namespace platform
