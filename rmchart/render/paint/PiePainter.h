#pragma once
// Draws a laid-out pie or doughnut: walls and cut faces back to front, then
// the tops, then the value labels.

#include <QPainter>

#include "render/geometry/ChartGeometry.h"

namespace rmc {

void PaintPie(QPainter& p, const PieGeom& pie);

}  // namespace rmc
