/*
 * Drives the frameless main window QKovMainWidget under a test Qt application at the design font,
 * where UiScale is 1 and the frame is 813 by 575. A mouse press decides between moving the window,
 * showing an edge sizing cursor, or neither; title buttons emit their own signals; the client
 * widget sits under the title bar inside fixed borders; and close requests reach the owner as the
 * Close signal. Further tests cover the style files and their failure reports through a message
 * hook, the popup menu anchor, and the synchronous message interface of QWidgetBase.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include "tests/support/gui/qt_test_app.h"
#include "transfer/shell/control_styles.h"
#include "transfer/shell/kov_main_widget.h"
#include "transfer/shell/message_box.h"
#include "transfer/shell/ui_metrics.h"
#include "transfer/shell/widget_base.h"

namespace {

// One press on the frame: where it lands, whether the following 40,30 drag moves the window, and
// the cursor shown right after the press.
struct PressCase {
  const char* what;
  int x;
  int y;  // negative: measured from the bottom edge
  bool moves;
  Qt::CursorShape cursor;
};

// The frame is 813 x 575; rect().right() is 812 and bottom() 574.
const PressCase kPressCases[] = {
    {"title, 10 px from the left edge: near the left edge, no move", 10, 20, false, Qt::SizeHorCursor},
    {"15 px from the left edge: horizontal sizing cursor", 15, 200, false, Qt::SizeHorCursor},
    {"15 px from the right edge", 812 - 15, 200, false, Qt::SizeHorCursor},
    {"near the bottom edge", 400, 574 - 26, false, Qt::SizeVerCursor},
    {"left and bottom", 15, 574 - 26, false, Qt::SizeBDiagCursor},
    {"right and bottom", 812 - 15, 574 - 26, false, Qt::SizeFDiagCursor},
    {"title bar, well inside", 300, 20, true, Qt::ArrowCursor},
    {"above the drag area", 300, 10, false, Qt::ArrowCursor},
    {"below the drag area but clear of the bottom edge", 300, 574 - 20, false, Qt::ArrowCursor},
    {"21 px in from the left", 21, 100, true, Qt::ArrowCursor},
    {"20 px in from the left: still near the edge", 20, 100, false, Qt::SizeHorCursor},
};

// At the design font the frame has the design's sizes.
class FrameTest : public ::testing::Test {
 protected:
  // Expected sizes are design pixels, so the test stops unless the scale derived from the app font
  // is exactly 1.
  void SetUp() override { ASSERT_EQ(shell::UiScale(), 1.0); }
  // The application is created before the font is applied, and since members are destroyed in
  // reverse order the font is restored before the application goes.
  testsupport::QtAppFirst app_;
  testsupport::ScopedAppFont font_{testsupport::ScopedAppFont::Design()};
};

// The rows show edge zones winning over the title: a press at x=10 in the title gives the sizing
// cursor and no move, x=20 still counts as near the left edge while x=21 moves, and y=10 lies
// above the drag area.
TEST_F(FrameTest, PressDecidesBetweenMovingAndEdgeCursor) {
  for (const PressCase& c : kPressCases) {
    SCOPED_TRACE(c.what);
    // A new frame per row, so no press, moving or cursor state carries over.
    QKovMainWidget frame;
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    ASSERT_EQ(frame.size(), QSize(813, 575));
    const QPoint start = frame.pos();
    const QPoint press(c.x, c.y);
    QTest::mousePress(&frame, Qt::LeftButton, Qt::NoModifier, press);
    EXPECT_EQ(frame.IsMoving(), c.moves);
    EXPECT_EQ(frame.cursor().shape(), c.cursor);
    // The move is sent directly with both local and global positions shifted by 40,30; a frame
    // that moves itself follows by exactly that delta.
    QMouseEvent move(QEvent::MouseMove, press + QPoint(40, 30), frame.mapToGlobal(press) + QPoint(40, 30),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&frame, &move);
    if (c.moves) EXPECT_EQ(frame.pos(), start + QPoint(40, 30));
    else EXPECT_EQ(frame.pos(), start);
    // Release clears the moving and left-pressed flags whatever the press started.
    QTest::mouseRelease(&frame, Qt::LeftButton, Qt::NoModifier, press);
    EXPECT_FALSE(frame.IsMoving());
    EXPECT_FALSE(frame.IsLeftPressed());
  }
}

// With a title height of 35 the client sits at 15,32 and measures 813-30=783 by 575-35-15=525,
// while the title widget spans the full width at 32 high; SetClient reparents the client so the
// frame owns it, and a resize to 900 by 600 recomputes it.
TEST_F(FrameTest, ClientAndTitleBarFollowTheTitleHeight) {
  QKovMainWidget frame;
  auto* client = new QWidget();
  frame.SetClient(client);
  frame.SetTitleHeight(35);
  frame.show();
  EXPECT_EQ(client->parentWidget(), &frame);
  EXPECT_FALSE(client->isWindow());
  EXPECT_EQ(client->geometry(), QRect(15, 32, 813 - 30, 575 - 35 - 15));
  EXPECT_EQ(frame.findChild<QWidget*>("m_pWidgetTitle")->geometry(), QRect(0, 0, 813, 32));
  frame.resize(900, 600);
  EXPECT_EQ(client->geometry(), QRect(15, 32, 900 - 30, 600 - 35 - 15));
  EXPECT_TRUE(frame.windowFlags() & Qt::FramelessWindowHint);
}

// Each of the four title buttons fires its own signal exactly once; the frame has no maximize
// button.
TEST_F(FrameTest, TitleButtonsEmitTheirSignals) {
  QKovMainWidget frame;
  frame.show();
  QSignalSpy close(&frame, &QKovMainWidget::emit_ButClose_clicked);
  QSignalSpy help(&frame, &QKovMainWidget::emit_ButHelp_clicked);
  QSignalSpy setting(&frame, &QKovMainWidget::emit_ButSetting_clicked);
  QSignalSpy min(&frame, &QKovMainWidget::emit_ButMin_clicked);
  QTest::mouseClick(frame.findChild<QPushButton*>("m_pButClose"), Qt::LeftButton);
  QTest::mouseClick(frame.findChild<QPushButton*>("m_pButHelp"), Qt::LeftButton);
  QTest::mouseClick(frame.findChild<QPushButton*>("m_pButSetting"), Qt::LeftButton);
  QTest::mouseClick(frame.findChild<QPushButton*>("m_pButMin"), Qt::LeftButton);
  EXPECT_EQ(close.count(), 1);
  EXPECT_EQ(help.count(), 1);
  EXPECT_EQ(setting.count(), 1);
  EXPECT_EQ(min.count(), 1);
  EXPECT_EQ(frame.findChild<QPushButton*>("m_pButMax"), nullptr);
}

// The window manager's close (Alt+F4) and Ctrl+Q are the owner's Close;
// Escape closes nothing.
TEST_F(FrameTest, WindowCloseAndCtrlQAreHandedToTheOwnerEscapeIsNot) {
  QKovMainWidget frame;
  frame.show();
  QApplication::setActiveWindow(&frame);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  QSignalSpy close(&frame, &QKovMainWidget::emit_ButClose_clicked);
  QTest::keyClick(&frame, Qt::Key_Escape);
  EXPECT_EQ(close.count(), 0);
  // close() goes through the close event, which the frame turns into the Close signal and refuses,
  // so the window stays up; CloseFrame hides it without emitting.
  frame.close();
  EXPECT_EQ(close.count(), 1);
  QTest::keyClick(&frame, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(close.count(), 2);
  EXPECT_TRUE(frame.isVisible());  // only the owner closes it
  frame.CloseFrame();
  EXPECT_FALSE(frame.isVisible());
  EXPECT_EQ(close.count(), 2);
}

// Where the window system moves windows (Wayland), a drag of the title asks
// it to, once, and the frame does not move itself.
class SystemMovingFrame : public QKovMainWidget {
 public:
  // Counts requests so the test can check only one is made per drag.
  int asked = 0;

 protected:
  // Returning true tells the frame the window system has taken the move, so the frame must not
  // reposition itself.
  bool StartSystemMove() override {
    ++asked;
    return true;
  }
};

TEST_F(FrameTest, TitleDragIsHandedToTheWindowSystemWhenItMoves) {
  SystemMovingFrame frame;
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  const QPoint start = frame.pos();
  const QPoint press(300, 20);
  QTest::mousePress(&frame, Qt::LeftButton, Qt::NoModifier, press);
  // Two moves in one drag; only the first may ask the window system.
  for (int step = 1; step <= 2; ++step) {
    QMouseEvent move(QEvent::MouseMove, press + QPoint(20 * step, 10), frame.mapToGlobal(press) + QPoint(20 * step, 10),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&frame, &move);
  }
  EXPECT_EQ(frame.asked, 1);
  EXPECT_EQ(frame.pos(), start);
  QTest::mouseRelease(&frame, Qt::LeftButton, Qt::NoModifier, press);
}

// The frame never gets smaller than its client's layout, and its fixed
// sizes follow the font.
TEST_F(FrameTest, MinimumSizeComesFromTheClientAndSizesFollowTheFont) {
  QKovMainWidget frame;
  auto* client = new QWidget();
  client->setMinimumSize(700, 400);
  frame.SetClient(client);
  frame.SetTitleHeight(35);
  // The minimum is the client's minimum plus 30 for the side borders and 35 plus 15 for title and
  // bottom: 730 by 450; a resize to 100 by 100 is clamped up to that.
  EXPECT_EQ(frame.minimumSize(), QSize(700 + 30, 400 + 35 + 15));
  frame.resize(100, 100);
  EXPECT_EQ(frame.size(), frame.minimumSize());

  // A 24 pixel font raises UiScale to at least 1.9; a frame built afterwards takes Scaled(813,
  // 575) as its size and a close button at least 2*26-2=50 pixels wide.
  QFont twice = testsupport::ScopedAppFont::Design();
  twice.setPixelSize(24);
  testsupport::ScopedAppFont larger(twice);
  ASSERT_GE(shell::UiScale(), 1.9);
  QKovMainWidget big;
  EXPECT_EQ(big.size(), shell::Scaled(813, 575));
  EXPECT_GE(big.findChild<QPushButton*>("m_pButClose")->width(), 2 * 26 - 2);
}

// Without the style files the title buttons show their glyphs as icons;
// their tooltips are also their accessible texts and follow the language.
TEST_F(FrameTest, TitleButtonsKeepIconsWithoutStylesAndDescribeThemselves) {
  // With the hook swallowing the error report, LoadControlStyles runs against a missing folder so
  // the title buttons get no style and fall back to icons; folder and hook are restored before any
  // frame is built.
  shell::SetMessageHook([](const shell::MessageRequest&) { return QMessageBox::Ok; });
  shell::SetAppDirectory("/nonexistent-folder");
  shell::LoadControlStyles();
  shell::SetAppDirectory(FERRONA_APP_DIR);
  shell::SetMessageHook(nullptr);
  QKovMainWidget frame;
  frame.ApplyTitleStyles();
  for (const char* name : {"m_pButClose", "m_pButMin", "m_pButHelp", "m_pButSetting"}) {
    auto* button = frame.findChild<QPushButton*>(name);
    EXPECT_FALSE(button->icon().isNull()) << name;
    EXPECT_FALSE(button->accessibleName().isEmpty()) << name;
    EXPECT_EQ(button->accessibleDescription(), button->toolTip()) << name;
  }
  // Once the shipped styles load, the close button's style draws the glyph and the icon is
  // dropped.
  ASSERT_TRUE(shell::LoadControlStyles());
  QKovMainWidget styled;
  styled.ApplyTitleStyles();
  EXPECT_TRUE(styled.findChild<QPushButton*>("m_pButClose")->icon().isNull());  // the style draws the glyph

  // Answers only the Close source text in the kovMainWidgetClass context; the empty QString it
  // returns for anything else leaves other texts untranslated.
  class German : public QTranslator {
   public:
    QString translate(const char* context, const char* source, const char*, int) const override {
      return QByteArray(context) == "kovMainWidgetClass" && QByteArray(source) == "Close" ? "Schließen" : QString();
    }
  } german;
  QCoreApplication::installTranslator(&german);
  // Retranslate rereads tooltips and accessible names while the translator is installed; they stay
  // translated after removal because they were already set.
  frame.Retranslate();
  QCoreApplication::removeTranslator(&german);
  EXPECT_EQ(frame.findChild<QPushButton*>("m_pButClose")->toolTip(), QString::fromUtf8("Schließen"));
  EXPECT_EQ(frame.findChild<QPushButton*>("m_pButClose")->accessibleName(), QString::fromUtf8("Schließen"));
}

TEST_F(FrameTest, PopupMenuRefusesANullMenuAndSitsUnderTheHelpButton) {
  QKovMainWidget frame;
  frame.show();
  EXPECT_FALSE(frame.PopupMenu(nullptr));
  auto* help = frame.findChild<QPushButton*>("m_pButHelp");
  // The popup point is the help button's bottom-right corner in global coordinates, moved 76 left
  // and 8 up.
  EXPECT_EQ(frame.PopupPoint(), help->mapToGlobal(help->rect().bottomRight()) - QPoint(76, 8));
}

TEST_F(FrameTest, TitleStylesComeFromTheSettingsFile) {
  ASSERT_TRUE(shell::LoadControlStyles());
  QKovMainWidget frame;
  frame.ApplyTitleStyles();
  // The settings file's entries for the close and setting buttons end up in each button's own
  // style sheet.
  EXPECT_TRUE(frame.findChild<QPushButton*>("m_pButClose")->styleSheet().contains("glyph_close"));
  EXPECT_TRUE(frame.findChild<QPushButton*>("m_pButSetting")->styleSheet().contains("glyph_setting"));
}

// Both loaders fail on a missing folder and each reports once through the hook with the full file
// path; the later LoadControlStyles after the folder is restored succeeds, so a failure leaves
// nothing behind that blocks a retry.
TEST_F(FrameTest, MissingStyleFilesAreReportedAndStartUpGoesOn) {
  std::vector<shell::MessageRequest> shown;
  shell::SetMessageHook([&](const shell::MessageRequest& r) {
    shown.push_back(r);
    return QMessageBox::Ok;
  });
  shell::SetAppDirectory("/nonexistent-folder");
  EXPECT_FALSE(shell::LoadControlStyles());
  EXPECT_FALSE(shell::LoadApplicationStyleSheet());
  shell::SetAppDirectory(FERRONA_APP_DIR);
  shell::SetMessageHook(nullptr);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].title, "Ambrill");
  EXPECT_EQ(shown[0].text, "File error: /nonexistent-folder/Ambrel_AnimationSetting.txt");
  EXPECT_EQ(shown[1].text, "File error: /nonexistent-folder/Ambrel_style.css");
  EXPECT_EQ(shown[0].kind, shell::MessageKind::About);
  EXPECT_TRUE(shell::LoadControlStyles());
}

// WindowProc returns message plus w, so the results show that SendMessage and PostMessage call it
// directly and hand back its value.
class Echo : public QBasicWidget {
 public:
  int WindowProc(int message, int w, QWidget*) override { return message + w; }
};

// The base dialog and widget answer 0 to both calls and report themselves as message targets;
// PostMessage returns WindowProc's result at once like SendMessage: 1126+5=1131 and 1126+6=1132.
TEST_F(FrameTest, MessageInterfaceAnswersSynchronously) {
  QBasicDialog dialog;
  QBasicWidget widget;
  for (QWidgetBase* base : {static_cast<QWidgetBase*>(&dialog), static_cast<QWidgetBase*>(&widget)}) {
    EXPECT_EQ(base->SendMessage(1126, 1, nullptr), 0);
    EXPECT_EQ(base->PostMessage(1150, 0, nullptr), 0);
    EXPECT_EQ(base->IsMessageTarget(), 1);
  }
  Echo echo;
  EXPECT_EQ(echo.SendMessage(1126, 5, nullptr), 1131);
  EXPECT_EQ(echo.PostMessage(1126, 6, nullptr), 1132);
}

}  // namespace
