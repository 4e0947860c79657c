#pragma once
// Which regions a picture draws. Regions are drawn in order, each over the
// ones before it, so one that lies wholly under many later regions cannot
// be seen, yet would cost its whole layout and paint: a file of ten thousand
// regions over one another would draw for an hour. A region is left out when
// every part of its rectangle lies under kRegionLayersShown later regions;
// the picture is judged in a grid of 64 x 64 cells, and a later region
// counts over a cell only when it covers the whole cell (to within a pixel),
// so a region that shows anywhere, however little, is drawn.

#include <QRectF>
#include <QSize>
#include <vector>

namespace rmc {

inline constexpr int kRegionLayersShown = 16;

// For regions at `rects` (resolved in a picture of `size`, in drawing
// order): whether each is drawn.
std::vector<bool> RegionsSeen(const std::vector<QRectF>& rects, QSize size);

}  // namespace rmc
