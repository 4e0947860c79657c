#pragma once
// A chart's picture as the parts it is painted in, in their order: the
// background, then per region its pies, its legend and its decor (caption
// strip, footer, border), all clipped to the region, then the frame over
// everything. Each part also says which pixels it can reach, so that a
// painter can tell which parts never share a pixel with the pies.

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <vector>

#include "render/geometry/ChartGeometry.h"

namespace rmc {

struct PicturePart {
  enum class Kind { Background, Pies, Legend, Decor, Frame };
  Kind kind = Kind::Background;
  int region = -1;            // the region of a pie, legend or decor part
  std::vector<QRectF> reach;  // logical pixels it may touch, clipped to its region
};

std::vector<PicturePart> PartsOf(const ChartGeom& geom);

// Paints one part with `p` (render hints set by the caller), clipped as in
// the whole picture. `baseFilled`: the device already holds the chart's base
// colour, which the background then leaves alone.
void PaintPart(QPainter& p, const ChartGeom& geom, const PicturePart& part, const QImage& picture,
               bool baseFilled);

// Which parts move with the pies: the pies themselves and every part that
// may share a pixel with a moving part, until none is left that does. The
// background never moves: it is painted first under everything either way.
// Painting the others first and the moving ones over them, each group in
// order, gives every pixel the same paint in the same order as the whole.
std::vector<bool> MovingParts(const std::vector<PicturePart>& parts);

}  // namespace rmc
