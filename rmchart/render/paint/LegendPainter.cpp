#include "render/paint/LegendPainter.h"

#include <QPainterPath>
#include <algorithm>

#include "render/paint/HatchPainter.h"
#include "render/paint/PixelSnap.h"
#include "render/paint/TextPainter.h"
#include "render/style/Colors.h"

namespace rmc {
namespace {

// A swatch painted as its slice is: opaque inside a darker ring, the two laid
// over the backdrop together at the slice's alpha. Snapped to device pixels,
// fill and ring never overlap, so the alpha applies once everywhere.
// Hatched, the swatch carries its slice's pattern (`index`) over its fill,
// its marks `spacing` apart.
void PaintSwatch(QPainter& p, const QRectF& swatch, const QColor& color, const QColor& backdrop,
                 double line, HatchMode hatch, std::size_t index, double spacing) {
  if (color.alpha() < 255 && backdrop.isValid()) p.fillRect(swatch, backdrop);
  QColor opaque = HatchFill(hatch, color);
  opaque.setAlpha(255);
  p.save();
  p.setOpacity(color.alphaF());
  const QRectF inner = swatch.adjusted(line, line, -line, -line);
  if (!inner.isEmpty()) p.fillRect(inner, opaque);
  if (hatch != HatchMode::None && !inner.isEmpty()) {
    QPainterPath area;
    area.addRect(inner);
    const QColor ink = hatch == HatchMode::Print ? QColor(Qt::black) : HatchInk({opaque});
    // Marks half a step in from the corner, clear of the ring.
    PaintHatch(p, area, PatternOf(index), ink, spacing, inner.topLeft() + QPointF(spacing, spacing) / 2);
  }
  const QColor ring = hatch == HatchMode::Print ? QColor(Qt::black) : Darken(opaque, 0.6);
  p.fillRect(QRectF(swatch.left(), swatch.top(), swatch.width(), line), ring);
  p.fillRect(QRectF(swatch.left(), swatch.bottom() - line, swatch.width(), line), ring);
  if (swatch.height() > 2 * line) {
    const double h = swatch.height() - 2 * line;
    p.fillRect(QRectF(swatch.left(), swatch.top() + line, line, h), ring);
    p.fillRect(QRectF(swatch.right() - line, swatch.top() + line, line, h), ring);
  }
  p.restore();
}

}  // namespace

void PaintLegend(QPainter& p, const LegendGeom& g, const QColor& sliceBackdrop) {
  if (!g.visible) return;
  const QTransform toDevice = p.deviceTransform();
  const QRectF box = SnapToPixels(toDevice, g.box);
  // Entries move with the box, so they keep their places in it.
  const QPointF shift = box.topLeft() - g.box.topLeft();
  const double line = PixelLine(toDevice, 1.0);
  const QRectF frame = box.adjusted(line / 2, line / 2, -line / 2, -line / 2);
  const bool rounded = g.frame == LegendFrame::RoundRect || g.frame == LegendFrame::RoundRectShadow;
  const bool shadow = g.frame == LegendFrame::RectShadow || g.frame == LegendFrame::RoundRectShadow;
  const double radius = rounded ? 6.0 : 0.0;
  if (shadow) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 28));
    for (int i = 0; i < 3; ++i) {
      const double off = PixelLine(toDevice, 2.0 + i);
      p.drawRoundedRect(frame.translated(off, off), radius, radius);
    }
  }
  if (g.frame != LegendFrame::NoRect) {
    p.setBrush(g.bgColor);
    p.setPen(QPen(QColor(96, 96, 96), line));
    p.drawRoundedRect(frame, radius, radius);
  }
  const QFont& font = FontFor(g.font).font;
  p.setFont(font);
  if (g.plate) DrawTextPlate(p, box.adjusted(2, 2, -2, -2), g.textColor);
  for (std::size_t i = 0; i < g.entries.size(); ++i) {
    const LegendEntryGeom& e = g.entries[i];
    // The spacing from the swatch as laid out: snapped ones may differ by a
    // pixel, their patterns may not.
    const double spacing = std::max(3.0, e.swatch.height() / 2.2);
    PaintSwatch(p, SnapToPixels(toDevice, e.swatch.translated(shift)), e.color, sliceBackdrop, line, g.hatch,
                i, spacing);
    p.setPen(g.textColor);
    DrawTextLine(p, e.textBox.translated(shift), Qt::AlignLeft | Qt::AlignVCenter, e.text);
  }
  if (!g.moreText.isEmpty()) {
    p.setPen(g.textColor);
    DrawTextLine(p, g.moreBox.translated(shift), Qt::AlignLeft | Qt::AlignVCenter, g.moreText);
  }
}

}  // namespace rmc
