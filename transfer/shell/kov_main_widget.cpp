/*
 * Implements a frameless main window that draws its own title bar and borders from resource
 * images, holds a client widget inside them, and handles moving by mouse. The constructor builds
 * the title bar. SetClient embeds the content and, through an event filter on it, keeps the
 * window's minimum size in step with the client's layout. PlaceChildren lays out the title bar and
 * the client from m_titleHeight and kMargin, and runs on every resize. Closing from the window
 * manager or with Ctrl+Q only emits emit_ButClose_clicked. Only CloseFrame actually closes the
 * window.
 */
#include "transfer/shell/kov_main_widget.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QWindow>
#include <cstdlib>

#include "transfer/shell/control_styles.h"
#include "transfer/shell/ui_metrics.h"

namespace {

constexpr int kNear = 6;     // "near an edge" means closer than this (design pixels)
constexpr int kMargin = 15;  // left, right and bottom borders (design pixels)
// The title widget, the title art and the top of the client all end this many design pixels above
// m_titleHeight.
constexpr int kTitleArtGap = 3;

QPushButton* TitleButton(QWidget* parent, const char* name) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFixedSize(shell::Scaled(26, 22));
  // NoFocus keeps a click on a title button from taking focus from the client. With autoDefault
  // off, Enter in this dialog never presses one of them.
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoDefault(false);
  return button;
}

void SetTip(QWidget* widget, const char* text) {
  const QString tip = QCoreApplication::translate("kovMainWidgetClass", text);
  widget->setToolTip(tip);
  // Screen readers get the same translated text as the tooltip.
  widget->setAccessibleName(tip);
  widget->setAccessibleDescription(tip);
}

// The style of name, or else the glyph as the button's icon, so that the
// button is never blank.
void StyleOrIcon(QPushButton* button, const char* name, const char* glyph, QSize designIcon) {
  if (shell::ApplyControlStyle(button, name)) return;
  // The fallback loads ":/Resources/<glyph>.png" from the compiled resources, with the design icon
  // size passed through Scaled.
  button->setIcon(QIcon(QStringLiteral(":/Resources/") + QLatin1String(glyph) + QStringLiteral(".png")));
  button->setIconSize(shell::Scaled(designIcon.width(), designIcon.height()));
}

}  // namespace

QKovMainWidget::QKovMainWidget(QWidget* parent) : QDialog(parent) {
  // BuildForm runs first so the buttons exist before anything else refers to them.
  BuildForm();
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
  setMouseTracking(true);
  // The translucent background lets the transparent parts of the corner and border art show what
  // lies behind the window.
  setAttribute(Qt::WA_TranslucentBackground);
  // A pixmap that fails to load stays null with size 0. Its scaled sizes in paintEvent are then 0
  // and it draws nothing.
  m_titleLeft.load(":/Resources/tittleLeft.png");
  m_titleMiddle.load(":/Resources/tittleMiddle.png");
  m_titleRight.load(":/Resources/tittleRight.png");
  m_logo.load(":/Resources/logo.png");
  m_border.load(":/Resources/bg1Border.png");
  m_background.load(":/Resources/bg.png");
  m_leftBottom.load(":/Resources/leftBottom.png");
  m_rightBottom.load(":/Resources/rightBottom.png");
  m_leftBorder.load(":/Resources/leftBorderPixBg.png");
  m_rightBorder.load(":/Resources/rightBorderPixBg.png");
  m_bottomBorder.load(":/Resources/bottomBorderPixBg.png");
  // Ctrl+Q closes the window as its Close button does.
  auto* quit = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_Q), this);
  // The shortcut emits the same signal as the Close button, leaving the closing to whoever
  // listens.
  connect(quit, &QShortcut::activated, this, &QKovMainWidget::emit_ButClose_clicked);
}

void QKovMainWidget::BuildForm() {
  setObjectName("kovMainWidgetClass");
  m_titleHeight = shell::Scaled(40);
  resize(shell::Scaled(813, 575));
  setWindowTitle(QCoreApplication::translate("kovMainWidgetClass", "Ambrosk"));

  m_pWidgetTitle = new QWidget(this);
  m_pWidgetTitle->setObjectName("m_pWidgetTitle");
  auto* titleLayout = new QHBoxLayout(m_pWidgetTitle);
  titleLayout->setContentsMargins(0, 0, shell::Scaled(12), 0);
  titleLayout->setSpacing(0);

  m_pWidgetTitleLeft = new QWidget(m_pWidgetTitle);
  m_pWidgetTitleLeft->setObjectName("m_pWidgetTitleLeft");
  m_pWidgetTitleLeft->setFixedWidth(shell::Scaled(110));
  titleLayout->addWidget(m_pWidgetTitleLeft);

  m_pWidgetTitleCenter = new QWidget(m_pWidgetTitle);
  m_pWidgetTitleCenter->setObjectName("m_pWidgetTitleCenter");
  auto* centerLayout = new QHBoxLayout(m_pWidgetTitleCenter);
  centerLayout->setContentsMargins(0, 0, 0, 0);
  m_pLabelCaption = new QLabel(m_pWidgetTitleCenter);
  m_pLabelCaption->setObjectName("m_pLabelCaption");
  m_pLabelCaption->setTextFormat(Qt::AutoText);
  m_pLabelCaption->setText(QCoreApplication::translate("kovMainWidgetClass", "Title"));
  m_pLabelCaption->setAlignment(Qt::AlignCenter);
  centerLayout->addWidget(m_pLabelCaption);
  // With stretch factor 1, the caption area takes whatever width the fixed left part and the
  // bounded right part leave.
  titleLayout->addWidget(m_pWidgetTitleCenter, 1);

  m_pWidgetTitleRight = new QWidget(m_pWidgetTitle);
  m_pWidgetTitleRight->setObjectName("m_pWidgetTitleRight");
  m_pWidgetTitleRight->setMinimumWidth(shell::Scaled(100));
  m_pWidgetTitleRight->setMaximumWidth(shell::Scaled(180));
  auto* rightLayout = new QHBoxLayout(m_pWidgetTitleRight);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  rightLayout->setSpacing(shell::Scaled(2));
  // The stretch comes before the buttons, so they sit at the right end of their area.
  rightLayout->addStretch(1);
  m_pButSetting = TitleButton(m_pWidgetTitleRight, "m_pButSetting");
  m_pButHelp = TitleButton(m_pWidgetTitleRight, "m_pButHelp");
  m_pButMin = TitleButton(m_pWidgetTitleRight, "m_pButMin");
  m_pButClose = TitleButton(m_pWidgetTitleRight, "m_pButClose");
  for (QPushButton* b : {m_pButSetting, m_pButHelp, m_pButMin, m_pButClose}) rightLayout->addWidget(b);
  titleLayout->addWidget(m_pWidgetTitleRight);
  // Runs only after all four buttons exist, because SetTip uses each of them.
  Retranslate();

  // Wires the on_<objectName>_clicked slots to the buttons by object name, so it must come after
  // every button is created and named.
  QMetaObject::connectSlotsByName(this);
}

void QKovMainWidget::Retranslate() {
  SetTip(m_pButSetting, "Settings");
  SetTip(m_pButHelp, "Help");
  SetTip(m_pButMin, "Minimize");
  SetTip(m_pButClose, "Close");
}

void QKovMainWidget::changeEvent(QEvent* event) {
  // Only the tooltips are redone here; the caption and window title set in BuildForm keep their
  // language.
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QDialog::changeEvent(event);
}

void QKovMainWidget::ApplyTitleStyles() {
  // Call this after LoadControlStyles. Before that the manager holds no items, and every button
  // falls back to its icon.
  StyleOrIcon(m_pButSetting, "TitleSettingButton", "glyph_setting", QSize(14, 14));
  StyleOrIcon(m_pButHelp, "TitleHelpButton", "glyph_help", QSize(14, 14));
  StyleOrIcon(m_pButMin, "TitleMinButton", "glyph_min", QSize(14, 14));
  StyleOrIcon(m_pButClose, "TitleCloseButton", "glyph_close", QSize(14, 14));
}

void QKovMainWidget::SetClient(QWidget* widget) {
  // The old client keeps its parent but no longer sends its layout requests here.
  if (m_client != nullptr) m_client->removeEventFilter(this);
  m_client = widget;
  if (widget == nullptr) return;
  widget->setParent(this);
  // Qt::Widget turns a widget that was a window into an ordinary child drawn inside this frame.
  widget->setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);
  widget->installEventFilter(this);
  // The client is placed and sized at once; later layout changes arrive through eventFilter.
  PlaceChildren();
  UpdateMinimumSize();
}

void QKovMainWidget::SetTitleHeight(int height) {
  m_titleHeight = height;
  PlaceChildren();
  UpdateMinimumSize();
}

void QKovMainWidget::PlaceChildren() {
  const int margin = shell::Scaled(kMargin);
  const int top = m_titleHeight - shell::Scaled(kTitleArtGap);
  m_pWidgetTitle->setGeometry(0, 0, width(), top);
  // Example with unscaled values: width 813, height 575 and title height 40. The title widget is
  // 813 by 37 at the top, and the client is 783 by 520 at (15, 37), which leaves 18 pixels below
  // it.
  if (m_client != nullptr) m_client->setGeometry(margin, top, width() - 2 * margin, height() - m_titleHeight - margin);
}

// The frame's minimum is its client's layout minimum plus the borders and
// the title bar, so that no window manager can squeeze controls together.
void QKovMainWidget::UpdateMinimumSize() {
  const int margin = shell::Scaled(kMargin);
  // The title bar's own minimum is the floor, even without a client.
  QSize least = m_pWidgetTitle->minimumSizeHint();
  if (m_client != nullptr) {
    // Takes the larger of the layout hint and an explicit minimum. For example, unscaled, a client
    // needing 400 by 300 gives a frame minimum of 430 by 355.
    const QSize client = m_client->minimumSizeHint().expandedTo(m_client->minimumSize());
    least = least.expandedTo(QSize(client.width() + 2 * margin, client.height() + m_titleHeight + margin));
  }
  setMinimumSize(least);
}

bool QKovMainWidget::eventFilter(QObject* watched, QEvent* event) {
  // LayoutRequest reaches here when the client's layout needs recalculating, so the frame's
  // minimum follows it.
  if (watched == m_client && event->type() == QEvent::LayoutRequest) UpdateMinimumSize();
  return QDialog::eventFilter(watched, event);
}

QPoint QKovMainWidget::PopupPoint() const {
  QPoint corner =
      m_pButHelp->mapToGlobal(m_pButHelp->rect().bottomRight());  // the geometry's corner in the button's own frame
  // The point is moved up and left from that corner by a scaled 76 by 8.
  return corner - QPoint(shell::Scaled(76), shell::Scaled(8));
}

bool QKovMainWidget::PopupMenu(QMenu* menu) {
  if (menu == nullptr) return false;
  // exec blocks until the menu closes.
  menu->exec(PopupPoint());
  return true;
}

void QKovMainWidget::on_m_pButClose_clicked() { emit emit_ButClose_clicked(); }

void QKovMainWidget::CloseFrame() {
  // Set before close() so that reject, reached through QDialog's close handling, really closes
  // instead of emitting the signal again.
  m_closingByOwner = true;
  close();
}

void QKovMainWidget::reject() {
  // Any other close, such as from the window manager, only emits the signal, and the window stays
  // open.
  if (m_closingByOwner) QDialog::reject();
  else emit emit_ButClose_clicked();
}

void QKovMainWidget::keyPressEvent(QKeyEvent* event) {
  // Escape with any modifier still goes to QDialog.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();  // not a dialog: Escape closes nothing
    return;
  }
  QDialog::keyPressEvent(event);
}

void QKovMainWidget::on_m_pButMin_clicked() {
  // The window is minimized before the signal, so listeners already see it minimized.
  showMinimized();
  emit emit_ButMin_clicked();
}

void QKovMainWidget::on_m_pButHelp_clicked() { emit emit_ButHelp_clicked(); }

void QKovMainWidget::on_m_pButSetting_clicked() { emit emit_ButSetting_clicked(); }

// There is no window handle before the first show. This is also false where the platform cannot
// move windows itself, and the caller then moves by hand.
bool QKovMainWidget::StartSystemMove() { return windowHandle() != nullptr && windowHandle()->startSystemMove(); }

void QKovMainWidget::UpdateEdgeFlags(const QPoint& pos) {
  const QRect r = rect();
  const int margin = shell::Scaled(kMargin);
  const int near = shell::Scaled(kNear);
  // "Near" is measured from the inner border line, not the window edge. Unscaled, on an 813 by 575
  // window: left for x 10 to 20, right for x 792 to 802, bottom for y 543 to 553.
  m_nearLeft = std::abs(pos.x() - r.left() - margin) < near;
  m_nearRight = std::abs(pos.x() - r.right() + margin) < near;
  m_nearBottom = std::abs(pos.y() - r.bottom() + shell::Scaled(26)) < near;
}

void QKovMainWidget::UpdateCursor() {
  // Corners are tested before single edges, so a point near both left and bottom gets the diagonal
  // cursor.
  if (m_nearLeft && m_nearBottom) setCursor(Qt::SizeBDiagCursor);
  else if (m_nearRight && m_nearBottom) setCursor(Qt::SizeFDiagCursor);
  else if (m_nearLeft || m_nearRight) setCursor(Qt::SizeHorCursor);
  else if (m_nearBottom) setCursor(Qt::SizeVerCursor);
  else setCursor(Qt::ArrowCursor);
}

void QKovMainWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->pos();
  // Kept in window coordinates. The move subtracts it from the global cursor position so the
  // grabbed point stays under the pointer.
  m_dragOffset = pos;
  m_leftPressed = event->button() == Qt::LeftButton;
  // Each press allows one new system-move attempt.
  m_systemMoveTried = false;
  UpdateEdgeFlags(pos);
  // A press near an edge starts no move.
  if (m_nearLeft || m_nearRight || m_nearBottom) {
    m_moving = false;
    UpdateCursor();
    return;
  }
  UpdateCursor();
  const QRect r = rect();
  // Moving starts only inside the window inset by a scaled 20 left and right, 15 at the top and 31
  // at the bottom.
  if (pos.x() >= r.left() + shell::Scaled(20) && pos.x() <= r.right() - shell::Scaled(20) &&
      pos.y() >= r.top() + shell::Scaled(15) && pos.y() <= r.bottom() - shell::Scaled(31))
    m_moving = true;
}

void QKovMainWidget::mouseMoveEvent(QMouseEvent* event) {
  // A right-button press in the move area sets m_moving but not m_leftPressed, so it never moves
  // the window.
  if (!m_leftPressed || !m_moving) return;
  // Where the window system moves windows (Wayland compositors, X window
  // managers that offer it), it is asked to, once per drag.
  if (!m_systemMoveTried) {
    m_systemMoveTried = true;
    // On success the window system owns the drag, and later move events are ignored until the next
    // press.
    if (StartSystemMove()) {
      m_moving = false;
      m_leftPressed = false;
      return;
    }
  }
  // This manual move is used on every event once the system move was refused.
  move(event->globalPos() - m_dragOffset);
}

void QKovMainWidget::mouseReleaseEvent(QMouseEvent* event) {
  m_leftPressed = false;
  m_moving = false;
  // The cursor is re-evaluated at the release point, since move events never change it during a
  // press.
  UpdateEdgeFlags(event->pos());
  UpdateCursor();
}

void QKovMainWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setClipRect(event->rect());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const int W = width();
  const int H = height();
  // The art is drawn at the scale of the font, the title as high as the
  // title bar.
  const int T = m_titleHeight - shell::Scaled(kTitleArtGap);
  // B and C are the bottom corner art's height and width, L is the side border's width, and end is
  // the width of each title end piece.
  const int B = shell::Scaled(m_leftBottom.height());
  const int C = shell::Scaled(m_leftBottom.width());
  const int L = shell::Scaled(m_leftBorder.width());
  const int end = shell::Scaled(m_titleLeft.width());

  painter.setBrush(QColor(239, 240, 241));
  // The light fill is drawn first, so the border and title art paint over its edges.
  painter.drawRect(L - 1, T - 1, W + 2 - 2 * (L - 1), H - T - B + 2);

  painter.drawPixmap(QRect(0, 0, end, T), m_titleLeft);
  // The middle piece stretches between the two ends and stops exactly at W - end - 1, where the
  // right piece starts.
  painter.drawPixmap(QRect(end, 0, W - 2 * end - 1, T), m_titleMiddle);
  painter.drawPixmap(QRect(W - end - 1, 0, end, T), m_titleRight);

  painter.drawPixmap(QRect(QPoint(shell::Scaled(18), shell::Scaled(5)), shell::Scaled(m_logo.width(), m_logo.height())),
                     m_logo);

  // The side borders are stretched vertically from the bottom of the title to the top of the
  // bottom row.
  painter.drawPixmap(QRect(0, T, L, H - T - B), m_leftBorder);
  painter.drawPixmap(QRect(W - L - 1, T, L, H - T - B), m_rightBorder);

  painter.drawPixmap(QRect(0, H - B, C, B), m_leftBottom);
  painter.drawPixmap(QRect(W - 1 - C, H - B, C, B), m_rightBottom);
  // The bottom row is two corner pieces with a stretched strip between them.
  painter.drawPixmap(QRect(C, H - B, W - 1 - 2 * C, B), m_bottomBorder);
}

void QKovMainWidget::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Lays out the title bar and the client again for the new size; the minimum size does not change
  // here.
  PlaceChildren();
}
