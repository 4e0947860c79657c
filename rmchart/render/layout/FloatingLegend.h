#pragma once
// Where a floating legend (the CUSTOM places) stands. Each place is its named
// spot of the plot, and the pie's solver keeps the pie and its labels clear
// of the box there, as of a docked one. CUSTOM stands beside the pie and its
// outside labels, level with the pie's top; CUSTOM_CENTER stands in a
// doughnut's hole when the hole holds all of it, otherwise as CUSTOM does.

#include <QRectF>
#include <QString>
#include <vector>

#include "model/ChartModel.h"
#include "render/geometry/ChartGeometry.h"

namespace rmc {

// How a floating legend of `place` stands: at its spot, beside the pie, or
// in the hole (`inHole`: a CUSTOM_CENTER legend is tried in a doughnut's hole).
enum class FloatingStand { Spot, Beside, Hole };
FloatingStand StandOf(LegendPlace place, bool inHole);

// Where the box of `size` stands in `plot` before the pie is laid out: the
// place's spot; beside the pie, the upper-right corner, which the pie keeps
// clear of and the box leaves for the pie's side once the pie is placed.
QPointF FloatingSpot(LegendPlace place, FloatingStand stand, const QRectF& plot, QSizeF size);

// Moves the legend beside `pie` and its labels, level with the pie's top,
// where it stays within `plot` and clear of both; otherwise it stays.
void StandBeside(LegendGeom& legend, const QRectF& plot, const PieGeom& pie);

// Fits the legend into the hole of the doughnut `pie`, every entry shown:
// false (and the legend as it was) when the hole cannot hold them all.
bool FitLegendInHole(LegendGeom& legend, const LegendModel& model, const std::vector<int32_t>& colors,
                     const QString& family, const PieGeom& pie);

}  // namespace rmc
