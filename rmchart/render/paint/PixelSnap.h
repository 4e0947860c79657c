#pragma once
// Rectangles placed on whole device pixels, so that their edges stay one
// crisp pixel line at any pixel ratio instead of smearing across two.

#include <QRectF>
#include <QTransform>

namespace rmc {

// `r` (logical pixels) with its corner moved to the nearest device pixel and
// its size rounded to whole device pixels (at least one). Unchanged under a
// transform that rotates or shears.
QRectF SnapToPixels(const QTransform& toDevice, const QRectF& r);

// The logical width of a line that covers whole device pixels: the nearest
// whole number of device pixels to `logical`, at least one.
double PixelLine(const QTransform& toDevice, double logical);

}  // namespace rmc
