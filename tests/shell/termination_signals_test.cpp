// SIGTERM and SIGHUP turned into calls on the event loop: the handler only
// wakes the loop, signals close together are answered once, modal dialogs
// still open are rejected and none is shown while the program ends.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <csignal>
#include <functional>

#include "tests/support/gui/qt_test_app.h"
#include "tests/support/gui/qt_wait.h"
#include "transfer/shell/message_box.h"
#include "transfer/shell/termination_signals.h"

namespace {

// A dialog that counts how often it was shown.
class CountingDialog : public QDialog {
 public:
  int shown = 0;

 protected:
  void showEvent(QShowEvent* event) override {
    ++shown;
    QDialog::showEvent(event);
  }
};

TEST(TerminationSignals, EachSignalIsAnsweredOnTheEventLoop) {
  testsupport::QtTestApp();
  int calls = 0;
  std::function<void()> duringCall;
  {
    shell::TerminationSignals termination([&] {
      ++calls;
      if (duringCall) duringCall();
    });
    ASSERT_TRUE(termination.installed());
    EXPECT_FALSE(shell::Ending());

    ::raise(SIGTERM);
    EXPECT_EQ(calls, 0);  // the handler only wrote to the pipe
    ASSERT_TRUE(testsupport::ProcessUntil([&] { return calls == 1; }));
    EXPECT_TRUE(shell::Ending());

    // Two signals before the loop runs again: one answer.
    ::raise(SIGHUP);
    ::raise(SIGHUP);
    ASSERT_TRUE(testsupport::ProcessUntil([&] { return calls == 2; }));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 2);

    // A second signal while the answer runs its own event loop (as Close
    // during a transfer does) is absorbed by that answer.
    duringCall = [&] {
      duringCall = nullptr;
      ::raise(SIGTERM);
      testsupport::ProcessPendingEvents();  // its byte is in the pipe already
    };
    ::raise(SIGTERM);
    ASSERT_TRUE(testsupport::ProcessUntil([&] { return calls == 3 && !duringCall; }));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 3);
  }
  // Gone: the default handling is back and the ending mark is cleared.
  struct sigaction now = {};
  ASSERT_EQ(::sigaction(SIGTERM, nullptr, &now), 0);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
  ASSERT_EQ(::sigaction(SIGHUP, nullptr, &now), 0);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
  EXPECT_FALSE(shell::Ending());
}

TEST(TerminationSignals, OpenDialogsAreRejectedAndNoneIsShownAfterwards) {
  testsupport::QtTestApp();
  int calls = 0;
  shell::TerminationSignals termination([&] { ++calls; });
  ASSERT_TRUE(termination.installed());

  // A message box over a dialog, both waiting for an answer when the signal comes.
  CountingDialog dialog;
  QMessageBox::StandardButton boxAnswer = QMessageBox::Ok;
  bool boxReturned = false;
  QTimer::singleShot(0, &dialog, [&] {
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    boxAnswer = shell::ShowMessage(&dialog, shell::MessageKind::Question, "Ambrill", "Delete the files?",
                                   QMessageBox::Ok | QMessageBox::Cancel);
    boxReturned = true;
  });
  EXPECT_EQ(shell::ExecModal(&dialog), QDialog::Rejected);
  EXPECT_TRUE(boxReturned);
  EXPECT_NE(boxAnswer, QMessageBox::Ok);
  EXPECT_FALSE(dialog.isVisible());
  ASSERT_TRUE(testsupport::ProcessUntil([&] { return calls == 1; }));

  // Ending: nobody is asked any more.
  CountingDialog later;
  EXPECT_EQ(shell::ExecModal(&later), QDialog::Rejected);
  EXPECT_EQ(later.shown, 0);
  EXPECT_EQ(shell::ShowMessage(nullptr, shell::MessageKind::Question, "Ambrill", "Delete the files?",
                               QMessageBox::Ok | QMessageBox::Cancel),
            QMessageBox::NoButton);
}

}  // namespace
