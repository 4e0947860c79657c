#include "render/layout/pie/LabelPlacement.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "render/geometry/PieGeometry.h"
#include "render/layout/pie/LabelRing.h"
#include "render/text/TextLines.h"
#include "render/text/TextMeasures.h"

namespace rmc {
namespace {

// The longest run from a leader's elbow to its label: this share of the
// pie's radius, or this many pixels on a small pie.
constexpr double kLongestRunShare = 1.5;
constexpr double kLongestRunPixels = 60;
// Where a label stands on its slice: its box (empty where it does not fit)
// and whether it takes its two lines there.
struct InsideBox {
  QRectF box;
  bool twoLines = false;
};

// Inside boxes of the requests that fit on their slice, on one line or,
// where one is too wide, on two; an empty box for the others.
std::vector<InsideBox> InsideBoxes(const PieGeom& pie, const std::vector<LabelRequest>& requests,
                                   const std::vector<QRectF>& obstacles) {
  const double h = LabelLineHeight(pie);
  const double ringMid = pie.holeRatio > 0 ? (1.0 + pie.holeRatio) / 2 : 0.62;
  std::vector<InsideBox> boxes(requests.size());
  std::vector<QRectF> taken;
  for (std::size_t r = 0; r < requests.size(); ++r) {
    const LabelRequest& q = requests[r];
    if (q.forceOutside) continue;
    const SliceGeom& s = pie.slices[q.sliceIndex];
    const double m = MidAngle(s);
    // On the bisector, at the usual depth first, then nearer the rim or the
    // centre where a thin slice has more room.
    const double pie3[] = {ringMid, 0.74, 0.5};
    const double ring1[] = {ringMid};
    const bool ring = pie.holeRatio > 0;
    auto tryAt = [&](double width, double lines) {
      const double boxH = h * lines;
      for (double f : ring ? std::span<const double>(ring1) : std::span<const double>(pie3)) {
        const QPointF at =
            pie.center + s.offset + QPointF(pie.rx * f * std::cos(m), pie.ry * f * std::sin(m));
        const QRectF box(at.x() - width / 2, at.y() - boxH / 2, width, boxH);
        auto meets = [&](const QRectF& o) { return o.intersects(box); };
        if (std::any_of(taken.begin(), taken.end(), meets) ||
            std::any_of(obstacles.begin(), obstacles.end(), meets) || !BoxInsideSlice(pie, s, box))
          continue;
        return box;
      }
      return QRectF();
    };
    InsideBox& out = boxes[r];
    out.box = tryAt(q.width, double(q.lines.size()));
    if (out.box.isEmpty() && q.insideLines.size() == 2) {
      out.box = tryAt(q.insideWidth, 2);
      out.twoLines = !out.box.isEmpty();
    }
    if (!out.box.isEmpty()) taken.push_back(out.box);
  }
  return boxes;
}

// Where a leader from `elbow` meets its label's box: the foot or head of a
// box standing over or under it, else the near side, as level with the elbow
// as the box's lines allow (so leaders pushed apart keep their order).
QPointF LeaderEnd(QPointF elbow, const QRectF& box, double lineH) {
  if (elbow.x() > box.left() && elbow.x() < box.right())
    return {elbow.x(), elbow.y() > box.bottom() ? box.bottom() + 1 : box.top() - 1};
  const double x = elbow.x() <= box.left() ? box.left() - 1 : box.right() + 1;
  const double lo = box.top() + lineH / 2 - 2, hi = std::max(lo, box.bottom() - lineH / 2 + 2);
  return {x, std::clamp(elbow.y(), lo, hi)};
}

double SegmentPointDistance(const QPointF& a, const QPointF& b, const QPointF& p) {
  const QPointF d = b - a;
  const double len2 = QPointF::dotProduct(d, d);
  const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0) : 0.0;
  return QLineF(a + t * d, p).length();
}

double SegmentDistance(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d) {
  if (QLineF(a, b).intersects(QLineF(c, d), nullptr) == QLineF::BoundedIntersection) return 0;
  return std::min({SegmentPointDistance(a, b, c), SegmentPointDistance(a, b, d),
                   SegmentPointDistance(c, d, a), SegmentPointDistance(c, d, b)});
}

double LeaderDistance(const LabelGeom& a, const LabelGeom& b) {
  const QPointF pa[] = {a.rimPoint, a.elbow, a.end};
  const QPointF pb[] = {b.rimPoint, b.elbow, b.end};
  double d = std::numeric_limits<double>::infinity();
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) d = std::min(d, SegmentDistance(pa[i], pa[i + 1], pb[j], pb[j + 1]));
  return d;
}

bool SegmentMeetsBox(const QPointF& a, const QPointF& b, const QRectF& box) {
  if (box.contains(a) || box.contains(b)) return true;
  const QPointF c[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
  for (int i = 0; i < 4; ++i)
    if (QLineF(a, b).intersects(QLineF(c[i], c[(i + 1) % 4]), nullptr) == QLineF::BoundedIntersection)
      return true;
  return false;
}

bool LeaderMeetsBox(const LabelGeom& l, const QRectF& box) {
  return SegmentMeetsBox(l.rimPoint, l.elbow, box) || SegmentMeetsBox(l.elbow, l.end, box);
}

// Whether the run from a leader's elbow to its label passes over the pie's
// body: its top face, its wall or its bottom rim.
bool RunCrossesBody(const PieGeom& pie, const LabelGeom& l) {
  constexpr int kSamples = 20;
  for (int i = 1; i < kSamples; ++i) {
    const QPointF p = l.elbow + (l.end - l.elbow) * (double(i) / kSamples);
    const double x = (p.x() - pie.center.x()) / pie.rx;
    if (std::fabs(x) >= 1) continue;
    const double half = pie.ry * std::sqrt(1 - x * x);
    if (p.y() > pie.center.y() - half && p.y() < pie.center.y() + pie.depth + half) return true;
  }
  return false;
}

}  // namespace
bool BoxInsideSlice(const PieGeom& pie, const SliceGeom& slice, const QRectF& box) {
  if (pie.rx <= 0 || pie.ry <= 0) return false;
  const QPointF c = pie.center + slice.offset;
  const QPointF pts[] = {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight(),
                         QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()),
                         QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y())};
  for (const QPointF& p : pts) {
    // In the top face's own coordinates the slice is a circular sector.
    const double x = (p.x() - c.x()) / pie.rx, y = (p.y() - c.y()) / pie.ry;
    const double rho = std::hypot(x, y);
    if (rho > 0.97 || rho < pie.holeRatio + 0.03) return false;
    if (slice.span >= 360.0) continue;
    const double a = NormDeg(std::atan2(y, x) / kDeg - slice.start);
    if (a > slice.span) return false;
  }
  return true;
}

std::vector<std::size_t> SpilledLabels(const PieGeom& pie, const std::vector<LabelRequest>& requests,
                                       const std::vector<QRectF>& obstacles) {
  const std::vector<InsideBox> boxes = InsideBoxes(pie, requests, obstacles);
  std::vector<std::size_t> out;
  for (std::size_t r = 0; r < boxes.size(); ++r)
    if (boxes[r].box.isEmpty()) out.push_back(r);
  return out;
}

void PlaceLabels(PieGeom& pie, const std::vector<LabelRequest>& requests, const QRectF& area,
                 const std::vector<QRectF>& obstacles, bool stacked) {
  const CachedFont& font = FontFor(pie.labelFont);
  const std::vector<InsideBox> inside = InsideBoxes(pie, requests, obstacles);
  std::vector<std::size_t> spilled;
  for (std::size_t r = 0; r < requests.size(); ++r) {
    if (inside[r].box.isEmpty()) {
      spilled.push_back(r);
      continue;
    }
    LabelGeom g;
    g.lines = inside[r].twoLines ? requests[r].insideLines : requests[r].lines;
    g.box = inside[r].box;
    g.slice = requests[r].sliceIndex;
    pie.labels.push_back(g);
  }
  if (spilled.empty()) return;

  const double h = LabelLineHeight(pie);
  const double gap = RingGap(h);
  const QPointF c0 = pie.center;
  const auto items = ArrangeRing(pie, requests, spilled, area.height(), area.top() - c0.y(),
                                 area.bottom() - c0.y(), stacked);
  // The outside labels that can stand, largest slices first: each keeps
  // clear of every larger one's box and leader.
  struct Outside {
    LabelGeom geom;
    double value;
  };
  std::vector<Outside> placed;
  for (const RingLabel& o : items) {
    const LabelRequest& q = requests[o.request];
    const SliceGeom& s = pie.slices[q.sliceIndex];
    LabelGeom g;
    g.slice = q.sliceIndex;
    g.outside = true;
    g.lines = q.outsideLines;
    g.box = o.box.translated(c0);
    g.alignRight = !o.right;
    // Past the area's edge the text is shortened; too short to read, it is left out whole.
    const double room = o.right ? area.right() - g.box.left() : g.box.right() - area.left();
    if (room < g.box.width()) {
      // The name gives way, the number stays; a label that cannot show its
      // number is left out whole.
      double w = 0;
      if (!ShortenKeepingNumber(font, g.lines, q.number, room, w, g.shortened)) continue;
      g.box = o.right ? QRectF(g.box.left(), g.box.top(), w, o.box.height())
                      : QRectF(g.box.right() - w, g.box.top(), w, o.box.height());
    }
    if (!area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(g.box)) continue;
    if (std::any_of(obstacles.begin(), obstacles.end(),
                    [&](const QRectF& b) { return b.intersects(g.box); }))
      continue;
    const double m = MidAngle(s), sn = std::sin(m);
    const QPointF base = c0 + s.offset + QPointF(0, sn > 0 ? pie.depth : 0.0);
    g.rimPoint = base + QPointF(pie.rx * std::cos(m), pie.ry * sn);
    g.elbow = base + QPointF((pie.rx + gap / 2) * std::cos(m), (pie.ry + gap / 2) * sn);
    g.end = LeaderEnd(g.elbow, g.box, h);
    if (RunCrossesBody(pie, g)) continue;
    // A leader that would run across the chart points at its slice no more.
    if (QLineF(g.elbow, g.end).length() >= std::max(kLongestRunShare * pie.rx, kLongestRunPixels)) continue;
    placed.push_back({std::move(g), q.value});
  }
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Outside& a, const Outside& b) { return a.value > b.value; });
  for (Outside& o : placed) {
    const LabelGeom& g = o.geom;
    bool clear = true;
    for (std::size_t i = 0; i < pie.labels.size() && clear; ++i) {
      const LabelGeom& k = pie.labels[i];
      clear = !k.box.intersects(g.box) && !LeaderMeetsBox(g, k.box);
      if (clear && k.outside)
        clear = !LeaderMeetsBox(k, g.box) && LeaderDistance(k, g) >= kLeaderSpacing;
    }
    if (clear) pie.labels.push_back(std::move(o.geom));
  }
}

}  // namespace rmc
