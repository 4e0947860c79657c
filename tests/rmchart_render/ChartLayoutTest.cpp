// Layout on its own: rectangles, angles and label boxes, without painting.

#include <climits>
#include <cmath>
#include <limits>

#include "Cp1251.h"
#include "OnePieChart.h"
#include "render/geometry/PieGeometry.h"
#include "render/layout/LegendLayout.h"
#include "rmchart.h"

using namespace rmctest;

namespace {

// True when the pie's top face or wall reaches into `box`.
bool PieCovers(const rmc::PieGeom& pie, const QRectF& box) {
  // Each slice is treated as a whole ellipse moved by its own offset, not as a wedge, so the test
  // may report a cover where only an absent part of the ellipse would reach the box.
  for (const auto& s : pie.slices) {
    const QPointF c = pie.center + s.offset;
    // The ellipse is tried at the top face and again one depth lower, at the foot of the wall. For
    // a flat pie both passes are the same.
    for (double dy : {0.0, pie.depth}) {
      // Clamping the centre into the box gives the box's nearest point, or the centre itself when
      // it lies inside.
      const double px = std::clamp(c.x(), box.left(), box.right());
      const double py = std::clamp(c.y() + dy, box.top(), box.bottom());
      // Dividing by the radii turns the ellipse into a unit circle. With rx 100 and ry 50, a
      // nearest point 80 across and 40 down gives 0.64 + 0.64 = 1.28: clear, although it lies
      // within the bounding rectangle. Touching the rim, exactly 1, is no cover.
      const double nx = (px - c.x()) / pie.rx, ny = (py - c.y() - dy) / pie.ry;
      if (nx * nx + ny * ny < 1.0) return true;
    }
  }
  return false;
}

// Eight slices from 30 down to 1 with a name for each, so large and tiny slices are laid out
// together. The legend has to be made here, because the caller changes its alignment through the
// pointer-like member.
rmc::ChartModel SampleChart(int32_t style, int32_t labels, int32_t explode) {
  auto c = OnePie({30, 20, 15, 10, 5, 3, 2, 1}, {}, style, 348);
  Series(c).valueLabels = labels;
  Series(c).explodeMode = explode;
  AddLegend(c, "Alpha*Beta*Gamma*Delta*Epsilon*Zeta*Eta*Theta*", 1);
  return c;
}

}  // namespace

TEST(RegionRect, NegativeSizesCountFromTheFarEdge) {
  // A negative size is a margin from the chart's far edge: 348 - 5 - 10 = 333 wide and 348 - 5 -
  // 35 = 308 high. Zero takes all that remains.
  struct Case {
    int32_t left, top, width, height;
    QRectF want;
  } cases[] = {
      {10, 35, -5, -5, QRectF(10, 35, 333, 308)},
      {5, 5, 338, 24, QRectF(5, 5, 338, 24)},
      {0, 0, 0, 0, QRectF(0, 0, 348, 348)},
      {300, 300, 100, 100, QRectF(300, 300, 48, 48)},  // clipped to the chart
      {400, 0, -5, 10, QRectF()},                       // nothing left
  };
  for (const Case& k : cases) {
    rmc::RegionModel r;
    r.left = k.left;
    r.top = k.top;
    r.width = k.width;
    r.height = k.height;
    EXPECT_EQ(rmc::RegionRect(r, QSize(348, 348)), k.want) << k.left << " " << k.width;
  }
}

TEST(PieLayout, SpansFollowTheValues) {
  // Only 1, 3 and 4 count, 8 in total, so the spans are 45, 135 and 180 degrees.
  auto c = OnePie({1, 3, 0, -2, 4}, {});
  Series(c).startAngle = -90;
  const auto& pie = FirstPie(rmc::LayoutChart(c, QSize(300, 300)));
  ASSERT_EQ(pie.slices.size(), 3u);
  // The start angle of -90 is brought to 270, but later starts simply add up and may pass 360: the
  // last is 270 + 45 + 135 = 450.
  EXPECT_DOUBLE_EQ(pie.slices[0].start, 270);
  EXPECT_NEAR(pie.slices[0].span, 45, 1e-9);
  EXPECT_NEAR(pie.slices[1].span, 135, 1e-9);
  // The index is the position among the values given, not among the slices kept, so a skipped
  // value does not shift the ones after it.
  EXPECT_EQ(pie.slices[2].index, 4u);  // zero and negative slices are skipped
  EXPECT_NEAR(pie.slices[2].span, 180, 1e-9);
  EXPECT_NEAR(pie.slices[2].start, 270 + 180, 1e-9);
}

TEST(PieLayout, ExplodeModesPickTheirSlices) {
  // A positive mode is a slice number counted from 1, -1 pulls out all and -2 the largest. Zero, a
  // number past the last slice and an unknown negative code pull out none.
  struct Case {
    int32_t mode;
    std::vector<bool> want;
  } cases[] = {
      {0, {false, false, false, false}}, {2, {false, true, false, false}},
      {-1, {true, true, true, true}},    {-2, {false, true, false, false}},  // first of equals
      {9, {false, false, false, false}}, {-7, {false, false, false, false}},
  };
  for (const Case& k : cases) {
    auto c = OnePie({1, 5, 5, 2}, {});
    Series(c).explodeMode = k.mode;
    const auto& pie = FirstPie(rmc::LayoutChart(c, QSize(300, 300)));
    ASSERT_EQ(pie.slices.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(pie.slices[i].exploded, k.want[i]) << "mode " << k.mode << " slice " << i;
      // Flag and geometry must agree: a slice is displaced exactly when it is marked as exploded.
      EXPECT_EQ(pie.slices[i].offset.isNull(), !k.want[i]);
    }
  }
}

TEST(PieLayout, PulledOutPieStaysInsideItsRegion) {
  for (int32_t style = 51; style <= 58; ++style) {
    auto c = OnePie({1, 1, 1, 1, 1}, {}, style);
    Series(c).explodeMode = RMC_EXPLODE_ALL;
    const auto geom = rmc::LayoutChart(c, QSize(300, 200));
    const auto& pie = FirstPie(geom);
    const QRectF region = geom.regions[0].rect;
    for (const auto& s : pie.slices) {
      // The whole ellipse at the slice's offset must fit, which is stricter than the wedge alone
      // needs. Depth is added only at the bottom, since the wall hangs below the top face.
      const QPointF c0 = pie.center + s.offset;
      EXPECT_GE(c0.x() - pie.rx, region.left()) << style;
      EXPECT_LE(c0.x() + pie.rx, region.right()) << style;
      EXPECT_GE(c0.y() - pie.ry, region.top()) << style;
      EXPECT_LE(c0.y() + pie.ry + pie.depth, region.bottom()) << style;
    }
  }
}

TEST(PieLayout, StylesDecideShape) {
  auto flat = OnePie({1}, {}, 51);
  auto donut3d = OnePie({1}, {}, 58);
  auto odd = OnePie({1}, {}, 12345);
  const auto& a = FirstPie(rmc::LayoutChart(flat, QSize(300, 300)));
  const auto& b = FirstPie(rmc::LayoutChart(donut3d, QSize(300, 300)));
  const auto& d = FirstPie(rmc::LayoutChart(odd, QSize(300, 300)));
  EXPECT_EQ(a.rx, a.ry);
  EXPECT_EQ(a.depth, 0);
  EXPECT_EQ(a.holeRatio, 0);
  // A 3-D pie is flattened, so its ry is well below rx, while the flat pie above is a true circle.
  EXPECT_LT(b.ry, b.rx * 0.7);
  EXPECT_GT(b.depth, 0);
  EXPECT_NEAR(b.holeRatio, 0.5, 0.1);
  EXPECT_EQ(d.rx, a.rx);  // unknown style: flat pie
  EXPECT_EQ(d.depth, 0);
}

TEST(LegendLayout, SideLegendsNeverCoverThePie) {
  for (int32_t align : {1, 2, 3, 4}) {
    // Each tuple is style, label code and explode mode, mixing plain pies with outside labels and
    // with all, the largest or the third slice pulled out.
    for (auto [style, labels, explode] : {std::tuple{51, 0, 0}, std::tuple{54, 16, -1},
                                          std::tuple{58, 1, -2}, std::tuple{56, 17, 3}}) {
      auto c = SampleChart(style, labels, explode);
      c.regions[0].legend->alignment = align;
      const auto geom = rmc::LayoutChart(c, QSize(348, 348));
      const auto& region = geom.regions[0];
      ASSERT_TRUE(region.legend.visible);
      const auto& pie = region.pies[0];
      // A docked legend has to clear the pie's full bounding rectangle; the corner legends below
      // are held only to the shape itself.
      EXPECT_FALSE(region.legend.box.intersects(pie.footprint)) << align << " " << style;
      EXPECT_TRUE(region.rect.contains(region.legend.box)) << align;
      for (const auto& l : pie.labels)
        EXPECT_FALSE(l.box.intersects(region.legend.box)) << align << " " << style;
    }
  }
}

TEST(LegendLayout, CornerLegendMovesThePieAsideWhenThereIsRoom) {
  for (int32_t align : {5, 6, 7, 8}) {
    auto c = OnePie({1, 2, 3}, {}, 51, 300);
    // OnePie made chart and region 300 square. Both are widened, because the region has its own
    // size and would otherwise leave the pie no spare room.
    c.width = 420;  // wide enough that the pie can step aside
    c.regions[0].width = 420;
    AddLegend(c, "A long first label*Second*Third*", align);
    const auto geom = rmc::LayoutChart(c, QSize(420, 300));
    const auto& region = geom.regions[0];
    EXPECT_TRUE(region.rect.contains(region.legend.box));
    // A corner legend may use the empty corner of the pie's bounding rectangle, so the ellipse
    // test is used rather than the footprint.
    EXPECT_FALSE(PieCovers(region.pies[0], region.legend.box)) << align;
    // Keeps the layout from passing by merely shrinking the pie.
    EXPECT_GT(region.pies[0].rx, 80) << align;
  }
}

TEST(LegendLayout, OutsideLabelsKeepOffACornerLegend) {
  for (int32_t align : {5, 6, 7, 8}) {
    for (int32_t code : {1, 16, 17}) {
      for (int size : {160, 240, 348}) {
        auto c = OnePie({37, 18, 52, 29, 3, 2}, {}, 58, size);
        Series(c).valueLabels = code;
        Series(c).explodeMode = RMC_EXPLODE_LARGEST;
        AddLegend(c, "Label1*Label2*Label3*Label4*Label5*Label6*", align, 1);
        const auto geom = rmc::LayoutChart(c, QSize(size, size));
        const auto& region = geom.regions[0];
        for (const auto& l : region.pies[0].labels) {
          // Labels on the slices are left out: only those placed outside are held to this rule.
          if (!l.outside) continue;
          EXPECT_FALSE(l.box.intersects(region.legend.box)) << align << " " << code << " " << size;
        }
      }
    }
  }
}

TEST(LegendLayout, EntriesSplitAtStars) {
  using V = std::vector<std::string_view>;
  // A star ends an entry, so the last one opens no further entry, while two in a row enclose an
  // empty one. The second argument caps the number of entries.
  EXPECT_EQ(rmc::SplitLegendText("A*B*", 100), (V{"A", "B"}));
  EXPECT_EQ(rmc::SplitLegendText("A**B", 100), (V{"A", "", "B"}));
  EXPECT_EQ(rmc::SplitLegendText("A", 100), (V{"A"}));
  EXPECT_EQ(rmc::SplitLegendText("", 100), V{});
  EXPECT_EQ(rmc::SplitLegendText("A*B*C*", 2), (V{"A", "B"}));
  // The count must follow the same rules as the split: a lone star is one empty entry, an empty
  // text none.
  EXPECT_EQ(rmc::CountLegendEntries("A*B*"), 2u);
  EXPECT_EQ(rmc::CountLegendEntries("A**B"), 3u);
  EXPECT_EQ(rmc::CountLegendEntries("*"), 1u);
  EXPECT_EQ(rmc::CountLegendEntries(""), 0u);
}

TEST(LegendLayout, CyrillicEntriesKeepTheirCharacters) {
  auto c = OnePie({1, 2, 3, 4}, {}, 51);
  AddLegend(c, "Молоко*Мясо*Рыба*Овощи*", 3);  // model texts are UTF-8
  const auto geom = rmc::LayoutChart(c, QSize(348, 348));
  const auto& entries = geom.regions[0].legend.entries;
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].text, QString::fromUtf8("Молоко"));
  EXPECT_EQ(entries[3].text, QString::fromUtf8("Овощи"));
}

TEST(LegendLayout, EntriesWithoutAColourTakeThePalette) {
  // One colour for three slices: the first entry keeps it, the other two must fall back on palette
  // colours that differ.
  auto c = OnePie({1, 2, 3}, {kRed}, 51);
  AddLegend(c, "a*b*c*", 2);
  const auto geom = rmc::LayoutChart(c, QSize(300, 300));
  const auto& e = geom.regions[0].legend.entries;
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].color, QColor(Qt::red));
  EXPECT_NE(e[1].color, e[2].color);
}

TEST(Labels, OutsideLabelsNeverOverlap) {
  for (int32_t code : {15, 16, 17, 1, 7}) {
    std::vector<double> values = {40, 20};
    // The thirty small values add up to 60, the total to 120, so one unit is 3 degrees. Slices of
    // 3, 6 and 9 degrees side by side crowd their labels.
    for (int i = 0; i < 30; ++i) values.push_back(1 + i % 3);
    auto c = OnePie(values, {}, code == 16 ? 54 : 51, 348);
    Series(c).valueLabels = code;
    std::string legend;
    // The names are needed by the codes that print them, 7, 15, 16 and 17.
    for (std::size_t i = 0; i < values.size(); ++i) legend.append("Item ").append(std::to_string(i)).append("*");
    AddLegend(c, legend, -1);
    const auto geom = rmc::LayoutChart(c, QSize(348, 348));
    const auto& labels = FirstPie(geom).labels;
    // Some labels must remain, but one for each of the 32 slices is not demanded.
    ASSERT_FALSE(labels.empty()) << code;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      EXPECT_TRUE(geom.regions[0].rect.contains(labels[i].box)) << code << " " << i;
      for (std::size_t j = i + 1; j < labels.size(); ++j)
        EXPECT_FALSE(labels[i].box.intersects(labels[j].box)) << code << " " << i << " " << j;
    }
  }
}

TEST(Labels, CodesChooseTheText) {
  struct Case {
    // Codes 15, 16 and 17 give the same texts as 6, 7 and 8, but outside the pie. The larger slice
    // is 3 of 4, hence 75%.
    int32_t code;
    const char* want;  // of the larger slice: value 3 of 4, label "Big"
  } cases[] = {{1, "3"},         {5, "75%"},          {6, "Big"},        {7, "Big: 3"},
               {8, "Big: 75%"}, {11, "3 (75%)"},     {15, "Big"},       {16, "Big: 3"},
               {17, "Big: 75%"}};
  for (const Case& k : cases) {
    auto c = OnePie({3, 1}, {}, 51);
    Series(c).valueLabels = k.code;
    AddLegend(c, "Big*Small*", -1);
    const auto& labels = FirstPie(rmc::LayoutChart(c, QSize(300, 300))).labels;
    ASSERT_FALSE(labels.empty()) << k.code;
    // Joining with a line break makes a label that was split over several lines fail the
    // comparison.
    EXPECT_EQ(labels[0].lines.join(QLatin1Char('\n')), QString::fromUtf8(k.want)) << k.code;
    EXPECT_EQ(labels[0].outside, k.code >= 15) << k.code;
  }
  for (int32_t none : {0, 2, 99, -1}) {
    auto c = OnePie({3, 1}, {}, 51);
    Series(c).valueLabels = none;
    EXPECT_TRUE(FirstPie(rmc::LayoutChart(c, QSize(300, 300))).labels.empty()) << none;
  }
}

TEST(Labels, LegendOnLabelsPutsTheTextOnTheSlices) {
  auto c = OnePie({3, 1}, {}, 51);
  // Alignment 9 shows no legend box and puts its names on the slices, even though no label code is
  // set.
  AddLegend(c, "Big*Small*", 9);
  const auto geom = rmc::LayoutChart(c, QSize(300, 300));
  EXPECT_FALSE(geom.regions[0].legend.visible);
  ASSERT_EQ(FirstPie(geom).labels.size(), 2u);
  EXPECT_EQ(FirstPie(geom).labels[0].lines, QStringList{QStringLiteral("Big")});
}

TEST(HugeSeries, MillionSlicesFoldIntoWhatCanBeSeen) {
  std::vector<double> values(1000000);
  // Values run from 1 to 7 and average about 4, so the total is near 4 million and a slice spans
  // only some 0.0001 to 0.0006 degrees.
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = 1.0 + double(i % 7);
  auto c = OnePie(std::move(values), {}, 58, 348);
  Series(c).valueLabels = RMC_LABELS_OUT_TEXT_VALUE;
  Series(c).explodeMode = RMC_EXPLODE_LARGEST;
  std::string legend;
  // The longest entry, L999999*, has 8 characters, so 9 million bytes hold them all without
  // growing the string.
  legend.reserve(9000000);
  for (int i = 0; i < 1000000; ++i) legend.append("L").append(std::to_string(i)).append("*");
  AddLegend(c, legend, 3);
  const auto geom = rmc::LayoutChart(c, QSize(348, 348));
  const auto& pie = FirstPie(geom);
  EXPECT_LT(pie.slices.size(), 20000u);
  double total = 0;
  for (const auto& s : pie.slices) total += s.span;
  // Folding may merge slices but not lose any: the spans left must still fill the circle.
  EXPECT_NEAR(total, 360.0, 1e-6);
  const auto& legendGeom = geom.regions[0].legend;
  EXPECT_LT(legendGeom.entries.size(), 60u);
  EXPECT_TRUE(legendGeom.moreText.startsWith("+"));
  EXPECT_TRUE(geom.regions[0].rect.contains(legendGeom.box));
  const QImage img = rmc::RenderChart(c, QImage(), QSize(348, 348));
  EXPECT_EQ(img.size(), QSize(348, 348));
}

TEST(HugeSeries, RowLegendOfAMillionEntriesIsClipped) {
  auto c = OnePie({1, 2}, {}, 51, 348);
  std::string legend;
  for (int i = 0; i < 1000000; ++i) legend += "Entry*";
  AddLegend(c, legend, 4);
  const auto geom = rmc::LayoutChart(c, QSize(348, 348));
  const auto& l = geom.regions[0].legend;
  EXPECT_FALSE(l.entries.empty());
  // Entries shown and entries counted in the closing text must add up to the full million.
  EXPECT_EQ(l.moreText, QStringLiteral("+%1 more").arg(1000000 - l.entries.size()));
  EXPECT_FALSE(l.box.intersects(FirstPie(geom).footprint));
}

TEST(AbsurdInput, AnyCodeOrNumberLaysOutAndDraws) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The two 1e308 values overflow a double when added, and 5e-324 is the smallest positive one.
  // Neither these nor NaN and the infinities may leave a span that is not finite.
  auto c = OnePie({nan, inf, -inf, 1e308, 1e308, 5e-324, 2}, {INT_MIN, -1, 0}, INT_MAX);
  c.ctrlStyle = INT_MIN;
  c.fontName = std::string(5000, 'x');
  auto& s = Series(c);
  s.explodeMode = INT_MIN;
  s.valueLabels = INT_MAX;
  s.startAngle = INT_MAX;
  s.rangeFirst = INT_MIN;
  s.rangeLast = INT_MAX;
  // A hundred thousand stars make as many empty entries, here with an alignment and a style that
  // are no known codes.
  AddLegend(c, std::string(100000, '*'), 77, -3);
  c.regions[0].legend->fontSize = INT_MAX;
  rmc::RegionModel wild;
  wild.left = INT_MIN;
  wild.top = INT_MAX;
  wild.width = INT_MIN;
  wild.height = -1;
  // The byte 0xC0 never occurs in valid UTF-8, so the caption cannot be decoded as it stands.
  wild.caption = rmc::CaptionModel{0, 0, INT_MIN, INT_MAX, std::string(300, '\xC0')};
  wild.footer = std::string(1000, 'f');
  c.regions.push_back(wild);
  for (int32_t label : {1, 15, 16, 17}) {
    s.valueLabels = label;
    // The sizes include a single pixel and a strip 3 high, where margins and texts leave no room.
    for (QSize size : {QSize(348, 348), QSize(1, 1), QSize(5000, 3)}) {
      const auto geom = rmc::LayoutChart(c, size);
      for (const auto& pie : geom.regions[0].pies)
        for (const auto& sl : pie.slices) EXPECT_TRUE(std::isfinite(sl.span));
      EXPECT_EQ(rmc::RenderChart(c, QImage(), size).size(), size);
    }
  }
  s.rangeFirst = 5;
  s.rangeLast = 2;  // empty range
  EXPECT_TRUE(FirstPie(rmc::LayoutChart(c, QSize(100, 100))).emptyOutline);
}

TEST(LegendLayout, FloatingLegendsStandClearOfThePie) {
  // Each CUSTOM place is a spot of the region that the pie keeps clear of,
  // as of a docked legend; labels on the slices (9) leave the pie alone.
  auto plain = OnePie({1, 2, 3}, {}, 54);
  // The radius without a legend, against which every placement below is measured.
  const double rx = FirstPie(rmc::LayoutChart(plain, QSize(300, 300))).rx;
  for (int32_t align = 9; align <= 21; ++align) {
    auto c = plain;
    AddLegend(c, "a*b*c*", align);
    const auto geom = rmc::LayoutChart(c, QSize(300, 300));
    const auto& pie = FirstPie(geom);
    // Names on the slices take no room from the pie, so its radius must be exactly the plain one.
    if (align == 9) {
      EXPECT_EQ(pie.rx, rx);
      continue;
    }
    const auto& legend = geom.regions[0].legend;
    EXPECT_TRUE(legend.visible) << align;
    EXPECT_TRUE(geom.regions[0].rect.contains(legend.box)) << align;
    // Samples 36 directions at three distances, 108 points in all, the outermost just inside the
    // rim; none may lie in the legend.
    for (double t = 0; t < 360; t += 10)
      for (double f : {0.3, 0.7, 0.98})
        EXPECT_FALSE(legend.box.contains(pie.center + QPointF(f * pie.rx * std::cos(t * rmc::kDeg),
                                                              f * pie.ry * std::sin(t * rmc::kDeg))))
            << align << " at " << t;
    // Clearing the legend may cost the pie at most 40 percent of its radius.
    EXPECT_GE(pie.rx, 0.6 * rx) << align;
  }
}

TEST(PieLayout, AlignmentPlacesThePieInWideRoom) {
  struct Case {
    int32_t alignment;
    int dx, dy;  // sign of the pie centre's offset from the region centre
  } cases[] = {{1, 0, 0}, {2, -1, 0}, {3, 1, 0}, {4, 0, -1}, {5, 0, 1}, {77, 0, 0}};
  for (const Case& k : cases) {
    for (QSize size : {QSize(500, 200), QSize(200, 500)}) {
      auto c = OnePie({1, 2}, {}, 51);
      c.regions[0].width = c.regions[0].height = 0;  // the whole chart
      Series(c).alignment = k.alignment;
      const auto geom = rmc::LayoutChart(c, size);
      const QPointF d = FirstPie(geom).center - geom.regions[0].rect.center();
      // An offset of up to one pixel counts as centred, which absorbs rounding.
      auto sign = [](double v) { return v > 1 ? 1 : v < -1 ? -1 : 0; };
      // Alignment shows only along the axis with spare room: at 500 by 200 codes 2 and 3 move the
      // pie left and right, while 4 and 5 leave it centred. At 200 by 500 it is the other way
      // round.
      const bool wide = size.width() > size.height();
      EXPECT_EQ(sign(d.x()), wide ? k.dx : 0) << k.alignment;
      EXPECT_EQ(sign(d.y()), wide ? 0 : k.dy) << k.alignment;
    }
  }
}
