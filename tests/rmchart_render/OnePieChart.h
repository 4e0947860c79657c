#pragma once
// A chart of one region that fills the picture, holding one pie, for tests
// that look at one behaviour at a time.

#include <QImage>
#include <gtest/gtest.h>

#include "model/ChartModel.h"
#include "render/compose/Renderer.h"
#include "render/layout/ChartLayout.h"
#include "rmchart.h"

namespace rmctest {

inline constexpr uint32_t kWhite = 0xFFFFFFFF;
inline constexpr int32_t kRed = 255;             // Windows RGB
inline constexpr int32_t kBlue = 0x00FF0000;     // Windows RGB
inline constexpr int32_t kGreen = 0x0000FF00;    // Windows RGB

inline rmc::ChartModel OnePie(std::vector<double> values, std::vector<int32_t> colors,
                              int32_t style = 51, int size = 300) {
  rmc::ChartModel c;
  c.width = size;
  c.height = size;
  c.bgColor = kWhite;
  c.ctrlStyle = RMC_CTRL_FLAT;
  c.fontName = "Arial";
  rmc::RegionModel r;
  r.number = 1;
  r.left = 0;
  r.top = 0;
  r.width = size;
  r.height = size;
  rmc::SeriesModel s;
  s.values = std::move(values);
  s.colors = std::move(colors);
  s.style = style;
  r.series.push_back(s);
  c.regions.push_back(r);
  return c;
}

inline rmc::SeriesModel& Series(rmc::ChartModel& c) { return c.regions[0].series[0]; }

inline void AddLegend(rmc::ChartModel& c, std::string text, int32_t alignment, int32_t style = 2) {
  rmc::LegendModel l;
  l.text = std::move(text);
  l.alignment = alignment;
  l.style = style;
  l.bgColor = 0x00F0F0F0;
  l.fontSize = 8;
  c.regions[0].legend = l;
}

inline QImage Render(const rmc::ChartModel& c, qreal dpr = 1.0) {
  return rmc::RenderChart(c, QImage(), QSize(c.width, c.height), dpr);
}

// A copy, so that it may be taken from a layout that is not kept.
inline rmc::PieGeom FirstPie(const rmc::ChartGeom& g) { return g.regions.at(0).pies.at(0); }

// The pixel at a logical position of an image rendered at dpr 1.
inline QColor At(const QImage& img, QPointF p) { return img.pixelColor(p.toPoint()); }

inline bool Near(const QColor& a, const QColor& b, int tolerance = 6) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace rmctest
