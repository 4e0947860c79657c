#pragma once
// The shading of a slice's top face, shared by the painter that fills it
// and by layout, which picks the text colour of the labels on it: plain, or
// a radial light at the upper left, computed round and squashed to the face.

#include <QColor>
#include <QPointF>
#include <array>
#include <utility>

#include "render/geometry/ChartGeometry.h"

namespace rmc {

struct TopGradient {
  QPointF light;   // centre and focus, in the face's round coordinates
  double reach;    // radius, in the same
  std::array<std::pair<double, QColor>, 3> stops;
};

// The light of slice `s` on pie `g` (whose style has a gradient).
TopGradient TopGradientOf(const PieGeom& g, const SliceGeom& s);

// The colour the top of `s` shows at `p`, before it is laid over anything.
QColor TopColorAt(const PieGeom& g, const SliceGeom& s, QPointF p);

}  // namespace rmc
