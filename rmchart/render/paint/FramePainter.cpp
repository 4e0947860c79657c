#include "render/paint/FramePainter.h"

#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>

#include "render/paint/TextPainter.h"
#include "render/style/Colors.h"

namespace rmc {
namespace {

// One ring of a bevel, `inset` pixels in from `r`: light on the top and left
// edges, dark on the bottom and right, the dark edges over the light corners.
// Filled as one-pixel rectangles: the same pixels as stroked lines, without
// the stroker.
void BevelRing(QPainter& p, const QRectF& r, int inset, const QColor& light, const QColor& dark) {
  const double l = r.left() + inset, t = r.top() + inset;
  const double rr = r.right() - inset - 1, b = r.bottom() - inset - 1;
  if (rr <= l || b <= t) return;
  const double w = rr - l + 1, h = b - t + 1;
  p.fillRect(QRectF(l, t, 1, h), light);
  p.fillRect(QRectF(l, t, w, 1), light);
  p.fillRect(QRectF(rr, t, 1, h), dark);
  p.fillRect(QRectF(l, b, w, 1), dark);
}

}  // namespace

QColor ChartBaseColor(const ChartGeom& g) {
  // The shadow falls on a neutral page, not on the chart's own colour.
  return g.ctrlStyle == CtrlStyle::FlatShadow ? QColor(255, 255, 255) : g.bgColor;
}

void PaintChartBackground(QPainter& p, const ChartGeom& g, const QImage& picture, bool baseFilled) {
  if (!baseFilled) p.fillRect(g.rect, ChartBaseColor(g));
  if (g.ctrlStyle == CtrlStyle::FlatShadow) {
    for (int i = 5; i >= 1; --i) {
      const QRectF s = g.face.translated(5, 5).adjusted(-i + 1, -i + 1, i - 1, i - 1);
      p.fillRect(s.intersected(g.rect), QColor(0, 0, 0, 14 + (5 - i) * 8));
    }
    p.fillRect(g.face, g.bgColor);
    return;
  }
  if (picture.isNull()) return;
  if (g.ctrlStyle == CtrlStyle::Image) {
    p.drawImage(g.rect, picture);
  } else if (g.ctrlStyle == CtrlStyle::ImageTiled) {
    QBrush tiles(picture);
    const QPaintEngine* engine = p.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::SVG) {
      tiles.setTransform(QTransform::fromTranslate(g.rect.left(), g.rect.top()));
      p.fillRect(g.rect, tiles);
      return;
    }
    // Qt's SVG writer accepts a texture brush but writes no fill for it, so
    // an SVG file takes the tiled area as one picture.
    QImage sheet(g.rect.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    if (sheet.isNull()) return;
    sheet.fill(Qt::transparent);
    QPainter sp(&sheet);
    sp.fillRect(sheet.rect(), tiles);
    sp.end();
    p.drawImage(g.rect.topLeft(), sheet);
  }
}

void PaintChartFrame(QPainter& p, const ChartGeom& g) {
  if (g.rect.width() < 2 || g.rect.height() < 2) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBrush(Qt::NoBrush);
  const QColor bg = g.bgColor.alpha() == 255 ? g.bgColor : Over(g.bgColor, Qt::white);
  switch (g.ctrlStyle) {
    case CtrlStyle::Flat:
      BevelRing(p, g.rect, 0, QColor(128, 128, 128), QColor(128, 128, 128));
      break;
    case CtrlStyle::FlatShadow:
      BevelRing(p, g.face.adjusted(-1, -1, 1, 1), 0, QColor(110, 110, 110), QColor(110, 110, 110));
      break;
    case CtrlStyle::Bevel3DLight:
      BevelRing(p, g.rect, 0, Tint(bg, 0.85), Darken(bg, 0.62));
      BevelRing(p, g.rect, 1, Tint(bg, 0.45), Darken(bg, 0.84));
      break;
    default:  // 3D and the two picture styles: a raised bevel
      BevelRing(p, g.rect, 0, QColor(255, 255, 255), QColor(64, 64, 64));
      BevelRing(p, g.rect, 1, Tint(bg, 0.6), QColor(128, 128, 128));
      BevelRing(p, g.rect, 2, Tint(bg, 0.3), Darken(bg, 0.8));
      break;
  }
  p.restore();
}

void PaintRegionDecor(QPainter& p, const RegionGeom& r) {
  if (r.caption.visible && !r.caption.strip.isEmpty()) {
    const CaptionGeom& c = r.caption;
    p.fillRect(c.strip, c.bgColor);
    if (!c.lines.isEmpty()) {
      p.setFont(FontFor(c.font).font);
      p.setPen(c.textColor);
      // The lines stand together in the strip's middle, each one line high.
      const double lineH = FontFor(c.font).metrics.height();
      const double h = std::min(c.strip.height(), lineH * double(c.lines.size()));
      const QRectF block(c.strip.left() + 4, c.strip.center().y() - h / 2, c.strip.width() - 8, h);
      DrawTextLines(p, block, Qt::AlignCenter, c.lines);
    }
  }
  if (!r.footerLines.isEmpty()) {
    p.setFont(FontFor(r.footerFont).font);
    if (r.footerPlate) {
      const QFontMetricsF& fm = FontFor(r.footerFont).metrics;
      double w = 0;
      for (const QString& line : r.footerLines) w = std::max(w, fm.horizontalAdvance(line));
      DrawTextPlate(p, QRectF(r.footerBox.center().x() - w / 2, r.footerBox.top(), w, r.footerBox.height()),
                    r.footerColor);
    }
    p.setPen(r.footerColor);
    DrawTextLines(p, r.footerBox, Qt::AlignCenter, r.footerLines);
  }
  if (r.border && r.rect.width() >= 1 && r.rect.height() >= 1) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.rect.adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
  }
}

}  // namespace rmc
