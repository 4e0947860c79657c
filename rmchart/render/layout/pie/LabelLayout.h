#pragma once
// Value labels of one pie: inside on the slice when the text fits there and
// meets no other label, otherwise outside on a ring just beyond the rim, each
// level with its slice, so that labels stand beside, above and below the pie;
// or, for rooms too narrow for that, in columns above and below it. The
// labels of each side are pushed apart along the ring so that no two boxes
// overlap and their leaders keep their order.

#include <QRectF>
#include <QStringList>
#include <vector>

#include "model/ChartModel.h"
#include "render/geometry/ChartGeometry.h"
#include "render/text/TextWidths.h"

namespace rmc {

// The text of one value label; `name` is the slice's name.
QString LabelText(const LabelStyle& style, double value, double sum, const QString& name);

// Which slices get a label at all: ones wide enough to point at.
bool WantsLabel(double spanDegrees);

struct LabelRequest {
  std::size_t sliceIndex = 0;  // into PieGeom::slices
  QStringList lines;           // the text's own lines (its line breaks)
  double value = 0;
  bool forceOutside = false;
  double width = 0;            // of the widest line, filled by MeasureLabels
  // Outside, a long one-line text may be broken into two or three lines.
  QStringList outsideLines;
  double outsideWidth = 0;
  bool wrapped = false;        // outsideLines has breaks of the layout's own
};

// How many lines an outside label may take: `maxLines` (2 or 3), fewer for
// the slices (values' indices, sorted) in `oneLine` and `twoLines`.
struct LineLimits {
  int maxLines = 2;
  std::vector<std::size_t> oneLine, twoLines;
  int For(std::size_t valueIndex) const;
  bool operator==(const LineLimits&) const = default;
};

// Fills every request's width in the pie's label font; an outside text of
// one line wider than `wrapWidth` is broken into two lines where that makes
// it narrowest, and into three where two are still wider than that, as far
// as `limits` allow. `widths` measures in the pie's label font.
void MeasureLabels(const PieGeom& pie, std::vector<LabelRequest>& requests, double wrapWidth,
                   const LineLimits& limits, TextWidths& widths);

// Which requests do not fit inside their slice at the pie's present size
// (or would meet an obstacle there): the ones that go outside.
std::vector<std::size_t> SpilledLabels(const PieGeom& pie, const std::vector<LabelRequest>& requests,
                                       const std::vector<QRectF>& obstacles);

// The outside labels of `pie` on their ring, with the pie centred at the
// origin: the box that the pie and these labels cover together, and each
// label's box. `spilled` indexes `requests`; the pie's slices give the angles.
// Each side's labels keep within [top, bottom] (relative to the pie's
// centre), as many as that height holds. `stacked` puts them in columns
// above and below the pie instead, for rooms too narrow to hold them beside it.
struct RingPlan {
  QRectF bounds;
  std::vector<QRectF> boxes;  // parallel to the kept labels
  std::vector<std::size_t> kept;
};
RingPlan PlanRing(const PieGeom& pie, const std::vector<LabelRequest>& requests,
                  const std::vector<std::size_t>& spilled, double top, double bottom, bool stacked);

// Room between the rim and an outside label, in the label font's line height.
double RingGap(double lineHeight);

// Places the labels of `requests` on `pie` (laid out at its final size and
// place) within `area`: inside when the text fits at this radius, outside on
// the ring otherwise. An outside label that would cross the area's edge is
// shortened, and one too short to read (or meeting an obstacle) is dropped
// with its leader; so is the label of the smaller slice where two leaders
// would cross or run closer than kLeaderSpacing, or a leader would cross the
// pie or another label. `stacked` as for PlanRing. Fills pie.labels.
void PlaceLabels(PieGeom& pie, const std::vector<LabelRequest>& requests, const QRectF& area,
                 const Backdrop& backdrop, const std::vector<QRectF>& obstacles, bool stacked);

// Closest two leaders may run, in pixels.
inline constexpr double kLeaderSpacing = 2;
// Between two labels of a column, beyond the spacing of lines within one.
inline constexpr double kLabelGap = 4;

// True when a box at `box` lies within the slice on the top face.
bool BoxInsideSlice(const PieGeom& pie, const SliceGeom& slice, const QRectF& box);

}  // namespace rmc
