// Legend pixels: a swatch looks like its slice, translucent or not, and
// boxes and swatches sit on whole device pixels at every pixel ratio.

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "OnePieChart.h"

namespace {

using namespace rmctest;

QColor DeviceAt(const QImage& img, QPointF logical, double dpr) {
  return img.pixelColor(int(std::floor(logical.x() * dpr)), int(std::floor(logical.y() * dpr)));
}

QPointF OnBisector(const rmc::PieGeom& g, const rmc::SliceGeom& s, double frac) {
  const double a = (s.start + s.span / 2) * std::numbers::pi / 180.0;
  return g.center + s.offset + QPointF(g.rx * frac * std::cos(a), g.ry * frac * std::sin(a));
}

rmc::ChartModel FourSlices(int32_t legendFrame, int32_t alignment) {
  auto c = OnePie({4, 3, 2, 1}, {kRed, kBlue, kGreen, 0x00008080}, 51, 320);
  c.bgColor = 0xFFD8E4F0;  // a pale blue under the slices
  AddLegend(c, "North*South*East*West*", alignment, legendFrame);
  c.regions[0].legend->bgColor = 0x00C0F0F0;  // a pale yellow box
  return c;
}

TEST(LegendPixels, SwatchLooksLikeItsSliceTranslucentOrNot) {
  for (int lucent : {1, 0}) {
    for (int32_t frame : {2, 1}) {
      for (double dpr : {1.0, 1.5}) {
        SCOPED_TRACE(testing::Message() << "lucent " << lucent << ", frame " << frame << ", dpr " << dpr);
        auto c = FourSlices(frame, 3);
        Series(c).lucent = lucent;
        const auto geom = rmc::LayoutChart(c, QSize(c.width, c.height));
        const auto& pie = geom.regions[0].pies.at(0);
        const auto& entries = geom.regions[0].legend.entries;
        ASSERT_EQ(entries.size(), 4u);
        ASSERT_EQ(pie.slices.size(), 4u);
        const QImage img = Render(c, dpr);
        for (std::size_t i = 0; i < 4; ++i) {
          const QColor slice = DeviceAt(img, OnBisector(pie, pie.slices[i], 0.6), dpr);
          const QColor swatch = DeviceAt(img, entries[i].swatch.center(), dpr);
          EXPECT_TRUE(Near(slice, swatch, 3)) << "entry " << i << ": slice " << slice.name().toStdString()
                                              << ", swatch " << swatch.name().toStdString();
        }
      }
    }
  }
}

// Every pixel of a row or column that crosses an edge is one of the colours
// on either side of it or of the line itself: none is a blend smeared over
// two pixels.
void ExpectCrispCrossing(const QImage& img, QPoint from, QPoint step, int count,
                         std::initializer_list<QColor> allowed, const std::string& what) {
  for (int k = 0; k < count; ++k) {
    const QPoint at = from + step * k;
    const QColor px = img.pixelColor(at);
    bool known = false;
    for (const QColor& a : allowed) known = known || Near(px, a, 2);
    EXPECT_TRUE(known) << what << ": pixel (" << at.x() << ", " << at.y() << ") is "
                       << px.name().toStdString();
  }
}

TEST(LegendPixels, BoxesAndSwatchesSitOnDevicePixels) {
  const QColor chartBg(0xD8, 0xE4, 0xF0), boxBg(0xF0, 0xF0, 0xC0), frame(96, 96, 96);
  const QColor chartFrame(128, 128, 128);  // a side legend may reach the chart's own frame
  for (int32_t alignment : {1, 4, 2, 3}) {  // centred across or along
    for (const char* text : {"North*South*East*West*", "N*Sou*E*Westerly*"}) {
      for (double dpr : {1.0, 1.25, 1.5, 2.0}) {
        const std::string what = "alignment " + std::to_string(alignment) + ", \"" + text +
                                 "\", dpr " + std::to_string(dpr);
        auto c = FourSlices(2, alignment);
        c.regions[0].legend->text = text;
        const auto geom = rmc::LayoutChart(c, QSize(c.width, c.height));
        const auto& legend = geom.regions[0].legend;
        ASSERT_TRUE(legend.visible) << what;
        const QImage img = Render(c, dpr);
        const QRectF box = legend.box;
        const int midY = int(box.center().y() * dpr), midX = int(box.center().x() * dpr);
        const int left = int(std::floor(box.left() * dpr)), right = int(std::floor(box.right() * dpr));
        const int top = int(std::floor(box.top() * dpr));
        // Across the left, right and top edges of the box; the pie may lie
        // beside a side legend, so only the box's own colours are asked for
        // inside it.
        const std::initializer_list<QColor> sides = {chartBg, frame, boxBg, chartFrame};
        ExpectCrispCrossing(img, {left - 2, midY}, {1, 0}, 6, sides, what + " left");
        ExpectCrispCrossing(img, {right - 3, midY}, {1, 0}, 5, sides, what + " right");
        ExpectCrispCrossing(img, {midX, top - 3}, {0, 1}, 7, sides, what + " top");
        const rmc::LegendEntryGeom& e = legend.entries.front();
        const QColor fill(Qt::red), ring(153, 0, 0);
        const int sy = int(e.swatch.center().y() * dpr), sx = int(std::floor(e.swatch.left() * dpr));
        ExpectCrispCrossing(img, {sx - 2, sy}, {1, 0}, 6, {boxBg, ring, fill}, what + " swatch");
      }
    }
  }
}

}  // namespace
