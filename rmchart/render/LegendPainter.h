#pragma once
// Draws a laid-out legend box: frame, swatches, labels.

#include <QPainter>

#include "LayoutTypes.h"

namespace rmc {

void PaintLegend(QPainter& p, const LegendGeom& legend);

}  // namespace rmc
