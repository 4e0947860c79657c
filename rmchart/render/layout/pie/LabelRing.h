#pragma once
// Outside labels of one pie on a ring just beyond the rim, each level with
// its slice, so that labels stand beside, above and below the pie; or, for
// rooms too narrow for that, in columns above and below it. The labels of
// each side are pushed apart along the ring so that no two boxes overlap and
// their leaders keep their order.

#include <QRectF>
#include <vector>

#include "render/geometry/ChartGeometry.h"
#include "render/layout/pie/LabelText.h"

namespace rmc {

// Closest two leaders may run, in pixels.
inline constexpr double kLeaderSpacing = 2;
// Between two labels of a column, beyond the spacing of lines within one.
inline constexpr double kLabelGap = 4;

// Room between the rim and an outside label, in the label font's line height.
double RingGap(double lineHeight);

// The direction of a slice's bisector, in radians.
double MidAngle(const SliceGeom& s);

// The height of one line of the pie's labels.
double LabelLineHeight(const PieGeom& pie);

// One outside label on the ring, relative to the pie's centre: which request
// it is, which side of the pie it stands on, and its box.
struct RingLabel {
  std::size_t request = 0;
  bool right = false;
  QRectF box;
};

// The outside labels of `pie` (centred at the origin) for the requests
// `spilled` indexes, the pie's slices giving the angles: each side's labels
// keep within a column of `maxColumnHeight` and, when `top` and `bottom` are
// finite, within [top, bottom], as many as that height holds. `stacked`
// puts them in columns above and below the pie instead.
std::vector<RingLabel> ArrangeRing(const PieGeom& pie, const std::vector<LabelRequest>& requests,
                                   const std::vector<std::size_t>& spilled, double maxColumnHeight,
                                   double top, double bottom, bool stacked);

// The box that the pie and its outside labels cover together, and each
// kept label's box, for labels kept within [top, bottom].
struct RingPlan {
  QRectF bounds;
  std::vector<QRectF> boxes;  // parallel to the kept labels
  std::vector<std::size_t> kept;
};
RingPlan PlanRing(const PieGeom& pie, const std::vector<LabelRequest>& requests,
                  const std::vector<std::size_t>& spilled, double top, double bottom, bool stacked);

}  // namespace rmc
