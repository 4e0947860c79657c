/*
 * Builds the three-stop radial light of a slice's top and samples it at one point; sampling starts
 * from the same gradient, so a changed stop reaches both.
 */
#include "render/geometry/TopShade.h"

#include <QLineF>
#include <algorithm>

#include "render/style/Colors.h"

namespace rmc {
namespace {

constexpr double kLightShift = 0.35;  // of the radius, left and up from the centre
constexpr double kLightReach = 1.45;  // of the radius

QColor Mix(const QColor& a, const QColor& b, double t) {
  auto ch = [&](double x, double y) { return int(std::lround(x + (y - x) * t)); };
  return QColor(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()),
                ch(a.alpha(), b.alpha()));
}

}  // namespace

TopGradient TopGradientOf(const PieGeom& g, const SliceGeom& s) {
  const QPointF c = g.center + s.offset;
  // Both offsets use rx because the light lives in round coordinates, before the squash to ry.
  return TopGradient{QPointF(c.x() - kLightShift * g.rx, c.y() - kLightShift * g.rx),
                     kLightReach * g.rx,
                     {{{0.0, Tint(s.color, 0.55)}, {0.45, Tint(s.color, 0.12)}, {1.0, Darken(s.color, 0.82)}}}};
}

QColor TopColorAt(const PieGeom& g, const SliceGeom& s, QPointF p) {
  // Flat radii leave here, as ry and the reach are divisors below.
  if (!g.style.gradient || g.rx <= 0 || g.ry <= 0) return s.color;
  const TopGradient t = TopGradientOf(g, s);
  const double cy = g.center.y() + s.offset.y();
  // Undoes the squash: with rx 100 and ry 50, 25 below the centre becomes 50.
  const QPointF round(p.x(), cy + (p.y() - cy) * g.rx / g.ry);
  const double at = std::clamp(QLineF(t.light, round).length() / t.reach, 0.0, 1.0);
  for (std::size_t i = 1; i < t.stops.size(); ++i)
    if (at <= t.stops[i].first) {
      const auto& [a, ca] = t.stops[i - 1];
      const auto& [b, cb] = t.stops[i];
      // At the face's centre `at` is about 0.34, so the mix is 0.34 / 0.45, roughly 0.76 towards
      // the second stop.
      return Mix(ca, cb, (at - a) / (b - a));
    }
  return t.stops.back().second;
}

}  // namespace rmc
