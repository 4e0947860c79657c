#include "PiePainter.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Colors.h"
#include "TextPainter.h"

namespace rmc {
namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

QRectF Oval(QPointF c, double rx, double ry) { return QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry); }

QPointF OnOval(QPointF c, double rx, double ry, double deg) {
  return c + QPointF(rx * std::cos(deg * kDeg), ry * std::sin(deg * kDeg));
}

// Qt counts angles counter-clockwise with y up; screen degrees run clockwise.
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

// The band between an arc of the top face and the same arc `depth` lower.
QPainterPath WallPath(QPointF c, double rx, double ry, double depth, double from, double to) {
  const QRectF top = Oval(c, rx, ry), bottom = top.translated(0, depth);
  QPainterPath path;
  path.arcMoveTo(top, -from);
  path.arcTo(top, -from, -(to - from));
  path.lineTo(OnOval(c + QPointF(0, depth), rx, ry, to));
  path.arcTo(bottom, -to, to - from);
  path.closeSubpath();
  return path;
}

// The cut face of a slice along screen angle `a`, between the hole (or the
// centre) and the rim.
QPainterPath FacePath(const PieGeom& g, QPointF c, double a) {
  const QPointF in = OnOval(c, g.rx * g.holeRatio, g.ry * g.holeRatio, a);
  const QPointF out = OnOval(c, g.rx, g.ry, a);
  const QPointF down(0, g.depth);
  QPainterPath path;
  path.moveTo(in);
  path.lineTo(out);
  path.lineTo(out + down);
  path.lineTo(in + down);
  path.closeSubpath();
  return path;
}

// Parts of [a, a + span] that fall into [lo, hi] (mod 360).
template <typename F>
void ForEachPart(double a, double span, double lo, double hi, F&& f) {
  for (double base = -360; base <= 360; base += 360) {
    const double s = std::max(a, lo + base), e = std::min(a + span, hi + base);
    if (e - s > 1e-6) f(s - base, e - base);
  }
}

QBrush WallBrush(const PieGeom& g, const QColor& color, double factor) {
  if (!g.style.gradient) return QBrush(Darken(color, factor));
  // Light from the left: brightest a third of the way across, darkest at the right.
  QLinearGradient lg(g.center.x() - g.rx * 1.1, 0, g.center.x() + g.rx * 1.1, 0);
  lg.setColorAt(0.0, Darken(color, factor * 0.85));
  lg.setColorAt(0.35, Darken(color, std::min(1.0, factor * 1.25)));
  lg.setColorAt(1.0, Darken(color, factor * 0.7));
  return QBrush(lg);
}

QBrush TopBrush(const PieGeom& g, const SliceGeom& s) {
  if (!g.style.gradient) return QBrush(s.color);
  // A radial light at the upper left; computed round and squashed to the top face.
  const QPointF c = g.center + s.offset;
  const QPointF light(c.x() - 0.35 * g.rx, c.y() - 0.35 * g.rx);
  QRadialGradient rg(light, 1.45 * g.rx, light);
  rg.setColorAt(0.0, Tint(s.color, 0.55));
  rg.setColorAt(0.45, Tint(s.color, 0.12));
  rg.setColorAt(1.0, Darken(s.color, 0.82));
  QBrush brush(rg);
  if (g.ry != g.rx && g.rx > 0)
    brush.setTransform(QTransform().translate(0, c.y()).scale(1, g.ry / g.rx).translate(0, -c.y()));
  return brush;
}

struct DepthItem {
  double key;
  QPainterPath path;
  QBrush brush;
};

// `seeThrough`: the tops will be translucent over the walls, so the walls
// they hide are drawn too.
void PaintSides(QPainter& p, const PieGeom& g, bool seeThrough) {
  std::vector<DepthItem> items;
  const std::size_t n = g.slices.size();
  items.reserve(n * 2);
  const double hr = g.holeRatio;
  for (std::size_t i = 0; i < n; ++i) {
    const SliceGeom& s = g.slices[i];
    const QPointF c = g.center + s.offset;
    // Outer wall: the front half only.
    ForEachPart(s.start, s.span, 0, 180, [&](double a, double b) {
      const double mid = (a + b) / 2;
      items.push_back({c.y() + g.ry * std::sin(mid * kDeg), WallPath(c, g.rx, g.ry, g.depth, a, b),
                       WallBrush(g, s.color, 0.72)});
    });
    // Through translucent tops the hidden walls show too: the back of the
    // outer wall and the front of the hole's wall.
    if (seeThrough && s.color.alpha() < 255) {
      ForEachPart(s.start, s.span, 180, 360, [&](double a, double b) {
        items.push_back({-2e12 + c.y(), WallPath(c, g.rx, g.ry, g.depth, a, b),
                         QBrush(Darken(s.color, 0.55))});
      });
      if (hr > 0) {
        ForEachPart(s.start, s.span, 0, 180, [&](double a, double b) {
          const double mid = (a + b) / 2;
          items.push_back({c.y() + g.ry * hr * std::sin(mid * kDeg),
                           WallPath(c, g.rx * hr, g.ry * hr, g.depth, a, b),
                           QBrush(Darken(s.color, 0.65))});
        });
      }
    }
    // Inner wall of the hole: its back half shows through the hole.
    if (hr > 0) {
      ForEachPart(s.start, s.span, 180, 360, [&](double a, double b) {
        items.push_back({-1e12 + c.y(), WallPath(c, g.rx * hr, g.ry * hr, g.depth, a, b),
                         QBrush(Darken(s.color, 0.55))});
      });
    }
    // Cut faces show where a neighbour sits at another offset.
    if (n > 1 && s.span < 359.999) {
      const SliceGeom& prev = g.slices[(i + n - 1) % n];
      const SliceGeom& next = g.slices[(i + 1) % n];
      const double a0 = s.start, a1 = s.start + s.span;
      if (prev.offset != s.offset && std::cos(a0 * kDeg) < 0)
        items.push_back({c.y() + g.ry * std::sin(a0 * kDeg) * 0.5, FacePath(g, c, a0),
                         QBrush(Darken(s.color, 0.62))});
      if (next.offset != s.offset && std::cos(a1 * kDeg) > 0)
        items.push_back({c.y() + g.ry * std::sin(a1 * kDeg) * 0.5, FacePath(g, c, a1),
                         QBrush(Darken(s.color, 0.62))});
    }
  }
  std::stable_sort(items.begin(), items.end(),
                   [](const DepthItem& a, const DepthItem& b) { return a.key < b.key; });
  p.setPen(Qt::NoPen);
  for (const DepthItem& it : items) {
    p.setBrush(it.brush);
    p.drawPath(it.path);
  }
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
  for (const LabelGeom& l : g.labels) {
    if (l.outside) {
      p.setPen(QPen(QColor(110, 110, 110), 0.8));
      p.drawPolyline(std::array<QPointF, 3>{l.rimPoint, l.elbow, l.end}.data(), 3);
    }
    p.setPen(l.textColor);
    if (!l.text.contains(QLatin1Char('\n'))) {
      DrawTextLine(p, l.box, Qt::AlignCenter, l.text);
      continue;
    }
    // A label on two lines reads from the side that faces the pie.
    const QStringList lines = l.text.split(QLatin1Char('\n'));
    const Qt::Alignment align = l.box.center().x() < l.elbow.x() ? Qt::AlignRight : Qt::AlignLeft;
    const double lineH = l.box.height() / double(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
      DrawTextLine(p, QRectF(l.box.left(), l.box.top() + lineH * double(i), l.box.width(), lineH),
                   align | Qt::AlignVCenter, lines[i]);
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

void PaintBody(QPainter& p, const PieGeom& g, bool seeThrough) {
  if (g.style.threeD && g.depth > 0) PaintSides(p, g, seeThrough);
  const double arcPx = g.rx * kDeg;  // rim pixels per degree
  for (const SliceGeom& s : g.slices) {
    const QPainterPath top = TopPath(g, s);
    p.setBrush(TopBrush(g, s));
    if (s.span * arcPx >= 3) {
      // Filled without antialiasing (a gradient's antialiased spans cost
      // several times more), the antialiased outline then smooths the edge.
      p.setPen(Qt::NoPen);
      p.setRenderHint(QPainter::Antialiasing, false);
      p.drawPath(top);
      p.setRenderHint(QPainter::Antialiasing, true);
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(Darken(s.color, 0.7), 0.8));
    } else {
      p.setPen(Qt::NoPen);
    }
    p.drawPath(top);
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

}  // namespace

void PaintPie(QPainter& p, const PieGeom& g) {
  if (g.rx < 0.5 || g.ry < 0.5) return;
  if (g.emptyOutline) {
    PaintEmptyOutline(p, g);
    return;
  }
  const int alpha = SharedAlpha(g);
  const QPaintDevice* device = p.device();
  // Logical to device pixels: the world transform and the picture's pixel ratio.
  const QTransform toDevice = p.deviceTransform();
  const QRect deviceRect(0, 0, device ? device->width() : 0, device ? device->height() : 0);
  const QRect layerRect = toDevice.mapRect(BodyBounds(g)).toAlignedRect().intersected(deviceRect);
  if (alpha >= 0 && toDevice.type() <= QTransform::TxScale && !layerRect.isEmpty()) {
    // Translucent slices: the body painted opaque on a layer of its own and
    // laid over the chart once at the slices' alpha. The chart shows through
    // evenly, with no darker seams where walls and tops overlap, and the one
    // plain image blend costs far less than translucent spans for each part.
    const qreal dpr = device->devicePixelRatioF();
    QImage layer(layerRect.size(), QImage::Format_ARGB32_Premultiplied);
    if (!layer.isNull()) {
      layer.setDevicePixelRatio(dpr);
      layer.fill(Qt::transparent);
      const QPointF origin = QPointF(layerRect.topLeft()) / dpr;  // in logical pixels
      QPainter lp(&layer);
      lp.setRenderHints(p.renderHints());
      lp.setWorldTransform(p.worldTransform() * QTransform::fromTranslate(-origin.x(), -origin.y()));
      PaintBody(lp, Opaque(g), false);
      lp.end();
      p.save();
      p.resetTransform();
      p.setOpacity(alpha / 255.0);
      p.drawImage(origin, layer);
      p.restore();
      PaintLabels(p, g);
      return;
    }
  }
  PaintBody(p, g, true);
  PaintLabels(p, g);
}

}  // namespace rmc
