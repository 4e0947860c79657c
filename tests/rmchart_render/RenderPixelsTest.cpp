// Pixels of rendered charts at points that must hold a given colour.

#include <QPainter>
#include <cmath>
#include <numbers>

#include "OnePieChart.h"
#include "rmchart.h"

using namespace rmctest;

namespace {

// Degrees run clockwise from three o'clock, because y grows downwards: 90 with `frac` 0.5 on a
// round pie of radius 100 is 50 below the centre. On a flattened pie x and y are scaled apart, so
// the angle is that of the circle before flattening. A pulled-out slice's offset is not included.
QPointF Polar(const rmc::PieGeom& g, double deg, double frac) {
  const double a = deg * std::numbers::pi / 180.0;
  return g.center + QPointF(g.rx * frac * std::cos(a), g.ry * frac * std::sin(a));
}

// Whether any pixel of the image is close to `c`.
bool AnyPixelNear(const QImage& img, const QColor& c, int tolerance = 20) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (Near(img.pixelColor(x, y), c, tolerance)) return true;
  return false;
}

}  // namespace

TEST(RenderPixels, SliceColoursGoClockwiseFromTheStartAngle) {
  // Two equal slices: the first runs from three o'clock down through six.
  auto c = OnePie({1, 1}, {kRed, kBlue});
  // The layout must be made for the size that Render draws at, here 300 by 300, or the sample
  // points miss their slices.
  const auto& pie = FirstPie(rmc::LayoutChart(c, QSize(300, 300)));
  const QImage img = Render(c);
  // Samples the middle of each half: the slices span 0 to 180 and 180 to 360 degrees, so 90 and
  // 270 lie farthest from their edges.
  EXPECT_TRUE(Near(At(img, Polar(pie, 90, 0.5)), Qt::red));
  EXPECT_TRUE(Near(At(img, Polar(pie, 270, 0.5)), Qt::blue));

  Series(c).startAngle = 90;  // now the first slice covers the left half
  // `pie` is a copy from the earlier layout, so the changed model is laid out anew.
  const auto& turned = FirstPie(rmc::LayoutChart(c, QSize(300, 300)));
  const QImage img2 = Render(c);
  EXPECT_TRUE(Near(At(img2, Polar(turned, 180, 0.5)), Qt::red));
  EXPECT_TRUE(Near(At(img2, Polar(turned, 0, 0.5)), Qt::blue));
}

TEST(RenderPixels, BackgroundShowsOutsideThePie) {
  auto c = OnePie({1}, {kRed});
  c.bgColor = 0xFF336699;
  const QImage img = Render(c);
  EXPECT_TRUE(Near(At(img, QPointF(6, 6)), QColor(0x33, 0x66, 0x99)));
  EXPECT_TRUE(Near(At(img, QPointF(150, 150)), Qt::red));
}

TEST(RenderPixels, ArgbAndWindowsColoursAreToldApart) {
  // A set top byte marks ARGB; a zero one means Windows order, with red in the lowest byte. The
  // second value, 0x00FFFF00, is therefore cyan, where ARGB order would make it yellow.
  auto c = OnePie({1, 1}, {int32_t(0xFF00FF00), 0x0000FF00 | 0x00FF0000});
  const auto& pie = FirstPie(rmc::LayoutChart(c, QSize(300, 300)));
  const QImage img = Render(c);
  EXPECT_TRUE(Near(At(img, Polar(pie, 90, 0.5)), QColor(0, 255, 0)));    // ARGB green
  EXPECT_TRUE(Near(At(img, Polar(pie, 270, 0.5)), QColor(0, 255, 255)));  // BGR: cyan
}

TEST(RenderPixels, ThreeDWallIsADarkerShadeOfTheTop) {
  auto c = OnePie({1}, {kRed}, 53);
  const auto& pie = FirstPie(rmc::LayoutChart(c, QSize(300, 300)));
  ASSERT_GT(pie.depth, 6);
  const QImage img = Render(c);
  const QColor top = At(img, pie.center);
  // The face's lowest point is `ry` below the centre and the wall hangs `depth` further, so this
  // is the middle of the wall at its front.
  const QColor wall = At(img, pie.center + QPointF(0, pie.ry + pie.depth / 2));
  EXPECT_TRUE(Near(top, Qt::red));
  // Bounds the shade on both sides: at least 41 darker than the top, yet still plainly red and not
  // black. The low green rules out a mix with grey or white.
  EXPECT_LT(wall.red(), top.red() - 40);
  EXPECT_GT(wall.red(), 80);
  EXPECT_LT(wall.green(), 30);
  // Below the wall is background again.
  EXPECT_TRUE(Near(At(img, pie.center + QPointF(0, pie.ry + pie.depth + 4)), Qt::white));
}

TEST(RenderPixels, LucentSliceBlendsWithTheBackground) {
  auto c = OnePie({1}, {kRed});
  Series(c).lucent = 1;
  const QImage img = Render(c);
  const QColor p = At(img, QPointF(150, 150));
  // Red and white both have full red, so blending leaves it at 255, and green and blue rise
  // equally. Green between 60 and 160 means the slice covers roughly 38 to 76 percent.
  EXPECT_EQ(p.red(), 255);
  EXPECT_GT(p.green(), 60);   // white shows through ...
  EXPECT_LT(p.green(), 160);  // ... but the slice is still clearly red
  EXPECT_EQ(p.green(), p.blue());
}

TEST(RenderPixels, PulledOutSliceLeavesAGapAtTheCentre) {
  auto c = OnePie({1, 1, 1, 1}, {kRed, kBlue, kGreen, 0x0000FFFF});
  Series(c).explodeMode = 1;
  const auto& pie = FirstPie(rmc::LayoutChart(c, QSize(300, 300)));
  ASSERT_TRUE(pie.slices[0].exploded);
  const QImage img = Render(c);
  // Slice 1 spans 0..90 degrees; its bisector is 45 degrees.
  EXPECT_TRUE(Near(At(img, Polar(pie, 45, 0.05)), Qt::white));
  // The offset carries the sample along with the moved slice.
  EXPECT_TRUE(Near(At(img, Polar(pie, 45, 0.6) + pie.slices[0].offset), Qt::red));
  // Beyond the rim of an unmoved pie, the moved slice still shows.
  EXPECT_TRUE(Near(At(img, Polar(pie, 45, 1.04)), Qt::red));
  // The second slice spans 90 to 180 degrees and must stay where it was.
  EXPECT_TRUE(Near(At(img, Polar(pie, 135, 0.5)), Qt::blue));
}

TEST(RenderPixels, DoughnutHoleShowsTheBackground) {
  for (int style : {55, 57}) {
    auto c = OnePie({1, 2}, {kRed, kBlue}, style);
    c.bgColor = 0xFFFFFF00;  // ARGB yellow
    const auto& pie = FirstPie(rmc::LayoutChart(c, QSize(300, 300)));
    const QImage img = Render(c);
    EXPECT_TRUE(Near(At(img, pie.center), QColor(255, 255, 0))) << style;
    // The second slice spans 120 to 360 degrees, so 270 is well inside it. At 0.75 of the radius
    // the point is on the ring only while the hole is smaller than that.
    EXPECT_TRUE(Near(At(img, Polar(pie, 270, 0.75)), Qt::blue)) << style;
  }
}

TEST(RenderPixels, ZeroAndNegativeValuesDrawNothing) {
  auto c = OnePie({0, -5, 3}, {kGreen, kBlue, kRed});
  const QImage img = Render(c);
  // The one positive value fills the whole circle and keeps the colour of its own position, the
  // third. Were colours handed out after the skipped values are dropped, it would be green.
  EXPECT_TRUE(Near(At(img, QPointF(150, 150)), Qt::red));
  EXPECT_FALSE(AnyPixelNear(img, Qt::green));
  EXPECT_FALSE(AnyPixelNear(img, Qt::blue));
}

TEST(RenderPixels, SumOfZeroDrawsOnlyAnOutline) {
  auto c = OnePie({0, -1}, {kRed, kBlue});
  const auto geom = rmc::LayoutChart(c, QSize(300, 300));
  const auto& pie = FirstPie(geom);
  EXPECT_TRUE(pie.emptyOutline);
  EXPECT_TRUE(pie.slices.empty());
  const QImage img = Render(c);
  // Nothing fills the outline, so the chart's white background shows at the centre.
  EXPECT_TRUE(Near(At(img, pie.center), Qt::white));
  EXPECT_FALSE(AnyPixelNear(img, Qt::red));
}

TEST(RenderPixels, RangeLimitsTheSlicesDrawn) {
  auto c = OnePie({1, 1, 1}, {kRed, kGreen, kBlue});
  // The range counts from 1 and includes both ends, so 2 to 2 keeps only the second value, which
  // then fills the circle. Counted from 0 it would be the blue one.
  Series(c).rangeFirst = 2;
  Series(c).rangeLast = 2;
  const QImage img = Render(c);
  EXPECT_TRUE(Near(At(img, QPointF(150, 150)), Qt::green));
  EXPECT_FALSE(AnyPixelNear(img, Qt::red));
  EXPECT_FALSE(AnyPixelNear(img, Qt::blue));
}

TEST(RenderPixels, CaptionStripAndLegendSwatchTakeTheirColours) {
  auto c = OnePie({1}, {kGreen});
  rmc::RegionModel title;
  title.left = 5;
  title.top = 5;
  // A negative extent is a margin from the far edge: 5 from the left and 5 from the right leave a
  // strip 290 wide.
  title.width = -5;
  title.height = 30;
  title.caption = rmc::CaptionModel{0xFF0000FF, 0x00FFFFFF, 12, 1, "Title"};
  c.regions[0].top = 40;
  c.regions[0].height = -5;
  // The title goes in front, so the pie's region is now number 1 in the vector. Series and
  // FirstPie look in region 0 and no longer reach the pie.
  c.regions.insert(c.regions.begin(), title);
  rmc::LegendModel l;
  l.text = "Only*";
  l.alignment = RMC_LEGEND_RIGHT;
  l.style = RMC_LEGENDSTYLE_RECT;
  l.bgColor = 0x00FFFFFF;
  l.fontSize = 10;
  c.regions[1].legend = l;
  const auto geom = rmc::LayoutChart(c, QSize(300, 300));
  const QImage img = Render(c);
  EXPECT_TRUE(Near(At(img, QPointF(8, 10)), Qt::blue));
  const auto& entries = geom.regions[1].legend.entries;
  // The star ends a name and does not begin another, so "Only*" is one entry. This must hold
  // before `entries[0]` is read.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(Near(At(img, entries[0].swatch.center()), Qt::green));
}

TEST(RenderPixels, ControlStylesFrameTheChartDifferently) {
  std::vector<QRgb> corners;
  for (int style = 0; style <= 3; ++style) {
    auto c = OnePie({1}, {kRed});
    c.bgColor = 0xFFC0C0C0;
    c.ctrlStyle = style;
    const QImage img = Render(c);
    // Mixes three pixels, the top left corner, the bottom right corner and one 3 pixels in from
    // it, so styles that agree at one of them can still differ. The shifts keep equal colours from
    // cancelling out.
    corners.push_back(img.pixel(0, 0) ^ (img.pixel(299, 299) << 1) ^ (img.pixel(296, 296) << 2));
  }
  for (std::size_t i = 0; i < corners.size(); ++i)
    for (std::size_t j = i + 1; j < corners.size(); ++j) EXPECT_NE(corners[i], corners[j]) << i << j;
}

TEST(RenderPixels, PictureIsStretchedOrTiledAndMissingPictureFallsBack) {
  QImage picture(10, 10, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  // The temporary painter is gone at the end of this statement, so painting has finished before
  // the picture is used.
  QPainter(&picture).fillRect(0, 0, 5, 10, Qt::red);  // left half red
  auto c = OnePie({}, {});
  c.bgColor = 0xFF00FF00;
  c.ctrlStyle = RMC_CTRL_IMAGE;  // stretched
  QImage img = rmc::RenderChart(c, picture, QSize(300, 300));
  // Stretched 30 times, the red half covers x 0 to 150: 60 falls in source column 2 and 240 in
  // column 8.
  EXPECT_TRUE(Near(At(img, QPointF(60, 150)), Qt::red));
  EXPECT_TRUE(Near(At(img, QPointF(240, 150)), Qt::blue));
  c.ctrlStyle = RMC_CTRL_IMAGETILED;  // repeats every 10 pixels
  img = rmc::RenderChart(c, picture, QSize(300, 300));
  // Tiles start at multiples of 10, so 22 is column 2 of a tile, red, and 27 is column 7, blue.
  EXPECT_TRUE(Near(At(img, QPointF(22, 150)), Qt::red));
  EXPECT_TRUE(Near(At(img, QPointF(27, 150)), Qt::blue));
  img = rmc::RenderChart(c, QImage(), QSize(300, 300));
  EXPECT_TRUE(Near(At(img, QPointF(150, 150)), Qt::green));
}

TEST(RenderPixels, HighDensityKeepsLogicalSize) {
  auto c = OnePie({1, 1}, {kRed, kBlue});
  const QImage img = Render(c, 2.0);
  EXPECT_EQ(img.size(), QSize(600, 600));
  EXPECT_EQ(img.deviceIndependentSize(), QSizeF(300, 300));
  const auto& pie = FirstPie(rmc::LayoutChart(c, QSize(300, 300)));
  // Layout is in logical units, so the point is doubled to find its device pixel: (150, 200)
  // becomes (300, 400).
  EXPECT_TRUE(Near(img.pixelColor((Polar(pie, 90, 0.5) * 2).toPoint()), Qt::red));
}

TEST(RenderPixels, DegenerateSizesAndModelsDoNotCrash) {
  EXPECT_TRUE(rmc::RenderChart(rmc::ChartModel{}, QImage(), QSize(0, 0)).isNull());
  EXPECT_TRUE(rmc::RenderChart(rmc::ChartModel{}, QImage(), QSize(-5, 10)).isNull());
  const QImage empty = rmc::RenderChart(rmc::ChartModel{}, QImage(), QSize(50, 40));
  EXPECT_EQ(empty.size(), QSize(50, 40));
  // Three values with one colour, so the tiny sizes below also run with slices that have no colour
  // of their own.
  auto c = OnePie({1, 2, 3}, {kRed});
  AddLegend(c, "a*b*c*", 1);
  Series(c).valueLabels = RMC_LABELS_OUT_TEXT_PERCENT;
  for (QSize s : {QSize(1, 1), QSize(2, 3), QSize(7, 7), QSize(20, 300), QSize(300, 12)}) {
    // The size passed in decides the image, not the model's own 300 by 300.
    const QImage img = rmc::RenderChart(c, QImage(), s);
    EXPECT_EQ(img.size(), s);
  }
  // Absurd densities and sizes give a null image or a capped one, never a crash.
  EXPECT_FALSE(rmc::RenderChart(c, QImage(), QSize(100, 100), std::nan("")).isNull());
  EXPECT_TRUE(rmc::RenderChart(c, QImage(), QSize(100000, 100000)).isNull());
}

TEST(RenderPixels, LegendFramesFillOnlyWhenFramed) {
  for (int32_t style : {1, 2, 3, 4, 5, 0, 42}) {
    auto c = OnePie({1}, {kRed});
    AddLegend(c, "Only*", 3, style);
    c.regions[0].legend->bgColor = 0x0000FFFF;  // Windows RGB yellow
    const auto geom = rmc::LayoutChart(c, QSize(300, 300));
    const auto& box = geom.regions[0].legend.box;
    const QImage img = Render(c);
    // 2.5 pixels in from the left edge at mid height: past the frame line, but before the entry's
    // swatch and text.
    const QColor inside = At(img, QPointF(box.left() + 2.5, box.center().y()));
    // Styles 2 to 5 fill the box with the legend's colour. The others, including the unknown 0 and
    // 42, must leave the white chart showing.
    const bool framed = style >= 2 && style <= 5;
    EXPECT_TRUE(Near(inside, framed ? QColor(Qt::yellow) : QColor(Qt::white))) << style;
  }
}
