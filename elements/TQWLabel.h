#pragma once
// Static text, left-aligned. With AutoSize on it takes the size of its caption
// when its window is created; with AutoSize off it keeps the size it was given.

#include <string>

#include "TQWWin.h"

class TQWLabel : public TQWWin {
 public:
  explicit TQWLabel(TQWWin* parent) : TQWWin(parent) {}

  std::string Caption;  // Windows-1251
  bool AutoSize = true;

  void Init() override;

 protected:
  QWidget* CreateControl(QWidget* parentWidget) override;
  void ApplyBorder() override;
};
