#include "render/paint/GlassGeometry.h"

#include <algorithm>
#include <cmath>

#include "render/geometry/PieGeometry.h"

namespace rmc {
namespace {

// Half the height of the ellipse of radii (rx, ry) at `dx` from its centre.
double HalfHeight(double rx, double ry, double dx) {
  if (rx <= 0) return 0;
  const double u = dx / rx;
  return u * u >= 1 ? 0 : ry * std::sqrt(1 - u * u);
}

// The part of `poly` on the side of the line through `c` along `d` where the
// angles grow (`keepGrowing`) or shrink.
QPolygonF ClipToSide(const QPolygonF& poly, QPointF c, QPointF d, bool keepGrowing) {
  auto side = [&](const QPointF& p) {
    const double cross = d.x() * (p.y() - c.y()) - d.y() * (p.x() - c.x());
    return keepGrowing ? cross : -cross;
  };
  QPolygonF out;
  for (qsizetype i = 0; i < poly.size(); ++i) {
    const QPointF& a = poly[i];
    const QPointF& b = poly[(i + 1) % poly.size()];
    const double sa = side(a), sb = side(b);
    if (sa >= 0) out << a;
    if ((sa >= 0) != (sb >= 0)) out << a + (b - a) * (sa / (sa - sb));
  }
  return out;
}

// `poly` cut to the wedge of screen angles [from, to] (at most 180 degrees)
// around `c` on an ellipse of radii (rx, ry).
QPolygonF ClipToWedge(const QPolygonF& poly, QPointF c, double rx, double ry, double from,
                      double to) {
  const QPointF d0(rx * std::cos(from * kDeg), ry * std::sin(from * kDeg));
  const QPointF d1(rx * std::cos(to * kDeg), ry * std::sin(to * kDeg));
  return ClipToSide(ClipToSide(poly, c, d0, true), c, d1, false);
}

// The band from the arc [from, to] of `upper` radii down by `depth`, its foot
// held within the top face by `limit(dx, y)`.
template <typename Limit>
QPolygonF Band(QPointF c, double urx, double ury, double from, double to, double depth,
               Limit&& limit) {
  const int steps = std::clamp(int((to - from) / 3) + 1, 4, 120);
  QPolygonF poly;
  poly.reserve(2 * (steps + 1));
  for (int k = 0; k <= steps; ++k) poly << OnOval(c, urx, ury, from + (to - from) * k / steps);
  for (int k = steps; k >= 0; --k) {
    const QPointF top = poly[k];
    const double foot = std::max(top.y(), limit(top.x() - c.x(), top.y() + depth));
    poly << QPointF(top.x(), foot);
  }
  return poly;
}

// Parts of [a, a + span] that fall into [lo, hi] (mod 360), in that frame.
template <typename F>
void ForEachPart(double a, double span, double lo, double hi, F&& f) {
  for (double base = -360; base <= 360; base += 360) {
    const double s = std::max(a, lo + base), e = std::min(a + span, hi + base);
    if (e - s > 1e-6) f(s - base, e - base);
  }
}

// Everything the glass of one slice is made from.
struct GlassKey {
  QPointF center;  // of the slice's top, pulled out or not
  double rx = 0, ry = 0, depth = 0, holeRatio = 0, start = 0, span = 0;
  bool operator==(const GlassKey&) const = default;
};

std::vector<QPolygonF> MakeGlass(const PieGeom& g, const SliceGeom& s);

// The glass of the last slices drawn on this thread. An explode step moves
// one or two slices: the others keep their glass, and a slice pulled out
// again where it was finds its own.
struct GlassMemo {
  static constexpr std::size_t kKept = 16;
  std::vector<std::pair<GlassKey, std::vector<QPolygonF>>> kept;
  std::size_t next = 0;  // the slot a new entry takes once every slot is used

  const std::vector<QPolygonF>& Get(const PieGeom& g, const SliceGeom& s) {
    const GlassKey key{g.center + s.offset, g.rx, g.ry, g.depth, g.holeRatio, s.start, s.span};
    for (const auto& [k, glass] : kept)
      if (k == key) return glass;
    if (kept.size() < kKept) return kept.emplace_back(key, MakeGlass(g, s)).second;
    auto& slot = kept[next];
    next = (next + 1) % kKept;
    slot = {key, MakeGlass(g, s)};
    return slot.second;
  }
};

}  // namespace

std::vector<QPolygonF> HiddenWallGlass(const PieGeom& g, const SliceGeom& s) {
  // Painting threads keep their own, so no lock is taken.
  thread_local GlassMemo memo;
  return memo.Get(g, s);
}

namespace {

std::vector<QPolygonF> MakeGlass(const PieGeom& g, const SliceGeom& s) {
  std::vector<QPolygonF> out;
  if (g.depth <= 0 || s.span <= 0) return out;
  const QPointF c = g.center + s.offset;
  const double hr = g.holeRatio, hrx = g.rx * hr, hry = g.ry * hr;
  // The top at x lies above the front rim and, over the hole, above its
  // back edge (the ring's far part) or below its front edge (the near part).
  auto aboveFront = [&](double dx, double y) { return std::min(y, c.y() + HalfHeight(g.rx, g.ry, dx)); };
  auto backFoot = [&](double dx, double y) {
    y = aboveFront(dx, y);
    if (hr > 0 && std::abs(dx) < hrx) y = std::min(y, c.y() - HalfHeight(hrx, hry, dx));
    return y;
  };
  std::vector<QPolygonF> bands;
  ForEachPart(s.start, s.span, 180, 360, [&](double a, double b) {
    bands.push_back(Band(c, g.rx, g.ry, a, b, g.depth, backFoot));
  });
  if (hr > 0) {
    ForEachPart(s.start, s.span, 0, 180, [&](double a, double b) {
      bands.push_back(Band(c, hrx, hry, a, b, g.depth, aboveFront));
    });
  }
  if (s.span >= 359.999) return bands;
  // Cut at the slice's radii: the band runs straight down and would reach
  // past them into the neighbours' tops. A slice wider than a half turn is
  // cut as its two halves.
  const double halves = s.span > 180 ? 2 : 1;
  const double part = s.span / halves;
  for (const QPolygonF& band : bands) {
    for (int h = 0; h < int(halves); ++h) {
      const double from = s.start + part * h;
      QPolygonF cut = ClipToWedge(band, c, g.rx, g.ry, from, from + part);
      if (cut.size() >= 3) out.push_back(std::move(cut));
    }
  }
  return out;
}

}  // namespace
}  // namespace rmc
