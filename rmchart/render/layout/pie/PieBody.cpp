#include "render/layout/pie/PieBody.h"

#include <algorithm>
#include <cmath>

#include "render/geometry/PieGeometry.h"
#include "render/style/Colors.h"
#include "render/style/PieProportions.h"
#include "render/text/ModelText.h"
#include "render/text/TextLines.h"

namespace rmc {
namespace {

QPointF PullOut(double rx, double ry, double startDeg, double spanDeg) {
  const double m = (startDeg + spanDeg / 2) * kDeg;
  return QPointF(kExplode * rx * std::cos(m), kExplode * ry * std::sin(m));
}

// Adds a slice too thin to see to the piece it is folded into, before it is
// pulled out, outlined or labelled: the piece is pulled out (as one slice)
// when any slice of it is, so a million slices all pulled out cost what the
// picture shows, not a million pulled-out slices.
void FoldThin(SliceGeom& piece, double span, bool out) {
  piece.span += span;
  ++piece.merged;
  piece.exploded = piece.exploded || out;
}

}  // namespace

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
  g.backdrop = p.request->backdrop;
  g.outlineColor = QColor(120, 120, 120);
  g.hatch = DecodeHatchMode(p.series->hatchMode);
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
  const SeriesModel& s = *p.series;
  const double minSpan = 0.5 / std::max(rx, 1.0) / kDeg;
  const double alpha = s.lucent != 0 ? kLucentAlpha : 1.0;
  double angle = NormDeg(double(s.startAngle));
  SliceGeom pending;
  bool havePending = false;
  auto flush = [&] {
    if (havePending) {
      if (pending.exploded) pending.offset = PullOut(g.rx, g.ry, pending.start, pending.span);
      g.slices.push_back(pending);
    }
    havePending = false;
  };
  for (std::size_t i = p.first; i < p.last; ++i) {
    const double v = s.values[i];
    if (!(v > 0) || !std::isfinite(v)) continue;
    const double span = v / p.sum * 360.0;
    const bool out = p.Exploded(i);
    if (span < minSpan) {
      if (!havePending) {
        pending = SliceGeom{i, 0, angle, 0, WithAlphaScaled(SliceColor(s.colors, i), alpha), {}, false};
        havePending = true;
      }
      FoldThin(pending, span, out);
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
        r.number = LabelNumber(p.labelStyle, v, p.sum);
        r.value = v;
        r.forceOutside = p.labelStyle.outside;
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
  switch (DecodePieAlign(p.series->alignment)) {
    case PieAlign::Left: x = room.left() - bounds.left(); break;
    case PieAlign::Right: x = room.right() - bounds.right(); break;
    case PieAlign::Top: y = room.top() - bounds.top(); break;
    case PieAlign::Bottom: y = room.bottom() - bounds.bottom(); break;
    case PieAlign::Center: break;
  }
  // A block wider than the room never pushes the pie out of it: the labels
  // are shortened instead.
  x = std::clamp(x, room.left() - body.left(), std::max(room.left() - body.left(), room.right() - body.right()));
  y = std::clamp(y, room.top() - body.top(), std::max(room.top() - body.top(), room.bottom() - body.bottom()));
  return {x, y};
}

}  // namespace rmc
