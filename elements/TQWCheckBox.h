#pragma once
// A check box with a caption. Only the user's toggles are reported.

#include <string>

#include "TQWWin.h"

class QCheckBox;

class TQWCheckBox : public TQWWin {
 public:
  explicit TQWCheckBox(TQWWin* parent) : TQWWin(parent) {}

  std::string Caption;  // Windows-1251
  bool Checked = false;  // the state the box starts with; not reported

  // The new state after a toggle by the user: 1 checked, 0 unchecked.
  TEventLink onCheck;

  bool TakesFocus() const override { return true; }
  void Init() override;

  // The current state; setting it from code sends nothing.
  bool IsChecked() const;
  void SetChecked(bool on);

 protected:
  QWidget* CreateControl(QWidget* parentWidget) override;
  void ApplyColor() override;

 private:
  QCheckBox* Box() const;
};
