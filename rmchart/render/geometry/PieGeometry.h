#pragma once
// Angles, points and boxes on the pie's ellipses, shared by layout and by
// the painters of its tops and sides. Angles are screen degrees; Qt's arc calls count them the other
// way round, so they take the negated angle.

#include <QPointF>
#include <QRectF>
#include <cmath>
#include <numbers>

namespace rmc {

inline constexpr double kDeg = std::numbers::pi / 180.0;

// `a` degrees brought into [0, 360).
inline double NormDeg(double a) {
  a = std::fmod(a, 360.0);
  return a < 0 ? a + 360.0 : a;
}

inline QRectF Oval(QPointF c, double rx, double ry) {
  return QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
}

inline QPointF OnOval(QPointF c, double rx, double ry, double deg) {
  return c + QPointF(rx * std::cos(deg * kDeg), ry * std::sin(deg * kDeg));
}

// Whether two angles name the same direction.
inline bool SameAngle(double a, double b) { return std::abs(std::remainder(a - b, 360.0)) < 1e-7; }

}  // namespace rmc
