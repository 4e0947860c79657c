#pragma once
// A push button whose caption stays legible in a small button: one line when
// it fits, otherwise wrapped at word breaks and, if the lines still do not
// fit, drawn in a smaller face. Enter presses it like Space.

#include <QPushButton>

class WrapPushButton : public QPushButton {
 public:
  explicit WrapPushButton(QWidget* parent) : QPushButton(parent) {}

  // The font and flags the caption is drawn with inside `area`.
  struct CaptionLayout {
    QFont font;
    int flags = 0;
  };
  CaptionLayout LayoutCaption(const QRect& area) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};
