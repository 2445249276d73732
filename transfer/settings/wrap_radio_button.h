// A radio button whose text wraps onto more lines beyond a preferred width,
// so long translations make the settings pages taller rather than very wide.
#pragma once

#include <QRadioButton>

class QWrapRadioButton : public QRadioButton {
  Q_OBJECT
 public:
  // Text lines are kept to this width when the text is longer.
  static constexpr int kWrapWidth = 380;

  explicit QWrapRadioButton(QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override;

 private:
  int IndicatorSpace() const;
  QRect TextRect(int width) const;
};
