#pragma once
// A push button: a press by mouse or keyboard sends a copy of the button's
// fixed value, or the null value when it has none.

#include <string>

#include "TQWWin.h"

class TQWButton : public TQWWin {
 public:
  explicit TQWButton(TQWWin* parent) : TQWWin(parent) {}

  std::string Caption;  // Windows-1251
  TData Value;          // the fixed value; null when the button has none

  TEventLink onClick;

  bool TakesFocus() const override { return true; }

 protected:
  QWidget* CreateControl(QWidget* parentWidget) override;
  void ApplyColor() override;
};
