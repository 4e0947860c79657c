#pragma once
// Layout: a pure function from a chart model and a pixel size to everything
// paint needs. Reserves room in this order: frame, caption strip, footer,
// legends that take a side, then the pies get the largest ellipse that fits.

#include <QSize>

#include "model/ChartModel.h"
#include "render/geometry/ChartGeometry.h"

namespace rmc {

ChartGeom LayoutChart(const ChartModel& chart, QSize size);

// A region's rectangle in a chart of `size`: negative width or height is
// measured from the chart's right or bottom edge; 0 reaches that edge.
QRectF RegionRect(const RegionModel& region, QSize size);

}  // namespace rmc
