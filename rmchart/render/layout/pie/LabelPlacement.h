#pragma once
// Value labels of one pie placed: inside on the slice when the text fits
// there and meets no other label, otherwise outside on the ring
// (LabelRing.h), shortened at the area's edge, and left out with their
// leaders where they would meet another label, the pie or an obstacle.

#include <QRectF>
#include <vector>

#include "render/geometry/ChartGeometry.h"
#include "render/layout/pie/LabelText.h"

namespace rmc {

// Which requests do not fit inside their slice at the pie's present size
// (or would meet an obstacle there): the ones that go outside.
std::vector<std::size_t> SpilledLabels(const PieGeom& pie, const std::vector<LabelRequest>& requests,
                                       const std::vector<QRectF>& obstacles);

// Places the labels of `requests` on `pie` (laid out at its final size and
// place) within `area`: inside when the text fits at this radius, outside on
// the ring otherwise. An outside label that would cross the area's edge is
// shortened, and one too short to read (or meeting an obstacle) is dropped
// with its leader; so is the label of the smaller slice where two leaders
// would cross or run closer than kLeaderSpacing, or a leader would cross the
// pie or another label. `stacked` as for PlanRing. Fills pie.labels.
void PlaceLabels(PieGeom& pie, const std::vector<LabelRequest>& requests, const QRectF& area,
                 const std::vector<QRectF>& obstacles, bool stacked);

// True when a box at `box` lies within the slice on the top face.
bool BoxInsideSlice(const PieGeom& pie, const SliceGeom& slice, const QRectF& box);

}  // namespace rmc
