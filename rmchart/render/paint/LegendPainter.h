#pragma once
// Draws a laid-out legend box: frame, swatches, labels, every box and swatch
// on whole device pixels.

#include <QPainter>

#include "render/geometry/ChartGeometry.h"

namespace rmc {

// `sliceBackdrop`: what the slices are seen over, so that a translucent
// swatch shows its slice as the slice looks; invalid where that is no one
// colour (a picture), and the swatch is then seen over what lies under it.
void PaintLegend(QPainter& p, const LegendGeom& legend, const QColor& sliceBackdrop = QColor());

}  // namespace rmc
