#include "transfer/shell/kov_main_widget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <cstdlib>

#include "transfer/shell/control_styles.h"

namespace {
constexpr int kNear = 6;  // "near an edge" means closer than this
QPushButton* TitleButton(QWidget* parent, const char* name, const char* tip) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFixedSize(26, 22);
  button->setFocusPolicy(Qt::NoFocus);
  button->setToolTip(QCoreApplication::translate("kovMainWidgetClass", tip));
  return button;
}
}  // namespace

QKovMainWidget::QKovMainWidget(QWidget* parent) : QDialog(parent) {
  BuildForm();
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
  setMouseTracking(true);
  setAttribute(Qt::WA_TranslucentBackground);
  titleLeft_.load(":/Resources/tittleLeft.png");
  titleMiddle_.load(":/Resources/tittleMiddle.png");
  titleRight_.load(":/Resources/tittleRight.png");
  logo_.load(":/Resources/logo.png");
  border_.load(":/Resources/bg1Border.png");
  background_.load(":/Resources/bg.png");
  leftBottom_.load(":/Resources/leftBottom.png");
  rightBottom_.load(":/Resources/rightBottom.png");
  leftBorder_.load(":/Resources/leftBorderPixBg.png");
  rightBorder_.load(":/Resources/rightBorderPixBg.png");
  bottomBorder_.load(":/Resources/bottomBorderPixBg.png");
}

void QKovMainWidget::BuildForm() {
  setObjectName("kovMainWidgetClass");
  resize(813, 575);
  setWindowTitle(QCoreApplication::translate("kovMainWidgetClass", "Ambrosk"));

  m_pWidgetTitle = new QWidget(this);
  m_pWidgetTitle->setObjectName("m_pWidgetTitle");
  auto* titleLayout = new QHBoxLayout(m_pWidgetTitle);
  titleLayout->setContentsMargins(0, 0, 12, 0);
  titleLayout->setSpacing(0);

  m_pWidgetTitleLeft = new QWidget(m_pWidgetTitle);
  m_pWidgetTitleLeft->setObjectName("m_pWidgetTitleLeft");
  m_pWidgetTitleLeft->setMinimumWidth(110);
  m_pWidgetTitleLeft->setMaximumWidth(110);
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
  titleLayout->addWidget(m_pWidgetTitleCenter, 1);

  m_pWidgetTitleRight = new QWidget(m_pWidgetTitle);
  m_pWidgetTitleRight->setObjectName("m_pWidgetTitleRight");
  m_pWidgetTitleRight->setMinimumWidth(100);
  m_pWidgetTitleRight->setMaximumWidth(180);
  auto* rightLayout = new QHBoxLayout(m_pWidgetTitleRight);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  rightLayout->setSpacing(2);
  rightLayout->addStretch(1);
  m_pButSetting = TitleButton(m_pWidgetTitleRight, "m_pButSetting", "Settings");
  m_pButHelp = TitleButton(m_pWidgetTitleRight, "m_pButHelp", "Help");
  m_pButMin = TitleButton(m_pWidgetTitleRight, "m_pButMin", "Minimize");
  m_pButClose = TitleButton(m_pWidgetTitleRight, "m_pButClose", "Close");
  for (QPushButton* b : {m_pButSetting, m_pButHelp, m_pButMin, m_pButClose}) rightLayout->addWidget(b);
  titleLayout->addWidget(m_pWidgetTitleRight);

  QMetaObject::connectSlotsByName(this);
}

void QKovMainWidget::ApplyTitleStyles() {
  shell::ApplyControlStyle(m_pButSetting, "TitleSettingButton");
  shell::ApplyControlStyle(m_pButHelp, "TitleHelpButton");
  shell::ApplyControlStyle(m_pButMin, "TitleMinButton");
  shell::ApplyControlStyle(m_pButClose, "TitleCloseButton");
}

void QKovMainWidget::SetClient(QWidget* widget) {
  client_ = widget;
  if (widget == nullptr) return;
  widget->setParent(this);
  widget->setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);
  widget->setGeometry(15, titleHeight_ - 3, width() - 30, height() - titleHeight_ - 15);
}

void QKovMainWidget::SetTitleHeight(int height) {
  titleHeight_ = height;
  m_pWidgetTitle->setGeometry(0, 0, width(), titleHeight_ - 3);
  if (client_ != nullptr)
    client_->setGeometry(15, titleHeight_ - 3, width() - 30, this->height() - titleHeight_ - 15);
}

QPoint QKovMainWidget::PopupPoint() const {
  QPoint corner = m_pButHelp->mapToGlobal(
      m_pButHelp->rect().bottomRight());  // the geometry's corner in the button's own frame
  return corner - QPoint(76, 8);
}

bool QKovMainWidget::PopupMenu(QMenu* menu) {
  if (menu == nullptr) return false;
  menu->exec(PopupPoint());
  return true;
}

void QKovMainWidget::on_m_pButClose_clicked() { emit emit_ButClose_clicked(); }

void QKovMainWidget::CloseFrame() {
  closingByOwner_ = true;
  close();
}

void QKovMainWidget::reject() {
  if (closingByOwner_)
    QDialog::reject();
  else
    emit emit_ButClose_clicked();
}

void QKovMainWidget::on_m_pButMin_clicked() {
  showMinimized();
  emit emit_ButMin_clicked();
}

void QKovMainWidget::on_m_pButHelp_clicked() { emit emit_ButHelp_clicked(); }

void QKovMainWidget::on_m_pButSetting_clicked() { emit emit_ButSetting_clicked(); }

void QKovMainWidget::UpdateEdgeFlags(const QPoint& pos) {
  const QRect r = rect();
  nearLeft_ = std::abs(pos.x() - r.left() - 15) < kNear;
  nearRight_ = std::abs(pos.x() - r.right() + 15) < kNear;
  nearBottom_ = std::abs(pos.y() - r.bottom() + 26) < kNear;
}

void QKovMainWidget::UpdateCursor() {
  if (nearLeft_ && nearBottom_)
    setCursor(Qt::SizeBDiagCursor);
  else if (nearRight_ && nearBottom_)
    setCursor(Qt::SizeFDiagCursor);
  else if (nearLeft_ || nearRight_)
    setCursor(Qt::SizeHorCursor);
  else if (nearBottom_)
    setCursor(Qt::SizeVerCursor);
  else
    setCursor(Qt::ArrowCursor);
}

void QKovMainWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->pos();
  dragOffset_ = pos;
  leftPressed_ = event->button() == Qt::LeftButton;
  UpdateEdgeFlags(pos);
  if (nearLeft_ || nearRight_ || nearBottom_) {
    moving_ = false;
    UpdateCursor();
    return;
  }
  UpdateCursor();
  const QRect r = rect();
  if (pos.x() >= r.left() + 20 && pos.x() <= r.right() - 20 && pos.y() >= r.top() + 15 &&
      pos.y() <= r.bottom() - 31)
    moving_ = true;
}

void QKovMainWidget::mouseMoveEvent(QMouseEvent* event) {
  if (leftPressed_ && moving_) move(event->globalPos() - dragOffset_);
}

void QKovMainWidget::mouseReleaseEvent(QMouseEvent* event) {
  leftPressed_ = false;
  moving_ = false;
  UpdateEdgeFlags(event->pos());
  UpdateCursor();
}

void QKovMainWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setClipRect(event->rect());
  const int W = width();
  const int H = height();
  const int T = titleLeft_.height();
  const int B = leftBottom_.height();
  const int C = leftBottom_.width();
  const int L = leftBorder_.width();

  painter.setBrush(QColor(239, 240, 241));
  painter.drawRect(L - 1, T - 1, W + 2 - 2 * (L - 1), H - T - B + 2);

  painter.drawPixmap(0, 0, titleLeft_);
  painter.drawTiledPixmap(titleLeft_.width(), 0, W - 2 * titleLeft_.width() - 1, T, titleMiddle_);
  painter.drawPixmap(W - titleLeft_.width() - 1, 0, titleRight_);

  painter.drawPixmap(18, 5, logo_);

  painter.drawPixmap(QRect(0, T, leftBorder_.width(), H - T - B), leftBorder_);
  painter.drawPixmap(QRect(W - rightBorder_.width() - 1, T, rightBorder_.width(), H - T - B),
                     rightBorder_);

  painter.drawPixmap(0, H - B, leftBottom_);
  painter.drawPixmap(W - 1 - C, H - B, rightBottom_);
  painter.drawTiledPixmap(C, H - B, W - 1 - 2 * C, B, bottomBorder_);
}

void QKovMainWidget::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  m_pWidgetTitle->setGeometry(0, 0, width(), titleHeight_ - 3);
  if (client_ != nullptr)
    client_->setGeometry(15, titleHeight_ - 3, width() - 30, height() - titleHeight_ - 15);
}
