#pragma once
// Value labels of one pie: inside on the slice when the text fits there and
// meets no other label, otherwise outside beyond the rim, where the labels of
// each side are pushed apart so that no two boxes overlap.

#include <QRectF>
#include <string_view>
#include <vector>

#include "ChartModel.h"
#include "LayoutTypes.h"

namespace rmc {

// The text of one value label.
QString LabelText(const LabelStyle& style, double value, double sum, std::string_view label);

// Which slices get a label at all: ones wide enough to point at.
bool WantsLabel(double spanDegrees);

struct LabelRequest {
  std::size_t sliceIndex;  // into PieGeom::slices
  QString text;
  double value;
  bool forceOutside;
};

// Places the labels of `requests` around `pie` within `area` (the pie's
// room, outside labels included), keeping outside labels off `avoid` (a
// corner legend; may be empty). Fills pie.labels.
void PlaceLabels(PieGeom& pie, std::vector<LabelRequest> requests, const QRectF& area,
                 const QColor& under, const QRectF& avoid = QRectF());

// True when a box at `box` lies within the slice on the top face.
bool BoxInsideSlice(const PieGeom& pie, const SliceGeom& slice, const QRectF& box);

}  // namespace rmc
