#include "PieLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Colors.h"
#include "LabelLayout.h"

namespace rmc {
namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
constexpr double kMargin = 4;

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

// The box a pie of radius `rx` covers, centred in `area`.
QRectF Footprint(const Shape& s, const QRectF& area, double rx) {
  const double w = 2 * rx * s.grow, h = rx * s.tilt * (2 * s.grow + s.depthK);
  return QRectF(area.center().x() - w / 2, area.center().y() - h / 2, w, h);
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
};

bool Exploded(const Plan& p, std::size_t i) {
  const int32_t mode = p.s->explodeMode;
  if (mode == -1) return true;
  if (mode == -2) return i == p.largest;
  return mode >= 1 && i == std::size_t(mode) - 1;
}

// Room kept free around the pie for outside labels.
struct Reserve {
  double left = 0, right = 0, vertical = 0;  // vertical: above and below each
};

// Places the pie leaving `reserve` around it for outside labels.
PieGeom Place(const Plan& p, Reserve reserve) {
  PieGeom g;
  g.style = p.style;
  g.holeRatio = p.style.donut ? kHoleRatio : 0.0;
  g.labelFont = p.labelFont;
  g.outlineColor = QColor(120, 120, 120);
  const Shape& shape = p.shape;
  const QRectF& area = p.area;
  QRectF room = area;
  auto fit = [&](const QRectF& r) {
    return FitRadius(shape, r.width() - reserve.left - reserve.right,
                     r.height() - 2 * reserve.vertical);
  };
  // The pie is centred in what the labels leave of `r`.
  auto pieRoom = [&](const QRectF& r) { return r.adjusted(reserve.left, 0, -reserve.right, 0); };
  double rx = fit(area);
  if (rx < 10 && reserve.left + reserve.right > 0) {
    reserve = Reserve{};
    rx = fit(area);
  }

  // A corner legend: move out of its way when the pie would lie under it and
  // the rest of the area still holds a decent pie.
  const PieRequest& q = *p.q;
  if (q.avoid && rx > 0 &&
      Covers(shape,
             Footprint(shape, pieRoom(area),
                       rx + std::max(reserve.left, reserve.right) / shape.grow),
             *q.avoid)) {
    const QRectF& b = *q.avoid;
    QRectF beside = area, below = area;
    if (b.center().x() < area.center().x()) beside.setLeft(b.right() + kMargin);
    else beside.setRight(b.left() - kMargin);
    if (b.center().y() < area.center().y()) below.setTop(b.bottom() + kMargin);
    else below.setBottom(b.top() - kMargin);
    const double r1 = fit(beside);
    const double r2 = fit(below);
    const double best = std::max(r1, r2);
    if (best >= std::max(12.0, rx * 0.55)) {
      room = r1 >= r2 ? beside : below;
      rx = best;
    }
  }

  QRectF fp = Footprint(shape, pieRoom(room), rx);
  // The series alignment places the pie in room that is larger than it.
  const QRectF within = pieRoom(room);
  switch (p.s->alignment) {
    case 2: fp.moveLeft(within.left()); break;
    case 3: fp.moveRight(within.right()); break;
    case 4: fp.moveTop(within.top()); break;
    case 5: fp.moveBottom(within.bottom()); break;
    default: break;
  }
  g.footprint = fp;
  g.rx = rx;
  g.ry = rx * shape.tilt;
  g.depth = g.ry * shape.depthK;
  g.center = QPointF(fp.center().x(), fp.top() + g.ry * shape.grow);
  if (rx <= 0) return g;
  if (p.sum <= 0) {
    g.emptyOutline = true;
    return g;
  }

  // Slices, clockwise from the start angle. Neighbours thinner than half a
  // pixel of rim are folded into one piece so that a huge series costs what
  // the visible picture costs.
  const SeriesModel& s = *p.s;
  const double minSpan = 0.5 / std::max(rx, 1.0) / kDeg;
  const double alpha = s.lucent != 0 ? kLucentAlpha : 1.0;
  double angle = NormDeg(double(s.startAngle));
  SliceGeom pending;
  bool havePending = false;
  auto flush = [&] {
    if (havePending) g.slices.push_back(pending);
    havePending = false;
  };
  std::vector<LabelRequest> requests;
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
      if (out) {
        const double m = (angle + span / 2) * kDeg;
        sg.offset = QPointF(kExplode * g.rx * std::cos(m), kExplode * g.ry * std::sin(m));
      }
      g.slices.push_back(sg);
      if (p.labelled && WantsLabel(span)) {
        const std::string_view name = i < q.labels.size() ? q.labels[i] : std::string_view();
        requests.push_back(
            LabelRequest{g.slices.size() - 1, LabelText(p.ls, v, p.sum, name), v, p.ls.outside});
      }
    }
    angle += span;
  }
  flush();
  if (!requests.empty())
    PlaceLabels(g, std::move(requests), area, q.under, q.avoid.value_or(QRectF()));
  return g;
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
  p.area = areaIn.adjusted(kMargin, kMargin, -kMargin, -kMargin);
  p.labelFont = FontKey{q.family, p.area.height() < 120 ? 7.0 : 8.0, false};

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
  p.labelled = p.ls.any() && p.sum > 0;
  if (!p.labelled) return Place(p, Reserve{});

  const QFontMetricsF& fm = FontFor(p.labelFont).metrics;
  const double lineH = std::ceil(fm.height()) + 4;
  const double maxReserve = p.area.width() * 0.34;
  if (p.ls.outside) {
    // Room for the widest label text on each side, one line above and below.
    double widest = 0;
    std::size_t measured = 0;
    for (std::size_t i = p.first; i < p.last && measured < 400; ++i) {
      const double v = s.values[i];
      if (!(v > 0) || !std::isfinite(v) || !WantsLabel(v / p.sum * 360.0)) continue;
      const std::string_view name = i < q.labels.size() ? q.labels[i] : std::string_view();
      widest = std::max(widest, fm.horizontalAdvance(LabelText(p.ls, v, p.sum, name)));
      ++measured;
    }
    const double side = std::min(std::ceil(widest) + 20, maxReserve);
    return Place(p, Reserve{side, side, lineH});
  }
  // Inside labels: try without room for spilled labels first; only when some
  // do not fit inside is the pie made smaller to give them room.
  // Room only on the sides that need it, so the pie stays as large as it can;
  // a smaller pie may push more labels out, so repeat until the room holds.
  auto room = [&](double w) { return w > 0 ? std::min(std::ceil(w) + 20, maxReserve) : 0.0; };
  Reserve reserve;
  PieGeom g = Place(p, reserve);
  for (int pass = 0; pass < 3; ++pass) {
    Reserve need = reserve;
    for (const LabelGeom& l : g.labels) {
      if (!l.outside) continue;
      double& side = l.box.center().x() < g.center.x() ? need.left : need.right;
      side = std::max(side, room(l.fullWidth));
      need.vertical = lineH;
    }
    if (need.left == reserve.left && need.right == reserve.right && need.vertical == reserve.vertical)
      break;
    reserve = need;
    g = Place(p, reserve);
  }
  return g;
}

}  // namespace rmc
