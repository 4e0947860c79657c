#pragma once
// A vertical pair of arrows with its own range and position, no buddy and no
// wrap. Every step of the arrows (a click or the repeat while held) sends
// the new position; the keyboard does not drive it and it takes no focus.

#include "TQWWin.h"

class UpDownArrows;

class TQWUpDown : public TQWWin {
 public:
  explicit TQWUpDown(TQWWin* parent) : TQWWin(parent) {}

  int32_t Min = 0;
  int32_t Max = 100;
  int32_t Position = 0;  // follows the arrows
  int32_t Increment = 1;

  // The position after each step.
  TEventLink onPosition;

  void Init() override;

  // Moves the arrows' position from code (clamped); sends nothing.
  void SetPosition(int32_t position);

 protected:
  QWidget* CreateControl(QWidget* parentWidget) override;

 private:
  UpDownArrows* Arrows() const;
};
