#include "Renderer.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ChartLayout.h"
#include "FramePainter.h"
#include "LayoutCache.h"
#include "LegendPainter.h"
#include "PiePainter.h"
#include "OffPoolThread.h"
#include "PoolThread.h"

namespace rmc {
namespace {

// Past these the picture would not be worth its memory; a caller gets a null
// image instead of an allocation failure.
constexpr double kMaxSide = 16384;
constexpr double kMaxPixels = 64.0 * 1024 * 1024;
// Up to this many device pixels a picture is painted on one pool thread;
// larger ones keep Qt's parallel fills, which then pay for their hand-out,
// and are painted off the pool even when the call comes from a pool thread,
// since the split fills round a few edge pixels otherwise.
constexpr double kPoolThreadPixels = 1024.0 * 1024;

// What the slices are seen over: the background colour, unless a picture or
// a translucent colour lies under them.
QColor SliceBackdrop(const ChartGeom& g, const QImage& picture) {
  const bool pictured = (g.ctrlStyle == CtrlStyle::Image || g.ctrlStyle == CtrlStyle::ImageTiled) &&
                        !picture.isNull();
  if (pictured || g.bgColor.alpha() < 255) return QColor();
  return g.bgColor;
}

// Paints `geom` with `p`. `baseFilled`: the device already holds the chart's
// base colour.
void PaintGeom(QPainter& p, const ChartGeom& geom, const QImage& background, bool baseFilled) {
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                   QPainter::SmoothPixmapTransform);
  PaintChartBackground(p, geom, background, baseFilled);
  const QColor backdrop = SliceBackdrop(geom, background);
  for (const RegionGeom& r : geom.regions) {
    p.save();
    p.setClipRect(r.rect);
    for (const PieGeom& pie : r.pies) PaintPie(p, pie);
    PaintLegend(p, r.legend, backdrop);
    PaintRegionDecor(p, r);
    p.restore();
  }
  PaintChartFrame(p, geom);
}

// Paints `geom` into a new image of `dw` x `dh` device pixels; null when the
// image cannot be had.
QImage Paint(const ChartGeom& geom, const QImage& background, int dw, int dh, qreal dpr) {
  // An opaque base colour goes in with the image's own fill, so the
  // background is not filled twice. Over an opaque base nothing can leave
  // a pixel translucent, so the picture needs no alpha channel: blending
  // into it is no slower, and the JPEG export takes it as it is.
  const QColor base = ChartBaseColor(geom);
  const bool opaqueBase = base.alpha() == 255;
  QImage image(dw, dh, opaqueBase ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;
  image.setDevicePixelRatio(dpr);
  image.fill(opaqueBase ? base : QColor(Qt::transparent));
  QPainter p(&image);
  PaintGeom(p, geom, background, opaqueBase);
  p.end();
  return image;
}

}  // namespace

QImage RenderChart(const ChartModel& chart, const QImage& background, QSize size,
                   qreal devicePixelRatio, LayoutCache* cache) {
  if (size.width() <= 0 || size.height() <= 0) return QImage();
  qreal dpr = std::isfinite(devicePixelRatio) ? std::clamp(devicePixelRatio, 0.25, 8.0) : 1.0;
  const double w = size.width(), h = size.height();
  dpr = std::min({dpr, kMaxSide / w, kMaxSide / h, std::sqrt(kMaxPixels / (w * h))});
  if (dpr < 1.0 && (w > kMaxSide || h > kMaxSide || w * h > kMaxPixels)) return QImage();
  const int dw = std::max(1, int(std::lround(w * dpr))), dh = std::max(1, int(std::lround(h * dpr)));
  QImage image;
  // Layout measures text, so it runs on the painting thread too.
  const auto work = [&] {
    if (cache != nullptr) {
      image = Paint(cache->Layout(chart, size), background, dw, dh, dpr);
    } else {
      image = Paint(LayoutChart(chart, size), background, dw, dh, dpr);
    }
  };
  if (double(dw) * dh <= kPoolThreadPixels) RunOnPoolThread(work);
  else RunOffPoolThread(work);
  return image;
}

bool PaintChart(QPainter& painter, const ChartModel& chart, const QImage& background, QSize size) {
  if (!painter.isActive() || size.width() <= 0 || size.height() <= 0) return false;
  if (size.width() > kMaxSide || size.height() > kMaxSide) return false;
  painter.save();
  PaintGeom(painter, LayoutChart(chart, size), background, false);
  painter.restore();
  return true;
}

}  // namespace rmc
