#pragma once
// The windowed controls of the main window as the window's layout gives
// them: place, outer size, and whether a label may have sized itself.

#include <string>
#include <vector>

#include "TClassMainForm_3B6FB70.h"

struct ControlRow {
  std::string name;
  TQWWin* element;
  int left;
  int top;
  int width;
  int height;
  bool autoSize;  // a label that fits itself to its caption
};

// Elements 2 to 26 that have a window, in creation order.
std::vector<ControlRow> ControlRows(TClassMainForm_3B6FB70& s);

// The controls that take the keyboard focus, in the order Tab walks them.
std::vector<std::pair<std::string, TQWWin*>> ExpectedTabSequence(TClassMainForm_3B6FB70& s);

// Name of the control whose window is `widget` or holds it; empty if none.
std::string ControlName(TClassMainForm_3B6FB70& s, const QWidget* widget);
