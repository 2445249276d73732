// The program's own window decoration: a frameless, translucent top-level
// window that paints title bar, borders and corners from bitmaps, carries the
// title buttons and hosts the main dialog as its client. It is moved by
// dragging its title and margins (by the window system where it offers a
// move, as Wayland compositors must); it is never resized by dragging, and
// never gets smaller than its client's layout allows. Its sizes follow the
// font (ui_metrics.h).
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPoint>

class QLabel;
class QMenu;
class QPushButton;

class QKovMainWidget : public QDialog {
  Q_OBJECT
 public:
  explicit QKovMainWidget(QWidget* parent = nullptr);

  // Per-control styles of the title buttons; a button whose style is
  // missing shows its glyph as an icon instead.
  void ApplyTitleStyles();
  void SetClient(QWidget* widget);
  QWidget* Client() const { return m_client; }
  // The title bar's height in pixels (the client starts 3 design pixels
  // above it, where the title art ends).
  void SetTitleHeight(int height);
  int TitleHeight() const { return m_titleHeight; }
  QLabel* TitleLabel() const { return m_pLabelCaption; }
  // Shows menu modally under the help button; false for a null menu.
  bool PopupMenu(QMenu* menu);
  // The point PopupMenu shows a menu at, in screen coordinates.
  QPoint PopupPoint() const;
  // The title buttons' tooltips and accessible texts in the current language.
  void Retranslate();

  // Closes the frame for good (its owner's Close handling). A close asked
  // for in any other way (Ctrl+Q, the window manager, Alt+F4) is handed to
  // the owner as a Close click instead, so a running transfer is cancelled
  // first. Escape closes nothing: a main window is not a dialog.
  void CloseFrame();
  void reject() override;

  bool IsMoving() const { return m_moving; }
  bool IsLeftPressed() const { return m_leftPressed; }

 signals:
  void emit_ButClose_clicked();
  void emit_ButMin_clicked();
  void emit_ButHelp_clicked();
  void emit_ButSetting_clicked();

 public slots:
  void on_m_pButClose_clicked();
  void on_m_pButMin_clicked();
  void on_m_pButHelp_clicked();
  void on_m_pButSetting_clicked();

 protected:
  // Asks the window system to move the window with the pointer; false when
  // it does not offer that (the frame then moves itself).
  virtual bool StartSystemMove();

  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildForm();
  void PlaceChildren();
  void UpdateMinimumSize();
  void UpdateEdgeFlags(const QPoint& pos);
  void UpdateCursor();

  QWidget* m_pWidgetTitle = nullptr;
  QWidget* m_pWidgetTitleLeft = nullptr;
  QWidget* m_pWidgetTitleCenter = nullptr;
  QLabel* m_pLabelCaption = nullptr;
  QWidget* m_pWidgetTitleRight = nullptr;
  QPushButton* m_pButSetting = nullptr;
  QPushButton* m_pButHelp = nullptr;
  QPushButton* m_pButMin = nullptr;
  QPushButton* m_pButClose = nullptr;

  QWidget* m_client = nullptr;
  bool m_leftPressed = false;
  bool m_moving = false;
  bool m_systemMoveTried = false;
  bool m_nearLeft = false;
  bool m_nearRight = false;
  bool m_nearBottom = false;
  QPoint m_dragOffset;
  int m_titleHeight = 40;
  bool m_closingByOwner = false;

  QPixmap m_titleLeft, m_titleMiddle, m_titleRight, m_logo, m_border, m_background;
  QPixmap m_leftBottom, m_rightBottom, m_leftBorder, m_rightBorder, m_bottomBorder;
};
