#pragma once
// A check box whose whole rectangle is the control: a press anywhere on it,
// beside the caption too, toggles it, as the system's own check boxes do.
// Qt's answers only on the square and the caption's text; the look stays
// Qt's.

#include <QCheckBox>

class WholeRectCheckBox : public QCheckBox {
 public:
  explicit WholeRectCheckBox(QWidget* parent) : QCheckBox(parent) {}

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};
