#pragma once
// A drop-down list whose items cannot be edited. The first item is selected
// when the window is created; a pick by the user is reported from a later
// message, after the box shows the new selection.

#include <string>
#include <vector>

#include "TQWWin.h"

class QComboBox;

class TQWComboBox : public TQWWin {
 public:
  explicit TQWComboBox(TQWWin* parent);

  // One item per line (Windows-1251; lines end at CR LF, CR or LF).
  std::string Items;

  // The 0-based index of the entry the user picked.
  TEventLink onSelect;

  bool TakesFocus() const override { return true; }
  void Init() override;

  // The current selection, -1 for none; selecting from code sends nothing.
  int32_t ItemIndex() const;
  void SetItemIndex(int32_t index);

 protected:
  QWidget* CreateControl(QWidget* parentWidget) override;

 private:
  QComboBox* Box() const;
};

// The item text cut into lines; a last line break adds no empty item.
std::vector<std::string> SplitLines(const std::string& text);
