#pragma once
// The parts of a chart's picture that its pies never reach (background,
// frame, captions, footers, borders, legends; see PictureParts.h), kept as
// a painted layer between draws: an explode step or a new value copies the
// layer and paints only the pies, and what they reach, over it. A layer is
// used only for the same picture size, pixel ratio, format, background
// picture and the same parts, compared field by field, so a change to any
// of them paints a fresh one. Shared by every chart and thread of the
// process; a few layers are kept, the least recently used going first.

#include <QImage>
#include <mutex>
#include <vector>

#include "render/compose/PictureParts.h"
#include "render/geometry/ChartGeometry.h"

namespace rmc {

class StaticLayers {
 public:
  // The one set of the process.
  static StaticLayers& Shared();

  // A new picture of `geom` (`dw` x `dh` device pixels at `dpr`, base colour
  // filled) holding every part that `moving` leaves out, painted, or copied
  // from a kept layer. Null when the picture cannot be had.
  QImage Base(const ChartGeom& geom, const std::vector<PicturePart>& parts,
              const std::vector<bool>& moving, const QImage& picture, int dw, int dh, qreal dpr);

  // Forgets every layer.
  void Clear();

  // Past these a layer is not kept: the start-up chart's layer is 0.5 MB.
  static constexpr std::size_t kMaxLayers = 4;
  static constexpr qsizetype kMaxBytes = 8 * 1024 * 1024;

 private:
  struct Key {
    QSize size;
    qreal dpr = 1;
    QImage::Format format = QImage::Format_Invalid;
    qint64 picture = 0;     // the background picture's cache key
    ChartGeom geom;         // without the pies, whose parts are painted each time
    std::vector<bool> moving;
    bool operator==(const Key&) const = default;
  };
  struct Kept {
    Key key;
    QImage layer;           // null until the same parts come a second time
    unsigned lastUse = 0;
  };

  std::mutex mutex_;
  std::vector<Kept> kept_;
  unsigned clock_ = 0;
};

}  // namespace rmc
