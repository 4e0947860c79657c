#pragma once
// The pie's body at a given size and place: its slices, clockwise from the
// start angle, pulled out as the plan says, and the labels they ask for; and
// where its centre goes in a room.

#include <QPointF>
#include <QRectF>
#include <vector>

#include "render/geometry/ChartGeometry.h"
#include "render/layout/pie/LabelText.h"
#include "render/layout/pie/PiePlan.h"

namespace rmc {

// Sets the pie's size and moves its top face's centre to `center`; the
// slices keep their angles.
void SizeAndPlace(const PiePlan& p, PieGeom& g, double rx, QPointF center);

// The pie of radius `rx` centred at `center`: its slices and the label each
// slice asks for (not yet measured), or none with `labels` false.
PieGeom PieBody(const PiePlan& p, double rx, QPointF center, bool labels,
                std::vector<LabelRequest>& requests);

// Where the top face's centre goes so that `bounds` (relative to it) sits in
// `room` as the series alignment asks, centred or against one side, and the
// pie's own footprint `body` (relative to it too) never leaves the room.
QPointF CentreFor(const PiePlan& p, const QRectF& bounds, const QRectF& body, const QRectF& room);

}  // namespace rmc
