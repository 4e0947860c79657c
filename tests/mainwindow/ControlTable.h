#pragma once
// The windowed controls of the main window as the window's description gives
// them, one row each: place, outer size, whether a label may have sized
// itself, and the text it shows once the window is up (caption, initial
// text or first item). The layout, content, resize, tab and teardown suites
// all check the real scheme against this one table, and one test checks that
// the table leaves no control of the window out.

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
  std::string text;  // shown at start; empty for the chart host and the up-down
};

// Elements 2 to 26 that have a window, in creation order.
std::vector<ControlRow> ControlRows(TClassMainForm_3B6FB70& s);

// The controls that take the keyboard focus, in the order Tab walks them.
std::vector<std::pair<std::string, TQWWin*>> ExpectedTabSequence(TClassMainForm_3B6FB70& s);

// Name of the control whose window is `widget` or holds it; empty if none.
std::string ControlName(TClassMainForm_3B6FB70& s, const QWidget* widget);
