#pragma once
// What every layout of one pie shares (its slices' values, shape, label font
// and texts), and the pie's body at a given size and place: its slices and
// the labels they ask for.

#include <QRectF>
#include <vector>

#include "model/ChartModel.h"
#include "render/geometry/ChartGeometry.h"
#include "render/layout/pie/LabelLayout.h"
#include "render/layout/pie/PieLayout.h"
#include "render/text/TextWidths.h"

namespace rmc {

struct PieShape {
  double tilt = 1;    // top face height / width
  double depthK = 0;  // wall height / top face vertical radius
  double grow = 1;    // 1 + pull-out share
};

struct PiePlan {
  const PieRequest* q = nullptr;
  const SeriesModel* s = nullptr;
  PieStyle style;
  LabelStyle ls;
  QRectF area;             // the room inside the margins
  FontKey labelFont;
  std::size_t first = 0, last = 0, largest = 0;
  double sum = 0;
  PieShape shape;
  bool labelled = false;
  TextWidths* widths = nullptr;
  // Each slice's label text as lines, by slice index from `first`: the same
  // for every size and place the solver tries, so made once per plan.
  std::vector<QStringList> labelLines;
};

// The largest radius whose pie fits in `w` x `h`.
double FitRadius(const PieShape& s, double w, double h);

// Whether the pie filling `fp` (its top face and, for 3D, its bottom) reaches into `box`.
bool Covers(const PieShape& s, const QRectF& fp, const QRectF& box);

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
