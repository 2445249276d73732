#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <atomic>
#include <memory>

#include "tests/support/gui/qt_test_app.h"
#include "transfer/workbench/thread_ex.h"

namespace {

class ThreadExTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::QtTestApp(); }
};

// The slot wakes the worker from the worker's own thread before the worker
// has begun to wait: the wake must not be lost.
TEST_F(ThreadExTest, WakeBeforeWaitIsNotLost) {
  QThreadEx thread;
  QObject::connect(&thread, &QThreadEx::Emit_RunUIFunction, [](QThreadEx* t) { t->WakeAll(); });
  for (int i = 0; i < 50; ++i) {
    thread.start();
    ASSERT_TRUE(thread.wait(10000)) << "start " << i;
  }
}

// The usual client: a queued call on the user-interface thread that wakes
// the worker as its last step; the same object serves two starts.
TEST_F(ThreadExTest, ClientSlotRunsOnTheUiThreadOncePerStart) {
  QThreadEx thread;
  QObject receiver;
  int calls = 0;
  bool onUiThread = true;
  QObject::connect(&thread, &QThreadEx::Emit_RunUIFunction, &receiver, [&](QThreadEx* t) {
    ++calls;
    onUiThread = onUiThread && QThread::currentThread() == qApp->thread();
    t->WakeAll();
  });
  for (int run = 1; run <= 2; ++run) {
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 10000);
    EXPECT_EQ(calls, run);
  }
  EXPECT_TRUE(onUiThread);
  // Starting while running does nothing extra.
  thread.start();
  thread.start();
  QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 10000);
  EXPECT_EQ(calls, 3);
}

// A client that goes away while its worker waits (its queued call dropped):
// deleting the thread object ends the worker first.
TEST_F(ThreadExTest, DeletingWhileTheWorkerWaitsEndsTheWorker) {
  auto thread = std::make_unique<QThreadEx>();
  auto receiver = std::make_unique<QObject>();
  QObject::connect(thread.get(), &QThreadEx::Emit_RunUIFunction, receiver.get(), [](QThreadEx*) {});
  thread->start();
  QTRY_VERIFY_WITH_TIMEOUT(thread->isRunning(), 10000);
  receiver.reset();
  thread.reset();  // must return: the worker is woken and joined
  SUCCEED();
}

}  // namespace
