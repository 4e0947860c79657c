/*
 * Paints an already laid-out legend back to front, shadow, frame, entries, then the optional extra
 * line, and leaves the painter's pen, brush and font changed.
 */
#include "LegendPainter.h"

#include "Colors.h"
#include "TextPainter.h"

namespace rmc {

void PaintLegend(QPainter& p, const LegendGeom& g) {
  if (!g.visible) return;
  // The half-pixel inset keeps the 1-wide outline inside the box: edges 0 and 100 are stroked at
  // 0.5 and 99.5.
  const QRectF box = g.box.adjusted(0.5, 0.5, -0.5, -0.5);
  const bool rounded = g.frame == LegendFrame::RoundRect || g.frame == LegendFrame::RoundRectShadow;
  const bool shadow = g.frame == LegendFrame::RectShadow || g.frame == LegendFrame::RoundRectShadow;
  const double radius = rounded ? 6.0 : 0.0;
  if (shadow) {
    p.setPen(Qt::NoPen);
    // Offsets 2, 3 and 4 overlap, so the shadow reaches about 29% black and fades at its outer
    // edge.
    for (int i = 0; i < 3; ++i) {
      p.setBrush(QColor(0, 0, 0, 28));
      p.drawRoundedRect(box.translated(2 + i, 2 + i), radius, radius);
    }
  }
  if (g.frame != LegendFrame::NoRect) {
    p.setBrush(g.bgColor);
    p.setPen(QPen(QColor(96, 96, 96), 1));
    p.drawRoundedRect(box, radius, radius);
  }
  const QFont& font = FontFor(g.font).font;
  p.setFont(font);
  for (const LegendEntryGeom& e : g.entries) {
    p.setPen(QPen(Darken(e.color, 0.6), 0.8));
    p.setBrush(e.color);
    p.drawRect(e.swatch.adjusted(0.5, 0.5, -0.5, -0.5));
    // Reset for each entry, since the swatch outline replaced the pen.
    p.setPen(g.textColor);
    DrawTextLine(p, e.textBox, Qt::AlignLeft | Qt::AlignVCenter, e.text);
  }
  if (!g.moreText.isEmpty()) {
    p.setPen(g.textColor);
    DrawTextLine(p, g.moreBox, Qt::AlignLeft | Qt::AlignVCenter, g.moreText);
  }
}

}  // namespace rmc
