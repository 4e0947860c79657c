// Hatch modes: a pattern of each slice's own over its colour (1), the
// patterns alone in black on white (2); on the pie's tops and walls in every
// style and on the legend's swatches.

#include <QImage>
#include <cmath>

#include "OnePieChart.h"
#include "render/paint/HatchPainter.h"
#include "render/paint/PixelSnap.h"
#include "render/style/Colors.h"

using namespace rmctest;

namespace {

rmc::ChartModel Hatched(int32_t style, int32_t hatch) {
  auto c = OnePie({30, 20, 15, 12, 9, 7, 4, 3}, {}, style, 300);
  Series(c).hatchMode = hatch;
  return c;
}

// The share of the pie's pixels (those not white in the plain picture) that differ.
double ChangedShare(const QImage& plain, const QImage& hatched) {
  std::size_t pie = 0, changed = 0;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) {
      const QRgb a = plain.pixel(x, y);
      if (a == qRgb(255, 255, 255) || x == 0 || y == 0 || x == plain.width() - 1 || y == plain.height() - 1)
        continue;
      ++pie;
      changed += a != hatched.pixel(x, y) ? 1 : 0;
    }
  return pie > 0 ? double(changed) / double(pie) : 0;
}

// The share of pixels of two pictures of one size that differ clearly (by
// more than a fifth of the range in a channel): antialiased edges may
// differ by a step from one place to another, patterns by much more.
double Unlike(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.isNull()) return 1;
  std::size_t unlike = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      unlike += std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                          std::abs(p.blue() - q.blue())}) > 51;
    }
  return double(unlike) / double(a.width() * a.height());
}

}  // namespace

TEST(Hatch, PatternsChangeAFifthOfThePieInEveryStyle) {
  for (int32_t style = RMC_PIE_FLAT; style <= RMC_DONUT_3D_GRADIENT; ++style) {
    const QImage plain = Render(Hatched(style, RMC_HATCH_NONE)).convertToFormat(QImage::Format_RGB32);
    const QImage hatched = Render(Hatched(style, RMC_HATCH_PATTERNS)).convertToFormat(QImage::Format_RGB32);
    EXPECT_GE(ChangedShare(plain, hatched), 0.2) << style;
  }
}

TEST(Hatch, PrintIsBlackOnWhite) {
  // Every pixel of the picture grey (black, white and the antialiased steps
  // between), whatever the slices' colours, in every style, lucent too.
  for (int32_t style = RMC_PIE_FLAT; style <= RMC_DONUT_3D_GRADIENT; ++style)
    for (int32_t lucent : {0, 1}) {
      auto c = Hatched(style, RMC_HATCH_PRINT);
      Series(c).lucent = lucent;
      Series(c).explodeMode = RMC_EXPLODE_LARGEST;
      const QImage image = Render(c).convertToFormat(QImage::Format_RGB32);
      int coloured = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          const QColor p = image.pixelColor(x, y);
          coloured += std::max({std::abs(p.red() - p.green()), std::abs(p.green() - p.blue()),
                                std::abs(p.red() - p.blue())}) > 2;
        }
      EXPECT_EQ(coloured, 0) << style << " lucent " << lucent;
    }
}

TEST(Hatch, InkKeepsThreeToOneOnItsFill) {
  for (QRgb fill : {qRgb(78, 121, 167), qRgb(237, 201, 72), qRgb(20, 20, 20), qRgb(250, 250, 250),
                    qRgb(128, 128, 128), qRgb(255, 0, 0)}) {
    const QColor ink = rmc::HatchInk({QColor(fill)});
    EXPECT_GE(rmc::ContrastRatio(ink, QColor(fill)), rmc::kHatchContrast) << std::hex << fill;
  }
}

TEST(Hatch, LegendSwatchesShowPatternsPairwiseDistinct) {
  // Sixteen slices of one colour: only the patterns tell the swatches apart,
  // and they repeat after eight; at every legend font size from small to large.
  for (int32_t hatch : {RMC_HATCH_PATTERNS, RMC_HATCH_PRINT})
    for (int32_t points : {6, 8, 10, 14, 20}) {
    auto c = OnePie(std::vector<double>(16, 1.0), std::vector<int32_t>(16, kBlue), 51, 420);
    c.height = c.regions[0].height = 900;
    Series(c).hatchMode = hatch;
    std::string names;
    for (int i = 0; i < 16; ++i) names += "Entry " + std::to_string(i + 1) + "*";
    AddLegend(c, names, RMC_LEGEND_RIGHT);
    c.regions[0].legend->fontSize = points;
    const auto geom = rmc::LayoutChart(c, QSize(c.width, c.height));
    const auto& entries = geom.regions[0].legend.entries;
    ASSERT_EQ(entries.size(), 16u) << points;
    const QImage image = Render(c).convertToFormat(QImage::Format_RGB32);
    // Each swatch where the painter puts it, on whole pixels with its box.
    const QRectF& box = geom.regions[0].legend.box;
    const QPointF shift = rmc::SnapToPixels(QTransform(), box).topLeft() - box.topLeft();
    std::vector<QRect> rects;
    for (const auto& e : entries) rects.push_back(rmc::SnapToPixels(QTransform(), e.swatch.translated(shift)).toRect());
    std::vector<QImage> swatches;
    for (const QRect& r : rects) swatches.push_back(image.copy(r));
    for (std::size_t i = 0; i < 8; ++i) {
      for (std::size_t j = i + 1; j < 8; ++j)
        EXPECT_GT(Unlike(swatches[i], swatches[j]), 0.08) << hatch << " at " << points << " pt: " << i << " " << j;
      EXPECT_LT(Unlike(swatches[i], swatches[i + 8]), 0.02) << hatch << " at " << points << " pt: " << i;
    }
    // Without hatching the swatches of one colour are all alike.
    Series(c).hatchMode = RMC_HATCH_NONE;
    const QImage plain = Render(c).convertToFormat(QImage::Format_RGB32);
    EXPECT_LT(Unlike(plain.copy(rects[0]), plain.copy(rects[1])), 0.02);
  }
}
