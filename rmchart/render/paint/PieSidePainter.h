#pragma once
// The sides of a 3D pie: the outer walls of the front half, the back half of
// a doughnut's inner wall and the cut faces where a pulled-out slice leaves
// its neighbours, painted back to front.

#include <QPainter>

#include "render/geometry/ChartGeometry.h"

namespace rmc {

// `px` is one device pixel in logical pixels. Every joint is overlapped by
// about that much (walls under their tops, neighbouring walls and faces into
// each other), so no background shows between two antialiased edges.
// `withHidden`: the tops will be translucent over the walls, so the walls
// they hide are painted too, behind everything.
void PaintPieSides(QPainter& p, const PieGeom& g, double px, bool withHidden);

// The colour in which the walls of slice `s` that its top hides (the back of
// the outer wall, the front of the hole's wall) read through the top.
QColor HiddenWallColor(const SliceGeom& s);

}  // namespace rmc
