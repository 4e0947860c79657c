#pragma once
// Value labels of one pie: inside on the slice when the text fits there and
// meets no other label, otherwise outside on a ring just beyond the rim, each
// level with its slice, so that labels stand beside, above and below the pie.
// The labels of each side are pushed apart along the ring so that no two
// boxes overlap and their leaders keep their order.

#include <QRectF>
#include <string_view>
#include <vector>

#include "ChartModel.h"
#include "LayoutTypes.h"
#include "TextWidths.h"

namespace rmc {

// The text of one value label.
QString LabelText(const LabelStyle& style, double value, double sum, std::string_view label);

// Which slices get a label at all: ones wide enough to point at.
bool WantsLabel(double spanDegrees);

struct LabelRequest {
  std::size_t sliceIndex = 0;  // into PieGeom::slices
  QString text;
  double value = 0;
  bool forceOutside = false;
  double width = 0;        // of the text's box on one line, filled by MeasureLabels
  // Outside, a long text may take two lines ("\n" between them).
  QString outsideText;
  double outsideWidth = 0;
  int outsideLines = 1;
};

// How many lines an outside label may take: `maxLines` (2 or 3), fewer for
// the slices (values' indices, sorted) in `oneLine` and `twoLines`.
struct LineLimits {
  int maxLines = 2;
  std::vector<std::size_t> oneLine, twoLines;
  int For(std::size_t valueIndex) const;
};

// Fills every request's width in the pie's label font; outside texts wider
// than `wrapWidth` are broken into two lines where that makes them narrowest,
// and into three where two are still wider than that, as far as `limits`
// allow. `widths` measures in the pie's label font.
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
// with its leader. `stacked` as for PlanRing. Fills pie.labels.
void PlaceLabels(PieGeom& pie, const std::vector<LabelRequest>& requests, const QRectF& area,
                 const QColor& under, const std::vector<QRectF>& obstacles, bool stacked);

// True when a box at `box` lies within the slice on the top face.
bool BoxInsideSlice(const PieGeom& pie, const SliceGeom& slice, const QRectF& box);

}  // namespace rmc
