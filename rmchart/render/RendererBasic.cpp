// A plain renderer: background colour or picture, caption strips and flat
// pie slices in their regions. Enough to show and export every chart.

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "Renderer.h"

namespace rmc {

namespace {

// A zero top byte means an opaque colour with red in the lowest byte, so 0x000000FF is red;
// otherwise the value is read as ARGB, so 0xFF0000FF is blue.
QColor FromValue(uint32_t value) {
  if ((value >> 24) == 0) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
  }
  return QColor::fromRgba(value);
}

// A negative width or height reaches to that many pixels before the chart's
// right or bottom edge.
QRectF RegionRect(const RegionModel& region, QSize size) {
  // With a chart 600 wide, a width of -10 puts the right edge at 590, whatever `left` is.
  const double right = region.width < 0 ? size.width() + region.width : region.left + region.width;
  const double bottom =
      region.height < 0 ? size.height() + region.height : region.top + region.height;
  return QRectF(QPointF(region.left, region.top), QPointF(right, bottom)).normalized();
}

// The range counts from 1 and includes its last value: 2 to 4 draws indexes 1 to 3. A `rangeLast`
// of 0 runs to the end of the values.
void DrawSeries(QPainter& painter, const SeriesModel& series, const QRectF& area) {
  const std::size_t first = static_cast<std::size_t>(std::max(series.rangeFirst, 1)) - 1;
  const std::size_t last = series.rangeLast == 0
                               ? series.values.size()
                               : std::min(series.values.size(),
                                          static_cast<std::size_t>(series.rangeLast));
  double total = 0;
  for (std::size_t i = first; i < last; ++i) {
    // The drawing loop skips the same values as this sum, so the spans add up to 360 degrees.
    if (std::isfinite(series.values[i]) && series.values[i] > 0) total += series.values[i];
  }
  if (total <= 0 || area.width() < 2 || area.height() < 2) return;
  const double diameter = std::min(area.width(), area.height()) * 0.9;
  const QRectF circle(area.center() - QPointF(diameter / 2, diameter / 2),
                      QSizeF(diameter, diameter));
  double angle = series.startAngle;
  for (std::size_t i = first; i < last; ++i) {
    const double value = series.values[i];
    if (!std::isfinite(value) || value <= 0) continue;
    const double span = 360.0 * value / total;
    QPainterPath slice(circle.center());
    // Qt measures angles counterclockwise from three o'clock; `90 - angle` and the negative sweep
    // make slices run clockwise from twelve. Values 1 and 3 with a start angle of 0 give a quarter
    // from twelve to three o'clock, then 270 degrees for the rest.
    slice.arcTo(circle, 90.0 - angle, -span);
    slice.closeSubpath();
    // Colours go by the value's index, so a skipped value does not shift the colours of later
    // slices.
    const QColor color =
        i < series.colors.size() ? FromValue(static_cast<uint32_t>(series.colors[i])) : Qt::gray;
    painter.fillPath(slice, color);
    angle += span;
  }
}

}  // namespace

QImage RenderChart(const ChartModel& chart, const QImage& background, QSize size,
                   qreal devicePixelRatio) {
  if (size.isEmpty() || devicePixelRatio <= 0) return {};
  QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
  // With the ratio set before the painter opens, all drawing below is in logical pixels.
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(FromValue(chart.bgColor));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRect all(QPoint(0, 0), size);
  if (!background.isNull() && chart.ctrlStyle == 4) painter.drawImage(all, background);
  if (!background.isNull() && chart.ctrlStyle == 5) {
    // A picture that is not null has sides of at least one pixel, so both steps move forward.
    for (int y = 0; y < size.height(); y += background.height()) {
      for (int x = 0; x < size.width(); x += background.width()) painter.drawImage(x, y, background);
    }
  }
  for (const RegionModel& region : chart.regions) {
    QRectF area = RegionRect(region, size);
    if (region.caption) {
      painter.fillRect(area, FromValue(region.caption->bgColor));
    }
    for (const SeriesModel& series : region.series) DrawSeries(painter, series, area);
    if (region.border != 0) {
      painter.setPen(Qt::black);
      painter.drawRect(area);
    }
  }
  return image;
}

}  // namespace rmc
