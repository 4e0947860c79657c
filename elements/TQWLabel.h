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

  // Ties this label to `control` as its label: screen readers name the
  // control by the caption and know the label stands for it. Needs both
  // windows; before this label's window exists the tie is made by Init.
  void Names(TQWWin* control);

 protected:
  QWidget* CreateControl(QWidget* parentWidget) override;
  void ApplyBorder() override;

 private:
  void TieToControl();

  TQWWin* named_ = nullptr;
};
