#pragma once
// The colours of a value label: a text colour that reads on what lies under
// its box (its slice's shaded top, or the backdrop beside the pie), and a
// plate where no one colour reads there or the label stands over a picture.

#include <QColor>

#include "render/geometry/ChartGeometry.h"

namespace rmc {

struct LabelInk {
  QColor text;
  bool plate = false;  // drawn on a plate of its own
  QColor plateColor;   // the plate's; invalid: the other of black and white
};

// The ink of `label` on `pie`.
LabelInk InkOf(const PieGeom& pie, const LabelGeom& label);

}  // namespace rmc
