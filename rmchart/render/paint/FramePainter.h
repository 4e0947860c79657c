#pragma once
// The chart's background and frame, and each region's border, caption strip
// and footer.

#include <QImage>
#include <QPainter>

#include "render/geometry/ChartGeometry.h"

namespace rmc {

// The colour under everything: the background colour, or the page that a
// drop shadow falls on.
QColor ChartBaseColor(const ChartGeom& chart);
// Fills the chart: background colour or picture (stretched or tiled). With
// `baseFilled` the picture already holds the base colour everywhere.
void PaintChartBackground(QPainter& p, const ChartGeom& chart, const QImage& picture,
                          bool baseFilled = false);
// The frame, shadow or bevel of the control style; drawn last, over everything.
void PaintChartFrame(QPainter& p, const ChartGeom& chart);
// Border, caption strip and footer of one region.
void PaintRegionDecor(QPainter& p, const RegionGeom& region);

}  // namespace rmc
