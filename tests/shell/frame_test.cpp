#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/gui/qt_test_app.h"
#include "transfer/shell/control_styles.h"
#include "transfer/shell/kov_main_widget.h"
#include "transfer/shell/message_box.h"
#include "transfer/shell/widget_base.h"

namespace {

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

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::QtTestApp(); }
};

TEST_F(FrameTest, PressDecidesBetweenMovingAndEdgeCursor) {
  for (const PressCase& c : kPressCases) {
    SCOPED_TRACE(c.what);
    QKovMainWidget frame;
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    ASSERT_EQ(frame.size(), QSize(813, 575));
    const QPoint start = frame.pos();
    const QPoint press(c.x, c.y);
    QTest::mousePress(&frame, Qt::LeftButton, Qt::NoModifier, press);
    EXPECT_EQ(frame.IsMoving(), c.moves);
    EXPECT_EQ(frame.cursor().shape(), c.cursor);
    QMouseEvent move(QEvent::MouseMove, press + QPoint(40, 30), frame.mapToGlobal(press) + QPoint(40, 30),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&frame, &move);
    if (c.moves)
      EXPECT_EQ(frame.pos(), start + QPoint(40, 30));
    else
      EXPECT_EQ(frame.pos(), start);
    QTest::mouseRelease(&frame, Qt::LeftButton, Qt::NoModifier, press);
    EXPECT_FALSE(frame.IsMoving());
    EXPECT_FALSE(frame.IsLeftPressed());
  }
}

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

TEST_F(FrameTest, EscapeAndWindowCloseAreHandedToTheOwner) {
  QKovMainWidget frame;
  frame.show();
  QSignalSpy close(&frame, &QKovMainWidget::emit_ButClose_clicked);
  QTest::keyClick(&frame, Qt::Key_Escape);
  frame.close();
  EXPECT_EQ(close.count(), 2);
  EXPECT_TRUE(frame.isVisible());  // only the owner closes it
  frame.CloseFrame();
  EXPECT_FALSE(frame.isVisible());
  EXPECT_EQ(close.count(), 2);
}

TEST_F(FrameTest, PopupMenuRefusesANullMenuAndSitsUnderTheHelpButton) {
  QKovMainWidget frame;
  frame.show();
  EXPECT_FALSE(frame.PopupMenu(nullptr));
  auto* help = frame.findChild<QPushButton*>("m_pButHelp");
  EXPECT_EQ(frame.PopupPoint(), help->mapToGlobal(help->rect().bottomRight()) - QPoint(76, 8));
}

TEST_F(FrameTest, TitleStylesComeFromTheSettingsFile) {
  ASSERT_TRUE(shell::LoadControlStyles());
  QKovMainWidget frame;
  frame.ApplyTitleStyles();
  EXPECT_TRUE(frame.findChild<QPushButton*>("m_pButClose")->styleSheet().contains("glyph_close"));
  EXPECT_TRUE(frame.findChild<QPushButton*>("m_pButSetting")->styleSheet().contains("glyph_setting"));
}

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

class Echo : public QBasicWidget {
 public:
  int WindowProc(int message, int w, QWidget*) override { return message + w; }
};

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
