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

PieGeom LayoutPie(const PieRequest& q, const QRectF& areaIn) {
  PieGeom g;
  const SeriesModel& s = *q.series;
  g.style = DecodePieStyle(s.style);
  g.holeRatio = g.style.donut ? kHoleRatio : 0.0;
  LabelStyle ls = DecodeLabelStyle(s.valueLabels);
  if (q.labelsFromLegend) ls.label = true;
  const QRectF area = areaIn.adjusted(kMargin, kMargin, -kMargin, -kMargin);
  g.labelFont = FontSpec{q.family, area.height() < 120 ? 7.0 : 8.0, false};
  g.outlineColor = QColor(120, 120, 120);

  // Which slices take part, and their sum.
  const std::size_t n = s.values.size();
  const std::size_t first = std::size_t(std::max<int64_t>(1, s.rangeFirst)) - 1;
  const std::size_t last = s.rangeLast <= 0 ? n : std::min<std::size_t>(n, std::size_t(s.rangeLast));
  double sum = 0;
  std::size_t largest = n;
  for (std::size_t i = first; i < last; ++i) {
    const double v = s.values[i];
    if (!(v > 0) || !std::isfinite(v)) continue;
    sum += v;
    if (largest == n || v > s.values[largest]) largest = i;
  }
  if (!std::isfinite(sum)) sum = 0;
  auto exploded = [&](std::size_t i) {
    if (s.explodeMode == -1) return true;
    if (s.explodeMode == -2) return i == largest;
    return s.explodeMode >= 1 && i == std::size_t(s.explodeMode) - 1;
  };
  bool anyExploded = false;
  if (sum > 0) {
    if (s.explodeMode == -1 || s.explodeMode == -2) anyExploded = largest != n;
    else if (s.explodeMode >= 1) {
      const std::size_t i = std::size_t(s.explodeMode) - 1;
      anyExploded = i >= first && i < last && s.values[i] > 0 && std::isfinite(s.values[i]);
    }
  }
  const Shape shape{g.style.threeD ? kTilt3D : 1.0, g.style.threeD ? kDepthRatio : 0.0,
                    anyExploded ? 1.0 + kExplode : 1.0};

  // Room for outside labels: the widest candidate text on each side, one line
  // above and below.
  const QFontMetricsF& fm = FontFor(g.labelFont).metrics;
  double reserveW = 0, reserveH = 0;
  const bool labelled = ls.any() && sum > 0;
  if (labelled) {
    double widest = 0;
    std::size_t measured = 0;
    for (std::size_t i = first; i < last && measured < 400; ++i) {
      const double v = s.values[i];
      if (!(v > 0) || !std::isfinite(v) || !WantsLabel(v / sum * 360.0)) continue;
      const std::string_view name = i < q.labels.size() ? q.labels[i] : std::string_view();
      widest = std::max(widest, fm.horizontalAdvance(LabelText(ls, v, sum, name)));
      ++measured;
    }
    if (ls.outside) {
      reserveW = std::min(widest + 16, area.width() * 0.3);
      reserveH = std::ceil(fm.height()) + 4;
    } else {
      // Inside labels that do not fit spill out; keep a little room for them.
      reserveW = std::min(widest * 0.6 + 10, area.width() * 0.18);
      reserveH = std::ceil(fm.height());
    }
  }
  QRectF room = area;
  double rx = FitRadius(shape, area.width() - 2 * reserveW, area.height() - 2 * reserveH);
  if (rx < 10 && reserveW > 0) {
    reserveW = reserveH = 0;
    rx = FitRadius(shape, area.width(), area.height());
  }

  // A corner legend: move out of its way when the pie would lie under it and
  // the rest of the area still holds a decent pie.
  if (q.avoid && rx > 0 &&
      Covers(shape, Footprint(shape, area, rx + reserveW / shape.grow), *q.avoid)) {
    const QRectF& b = *q.avoid;
    QRectF beside = area, below = area;
    if (b.center().x() < area.center().x()) beside.setLeft(b.right() + kMargin);
    else beside.setRight(b.left() - kMargin);
    if (b.center().y() < area.center().y()) below.setTop(b.bottom() + kMargin);
    else below.setBottom(b.top() - kMargin);
    const double r1 = FitRadius(shape, beside.width() - 2 * reserveW, beside.height() - 2 * reserveH);
    const double r2 = FitRadius(shape, below.width() - 2 * reserveW, below.height() - 2 * reserveH);
    const double best = std::max(r1, r2);
    if (best >= std::max(12.0, rx * 0.55)) {
      room = r1 >= r2 ? beside : below;
      rx = best;
    }
  }

  const QRectF fp = Footprint(shape, room, rx);
  g.footprint = fp;
  g.rx = rx;
  g.ry = rx * shape.tilt;
  g.depth = g.ry * shape.depthK;
  g.center = QPointF(fp.center().x(), fp.top() + g.ry * shape.grow);
  if (rx <= 0) return g;
  if (sum <= 0) {
    g.emptyOutline = true;
    return g;
  }

  // Slices, clockwise from the start angle. Neighbours thinner than half a
  // pixel of rim are folded into one piece so that a huge series costs what
  // the visible picture costs.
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
  for (std::size_t i = first; i < last; ++i) {
    const double v = s.values[i];
    if (!(v > 0) || !std::isfinite(v)) continue;
    const double span = v / sum * 360.0;
    const bool out = exploded(i);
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
      if (labelled && WantsLabel(span)) {
        const std::string_view name = i < q.labels.size() ? q.labels[i] : std::string_view();
        requests.push_back(LabelRequest{g.slices.size() - 1, LabelText(ls, v, sum, name), v, ls.outside});
      }
    }
    angle += span;
  }
  flush();
  if (!requests.empty()) PlaceLabels(g, std::move(requests), area, q.under);
  return g;
}

}  // namespace rmc
