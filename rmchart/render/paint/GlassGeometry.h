#pragma once
// Where a translucent 3D slice shows the walls that its top hides: the parts
// of the top that lie over the back of its outer wall and over the front of
// its hole's wall, as polygons within the top (cut at the slice's radii, the
// rim and the hole), so they can be painted over the top without a clip.

#include <QPolygonF>
#include <vector>

#include "render/geometry/ChartGeometry.h"

namespace rmc {

std::vector<QPolygonF> HiddenWallGlass(const PieGeom& g, const SliceGeom& s);

}  // namespace rmc
