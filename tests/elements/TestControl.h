#pragma once
// A windowed kind for tests of the base: a line edit that may or may not
// take the focus.

#include <QLineEdit>

#include "TQWWin.h"

class TestControl : public TQWWin {
 public:
  explicit TestControl(TQWWin* parent, bool takesFocus = true)
      : TQWWin(parent), takesFocus_(takesFocus) {}

  bool TakesFocus() const override { return takesFocus_; }

 protected:
  QWidget* CreateControl(QWidget* parentWidget) override { return new QLineEdit(parentWidget); }

 private:
  bool takesFocus_;
};
