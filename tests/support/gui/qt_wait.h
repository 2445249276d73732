// Waiting in a Qt test: the event loop runs until a condition holds, or
// until the events already due have been handled, never for a fixed time.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <functional>

#include "tests/support/wait.h"

namespace testsupport {

// Runs the event loop until condition holds (true) or timeoutMs passed
// (false). Events posted from other threads are handled as they come.
inline bool ProcessUntil(const std::function<bool()>& condition, int timeoutMs = kPatienceMs) {
  QDeadlineTimer deadline(timeoutMs);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!condition()) QThread::msleep(1);  // the other side's turn
  }
  return true;
}

// Handles what is due now: posted events, deferred deletes and ready
// descriptors (a signal's byte already in its pipe, a queued call), so that
// a test can check that nothing more happens.
inline void ProcessPendingEvents() {
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

}  // namespace testsupport
