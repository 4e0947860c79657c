#include "PieLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "Colors.h"
#include "LabelLayout.h"

namespace rmc {
namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
constexpr double kMargin = 4;
// The smallest pie, as a share of the largest the room holds, that outside
// labels may squeeze it to; below it they are shortened or left out.
constexpr double kSmallestUsefulShare = 0.4;
// Past this many labels on two lines, they all keep two lines rather than
// each being tried on one.
constexpr std::size_t kMaxLabelsUnwrapped = 16;
// Labels stacked above and below the pie stand further from their slices
// than on the ring; only a few are worth it.
constexpr std::size_t kMaxLabelsStacked = 12;

struct Shape {
  double tilt;
  double depthK;
  double grow;  // 1 + pull-out share
};

// The largest radius whose pie fits in `w` x `h`.
double FitRadius(const Shape& s, double w, double h) {
  if (w <= 0 || h <= 0) return 0;
  return std::max(0.0, std::min(w / (2 * s.grow), h / (s.tilt * (2 * s.grow + s.depthK))));
}

// Whether an ellipse filling `fp` (its top face and, for 3D, its bottom) reaches into `box`.
bool Covers(const Shape& s, const QRectF& fp, const QRectF& box) {
  if (!fp.intersects(box)) return false;
  const double rx = fp.width() / 2;
  const double ryTop = rx * s.tilt;
  const double depth = fp.height() - 2 * ryTop;
  for (double dy : {0.0, depth}) {
    const QPointF c(fp.center().x(), fp.top() + ryTop + dy);
    const double px = std::clamp(c.x(), box.left(), box.right());
    const double py = std::clamp(c.y(), box.top(), box.bottom());
    const double nx = (px - c.x()) / rx, ny = (py - c.y()) / ryTop;
    if (nx * nx + ny * ny < 1.0) return true;
  }
  return false;
}

double NormDeg(double a) {
  a = std::fmod(a, 360.0);
  return a < 0 ? a + 360.0 : a;
}

}  // namespace


namespace {

// What every attempt at placing one pie shares.
struct Plan {
  const PieRequest* q;
  const SeriesModel* s;
  PieStyle style;
  LabelStyle ls;
  QRectF area;
  FontKey labelFont;
  std::size_t first, last, largest;
  double sum;
  bool anyExploded;
  Shape shape;
  bool labelled;
  double wrapWidth;   // outside labels wider than this take more lines ...
  LineLimits lines;   // ... as many as these allow
  TextWidths* widths;  // of label texts, shared by every attempt
  bool stacked;        // outside labels above and below, not beside
};

bool Exploded(const Plan& p, std::size_t i) {
  const int32_t mode = p.s->explodeMode;
  if (mode == -1) return true;
  if (mode == -2) return i == p.largest;
  return mode >= 1 && i == std::size_t(mode) - 1;
}

QPointF PullOut(double rx, double ry, double startDeg, double spanDeg) {
  const double m = (startDeg + spanDeg / 2) * kDeg;
  return QPointF(kExplode * rx * std::cos(m), kExplode * ry * std::sin(m));
}

// Sets the pie's size and moves its top face's centre to `center`; the
// slices keep their angles.
void SizeAndPlace(const Plan& p, PieGeom& g, double rx, QPointF center) {
  const Shape& shape = p.shape;
  g.rx = rx;
  g.ry = rx * shape.tilt;
  g.depth = g.ry * shape.depthK;
  g.center = center;
  g.footprint = QRectF(center.x() - rx * shape.grow, center.y() - g.ry * shape.grow,
                       2 * rx * shape.grow, 2 * g.ry * shape.grow + g.depth);
  for (SliceGeom& s : g.slices)
    if (s.exploded) s.offset = PullOut(g.rx, g.ry, s.start, s.span);
}

// The pie of radius `rx` centred at `center`: its slices and the label each
// slice asks for.
PieGeom Body(const Plan& p, double rx, QPointF center, std::vector<LabelRequest>& requests) {
  PieGeom g;
  g.style = p.style;
  g.holeRatio = p.style.donut ? kHoleRatio : 0.0;
  g.labelFont = p.labelFont;
  g.outlineColor = QColor(120, 120, 120);
  SizeAndPlace(p, g, rx, center);
  requests.clear();
  if (rx <= 0) return g;
  if (p.sum <= 0) {
    g.emptyOutline = true;
    return g;
  }

  // Slices, clockwise from the start angle. Neighbours thinner than half a
  // pixel of rim are folded into one piece so that a huge series costs what
  // the visible picture costs.
  const SeriesModel& s = *p.s;
  const PieRequest& q = *p.q;
  const double minSpan = 0.5 / std::max(rx, 1.0) / kDeg;
  const double alpha = s.lucent != 0 ? kLucentAlpha : 1.0;
  double angle = NormDeg(double(s.startAngle));
  SliceGeom pending;
  bool havePending = false;
  auto flush = [&] {
    if (havePending) g.slices.push_back(pending);
    havePending = false;
  };
  for (std::size_t i = p.first; i < p.last; ++i) {
    const double v = s.values[i];
    if (!(v > 0) || !std::isfinite(v)) continue;
    const double span = v / p.sum * 360.0;
    const bool out = Exploded(p, i);
    if (span < minSpan && !out) {
      if (!havePending) {
        pending = SliceGeom{i, 0, angle, 0, WithAlphaScaled(SliceColor(s.colors, i), alpha), {}, false};
        havePending = true;
      }
      pending.span += span;
      ++pending.merged;
      if (pending.span >= minSpan) flush();
    } else {
      flush();
      SliceGeom sg{i, 1, angle, span, WithAlphaScaled(SliceColor(s.colors, i), alpha), {}, out};
      if (out) sg.offset = PullOut(g.rx, g.ry, angle, span);
      g.slices.push_back(sg);
      if (p.labelled && WantsLabel(span)) {
        const std::string_view name = i < q.labels.size() ? q.labels[i] : std::string_view();
        LabelRequest r;
        r.sliceIndex = g.slices.size() - 1;
        r.text = LabelText(p.ls, v, p.sum, name);
        r.value = v;
        r.forceOutside = p.ls.outside;
        requests.push_back(std::move(r));
      }
    }
    angle += span;
  }
  flush();
  MeasureLabels(g, requests, p.wrapWidth, p.lines, *p.widths);
  return g;
}

// Where the top face's centre goes so that `bounds` (relative to it) sits
// in `room` as the series alignment asks: centred, or against one side.
QPointF CentreFor(const Plan& p, const QRectF& bounds, const QRectF& room) {
  double x = room.center().x() - bounds.center().x();
  double y = room.center().y() - bounds.center().y();
  switch (p.s->alignment) {
    case 2: x = room.left() - bounds.left(); break;
    case 3: x = room.right() - bounds.right(); break;
    case 4: y = room.top() - bounds.top(); break;
    case 5: y = room.bottom() - bounds.bottom(); break;
    default: break;
  }
  return {x, y};
}

// The height, relative to the top face's centre, that outside labels may
// take when the pie stands in the middle of `room`.
std::pair<double, double> LabelColumn(const PieGeom& pie, const QRectF& room) {
  const double mid = pie.footprint.center().y() - pie.center.y();
  return {mid - room.height() / 2, mid + room.height() / 2};
}

// One way of laying the pie out in a room: the pie and its label requests.
struct Attempt {
  PieGeom pie;
  std::vector<LabelRequest> requests;
  QRectF room;
  bool stacked = false;
};

// The largest pie whose outside labels (`spilled`) fit in `room` beside it,
// keeping clear of `obstacles`; never smaller than `rxMin`, where the labels
// are shortened instead.
double SolveRadius(const Plan& p, PieGeom pie, const std::vector<LabelRequest>& requests,
                   const std::vector<std::size_t>& spilled, const QRectF& room, double rxMin,
                   double rxMax, const std::vector<QRectF>& obstacles) {
  // Labels stacked above and below leave less height the larger the pie:
  // a pie is too large once it holds fewer of them than the smallest does.
  auto planAt = [&](double rx) {
    SizeAndPlace(p, pie, rx, QPointF(0, 0));
    const auto [top, bottom] = LabelColumn(pie, room);
    return PlanRing(pie, requests, spilled, top, bottom, p.stacked);
  };
  const std::size_t mustKeep = planAt(std::min(rxMin, rxMax)).kept.size();
  auto fits = [&](double rx) {
    const RingPlan plan = planAt(rx);
    if (plan.kept.size() < mustKeep) return false;
    if (plan.bounds.width() > room.width() + 0.01 || plan.bounds.height() > room.height() + 0.01)
      return false;
    const QPointF c = CentreFor(p, plan.bounds, room);
    for (const QRectF& box : plan.boxes)
      for (const QRectF& o : obstacles)
        if (o.intersects(box.translated(c))) return false;
    return true;
  };
  if (fits(rxMax)) return rxMax;
  if (rxMin >= rxMax || !fits(rxMin)) return std::min(rxMin, rxMax);
  double lo = rxMin, hi = rxMax;
  while (hi - lo > 0.25) {
    const double mid = (lo + hi) / 2;
    (fits(mid) ? lo : hi) = mid;
  }
  return std::floor(lo * 4) / 4;
}

// The pie at radius `rx` in `room`, placed so that it and the outside labels
// that `spilled` names (of `from`'s requests) sit in the room together.
Attempt PlaceAt(const Plan& p, const QRectF& room, double rx, const std::vector<std::size_t>& spilled,
                const Attempt& from) {
  PieGeom probe = from.pie;
  SizeAndPlace(p, probe, rx, QPointF(0, 0));
  const auto [top, bottom] = LabelColumn(probe, room);
  const QRectF bounds =
      spilled.empty() ? probe.footprint
                      : PlanRing(probe, from.requests, spilled, top, bottom, p.stacked).bounds;
  Attempt a;
  a.room = room;
  a.stacked = p.stacked;
  a.pie = Body(p, rx, CentreFor(p, bounds, room), a.requests);
  return a;
}

// The pie in `room`: as large as the room allows, then smaller by what its
// outside labels need, deciding inside or outside again at each new radius.
Attempt LayoutOnce(const Plan& p, const QRectF& room, const std::vector<QRectF>& obstacles) {
  const double rxMax = FitRadius(p.shape, room.width(), room.height());
  Attempt a;
  a.room = room;
  a.stacked = p.stacked;
  a.pie = Body(p, rxMax, QPointF(0, 0), a.requests);
  a = PlaceAt(p, room, rxMax, {}, a);
  if (a.requests.empty() || rxMax <= 0) return a;
  // Below this the pie would no longer read as the chart's subject; there
  // the labels give way instead.
  const double rxMin = rxMax * kSmallestUsefulShare;
  std::vector<std::size_t> spilled = SpilledLabels(a.pie, a.requests, obstacles);
  for (int pass = 0; pass < 4 && !spilled.empty(); ++pass) {
    const double rx =
        SolveRadius(p, a.pie, a.requests, spilled, room, rxMin, a.pie.rx, obstacles);
    Attempt next = PlaceAt(p, room, rx, spilled, a);
    std::vector<std::size_t> again = SpilledLabels(next.pie, next.requests, obstacles);
    a = std::move(next);
    if (again == spilled) break;
    spilled = std::move(again);
  }
  return a;
}

// How many labels the attempt would show in full.
std::size_t WholeLabels(const Attempt& a, const std::vector<QRectF>& obstacles) {
  PieGeom pie = a.pie;
  PlaceLabels(pie, a.requests, a.room, QColor(Qt::white), obstacles, a.stacked);
  return std::size_t(std::count_if(pie.labels.begin(), pie.labels.end(), [](const LabelGeom& l) {
    return !l.text.contains(QChar(0x2026));
  }));
}

// An attempt chosen among others, with how many labels it shows in full.
struct Chosen {
  Attempt attempt;
  std::size_t whole = 0;
};

// The pie in `room` with long outside labels on one line, and again with
// the longest on two lines (stacked, three) when that leaves the pie clearly
// larger (or, at the smallest pie, cuts fewer of them short). Then each
// label that took more lines takes fewer where the pie stays as large.
Chosen LayoutIn(Plan p, const QRectF& room, const std::vector<QRectF>& obstacles) {
  p.wrapWidth = std::numeric_limits<double>::infinity();
  p.stacked = false;
  p.lines = LineLimits{};
  Attempt best = LayoutOnce(p, room, obstacles);
  Plan bestPlan = p;
  const double rxMax = FitRadius(p.shape, room.width(), room.height());
  const double rxMin = rxMax * kSmallestUsefulShare;
  std::size_t bestWhole = WholeLabels(best, obstacles);
  // Another way is better when it shows more labels whole on a pie about as
  // large, or as many on a clearly larger pie.
  auto consider = [&](const Plan& trial) {
    Attempt b = LayoutOnce(trial, room, obstacles);
    const std::size_t whole = WholeLabels(b, obstacles);
    if ((whole > bestWhole && b.pie.rx >= best.pie.rx - 0.5) ||
        (whole == bestWhole && b.pie.rx > best.pie.rx * 1.03)) {
      best = std::move(b);
      bestPlan = trial;
      bestWhole = whole;
    }
  };
  for (double share : {0.3, 0.2}) {
    if (best.requests.empty() || best.pie.rx >= rxMax * 0.95) break;
    p.wrapWidth = room.width() * share;
    consider(p);
  }
  // Still at the smallest pie, the labels cut short: a room too narrow for
  // labels beside the pie may hold them above and below it.
  if (!best.requests.empty() && best.requests.size() <= kMaxLabelsStacked &&
      best.pie.rx <= rxMin + 0.5) {
    p.stacked = true;
    for (double wrap : {std::numeric_limits<double>::infinity(), room.width() * 0.3, room.width() * 0.2}) {
      p.wrapWidth = wrap;
      consider(p);
    }
    // Columns side by side above the pie share the room's width: a label
    // two lines cannot make narrow enough may take three.
    if (best.pie.rx <= rxMin + 0.5) {
      p.lines.maxLines = 3;
      consider(p);
    }
  }
  p = bestPlan;
  if (!std::isfinite(p.wrapWidth)) return {std::move(best), bestWhole};
  // Fewer lines where the pie stays as large and no label is cut short for
  // it (at the smallest pie the radius stays put however long the lines
  // are): three lines go to two first, then any to one.
  std::vector<std::pair<std::size_t, int>> wrapped;  // value index, lines
  for (const LabelRequest& q : best.requests)
    if (q.outsideLines > 1) wrapped.emplace_back(best.pie.slices[q.sliceIndex].index, q.outsideLines);
  if (wrapped.size() > kMaxLabelsUnwrapped) return {std::move(best), bestWhole};
  auto tryFewer = [&](std::size_t index, std::vector<std::size_t> LineLimits::*list) {
    Plan trial = p;
    auto& v = trial.lines.*list;
    v.insert(std::lower_bound(v.begin(), v.end(), index), index);
    Attempt b = LayoutOnce(trial, room, obstacles);
    if (b.pie.rx < best.pie.rx - 0.25) return;
    const std::size_t whole = WholeLabels(b, obstacles);
    if (whole < bestWhole) return;
    bestWhole = whole;
    best = std::move(b);
    p = std::move(trial);
  };
  for (const auto& [index, count] : wrapped)
    if (count > 2) tryFewer(index, &LineLimits::twoLines);
  for (const auto& [index, count] : wrapped) tryFewer(index, &LineLimits::oneLine);
  return {std::move(best), bestWhole};
}

}  // namespace

PieGeom LayoutPie(const PieRequest& q, const QRectF& areaIn) {
  Plan p{};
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
  p.first = std::size_t(std::max<int64_t>(1, s.rangeFirst)) - 1;
  p.last = s.rangeLast <= 0 ? n : std::min<std::size_t>(n, std::size_t(s.rangeLast));
  p.largest = n;
  for (std::size_t i = p.first; i < p.last; ++i) {
    const double v = s.values[i];
    if (!(v > 0) || !std::isfinite(v)) continue;
    p.sum += v;
    if (p.largest == n || v > s.values[p.largest]) p.largest = i;
  }
  if (!std::isfinite(p.sum)) p.sum = 0;
  if (p.sum > 0) {
    if (s.explodeMode == -1 || s.explodeMode == -2) p.anyExploded = p.largest != n;
    else if (s.explodeMode >= 1) {
      const std::size_t i = std::size_t(s.explodeMode) - 1;
      p.anyExploded = i >= p.first && i < p.last && s.values[i] > 0 && std::isfinite(s.values[i]);
    }
  }
  p.shape = Shape{p.style.threeD ? kTilt3D : 1.0, p.style.threeD ? kDepthRatio : 0.0,
                  p.anyExploded ? 1.0 + kExplode : 1.0};
  p.labelled = p.ls.any() && p.sum > 0 && !q.dropLabels;

  std::vector<QRectF> obstacles = q.labelObstacles;
  if (q.avoid) obstacles.push_back(*q.avoid);
  auto [a, whole] = LayoutIn(p, p.area, obstacles);

  // A corner legend: move out of its way when the pie would lie under it and
  // the rest of the area still holds a decent pie, or when labels the legend
  // keeps out would show beside it on a pie nearly as large.
  if (q.avoid && a.pie.rx > 0) {
    const bool covered = Covers(p.shape, a.pie.footprint, *q.avoid);
    if (covered || whole < a.requests.size()) {
      const QRectF& b = *q.avoid;
      QRectF beside = p.area, below = p.area;
      if (b.center().x() < p.area.center().x()) beside.setLeft(b.right() + kMargin);
      else beside.setRight(b.left() - kMargin);
      if (b.center().y() < p.area.center().y()) below.setTop(b.bottom() + kMargin);
      else below.setBottom(b.top() - kMargin);
      Chosen best;
      for (const QRectF& room : {beside, below}) {
        if (room.width() <= 0 || room.height() <= 0) continue;
        Chosen t = LayoutIn(p, room, obstacles);
        if (t.whole > best.whole || (t.whole == best.whole && t.attempt.pie.rx > best.attempt.pie.rx))
          best = std::move(t);
      }
      const double rx = best.attempt.pie.rx;
      const bool roomy = rx >= std::max(12.0, a.pie.rx * 0.55);
      if (covered ? roomy && best.whole >= whole : best.whole > whole && rx >= a.pie.rx * 0.85)
        a = std::move(best.attempt);
    }
  }
  if (!a.requests.empty()) PlaceLabels(a.pie, a.requests, a.room, q.under, obstacles, a.stacked);
  return a.pie;
}

}  // namespace rmc
