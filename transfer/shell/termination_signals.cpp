#include "transfer/shell/termination_signals.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSocketNotifier>
#include <csignal>

#include "platform/signal_pipe.h"
#include "transfer/shell/message_box.h"

namespace shell {

namespace {

bool g_ending = false;

}  // namespace

bool Ending() { return g_ending; }

TerminationSignals::TerminationSignals(std::function<void()> onSignal) : onSignal_(std::move(onSignal)) {
  pipe_ = std::make_unique<platform::SignalPipe>(std::initializer_list<int>{SIGTERM, SIGHUP});
  if (!pipe_->installed()) {
    pipe_.reset();  // no pipe, or another object handles the signals
    return;
  }
  notifier_ = std::make_unique<QSocketNotifier>(pipe_->readFd(), QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { dispatch(); });
  installed_ = true;
}

TerminationSignals::~TerminationSignals() {
  if (!installed_) return;
  notifier_.reset();
  pipe_.reset();
  g_ending = false;
}

void TerminationSignals::dispatch() {
  pipe_->Drain();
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
