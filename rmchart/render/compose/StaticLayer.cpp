#include "render/compose/StaticLayer.h"

#include <algorithm>
#include <cstring>

#include "render/paint/FramePainter.h"

namespace rmc {
namespace {

// The picture's format: over an opaque base colour nothing can leave a pixel
// translucent, so the picture needs no alpha channel (blending into it is no
// slower, and the JPEG export takes it as it is).
QImage::Format FormatFor(const ChartGeom& geom) {
  return ChartBaseColor(geom).alpha() == 255 ? QImage::Format_RGB32
                                            : QImage::Format_ARGB32_Premultiplied;
}

ChartGeom WithoutPies(const ChartGeom& geom) {
  ChartGeom g = geom;
  for (RegionGeom& r : g.regions) {
    r.pies = {};
    r.plotArea = QRectF();
  }
  return g;
}

// The base colour filled and every part that does not move painted.
QImage PaintStill(const ChartGeom& geom, const std::vector<PicturePart>& parts,
                  const std::vector<bool>& moving, const QImage& picture, int dw, int dh,
                  qreal dpr) {
  const QImage::Format format = FormatFor(geom);
  QImage image(dw, dh, format);
  if (image.isNull()) return image;
  image.setDevicePixelRatio(dpr);
  const bool opaque = format == QImage::Format_RGB32;
  image.fill(opaque ? ChartBaseColor(geom) : QColor(Qt::transparent));
  QPainter p(&image);
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                   QPainter::SmoothPixmapTransform);
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (!moving[i]) PaintPart(p, geom, parts[i], picture, opaque);
  return image;
}

// A deep copy of `layer`, row by row: one copy of the whole buffer takes the
// C library's string-move path, which is no faster here and which
// instruction counts (callgrind) see as one instruction per byte.
QImage CopyOf(const QImage& layer) {
  QImage image(layer.size(), layer.format());
  if (image.isNull()) return image;
  image.setDevicePixelRatio(layer.devicePixelRatio());
  image.setDotsPerMeterX(layer.dotsPerMeterX());
  image.setDotsPerMeterY(layer.dotsPerMeterY());
  const auto rowBytes = std::size_t(layer.bytesPerLine());
  for (int y = 0; y < layer.height(); ++y) std::memcpy(image.scanLine(y), layer.constScanLine(y), rowBytes);
  return image;
}

}  // namespace

StaticLayers& StaticLayers::Shared() {
  static StaticLayers layers;
  return layers;
}

QImage StaticLayers::Base(const ChartGeom& geom, const std::vector<PicturePart>& parts,
                          const std::vector<bool>& moving, const QImage& picture, int dw, int dh,
                          qreal dpr) {
  Key key{QSize(dw, dh), dpr, FormatFor(geom), picture.isNull() ? 0 : picture.cacheKey(),
          WithoutPies(geom), moving};
  const auto byAge = [](const Kept& a, const Kept& b) { return a.lastUse < b.lastUse; };
  std::unique_lock lock(mutex_);
  ++clock_;
  auto same = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.key == key; });
  if (same != kept_.end()) {
    same->lastUse = clock_;
    if (!same->layer.isNull()) {
      const QImage layer = same->layer;  // shared; copied outside the lock
      lock.unlock();
      return CopyOf(layer);
    }
  }
  lock.unlock();
  QImage image = PaintStill(geom, parts, moving, picture, dw, dh, dpr);
  if (image.isNull() || image.sizeInBytes() > kMaxBytes) return image;
  lock.lock();
  // A layer is kept the second time its parts come, so a chart whose legend
  // changes on every draw pays no copy. The kept image is shared with the
  // caller's until the caller paints into its own, which copies it then.
  same = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.key == key; });
  if (same != kept_.end()) {
    same->layer = image;
    same->lastUse = clock_;
  } else {
    if (kept_.size() >= kMaxLayers) kept_.erase(std::min_element(kept_.begin(), kept_.end(), byAge));
    kept_.push_back(Kept{std::move(key), QImage(), clock_});
  }
  qsizetype total = 0;
  for (const Kept& k : kept_) total += k.layer.sizeInBytes();
  while (total > kMaxBytes) {
    Kept* oldest = nullptr;
    for (Kept& k : kept_)
      if (!k.layer.isNull() && (oldest == nullptr || k.lastUse < oldest->lastUse)) oldest = &k;
    total -= oldest->layer.sizeInBytes();
    oldest->layer = QImage();
  }
  return image;
}

void StaticLayers::Clear() {
  std::lock_guard lock(mutex_);
  kept_.clear();
}

}  // namespace rmc
