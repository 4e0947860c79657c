/*
 * Supplies the expected places, sizes, texts and Tab order of the main window's controls, and
 * finds the row a widget belongs to. The tables are built anew on each call from the scheme passed
 * in and hold plain pointers to its elements, so they must not outlive it. The name lookup goes
 * through the same rows, asking each element for its current widget.
 */
#include "ControlTable.h"

#include <QWidget>

// The numbers are left, top, width and height. Where the flag is true the label fits itself to its
// caption, so its width and height here are not binding; the "FileName" label is not one of these
// and stays 48 by 17.
std::vector<ControlRow> ControlRows(TClassMainForm_3B6FB70& s) {
  return {
      {"TitleEdit", s.TitleEdit, 135, 15, 350, 20, false, "Qwelt RMChart demo PieChart"},
      {"ChartHost", s.ChartHost, 135, 45, 350, 350, false, ""},
      {"ChartStyleBox", s.ChartStyleBox, 10, 15, 110, 21, false, "FLAT"},
      {"RandomColorsButton", s.RandomColorsButton, 10, 65, 110, 20, false, "Random colors"},
      {"PieStyleBox", s.PieStyleBox, 10, 95, 110, 21, false, "PIE_FLAT"},
      {"LucentCheck", s.LucentCheck, 10, 200, 105, 20, false, "Lucent"},
      {"LegendAlignBox", s.LegendAlignBox, 10, 135, 110, 21, false, "NONE"},
      {"LegendAlignLabel", s.LegendAlignLabel, 10, 120, 66, 17, true, "Legend Align"},
      {"LegendStyleBox", s.LegendStyleBox, 10, 175, 110, 21, false, "NORECT"},
      {"CopyButton", s.CopyButton, 10, 40, 110, 20, false, "doCopyClipboard"},
      {"LegendStyleLabel", s.LegendStyleLabel, 10, 160, 61, 17, true, "Legend rect"},
      {"DataStrButton", s.DataStrButton, 10, 250, 110, 20, false, "doSetDataStr"},
      {"CountEdit", s.CountEdit, 10, 225, 50, 20, false, "4"},
      {"CountUpDown", s.CountUpDown, 60, 225, 20, 20, false, ""},
      {"CountLabel", s.CountLabel, 85, 225, 32, 17, true, "Count"},
      {"FileNameLabel", s.FileNameLabel, 10, 275, 48, 17, false, "FileName"},
      {"FileNameEdit", s.FileNameEdit, 10, 290, 110, 20, false, "MyPieChart.rmc"},
      {"SaveButton", s.SaveButton, 10, 315, 110, 20, false, "Save Chart to File"},
      {"LoadButton", s.LoadButton, 10, 340, 110, 20, false, "Load from file"},
      {"SaveJpgButton", s.SaveJpgButton, 10, 380, 110, 20, false, "Save to jpg file"},
  };
}

// Not the order of the rows above: the chart host comes before the title box. The four labels and
// the up-down are left out, which leaves 15 of the 20 controls.
std::vector<std::pair<std::string, TQWWin*>> ExpectedTabSequence(TClassMainForm_3B6FB70& s) {
  return {
      {"ChartHost", s.ChartHost},
      {"TitleEdit", s.TitleEdit},
      {"ChartStyleBox", s.ChartStyleBox},
      {"RandomColorsButton", s.RandomColorsButton},
      {"PieStyleBox", s.PieStyleBox},
      {"LucentCheck", s.LucentCheck},
      {"LegendAlignBox", s.LegendAlignBox},
      {"LegendStyleBox", s.LegendStyleBox},
      {"CopyButton", s.CopyButton},
      {"DataStrButton", s.DataStrButton},
      {"CountEdit", s.CountEdit},
      {"FileNameEdit", s.FileNameEdit},
      {"SaveButton", s.SaveButton},
      {"LoadButton", s.LoadButton},
      {"SaveJpgButton", s.SaveJpgButton},
  };
}

std::string ControlName(TClassMainForm_3B6FB70& s, const QWidget* widget) {
  if (!widget) return {};
  for (const ControlRow& row : ControlRows(s)) {
    const QWidget* c = row.element->Control();
    // A widget does not count as its own ancestor, so equality is tested separately. The ancestor
    // test lets a part inside a control answer with that control's name.
    if (c && (c == widget || c->isAncestorOf(widget))) return row.name;
  }
  // Not one of the controls: name its class, in brackets.
  std::string other = "(";
  other += widget->metaObject()->className();
  other += ')';
  return other;
}
