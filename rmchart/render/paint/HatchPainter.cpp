/*
 * Paints hatch marks that end at an area's outline by computing the cut instead of setting a clip,
 * and picks the colours for them. An area is flattened to straight edges once per call; candidate
 * strokes are then laid out over its bounds and cut against those edges, while dots are kept or
 * dropped whole. Mark positions are counted from the caller's origin, not from the area, which is
 * what lets patterns run on between areas.
 */
#include "render/paint/HatchPainter.h"

#include <QLineF>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <limits>

#include "render/style/Colors.h"

namespace rmc {
namespace {

// A mark's width, and a dot's radius, as shares of the spacing.
constexpr double kLineShare = 0.22;
constexpr double kDotShare = 0.24;
// Steps are counted from the origin with this much slack, so that an
// outline a rounding error off a step starts on the same mark.
constexpr double kSnap = 1e-6;

struct Edges {
  std::vector<QLineF> lines;
  QRectF bounds;
};

// Edges of separate polygons share one list, so the even-odd count runs across them and a hole
// comes out as outside. An open polygon gets its closing edge here, since a gap would upset that
// count.
Edges EdgesOf(const QPainterPath& area) {
  Edges e;
  for (const QPolygonF& poly : area.toFillPolygons()) {
    for (qsizetype i = 0; i + 1 < poly.size(); ++i) e.lines.emplace_back(poly[i], poly[i + 1]);
    if (poly.size() > 2 && poly.front() != poly.back()) e.lines.emplace_back(poly.back(), poly.front());
    e.bounds |= poly.boundingRect();
  }
  return e;
}

// Even-odd: whether `p` lies inside the outline.
bool Inside(const Edges& e, QPointF p) {
  bool in = false;
  for (const QLineF& l : e.lines) {
    const QPointF a = l.p1(), b = l.p2();
    // Counts crossings to the right of the point. The strict comparison on both ends makes a
    // vertex level with the point count for one side consistently, and it rejects horizontal
    // edges, so the division never meets zero.
    if ((a.y() > p.y()) != (b.y() > p.y()) &&
        p.x() < a.x() + (p.y() - a.y()) * (b.x() - a.x()) / (b.y() - a.y()))
      in = !in;
  }
  return in;
}

// The parts of the segment a-b inside the outline.
void Clip(const Edges& e, QPointF a, QPointF b, std::vector<QLineF>& out) {
  // Holds the cut positions as fractions of a-b. For a stroke from x = 0 to 10 over a square from
  // 2 to 6 they become 0, 0.2, 0.6, 1, and of the midpoints 0.1, 0.4 and 0.8 just 0.4 is inside,
  // so 2 to 6 is kept.
  std::vector<double> ts{0.0, 1.0};
  const QPointF d = b - a;
  for (const QLineF& l : e.lines) {
    const QPointF f = l.p2() - l.p1();
    const double den = d.x() * f.y() - d.y() * f.x();
    if (std::fabs(den) < 1e-12) continue;
    const QPointF w = l.p1() - a;
    const double t = (w.x() * f.y() - w.y() * f.x()) / den;
    const double u = (w.x() * d.y() - w.y() * d.x()) / den;
    if (t > 0 && t < 1 && u >= 0 && u <= 1) ts.push_back(t);
  }
  std::sort(ts.begin(), ts.end());
  for (std::size_t i = 0; i + 1 < ts.size(); ++i) {
    // A stroke through a corner meets two edges at the same place; the empty piece between is
    // dropped.
    if (ts[i + 1] - ts[i] < 1e-9) continue;
    if (Inside(e, a + d * ((ts[i] + ts[i + 1]) / 2))) out.emplace_back(a + d * ts[i], a + d * ts[i + 1]);
  }
}

// Lines across the outline's bounds at `degrees`, `spacing` apart, placed
// on whole steps from `origin` so that neighbouring areas share them.
void Lines(const Edges& e, QPointF origin, double degrees, double spacing, std::vector<QLineF>& out) {
  const double a = degrees * M_PI / 180;
  const QPointF dir(std::cos(a), std::sin(a)), normal(-std::sin(a), std::cos(a));
  const QRectF& r = e.bounds;
  // The corners' distances along the normal give the range of offsets at which a line can touch
  // the bounds.
  double lo = std::numeric_limits<double>::infinity(), hi = -lo;
  for (QPointF c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
    const double o = QPointF::dotProduct(c - origin, normal);
    lo = std::min(lo, o);
    hi = std::max(hi, o);
  }
  const double reach = std::hypot(r.width(), r.height()) + 1;
  const QPointF mid = r.center();
  const double along = QPointF::dotProduct(mid - origin, dir);
  // With spacing 6 and lo at 12.000001 the slack still starts at 12; a plain ceil would start at
  // 18 and lose the first line.
  for (double o = std::ceil(lo / spacing - kSnap) * spacing; o <= hi; o += spacing) {
    const QPointF base = origin + normal * o + dir * along;
    Clip(e, base - dir * reach, base + dir * reach, out);
  }
}

void Zigzag(const Edges& e, QPointF origin, double spacing, std::vector<QLineF>& out) {
  const QRectF r = e.bounds.translated(-origin);
  const double half = spacing / 2, rise = spacing * 0.35;
  const double x0 = std::floor(r.left() / spacing + kSnap) * spacing;
  // Peaks and troughs reach 0.175 of the spacing beyond their row's line, so a row outside the
  // bounds can still show; hence one extra row above and below.
  for (double y = std::ceil(r.top() / spacing - kSnap) * spacing - spacing; y <= r.bottom() + spacing; y += spacing)
    for (double x = x0; x <= r.right(); x += spacing) {
      const QPointF at = origin + QPointF(x, y);
      const QPointF a = at + QPointF(0, rise / 2), b = at + QPointF(half, -rise / 2),
                    c = at + QPointF(spacing, rise / 2);
      Clip(e, a, b, out);
      Clip(e, b, c, out);
    }
}

}  // namespace

HatchPattern PatternOf(std::size_t index) { return HatchPattern(index % kHatchPatterns); }

QColor HatchFill(HatchMode mode, const QColor& fill) {
  if (mode != HatchMode::Print) return fill;
  QColor white(Qt::white);
  white.setAlpha(fill.alpha());
  return white;
}

// Needs at least one fill: the first sets the direction and is the base to shade, while contrast
// is tested against the whole list. Where none of the twenty steps reaches the limit, plain black
// or white is taken, whichever has the better worst case.
QColor HatchInk(const std::vector<QColor>& fills) {
  auto worst = [&](const QColor& ink) { return WorstContrast(ink, fills); };
  const QColor base = fills.front();
  const bool light = ContrastRatio(base, Qt::black) >= ContrastRatio(base, Qt::white);
  // Towards black on a light fill, towards white on a dark one, as little as reads.
  for (int step = 1; step <= 20; ++step) {
    const double k = step / 20.0;
    QColor c = light ? Darken(base, 1 - k) : Tint(base, k);
    c.setAlpha(255);
    if (worst(c) >= kHatchContrast) return c;
  }
  return worst(Qt::black) >= worst(Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

double HatchSpacing(double rx) { return std::clamp(rx / 16, 6.0, 20.0); }

void PaintHatch(QPainter& p, const QPainterPath& area, HatchPattern pattern, const QColor& ink,
                double spacing, QPointF origin) {
  // A spacing of zero or less would keep the loops below from ever advancing.
  if (spacing <= 0 || area.isEmpty()) return;
  const Edges e = EdgesOf(area);
  if (e.lines.empty() || e.bounds.isEmpty()) return;
  std::vector<QLineF> lines;
  switch (pattern) {
    case HatchPattern::Forward: Lines(e, origin, -45, spacing, lines); break;
    case HatchPattern::Backward: Lines(e, origin, 45, spacing, lines); break;
    case HatchPattern::Cross:
      // Two sets at 1.4 times the spacing lay about 1.43 times the ink of a single set, not
      // double.
      Lines(e, origin, -45, spacing * 1.4, lines);
      Lines(e, origin, 45, spacing * 1.4, lines);
      break;
    case HatchPattern::Horizontal: Lines(e, origin, 0, spacing, lines); break;
    case HatchPattern::Vertical: Lines(e, origin, 90, spacing, lines); break;
    case HatchPattern::Grid:
      Lines(e, origin, 0, spacing * 1.4, lines);
      Lines(e, origin, 90, spacing * 1.4, lines);
      break;
    case HatchPattern::Zigzag: Zigzag(e, origin, spacing, lines); break;
    case HatchPattern::Dots: break;
  }
  p.save();
  if (pattern == HatchPattern::Dots) {
    const double r = spacing * kDotShare;
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const QRectF b = e.bounds.translated(-origin);
    for (double y = std::ceil(b.top() / spacing - kSnap) * spacing; y <= b.bottom(); y += spacing) {
      // Rows staggered by half a step, counted from the origin so that
      // neighbouring areas share them.
      const double shift = (std::llround(y / spacing) % 2 != 0) * spacing / 2;
      // Starts from floor because of the shift: with spacing 10 and a left edge at 13, a staggered
      // row begins at 15, where ceil would begin at 25.
      for (double x = std::floor(b.left() / spacing + kSnap) * spacing + shift; x <= b.right(); x += spacing) {
        const QPointF c = origin + QPointF(x, y);
        if (Inside(e, c) && Inside(e, c + QPointF(r, 0)) && Inside(e, c - QPointF(r, 0)) &&
            Inside(e, c + QPointF(0, r)) && Inside(e, c - QPointF(0, r)))
          p.drawEllipse(c, r, r);
      }
    }
  } else if (!lines.empty()) {
    p.setBrush(Qt::NoBrush);
    // Flat caps stop a stroke at its computed cut; square or round ones would run past the
    // outline.
    p.setPen(QPen(ink, std::max(1.0, spacing * kLineShare), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawLines(lines.data(), int(lines.size()));
  }
  p.restore();
}

}  // namespace rmc
