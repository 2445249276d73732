// A thread that hands a long operation back to the user-interface thread: its
// body emits Emit_RunUIFunction(this), which a client connects to its own
// slot, and then waits until that slot calls WakeAll(). The wake-up is
// sticky, so a WakeAll() that comes before the worker waits is not lost, and
// the destructor wakes and joins a waiting worker, so the worker never
// outlives the object.
#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

class QThreadEx : public QThread {
  Q_OBJECT
 public:
  QThreadEx();
  ~QThreadEx() override;

  // Ends the wait of the current start (also when called before the wait).
  void WakeAll();

 signals:
  void Emit_RunUIFunction(QThreadEx* pThreadEx);

 public slots:
  void RunUIFunction(QThreadEx*) {}
  virtual void On_moveThreadProc(QThreadEx*) {}

 protected:
  void run() override;

 private:
  QMutex mutex_;
  QWaitCondition condition_;
  bool woken_ = false;
  bool stopping_ = false;  // set for good by the destructor
};
