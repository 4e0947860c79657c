/*
 * Builds the plan that a pie's layouts share and tests its shape against rooms and boxes. The
 * steps in PlanPie feed one another: TakesPart needs the range, AnyExploded needs the largest
 * slice and the sum, and the label texts need the sum. The plan keeps pointers to the request and
 * its series, so both must outlive it.
 */
#include "render/layout/pie/PiePlan.h"

#include <algorithm>
#include <cmath>

#include "render/layout/pie/LabelText.h"
#include "render/style/PieProportions.h"
#include "render/text/ModelText.h"
#include "render/text/TextLines.h"

namespace rmc {

bool PiePlan::TakesPart(std::size_t i) const {
  if (i < first || i >= last) return false;
  const double v = series->values[i];
  return v > 0 && std::isfinite(v);
}

// Does not ask whether the slice takes part; AnyExploded checks that separately.
bool PiePlan::Exploded(std::size_t i) const {
  switch (explode.kind) {
    case ExplodeChoice::Kind::All: return true;
    case ExplodeChoice::Kind::Largest: return i == largest;
    case ExplodeChoice::Kind::Slice: return i == explode.slice;
    case ExplodeChoice::Kind::None: break;
  }
  return false;
}

bool PiePlan::AnyExploded() const {
  // The one slice that tells: the named one, else the largest (with a
  // positive sum, every mode that pulls out slices pulls out that one).
  const std::size_t i = explode.kind == ExplodeChoice::Kind::Slice ? explode.slice : largest;
  // TakesPart also turns away an index outside the range, such as largest still being n when no
  // slice counted.
  return sum > 0 && TakesPart(i) && Exploded(i);
}

PiePlan PlanPie(const PieRequest& q, const QRectF& room) {
  PiePlan p;
  p.request = &q;
  p.series = q.series;
  const SeriesModel& s = *q.series;
  p.style = DecodePieStyle(s.style);
  p.labelStyle = DecodeLabelStyle(s.valueLabels);
  if (q.labelsFromLegend) p.labelStyle.label = true;
  if (q.insideAllowed) p.labelStyle.outside = false;
  // The name is dropped only where a value or percentage remains to be shown; otherwise the label
  // would have nothing left.
  if (q.numbersOnly && (p.labelStyle.value || p.labelStyle.percent)) p.labelStyle.label = false;
  p.explode = DecodeExplodeMode(s.explodeMode);
  p.room = room;
  const double margin = std::max(0.0, q.margin);
  p.area = room.adjusted(margin, margin, -margin, -margin);
  if (p.area.width() <= 0 || p.area.height() <= 0) p.area = QRectF(room.center(), QSizeF(0, 0));
  const double basePoints = p.area.height() < 120 ? 7.0 : 8.0;
  p.labelFont = FontKey{q.family, basePoints * std::max(1.0, q.textScale), false};

  // Which slices take part, and their sum.
  const std::size_t n = s.values.size();
  p.first = std::size_t(std::max<int64_t>(1, s.rangeFirst)) - 1;
  p.last = s.rangeLast <= 0 ? n : std::min<std::size_t>(n, std::size_t(s.rangeLast));
  p.largest = n;
  for (std::size_t i = p.first; i < p.last; ++i) {
    // Needs series, first and last, which are set by now.
    if (!p.TakesPart(i)) continue;
    const double v = s.values[i];
    p.sum += v;
    // The strict comparison leaves the first of several equal slices as the largest.
    if (p.largest == n || v > s.values[p.largest]) p.largest = i;
  }
  if (!std::isfinite(p.sum)) p.sum = 0;
  p.shape = PieShape{p.style.threeD ? kTilt3D : 1.0, p.style.threeD ? kDepthRatio : 0.0,
                     p.AnyExploded() ? 1.0 + kExplode : 1.0};
  p.labelled = p.labelStyle.any() && p.sum > 0;
  if (p.labelled) {
    // This unsigned difference cannot wrap: a positive sum means at least one slice lies in the
    // range, so last is above first.
    p.labelLines.reserve(p.last - p.first);
    for (std::size_t i = p.first; i < p.last; ++i) {
      const QString name = i < q.labels.size() ? ModelText(q.labels[i]) : QString();
      p.labelLines.push_back(p.TakesPart(i) ? TextLines(LabelText(p.labelStyle, s.values[i], p.sum, name))
                                            : QStringList());
    }
  }
  return p;
}

double FitRadius(const PieShape& s, double w, double h) {
  if (w <= 0 || h <= 0) return 0;
  // The width is 2 * rx * grow; the height is the grown top face plus the wall, both scaled by
  // tilt. A flat pie with grow 1.1 in 220 x 110 gets min(100, 50) = 50.
  return std::max(0.0, std::min(w / (2 * s.grow), h / (s.tilt * (2 * s.grow + s.depthK))));
}

bool Covers(const PieShape& s, const QRectF& fp, const QRectF& box) {
  if (!fp.intersects(box)) return false;
  const double rx = fp.width() / 2;
  const double ryTop = rx * s.tilt;
  // If the footprint was widened for pulled-out slices, rx is the widened radius, and the wall
  // height still comes out exact.
  const double depth = fp.height() - 2 * ryTop;
  if (rx <= 0 || ryTop <= 0) return false;
  // For the top face, then the bottom one, takes the box's point nearest the centre and scales it
  // so that the ellipse becomes a unit circle. Merely touching the rim, at exactly 1, does not
  // count.
  for (double dy : {0.0, depth}) {
    const QPointF c(fp.center().x(), fp.top() + ryTop + dy);
    const double px = std::clamp(c.x(), box.left(), box.right());
    const double py = std::clamp(c.y(), box.top(), box.bottom());
    const double nx = (px - c.x()) / rx, ny = (py - c.y()) / ryTop;
    if (nx * nx + ny * ny < 1.0) return true;
  }
  // The wall between the two faces.
  return box.left() < fp.center().x() + rx && box.right() > fp.center().x() - rx &&
         box.top() < fp.top() + ryTop + depth && box.bottom() > fp.top() + ryTop;
}

}  // namespace rmc
