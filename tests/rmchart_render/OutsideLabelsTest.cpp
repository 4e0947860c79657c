// Outside labels around the pie, small charts, and what grows with the
// picture: checked on the layout and on rendered pixels.

#include <QLineF>
#include <array>
#include <cmath>
#include <tuple>

#include "OnePieChart.h"
#include "render/layout/LegendLayout.h"
#include "render/layout/pie/LabelPlacement.h"
#include "render/layout/pie/LabelRing.h"
#include "rmchart.h"

using namespace rmctest;

namespace {

const char* const kLongNames =
    "Eastern region*Southern region*North-western region*Central highlands*Coastal plain*Islands*";

// `slices` slices with outside labels of `code`; names from kLongNames for
// up to six slices, "Item N" beyond.
rmc::ChartModel Labelled(int slices, int32_t code, int w, int h) {
  auto c = OnePie({}, {}, 51, w);
  c.width = w;
  c.height = h;
  c.regions[0].width = w;
  c.regions[0].height = h;
  std::string names;
  for (int i = 0; i < slices; ++i) {
    Series(c).values.push_back(slices <= 6 ? 30.0 - 4.0 * i : 1.0 + (i * 7) % 11);
    if (slices > 6) names += "Item " + std::to_string(i + 1) + "*";
  }
  Series(c).valueLabels = code;
  AddLegend(c, slices <= 6 ? kLongNames : names, -1);
  return c;
}

rmc::ChartGeom Layout(const rmc::ChartModel& c) { return rmc::LayoutChart(c, QSize(c.width, c.height)); }

// A label's lines as one text, for messages.
std::string Text(const rmc::LabelGeom& l) { return l.lines.join(QStringLiteral(" / ")).toStdString(); }

// Whether `p` lies on the pie's body: its top face, its wall or its bottom rim.
bool OverBody(const rmc::PieGeom& pie, QPointF p) {
  const double x = (p.x() - pie.center.x()) / pie.rx;
  if (std::fabs(x) >= 1) return false;
  const double half = pie.ry * std::sqrt(1 - x * x);
  return p.y() > pie.center.y() - half && p.y() < pie.center.y() + pie.depth + half;
}

// Whether two leaders (rim, elbow, end) cross; touching at an end point does not count.
bool Cross(const std::array<QPointF, 3>& a, const std::array<QPointF, 3>& b) {
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      QPointF at;
      if (QLineF(a[i], a[i + 1]).intersects(QLineF(b[j], b[j + 1]), &at) != QLineF::BoundedIntersection)
        continue;
      auto nearEnd = [&](const std::array<QPointF, 3>& p) {
        return QLineF(at, p[0]).length() < 0.5 || QLineF(at, p[2]).length() < 0.5;
      };
      if (!nearEnd(a) && !nearEnd(b)) return true;
    }
  return false;
}

// Pixels of `img` inside `box` darker than `level` in every channel.
int DarkPixels(const QImage& img, const QRectF& box, int level = 120) {
  int n = 0;
  const QRect r = box.toAlignedRect().intersected(img.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor p = img.pixelColor(x, y);
      if (p.red() < level && p.green() < level && p.blue() < level) ++n;
    }
  return n;
}

}  // namespace

TEST(OutsideLabels, WholeInARoomyChart) {
  struct Case {
    int32_t code, style;
    QSize size;
  };
  std::vector<Case> cases;
  for (int32_t code : {15, 16, 17})
    for (int32_t style : {51, 54, 58})
      for (QSize size : {QSize(350, 350), QSize(700, 500)}) cases.push_back({code, style, size});
  for (const Case& k : cases) {
    auto c = Labelled(6, k.code, k.size.width(), k.size.height());
    Series(c).style = k.style;
    const auto geom = Layout(c);
    const auto& pie = FirstPie(geom);
    const std::string where = std::to_string(k.code) + " " + std::to_string(k.style) + " " +
                              std::to_string(k.size.width());
    ASSERT_EQ(pie.labels.size(), 6u) << where << [&] { std::string s; for (const auto& l : pie.labels) s += " [" + Text(l) + "]"; return s; }();
    const QImage img = Render(c);
    for (const auto& l : pie.labels) {
      EXPECT_TRUE(l.outside);
      EXPECT_FALSE(l.shortened) << Text(l) << " " << where;
      EXPECT_TRUE(geom.regions[0].rect.contains(l.box)) << Text(l);
      EXPECT_GT(DarkPixels(img, l.box), 10) << "text drawn in its box: " << Text(l);
    }
  }
}

TEST(OutsideLabels, PieKeepsItsSizeBesideTheLabels) {
  // Diameter over the smaller side of the chart; before the labels stood on
  // a ring these were 0.30 to 0.46.
  struct Case {
    int slices, w, h;
    double least;
  } cases[] = {{1, 350, 350, 0.65}, {1, 300, 250, 0.75}, {4, 350, 350, 0.45}, {4, 300, 250, 0.42},
               {6, 350, 350, 0.55}, {6, 300, 250, 0.58}, {40, 350, 350, 0.45}, {40, 300, 250, 0.35}};
  for (const Case& k : cases) {
    auto c = Labelled(k.slices, 17, k.w, k.h);
    const auto geom = Layout(c);
    const auto& pie = FirstPie(geom);
    EXPECT_GE(2 * pie.rx / std::min(k.w, k.h), k.least) << k.slices << " at " << k.w << "x" << k.h;
    // The picture agrees: slice colour just inside the rim, left and right.
    const QImage img = Render(c);
    for (double dir : {-1.0, 1.0}) {
      const QColor rim = At(img, pie.center + QPointF(dir * (pie.rx - 3), 0));
      EXPECT_FALSE(Near(rim, QColor(Qt::white), 20)) << k.slices << " " << dir;
    }
  }
}

TEST(OutsideLabels, ANarrowRoomStacksThemAboveAndBelowRatherThanCutThem) {
  // Six long names beside a RIGHT legend: too narrow for labels beside the
  // pie (before, a pie of about 65 px among labels cut to "North-w...").
  auto c = Labelled(6, 17, 350, 350);
  c.regions[0].legend->alignment = RMC_LEGEND_RIGHT;
  const auto geom = Layout(c);
  const auto& pie = FirstPie(geom);
  EXPECT_GE(2 * pie.rx / 350.0, 0.5);
  ASSERT_EQ(pie.labels.size(), 6u);
  const QImage img = Render(c);
  for (const auto& l : pie.labels) {
    EXPECT_FALSE(l.shortened) << Text(l);
    EXPECT_FALSE(l.box.intersects(geom.regions[0].legend.box)) << Text(l);
    EXPECT_FALSE(l.box.intersects(pie.footprint)) << Text(l);
    EXPECT_GT(DarkPixels(img, l.box), 10) << Text(l);
  }
}

TEST(OutsideLabels, StackedLabelsStandApartAndShareTheirEdge) {
  // Two labels of a column must not read as one label of more lines: the
  // gap between them is wider than the spacing of lines within one.
  for (int slices : {4, 6}) {
    auto c = Labelled(slices, 17, 350, 350);
    c.regions[0].legend->alignment = RMC_LEGEND_RIGHT;
    const auto geom = Layout(c);
    const auto& pie = FirstPie(geom);
    std::vector<const rmc::LabelGeom*> columns[4];  // above / below x left / right
    for (const auto& l : pie.labels) {
      const bool above = l.box.bottom() <= pie.center.y();
      const bool left = l.box.center().x() < pie.center.x();
      columns[(above ? 0 : 2) + (left ? 0 : 1)].push_back(&l);
      // The lines of a label left of the pie share its right edge, and the other way round.
      if (l.lines.size() > 1) {
        EXPECT_EQ(l.alignRight, left) << Text(l);
      }
    }
    for (auto& column : columns) {
      std::sort(column.begin(), column.end(),
                [](const auto* a, const auto* b) { return a->box.top() < b->box.top(); });
      for (std::size_t i = 1; i < column.size(); ++i)
        EXPECT_GE(column[i]->box.top() - column[i - 1]->box.bottom(), rmc::kLabelGap - 0.01)
            << Text(*column[i - 1]) << " / " << Text(*column[i]);
    }
    // Side by side, the two columns stand well over a word space apart.
    const double space = rmc::FontFor(pie.labelFont).metrics.horizontalAdvance(QLatin1Char(' '));
    for (int row : {0, 2})
      for (const auto* a : columns[row])
        for (const auto* b : columns[row + 1])
          if (a->box.top() < b->box.bottom() && b->box.top() < a->box.bottom()) {
            EXPECT_GE(b->box.left() - a->box.right(), 2 * space) << Text(*a) << " / " << Text(*b);
          }
  }
}

TEST(OutsideLabels, BesideANarrowLegendRoomALabelMayTakeThreeLines) {
  // Four long names beside a RIGHT legend in a 292 x 242 region: stacked on
  // two lines, "North-western / region" and "Central / highlands" still need
  // more width side by side than the room has. Before, the pie stayed at its
  // smallest (about 63 px) and all four labels were cut short.
  auto c = Labelled(4, 17, 300, 250);
  c.regions[0].left = 4;
  c.regions[0].top = 4;
  c.regions[0].width = -4;
  c.regions[0].height = -4;
  c.regions[0].legend->text = "Eastern region*Southern region*North-western region*Central highlands*";
  c.regions[0].legend->alignment = RMC_LEGEND_RIGHT;
  const auto geom = Layout(c);
  const auto& pie = FirstPie(geom);
  EXPECT_GE(2 * pie.rx / 250.0, 0.5);
  ASSERT_EQ(pie.labels.size(), 4u);
  int threeLines = 0;
  for (const auto& l : pie.labels) {
    EXPECT_FALSE(l.shortened) << Text(l);
    EXPECT_FALSE(l.box.intersects(geom.regions[0].legend.box)) << Text(l);
    EXPECT_TRUE(geom.regions[0].rect.contains(l.box)) << Text(l);
    if (l.lines.size() == 3) ++threeLines;
  }
  // Only where two lines are not narrow enough.
  EXPECT_GE(threeLines, 1);
  EXPECT_LE(threeLines, 2);
}

TEST(OutsideLabels, StandAroundThePieLevelWithTheirSlices) {
  auto c = Labelled(40, 15, 350, 350);
  const auto geom = Layout(c);
  const auto& pie = FirstPie(geom);
  int above = 0, below = 0;
  for (const auto& l : pie.labels) {
    if (l.box.bottom() <= pie.center.y() - pie.ry) ++above;
    if (l.box.top() >= pie.center.y() + pie.ry) ++below;
    // Near its slice: the box starts within a few lines of the rim point.
    const double dx = std::min(std::fabs(l.box.left() - l.rimPoint.x()),
                               std::fabs(l.box.right() - l.rimPoint.x()));
    EXPECT_LT(dx, pie.rx * 0.5) << Text(l);
    EXPECT_LT(std::fabs(l.box.center().y() - l.rimPoint.y()), pie.ry * 0.5) << Text(l);
  }
  EXPECT_GT(above, 0);
  EXPECT_GT(below, 0);
}

TEST(OutsideLabels, LeadersNeverCrossNorRunAcrossTheChart) {
  for (int slices : {6, 13, 40}) {
    for (QSize size : {QSize(350, 350), QSize(300, 250), QSize(1600, 1200)}) {
      for (auto [legend, style, explode] : {std::tuple{-1, 51, 0}, std::tuple{3, 51, 0},
                                            std::tuple{-1, 58, -1}, std::tuple{5, 54, -2}}) {
        auto c = Labelled(slices, 17, size.width(), size.height());
        c.regions[0].legend->alignment = legend;
        Series(c).style = style;
        Series(c).explodeMode = explode;
        const auto& pie = FirstPie(Layout(c));
        std::vector<std::array<QPointF, 3>> leaders;
        for (const auto& l : pie.labels) {
          if (!l.outside) continue;
          leaders.push_back({l.rimPoint, l.elbow, l.end});
          // It ends near its slice and never passes over or under the pie.
          const QLineF run(l.elbow, l.end);
          EXPECT_LT(run.length(), std::max(pie.rx * 1.5, 60.0)) << Text(l);
          for (double t = 0.05; t < 1; t += 0.05)
            EXPECT_FALSE(OverBody(pie, run.pointAt(t)))
                << slices << " at " << size.width() << " " << Text(l);
        }
        for (std::size_t i = 0; i < leaders.size(); ++i)
          for (std::size_t j = i + 1; j < leaders.size(); ++j)
            EXPECT_FALSE(Cross(leaders[i], leaders[j]))
                << slices << " at " << size.width() << "x" << size.height() << " legend " << legend
                << " style " << style
                << ": " << Text(pie.labels[i]) << " / " << Text(pie.labels[j]);
      }
    }
  }
}

TEST(OutsideLabels, NoLeaderWithoutItsLabel) {
  // Too small for most labels: those that cannot be read go with their leaders,
  // so nothing but the pie and whole labels differs from the background.
  for (int side : {100, 130, 160, 220}) {
    for (int32_t code : {15, 16, 17, 8}) {
      auto c = Labelled(6, code, side, side);
      const auto geom = Layout(c);
      const auto& pie = FirstPie(geom);
      const QImage img = Render(c);
      for (const auto& l : pie.labels) {
        // Whole, or shortened to no less than a few letters and the ellipsis.
        for (const QString& line : l.lines)
          EXPECT_TRUE(!line.contains(QChar(0x2026)) || line.size() >= 5) << line.toStdString() << " at " << side;
        EXPECT_TRUE(geom.regions[0].rect.contains(l.box)) << side << " " << code;
      }
      const QRect face = geom.face.toAlignedRect().adjusted(1, 1, -1, -1);  // inside the frame line
      for (int y = face.top(); y <= face.bottom(); ++y) {
        for (int x = face.left(); x <= face.right(); ++x) {
          const QPointF p(x + 0.5, y + 0.5);
          if (pie.footprint.adjusted(-1, -1, 1, 1).contains(p)) continue;
          bool byLabel = false;
          for (const auto& l : pie.labels) {
            const QRectF reach = l.box.united(QRectF(l.rimPoint, l.elbow).normalized()).adjusted(-2, -2, 2, 2);
            if (reach.contains(p)) byLabel = true;
          }
          if (byLabel) continue;
          ASSERT_TRUE(Near(img.pixelColor(x, y), QColor(Qt::white), 8))
              << "stray pixel at " << x << "," << y << " in " << side << " code " << code;
        }
      }
    }
  }
}

TEST(OutsideLabels, TriedInsideAgainAtTheFinalRadius) {
  // Percent labels fit inside the large slices; only the thin ones spill.
  auto c = OnePie({30, 18, 12, 9, 7, 6, 5, 4, 3, 2, 2, 1, 1}, {}, 51, 350);
  Series(c).valueLabels = RMC_LABELS_TEXT_PERCENT;
  AddLegend(c, "Rent*Food*Travel*Energy*Health*Clothes*Books*Sport*Gifts*Phone*Post*Tea*Misc*", -1);
  const auto& pie = FirstPie(Layout(c));
  std::size_t inside = 0, outside = 0;
  for (const auto& l : pie.labels) {
    (l.outside ? outside : inside) += 1;
    if (!l.outside) {
      const auto& s = *std::find_if(pie.slices.begin(), pie.slices.end(), [&](const auto& sl) {
        return rmc::BoxInsideSlice(pie, sl, l.box);
      });
      EXPECT_GT(s.span, 10) << Text(l);
    }
  }
  EXPECT_GE(inside, 3u);
  EXPECT_GE(outside, 3u);
  EXPECT_EQ(inside + outside, 13u);
}

TEST(FloatingLegends, LabelsKeepClearAndACentredLegendFitsTheHole) {
  for (int32_t align : {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}) {
    for (int32_t code : {7, 8, 17}) {
      auto c = OnePie({35, 25, 20, 12, 8}, {}, align == 19 ? 55 : 52, 350);
      c.height = c.regions[0].height = 300;
      Series(c).valueLabels = code;
      AddLegend(c, "North*South*East*West*Other*", align);
      const auto geom = Layout(c);
      const auto& legend = geom.regions[0].legend;
      if (!legend.visible) continue;
      for (const auto& l : FirstPie(geom).labels)
        EXPECT_FALSE(l.box.intersects(legend.box)) << align << " " << code << " " << Text(l);
    }
  }
  // A centred legend stands in the doughnut's hole when the hole holds all
  // of it, and beside the pie otherwise, never over the ring.
  bool inHole = false, beside = false;
  for (int size : {200, 260, 350, 600}) {
    auto c = OnePie({35, 25, 20, 12, 8}, {}, 55, size);
    AddLegend(c, "North region*South region*East region*West region*Other*", 19);
    const auto geom = Layout(c);
    const auto& pie = FirstPie(geom);
    const auto& legend = geom.regions[0].legend;
    if (!legend.visible) continue;
    const auto& box = legend.box;
    if (!box.intersects(pie.footprint)) {
      beside = true;
      continue;
    }
    inHole = true;
    EXPECT_TRUE(legend.moreText.isEmpty()) << size;
    EXPECT_EQ(legend.entries.size(), 5u) << size;
    const double a = pie.rx * pie.holeRatio, b = pie.ry * pie.holeRatio;
    for (QPointF corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
      const QPointF d = corner - pie.center;
      EXPECT_LE(std::pow(d.x() / a, 2) + std::pow(d.y() / b, 2), 1.0) << size;
    }
  }
  EXPECT_TRUE(inHole);
  EXPECT_TRUE(beside);
}

TEST(SmallCharts, DropLabelsThenTheLegendRatherThanFragments) {
  for (int32_t align : {2, 3, 4, 1, 5}) {
    for (int side : {80, 100, 120}) {
      auto c = Labelled(6, 17, side, side);
      c.regions[0].legend->alignment = align;
      const auto geom = Layout(c);
      const auto& legend = geom.regions[0].legend;
      for (const auto& e : legend.entries)
        EXPECT_TRUE(e.text.size() >= 5 || !e.text.contains(QChar(0x2026))) << e.text.toStdString();
      if (!legend.moreText.isEmpty()) {
        const QFontMetricsF& fm = rmc::FontFor(legend.font).metrics;
        EXPECT_LE(fm.horizontalAdvance(legend.moreText), legend.moreBox.width() + 1) << side;
      }
      if (legend.visible) {
        EXPECT_FALSE(legend.entries.empty()) << "a count of nothing";
      }
      const auto& pie = FirstPie(geom);
      EXPECT_GE(pie.rx, 20) << align << " " << side;
    }
  }
}

TEST(Growth, TextAndMarginsGrowWithTheChartButNotBelowTodaysSizes) {
  auto small = Labelled(6, 17, 348, 348);
  small.regions[0].footer = "footer";
  auto big = small;
  big.width = big.regions[0].width = 1600;
  big.height = big.regions[0].height = 1200;
  const auto gs = Layout(small), gb = Layout(big);
  EXPECT_EQ(FirstPie(gs).labelFont.points, 8);
  EXPECT_EQ(gs.regions[0].footerFont.points, 7);
  // With the smaller side, not the area: 1200 / 350 times the base size.
  EXPECT_NEAR(FirstPie(gb).labelFont.points, 8 * 1200 / 350.0, 0.01);
  EXPECT_NEAR(gb.regions[0].footerFont.points, 7 * 1200 / 350.0, 0.01);
  // A tall narrow chart has no more room across than a small one.
  auto tall = small;
  tall.width = tall.regions[0].width = 200;
  tall.height = tall.regions[0].height = 1200;
  EXPECT_EQ(FirstPie(Layout(tall)).labelFont.points, 8);
  // Fonts set through the calls stay as set.
  big.regions[0].legend->alignment = RMC_LEGEND_RIGHT;
  EXPECT_EQ(Layout(big).regions[0].legend.font.points, 8);

  // A RIGHT legend stands clear of the rim, the more so in a larger chart.
  for (int side : {350, 700}) {
    auto c = OnePie({3, 2, 1}, {}, 51, side);
    AddLegend(c, "a*b*c*", 3);
    const auto geom = Layout(c);
    const auto& pie = FirstPie(geom);
    const double gap = geom.regions[0].legend.box.left() - (pie.center.x() + pie.rx);
    EXPECT_GE(gap, side * 0.025) << side;
  }
  // Two series stand apart.
  auto two = OnePie({1, 2, 3}, {}, 51, 350);
  two.height = two.regions[0].height = 250;
  two.regions[0].series.push_back(two.regions[0].series[0]);
  const auto geom = Layout(two);
  const auto& a = geom.regions[0].pies[0];
  const auto& b = geom.regions[0].pies[1];
  EXPECT_GE((b.center.x() - b.rx) - (a.center.x() + a.rx), 16);
}
