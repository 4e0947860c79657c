#include "render/paint/PiePainter.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <algorithm>
#include <cmath>
#include <vector>

#include "render/geometry/PieGeometry.h"
#include "render/geometry/TopShade.h"
#include "render/paint/GlassGeometry.h"
#include "render/paint/HatchPainter.h"
#include "render/paint/LabelInk.h"
#include "render/paint/PieSidePainter.h"
#include "render/paint/TextPainter.h"
#include "render/style/Colors.h"

namespace rmc {
namespace {

// How strongly the walls that an opaque body hides show through a
// translucent one: the share of a top's colour that goes to them.
constexpr double kGlassWalls = 0.35;

QPainterPath TopPath(const PieGeom& g, const SliceGeom& s) {
  const QPointF c = g.center + s.offset;
  const QRectF outer = Oval(c, g.rx, g.ry);
  const QRectF inner = Oval(c, g.rx * g.holeRatio, g.ry * g.holeRatio);
  QPainterPath path;
  if (s.span >= 359.999) {
    path.addEllipse(outer);
    if (g.holeRatio > 0) path.addEllipse(inner);
    path.setFillRule(Qt::OddEvenFill);
    return path;
  }
  if (g.holeRatio > 0) {
    path.arcMoveTo(outer, -s.start);
    path.arcTo(outer, -s.start, -s.span);
    path.arcTo(inner, -(s.start + s.span), s.span);
  } else {
    path.moveTo(c);
    path.arcTo(outer, -s.start, -s.span);
  }
  path.closeSubpath();
  return path;
}

// The top's brush; with `share` > 0 every colour of it mixed that far
// towards `toward`.
QBrush TopBrush(const PieGeom& g, const SliceGeom& s, const QColor& toward = QColor(),
                double share = 0) {
  auto mix = [&](const QColor& c) { return share > 0 ? Over(WithAlphaScaled(toward, share), c) : c; };
  if (!g.style.gradient) return QBrush(mix(s.color));
  // A radial light at the upper left; computed round and squashed to the top face.
  const QPointF c = g.center + s.offset;
  const TopGradient light = TopGradientOf(g, s);
  QRadialGradient rg(light.light, light.reach, light.light);
  for (const auto& [at, color] : light.stops) rg.setColorAt(at, mix(color));
  QBrush brush(rg);
  if (g.ry != g.rx && g.rx > 0)
    brush.setTransform(QTransform().translate(0, c.y()).scale(1, g.ry / g.rx).translate(0, -c.y()));
  return brush;
}

// The colours the top of `s` shows, for the ink of its hatch marks.
std::vector<QColor> TopFills(const PieGeom& g, const SliceGeom& s) {
  QColor base = s.color;
  base.setAlpha(255);
  if (!g.style.gradient) return {base};
  std::vector<QColor> out;
  for (const auto& stop : TopGradientOf(g, s).stops) {
    QColor c = stop.second;
    c.setAlpha(255);
    out.push_back(c);
  }
  return out;
}

// Each top's pattern over its fill.
void PaintTopHatch(QPainter& p, const PieGeom& g, const std::vector<QPainterPath>& tops) {
  if (g.hatch == HatchMode::None) return;
  const double spacing = HatchSpacing(g.rx);
  for (std::size_t i = 0; i < g.slices.size(); ++i) {
    const SliceGeom& s = g.slices[i];
    const QColor ink = g.hatch == HatchMode::Print ? QColor(Qt::black) : HatchInk(TopFills(g, s));
    PaintHatch(p, tops[i], PatternOf(s.index), ink, spacing);
  }
}

// The pie as print shows it: every slice white, no light on the tops; the
// patterns tell the slices apart.
PieGeom ForPrint(const PieGeom& g) {
  PieGeom out = g;
  out.style.gradient = false;
  for (SliceGeom& s : out.slices) s.color = HatchFill(HatchMode::Print, s.color);
  return out;
}

// Glass, on an opaque body that is laid over the chart translucent as a
// whole: where a top hides a wall, the top is painted again mixed towards the
// wall's colour, so the wall reads through it. Opaque paint only, so the
// layer comes out the same on every thread; no clip and no second layer, so
// it costs little.
void PaintGlass(QPainter& p, const PieGeom& g) {
  // Without antialiasing, as the tops: the tint differs from the top it
  // lies on by little, so its edges need no smoothing, and the outlines
  // then cover the ones along the rim and the cut lines.
  p.setPen(Qt::NoPen);
  p.setRenderHint(QPainter::Antialiasing, false);
  for (const SliceGeom& s : g.slices) {
    const std::vector<QPolygonF> parts = HiddenWallGlass(g, s);
    if (parts.empty()) continue;
    p.setBrush(TopBrush(g, s, HiddenWallColor(s), kGlassWalls));
    for (const QPolygonF& part : parts) p.drawPolygon(part);
  }
  p.setRenderHint(QPainter::Antialiasing, true);
}

void PaintEmptyOutline(QPainter& p, const PieGeom& g) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(g.outlineColor, 1, Qt::DashLine));
  p.drawEllipse(Oval(g.center, g.rx, g.ry));
  if (g.holeRatio > 0) p.drawEllipse(Oval(g.center, g.rx * g.holeRatio, g.ry * g.holeRatio));
  if (g.style.threeD && g.depth > 0) {
    QPainterPath front;
    front.arcMoveTo(Oval(g.center + QPointF(0, g.depth), g.rx, g.ry), 0);
    front.arcTo(Oval(g.center + QPointF(0, g.depth), g.rx, g.ry), 0, -180);
    p.drawPath(front);
    p.drawLine(OnOval(g.center, g.rx, g.ry, 0), OnOval(g.center, g.rx, g.ry, 0) + QPointF(0, g.depth));
    p.drawLine(OnOval(g.center, g.rx, g.ry, 180),
               OnOval(g.center, g.rx, g.ry, 180) + QPointF(0, g.depth));
  }
}

void PaintLabels(QPainter& p, const PieGeom& g) {
  if (g.labels.empty()) return;
  p.setFont(FontFor(g.labelFont).font);
  // Every leader first, so that no label's plate or text lies under one.
  p.setPen(QPen(QColor(110, 110, 110), 0.8));
  for (const LabelGeom& l : g.labels)
    if (l.outside) p.drawPolyline(std::array<QPointF, 3>{l.rimPoint, l.elbow, l.end}.data(), 3);
  // Then every plate, so that none covers a neighbour's letters.
  std::vector<LabelInk> inks;
  inks.reserve(g.labels.size());
  for (const LabelGeom& l : g.labels) inks.push_back(InkOf(g, l));
  for (std::size_t i = 0; i < g.labels.size(); ++i)
    if (inks[i].plate) DrawTextPlate(p, g.labels[i].box, inks[i].text, inks[i].plateColor);
  for (std::size_t i = 0; i < g.labels.size(); ++i) {
    const LabelGeom& l = g.labels[i];
    p.setPen(inks[i].text);
    // A label on more lines reads from the side that faces the pie; on
    // its slice it stands centred.
    const Qt::Alignment align = l.lines.size() < 2 || !l.outside ? Qt::AlignHCenter
                                : l.alignRight     ? Qt::AlignRight
                                                   : Qt::AlignLeft;
    DrawTextLines(p, l.box, align | Qt::AlignVCenter, l.lines);
  }
}

// The alpha that every slice shares, or -1 when they differ or are opaque.
int SharedAlpha(const PieGeom& g) {
  if (g.slices.empty()) return -1;
  const int a = g.slices.front().color.alpha();
  if (a >= 255) return -1;
  for (const SliceGeom& s : g.slices)
    if (s.color.alpha() != a) return -1;
  return a;
}

// One device pixel in logical pixels.
double DevicePixel(const QPainter& p) {
  const double scale = std::sqrt(std::abs(p.deviceTransform().determinant()));
  return scale > 0 ? 1.0 / scale : 1.0;
}

// Clips `p` to the whole of its device, in its logical coordinates.
void ClipToDevice(QPainter& p) {
  const QPaintDevice* device = p.device();
  if (device == nullptr) return;
  bool invertible = false;
  const QTransform toLogical = p.deviceTransform().inverted(&invertible);
  if (!invertible) return;
  p.setClipRect(toLogical.mapRect(QRectF(0, 0, device->width(), device->height())));
}

// `glass`: the walls that the tops hide read through them (for a body that
// is laid on translucent as a whole).
void PaintBody(QPainter& p, const PieGeom& g, bool withHidden, bool glass) {
  const bool sides = g.style.threeD && g.depth > 0;
  if (sides) PaintPieSides(p, g, DevicePixel(p), withHidden);
  const double arcPx = g.rx * kDeg;  // rim pixels per degree
  // Filled without antialiasing (a gradient's antialiased spans cost several
  // times more): such fills tile their shared edges exactly, and the
  // antialiased outlines, drawn after every fill, then smooth the rims. A
  // sliver too thin for an outline gets an antialiased fill over the plain
  // one instead.
  p.setPen(Qt::NoPen);
  std::vector<QPainterPath> tops;
  tops.reserve(g.slices.size());
  for (const SliceGeom& s : g.slices) {
    const QPainterPath& top = tops.emplace_back(TopPath(g, s));
    p.setBrush(TopBrush(g, s));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawPath(top);
    p.setRenderHint(QPainter::Antialiasing, true);
    if (s.span * arcPx < 3) p.drawPath(top);
  }
  if (glass && sides) PaintGlass(p, g);
  PaintTopHatch(p, g, tops);
  // A body painted on a layer of its own strokes its outlines through a
  // clip that cuts nothing but the layer's edges: with a clip rectangle,
  // Qt's thin-pen stroker writes straight into the image instead of handing
  // every pixel to the general span blend, a third of the cost. That path
  // rounds the pen's coverage a little differently (a rim pixel of a
  // translucent body may come out up to 3 in 255 apart); a body painted on
  // the chart already has its region's clip, and so that path.
  if (glass) ClipToDevice(p);
  p.setBrush(Qt::NoBrush);
  for (std::size_t i = 0; i < g.slices.size(); ++i) {
    const SliceGeom& s = g.slices[i];
    if (s.span * arcPx < 3) continue;
    p.setPen(QPen(g.hatch == HatchMode::Print ? QColor(Qt::black) : Darken(s.color, 0.7), 0.8));
    p.drawPath(tops[i]);
  }
}

PieGeom Opaque(const PieGeom& g) {
  PieGeom o = g;
  for (SliceGeom& s : o.slices) s.color.setAlpha(255);
  return o;
}

// Everything the walls and tops cover, in logical pixels, with room for the
// outline pen.
QRectF BodyBounds(const PieGeom& g) {
  QRectF box;
  const double depth = g.style.threeD ? std::max(0.0, g.depth) : 0.0;
  for (const SliceGeom& s : g.slices)
    box |= Oval(g.center + s.offset, g.rx, g.ry).adjusted(0, 0, 0, depth);
  return box.adjusted(-2, -2, 2, 2);
}

// A transparent picture of the device pixels under `bounds`, at the painter's
// pixel ratio, painted by `paint` in the painter's logical coordinates.
struct Layer {
  QImage image;
  QPointF origin;  // in logical pixels
};

template <typename F>
Layer PaintLayer(const QPainter& p, const QRectF& bounds, F&& paint) {
  Layer layer;
  const QPaintDevice* device = p.device();
  if (device == nullptr) return layer;
  const QRect deviceRect(0, 0, device->width(), device->height());
  const QRect rect = p.deviceTransform().mapRect(bounds).toAlignedRect().intersected(deviceRect);
  if (rect.isEmpty()) return layer;
  const qreal dpr = device->devicePixelRatioF();
  layer.image = QImage(rect.size(), QImage::Format_ARGB32_Premultiplied);
  if (layer.image.isNull()) return layer;
  layer.image.setDevicePixelRatio(dpr);
  layer.image.fill(Qt::transparent);
  layer.origin = QPointF(rect.topLeft()) / dpr;
  QPainter lp(&layer.image);
  lp.setRenderHints(p.renderHints());
  lp.setWorldTransform(p.worldTransform() *
                       QTransform::fromTranslate(-layer.origin.x(), -layer.origin.y()));
  paint(lp);
  return layer;
}

void DrawLayer(QPainter& p, const Layer& layer, double opacity) {
  p.save();
  p.resetTransform();
  p.setOpacity(opacity);
  p.drawImage(layer.origin, layer.image);
  p.restore();
}

}  // namespace

void PaintPie(QPainter& p, const PieGeom& asLaidOut) {
  if (asLaidOut.rx < 0.5 || asLaidOut.ry < 0.5) return;
  PieGeom printed;
  if (asLaidOut.hatch == HatchMode::Print) printed = ForPrint(asLaidOut);
  const PieGeom& g = asLaidOut.hatch == HatchMode::Print ? printed : asLaidOut;
  if (g.emptyOutline) {
    PaintEmptyOutline(p, g);
    return;
  }
  const int alpha = SharedAlpha(g);
  if (alpha >= 0 && p.deviceTransform().type() <= QTransform::TxScale) {
    // Translucent slices: the body painted opaque on a layer of its own
    // (in 3D with the hidden walls reading through the tops) and laid over
    // the chart at the slices' alpha. The chart shows through evenly, with no
    // darker seams where walls and tops overlap, and the one plain image
    // blend costs far less than translucent spans for each part.
    const PieGeom opaque = Opaque(g);
    const Layer body =
        PaintLayer(p, BodyBounds(g), [&](QPainter& lp) { PaintBody(lp, opaque, false, true); });
    if (!body.image.isNull()) {
      DrawLayer(p, body, alpha / 255.0);
      PaintLabels(p, g);
      return;
    }
  }
  PaintBody(p, g, true, false);
  PaintLabels(p, g);
}

}  // namespace rmc
