/*
 * Rounds in device space and maps the result back through the scale, so callers keep drawing in
 * logical units.
 */
#include "render/paint/PixelSnap.h"

#include <algorithm>
#include <cmath>

namespace rmc {

QRectF SnapToPixels(const QTransform& t, const QRectF& r) {
  const double sx = t.m11(), sy = t.m22();
  if (t.type() > QTransform::TxScale || !(sx > 0) || !(sy > 0)) return r;
  const double left = std::round(r.left() * sx + t.dx());
  const double top = std::round(r.top() * sy + t.dy());
  const double w = std::max(1.0, std::round(r.width() * sx));
  const double h = std::max(1.0, std::round(r.height() * sy));
  return QRectF((left - t.dx()) / sx, (top - t.dy()) / sy, w / sx, h / sy);
}

double PixelLine(const QTransform& t, double logical) {
  const double scale = t.type() > QTransform::TxScale ? 1.0 : t.m11();
  if (!(scale > 0)) return logical;
  // At scale 1.5 a width of 1 becomes round(1.5) = 2 device pixels, returned as about 1.333
  // logical.
  return std::max(1.0, std::round(logical * scale)) / scale;
}

}  // namespace rmc
