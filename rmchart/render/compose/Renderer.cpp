#include "render/compose/Renderer.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "render/compose/LayoutCache.h"
#include "render/compose/OffPoolThread.h"
#include "render/compose/PictureParts.h"
#include "render/compose/PaintThreads.h"
#include "render/compose/StaticLayer.h"
#include "render/layout/ChartLayout.h"

namespace rmc {
namespace {

// Past these the picture would not be worth its memory; a caller gets a null
// image instead of an allocation failure.
constexpr double kMaxSide = 16384;
constexpr double kMaxPixels = 64.0 * 1024 * 1024;
// Up to this many device pixels a picture is painted on one of the engine's paint threads (pool threads);
// larger ones keep Qt's parallel fills, which then pay for their hand-out,
// and are painted off the pool even when the call comes from a pool thread,
// since the split fills round a few edge pixels otherwise.
constexpr double kPaintThreadPixels = 1024.0 * 1024;

constexpr auto kHints =
    QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

// Paints `geom` with `p`, every part in order.
void PaintGeom(QPainter& p, const ChartGeom& geom, const QImage& background) {
  p.setRenderHints(kHints);
  for (const PicturePart& part : PartsOf(geom)) PaintPart(p, geom, part, background, false);
}

// Paints `geom` into a new image of `dw` x `dh` device pixels; null when the
// image cannot be had. The parts that the pies never reach come from a kept
// layer when they are unchanged since an earlier draw; the pies and what
// they reach are painted over them.
QImage Paint(const ChartGeom& geom, const QImage& background, int dw, int dh, qreal dpr) {
  const std::vector<PicturePart> parts = PartsOf(geom);
  const std::vector<bool> moving = MovingParts(parts);
  QImage image = StaticLayers::Shared().Base(geom, parts, moving, background, dw, dh, dpr);
  if (image.isNull()) return image;
  QPainter p(&image);
  p.setRenderHints(kHints);
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (moving[i]) PaintPart(p, geom, parts[i], background, true);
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
  if (double(dw) * dh <= kPaintThreadPixels) RunOnPaintThread(work);
  else RunOffPoolThread(work);
  return image;
}

bool PaintChart(QPainter& painter, const ChartModel& chart, const QImage& background, QSize size) {
  if (!painter.isActive() || size.width() <= 0 || size.height() <= 0) return false;
  if (size.width() > kMaxSide || size.height() > kMaxSide) return false;
  painter.save();
  PaintGeom(painter, LayoutChart(chart, size), background);
  painter.restore();
  return true;
}

}  // namespace rmc
