#include "transfer/workbench/thread_ex.h"

#include <QMutexLocker>

QThreadEx::QThreadEx() : QThread(nullptr) {}

QThreadEx::~QThreadEx() {
  {
    QMutexLocker lock(&mutex_);
    stopping_ = true;
    condition_.wakeAll();
  }
  wait();
}

void QThreadEx::WakeAll() {
  QMutexLocker lock(&mutex_);
  woken_ = true;
  condition_.wakeAll();
}

void QThreadEx::run() {
  {
    // A wake left over from an earlier start must not end this one.
    QMutexLocker lock(&mutex_);
    woken_ = false;
  }
  emit Emit_RunUIFunction(this);
  QMutexLocker lock(&mutex_);
  while (!woken_ && !stopping_) condition_.wait(&mutex_);
}
