#include "render/layout/RegionCover.h"

#include <algorithm>
#include <cmath>

namespace rmc {

namespace {

constexpr int kCells = 64;

// The cells of a grid of `cell` pixels that `r` touches (`whole` false) or
// covers whole (`whole` true), as [first, last) ranges of columns and rows.
struct CellRange {
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

CellRange CellsOf(const QRectF& r, double cellW, double cellH, bool whole) {
  const auto clamp = [](double v) { return std::clamp(int(v), 0, kCells); };
  CellRange c;
  if (whole) {
    c.x0 = clamp(std::ceil(r.left() / cellW));
    c.x1 = clamp(std::floor(r.right() / cellW));
    c.y0 = clamp(std::ceil(r.top() / cellH));
    c.y1 = clamp(std::floor(r.bottom() / cellH));
  } else {
    c.x0 = clamp(std::floor(r.left() / cellW));
    c.x1 = clamp(std::ceil(r.right() / cellW));
    c.y0 = clamp(std::floor(r.top() / cellH));
    c.y1 = clamp(std::ceil(r.bottom() / cellH));
  }
  return c;
}

}  // namespace

std::vector<bool> RegionsSeen(const std::vector<QRectF>& rects, QSize size) {
  std::vector<bool> seen(rects.size(), true);
  // Few regions cannot stack deep enough to hide one.
  if (rects.size() <= std::size_t{kRegionLayersShown} || size.isEmpty()) return seen;
  const double cellW = double(size.width()) / kCells;
  const double cellH = double(size.height()) / kCells;
  std::vector<int> layers(std::size_t{kCells} * kCells, 0);
  // From the top down: what a region lies under is drawn after it.
  for (std::size_t i = rects.size(); i-- > 0;) {
    const QRectF& r = rects[i];
    if (r.isEmpty()) continue;
    const CellRange touched = CellsOf(r, cellW, cellH, false);
    bool shows = touched.Empty();
    for (int y = touched.y0; y < touched.y1 && !shows; ++y)
      for (int x = touched.x0; x < touched.x1 && !shows; ++x)
        shows = layers[std::size_t(y) * kCells + std::size_t(x)] < kRegionLayersShown;
    seen[i] = shows;
    if (!shows) continue;
    // Within a pixel: a region that stops a pixel short of the picture's
    // edge (a width of -1) still covers the cells along it.
    const CellRange covered = CellsOf(r.adjusted(-1, -1, 1, 1), cellW, cellH, true);
    for (int y = covered.y0; y < covered.y1; ++y)
      for (int x = covered.x0; x < covered.x1; ++x) ++layers[std::size_t(y) * kCells + std::size_t(x)];
  }
  return seen;
}

}  // namespace rmc
