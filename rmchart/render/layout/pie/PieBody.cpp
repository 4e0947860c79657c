#include "render/layout/pie/PieBody.h"

#include <algorithm>
#include <cmath>

#include "render/geometry/PieGeometry.h"
#include "render/style/Colors.h"
#include "render/text/ModelText.h"
#include "render/text/TextLines.h"

namespace rmc {
namespace {

bool Exploded(const PiePlan& p, std::size_t i) {
  const int32_t mode = p.s->explodeMode;
  if (mode == -1) return true;
  if (mode == -2) return i == p.largest;
  return mode >= 1 && i == std::size_t(mode) - 1;
}

QPointF PullOut(double rx, double ry, double startDeg, double spanDeg) {
  const double m = (startDeg + spanDeg / 2) * kDeg;
  return QPointF(kExplode * rx * std::cos(m), kExplode * ry * std::sin(m));
}

}  // namespace

double FitRadius(const PieShape& s, double w, double h) {
  if (w <= 0 || h <= 0) return 0;
  return std::max(0.0, std::min(w / (2 * s.grow), h / (s.tilt * (2 * s.grow + s.depthK))));
}

bool Covers(const PieShape& s, const QRectF& fp, const QRectF& box) {
  if (!fp.intersects(box)) return false;
  const double rx = fp.width() / 2;
  const double ryTop = rx * s.tilt;
  const double depth = fp.height() - 2 * ryTop;
  if (rx <= 0 || ryTop <= 0) return false;
  for (double dy : {0.0, depth}) {
    const QPointF c(fp.center().x(), fp.top() + ryTop + dy);
    const double px = std::clamp(c.x(), box.left(), box.right());
    const double py = std::clamp(c.y(), box.top(), box.bottom());
    const double nx = (px - c.x()) / rx, ny = (py - c.y()) / ryTop;
    if (nx * nx + ny * ny < 1.0) return true;
  }
  // The wall between the two faces.
  return box.left() < fp.center().x() + rx && box.right() > fp.center().x() - rx &&
         box.top() < fp.top() + ryTop + depth && box.bottom() > fp.top() + ryTop;
}

void SizeAndPlace(const PiePlan& p, PieGeom& g, double rx, QPointF center) {
  const PieShape& shape = p.shape;
  g.rx = rx;
  g.ry = rx * shape.tilt;
  g.depth = g.ry * shape.depthK;
  g.center = center;
  g.footprint = QRectF(center.x() - rx * shape.grow, center.y() - g.ry * shape.grow,
                       2 * rx * shape.grow, 2 * g.ry * shape.grow + g.depth);
  for (SliceGeom& s : g.slices)
    if (s.exploded) s.offset = PullOut(g.rx, g.ry, s.start, s.span);
}

PieGeom PieBody(const PiePlan& p, double rx, QPointF center, bool labels,
                std::vector<LabelRequest>& requests) {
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
      if (labels && p.labelled && WantsLabel(span)) {
        LabelRequest r;
        r.sliceIndex = g.slices.size() - 1;
        r.lines = p.labelLines[i - p.first];
        r.value = v;
        r.forceOutside = p.ls.outside;
        requests.push_back(std::move(r));
      }
    }
    angle += span;
  }
  flush();
  return g;
}

QPointF CentreFor(const PiePlan& p, const QRectF& bounds, const QRectF& body, const QRectF& room) {
  double x = room.center().x() - bounds.center().x();
  double y = room.center().y() - bounds.center().y();
  switch (p.s->alignment) {
    case 2: x = room.left() - bounds.left(); break;
    case 3: x = room.right() - bounds.right(); break;
    case 4: y = room.top() - bounds.top(); break;
    case 5: y = room.bottom() - bounds.bottom(); break;
    default: break;
  }
  // A block wider than the room never pushes the pie out of it: the labels
  // are shortened instead.
  x = std::clamp(x, room.left() - body.left(), std::max(room.left() - body.left(), room.right() - body.right()));
  y = std::clamp(y, room.top() - body.top(), std::max(room.top() - body.top(), room.bottom() - body.bottom()));
  return {x, y};
}

}  // namespace rmc
