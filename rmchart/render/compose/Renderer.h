#pragma once
// Layout and paint: turns a chart model into a picture of a given size. A
// fresh layout is made for every size, so an export at another size is drawn
// anew, not scaled.

#include <QImage>
#include <QSize>

class QPainter;

#include "model/ChartModel.h"

namespace rmc {

class LayoutCache;

// Draws `chart` into an image of `size` logical pixels at `devicePixelRatio`.
// `background` is the chart's background picture, already loaded (a null
// image when it is missing or unreadable; the background colour is used then).
// With a `cache`, the layout is taken from it (and kept in it) when the chart
// and size are the ones it was made for; the picture is the same either way.
QImage RenderChart(const ChartModel& chart, const QImage& background, QSize size,
                   qreal devicePixelRatio = 1.0, LayoutCache* cache = nullptr);

// Paints `chart`, laid out at `size` logical pixels, with an active
// `painter` on any device, a vector one (SVG, PDF) included; the painter's
// state is restored afterwards. False, with nothing painted, for an inactive
// painter or a size outside the engine's bounds.
bool PaintChart(QPainter& painter, const ChartModel& chart, const QImage& background, QSize size);

}  // namespace rmc
