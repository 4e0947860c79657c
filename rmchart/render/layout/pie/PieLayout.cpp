/*
 * Works out once what holds for every size of the pie, then lets PieSolver search and returns its
 * answer. The range comes first, since the sum and largest slice are taken over it, and the shape
 * and label texts need those. The plan points at the request and at a local TextWidths, so it must
 * not outlive this call.
 */
#include "render/layout/pie/PieLayout.h"

#include <algorithm>
#include <cmath>

#include "render/layout/pie/PieBody.h"
#include "render/layout/pie/PieSolver.h"
#include "render/text/ModelText.h"
#include "render/text/TextLines.h"

namespace rmc {

PieLayout LayoutPie(const PieRequest& q, const QRectF& areaIn) {
  PiePlan p;
  p.q = &q;
  p.s = q.series;
  const SeriesModel& s = *q.series;
  p.style = DecodePieStyle(s.style);
  p.ls = DecodeLabelStyle(s.valueLabels);
  if (q.labelsFromLegend) p.ls.label = true;
  const double margin = std::max(0.0, q.margin);
  p.area = areaIn.adjusted(margin, margin, -margin, -margin);
  if (p.area.width() <= 0 || p.area.height() <= 0) p.area = QRectF(areaIn.center(), QSizeF(0, 0));
  const double basePoints = p.area.height() < 120 ? 7.0 : 8.0;
  p.labelFont = FontKey{q.family, basePoints * std::max(1.0, q.textScale), false};
  TextWidths widths(FontFor(p.labelFont));
  p.widths = &widths;

  // Which slices take part, and their sum.
  const std::size_t n = s.values.size();
  // The series counts slices from 1 and the plan from 0 with an open end: 3 to 5 becomes first 2,
  // last 5.
  p.first = std::size_t(std::max<int64_t>(1, s.rangeFirst)) - 1;
  p.last = s.rangeLast <= 0 ? n : std::min<std::size_t>(n, std::size_t(s.rangeLast));
  // The slice count n stands for no largest slice found yet.
  p.largest = n;
  for (std::size_t i = p.first; i < p.last; ++i) {
    const double v = s.values[i];
    if (!(v > 0) || !std::isfinite(v)) continue;
    p.sum += v;
    if (p.largest == n || v > s.values[p.largest]) p.largest = i;
  }
  // Finite values can still add up to infinity; every share would then be zero, so the pie is
  // treated as having no sum.
  if (!std::isfinite(p.sum)) p.sum = 0;
  bool anyExploded = false;
  if (p.sum > 0) {
    if (s.explodeMode == -1 || s.explodeMode == -2) anyExploded = p.largest != n;
    else if (s.explodeMode >= 1) {
      // Mode 3 names index 2; the range is checked before the value is read.
      const std::size_t i = std::size_t(s.explodeMode) - 1;
      anyExploded = i >= p.first && i < p.last && s.values[i] > 0 && std::isfinite(s.values[i]);
    }
  }
  p.shape = PieShape{p.style.threeD ? kTilt3D : 1.0, p.style.threeD ? kDepthRatio : 0.0,
                     anyExploded ? 1.0 + kExplode : 1.0};
  p.labelled = p.ls.any() && p.sum > 0;
  if (p.labelled) {
    p.labelLines.reserve(p.last - p.first);
    for (std::size_t i = p.first; i < p.last; ++i) {
      const double v = s.values[i];
      const QString name = i < q.labels.size() ? ModelText(q.labels[i]) : QString();
      // A slice that takes no part still gets an empty entry, so that index i - first stays right.
      p.labelLines.push_back(v > 0 && std::isfinite(v) ? TextLines(LabelText(p.ls, v, p.sum, name))
                                                       : QStringList());
    }
  }

  std::vector<QRectF> moreRooms;
  for (const QRectF& r : q.moreRooms) moreRooms.push_back(r.adjusted(margin, margin, -margin, -margin));
  PieSolver solver(p, q.labelObstacles, q.avoid, std::move(moreRooms), q.backdrop);
  return solver.Solve();
}

}  // namespace rmc
