// What every layout keeps to, checked over a generated sweep of charts:
// sizes from small to tall and wide, slice counts, name lengths (with line
// breaks and tabs), label codes, styles, legend places and backgrounds.

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include "OnePieChart.h"
#include "render/geometry/PieGeometry.h"
#include "render/layout/pie/LabelRing.h"
#include "render/layout/pie/LabelText.h"
#include "render/layout/pie/PieSolver.h"
#include "render/text/TextMeasures.h"
#include "rmchart.h"

using namespace rmctest;

namespace {

const char* const kWords[] = {"North",  "Southern", "region", "Central", "highlands", "Coastal",
                              "plain",  "Islands",  "West",   "of",      "the",       "district"};
// Long Cyrillic words (model texts are UTF-8).
const char* const kCyrillic[] = {"Государственное", "бюджетное", "учреждение"};

struct Generated {
  rmc::ChartModel chart;
  std::string what;
};

// One chart drawn from `rng`: every parameter the layout depends on.
Generated Generate(std::mt19937& rng) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  Generated g;
  int w = pick(100, 700), h = pick(100, 500);
  switch (pick(0, 5)) {
    case 0: w = pick(150, 260); h = pick(700, 1200); break;  // tall
    case 1: w = pick(700, 1200); h = pick(150, 260); break;  // wide
    default: break;
  }
  const int slicesPick = pick(0, 9);
  const int slices = slicesPick < 7 ? pick(1, 8) : slicesPick < 9 ? pick(9, 40) : 100;
  auto c = OnePie({}, {}, 51 + pick(0, 7), w);
  c.width = c.regions[0].width = w;
  c.height = c.regions[0].height = h;
  std::string names;
  const int nameKind = pick(0, 4);
  for (int i = 0; i < slices; ++i) {
    Series(c).values.push_back(slices == 2 ? 50 : 1.0 + (i * 37 % 23) + (i == 0 ? 20 : 0));
    std::string name;
    switch (nameKind) {
      case 0: name = std::string(1, char('A' + i % 26)); break;
      case 1: name = "Item " + std::to_string(i + 1); break;
      case 2:
        for (int k = pick(2, 4); k > 0; --k) name += std::string(kWords[pick(0, 11)]) + (k > 1 ? " " : "");
        break;
      case 3:
        for (int k = 0; k < 3; ++k) name += std::string(kCyrillic[k]) + (k < 2 ? " " : "");
        break;
      default: {
        const char* breaks[] = {"\n", "\r\n", "\r", "\t"};
        name = std::string(kWords[pick(0, 11)]) + breaks[pick(0, 3)] + kWords[pick(0, 11)];
      }
    }
    names += name + "*";
  }
  const int32_t codes[] = {15, 16, 17, 17, 7, 8, 5, 1};
  Series(c).valueLabels = codes[pick(0, 7)];
  Series(c).explodeMode = std::array<int, 4>{0, 0, -1, -2}[std::size_t(pick(0, 3))];
  Series(c).lucent = pick(0, 3) == 0;
  Series(c).startAngle = pick(0, 359);
  const int32_t legends[] = {-1, -1, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  AddLegend(c, names, legends[pick(0, 10)]);
  const uint32_t backgrounds[] = {kWhite, 0xFF1E2630, 0xFFF0F8FF, 0xFF808080};
  c.bgColor = backgrounds[pick(0, 3)];
  if (pick(0, 4) == 0) c.regions[0].footer = "Footer\ttext";
  std::ostringstream what;
  what << w << "x" << h << " slices " << slices << " names " << nameKind << " code "
       << Series(c).valueLabels << " style " << Series(c).style << " legend "
       << c.regions[0].legend->alignment << " explode " << Series(c).explodeMode;
  g.chart = c;
  g.what = what.str();
  return g;
}

// Whether `p` lies on the pie's body: its top face, its wall or its bottom rim.
bool OverBody(const rmc::PieGeom& pie, QPointF p) {
  const double x = (p.x() - pie.center.x()) / pie.rx;
  if (std::fabs(x) >= 1) return false;
  const double half = pie.ry * std::sqrt(1 - x * x);
  return p.y() > pie.center.y() - half + 0.5 && p.y() < pie.center.y() + pie.depth + half - 0.5;
}

double SegmentPoint(QPointF a, QPointF b, QPointF p) {
  const QPointF d = b - a;
  const double len2 = QPointF::dotProduct(d, d);
  const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0) : 0.0;
  return QLineF(a + t * d, p).length();
}

double SegmentGap(QPointF a, QPointF b, QPointF c, QPointF d) {
  if (QLineF(a, b).intersects(QLineF(c, d), nullptr) == QLineF::BoundedIntersection) return 0;
  return std::min({SegmentPoint(a, b, c), SegmentPoint(a, b, d), SegmentPoint(c, d, a), SegmentPoint(c, d, b)});
}

double LeaderGap(const rmc::LabelGeom& a, const rmc::LabelGeom& b) {
  const QPointF pa[] = {a.rimPoint, a.elbow, a.end}, pb[] = {b.rimPoint, b.elbow, b.end};
  double d = 1e9;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) d = std::min(d, SegmentGap(pa[i], pa[i + 1], pb[j], pb[j + 1]));
  return d;
}

// The largest radius a pie of `pie`'s shape has in `room`.
double LargestRadius(const rmc::PieGeom& pie, const QRectF& room) {
  const double grow = pie.footprint.width() / (2 * pie.rx);
  const double tilt = pie.ry / pie.rx, depthK = pie.depth / pie.ry;
  return std::max(0.0, std::min(room.width() / (2 * grow), room.height() / (tilt * (2 * grow + depthK))));
}

// The margin a chart of `size` keeps around its pie.
double Margin(QSize size) { return 4 + 0.06 * std::max(0, std::min(size.width(), size.height()) - 348); }

void CheckInvariants(const rmc::ChartModel& c, const std::string& what) {
  const QSize size(c.width, c.height);
  const auto geom = rmc::LayoutChart(c, size);
  const auto& region = geom.regions.at(0);
  const QRectF picture(0, 0, c.width, c.height);
  const auto& legend = region.legend;
  const rmc::LegendPlace place = rmc::DecodeLegendPlace(c.regions[0].legend->alignment);
  ASSERT_EQ(region.pies.size(), 1u) << what;
  const rmc::PieGeom& pie = region.pies[0];
  SCOPED_TRACE(what);

  // The pie: wholly inside its region, off its caption and footer and clear
  // of the legend, never below the floor of the room it took.
  ASSERT_GT(pie.rx, 0);
  EXPECT_TRUE(region.rect.adjusted(-0.5, -0.5, 0.5, 0.5).contains(pie.footprint));
  EXPECT_FALSE(region.caption.visible && region.caption.strip.intersects(pie.footprint.adjusted(1, 1, -1, -1)));
  EXPECT_FALSE(!region.footerLines.isEmpty() && region.footerBox.intersects(pie.footprint.adjusted(1, 1, -1, -1)));
  const bool inPlot = region.plotArea.adjusted(-0.5, -0.5, 0.5, 0.5).contains(pie.footprint);
  if (legend.visible && place != rmc::LegendPlace::OnLabels) {
    for (double t = 0; t < 360; t += 5) {
      const double a = t * rmc::kDeg;
      for (double f : {0.5, 0.95}) {
        const QPointF p = pie.center + QPointF(f * pie.rx * std::cos(a), f * pie.ry * std::sin(a));
        EXPECT_FALSE(legend.box.contains(p)) << "pie under the legend at " << t;
      }
    }
  }
  // (A pie beside a corner legend, or past the ends of a side legend, took
  // a room of its own; the solver judged it the better one.)
  if (!rmc::IsCorner(place) && inPlot) {
    const double m = Margin(size);
    const double largest = LargestRadius(pie, region.plotArea.adjusted(m, m, -m, -m));
    EXPECT_GE(pie.rx, rmc::LayoutScorer::Floor(largest) - 0.5) << "largest " << largest;
  }

  // Texts: inside the picture, as wide and high as drawn, none over another.
  const rmc::CachedFont& font = rmc::FontFor(pie.labelFont);
  const double lineH = std::ceil(font.metrics.height());
  std::vector<QRectF> texts;
  for (const auto& l : pie.labels) {
    EXPECT_TRUE(picture.contains(l.box)) << l.lines.join('/').toStdString();
    EXPECT_NEAR(l.box.height(), lineH * double(l.lines.size()), 0.01);
    for (const QString& line : l.lines) {
      EXPECT_LE(font.metrics.horizontalAdvance(line), l.box.width() + 0.5) << line.toStdString();
      EXPECT_FALSE(line.contains('\n') || line.contains('\r') || line.contains('\t'));
    }
    texts.push_back(l.box);
  }
  if (legend.visible) {
    EXPECT_TRUE(picture.contains(legend.box));
    for (const auto& e : legend.entries) {
      EXPECT_FALSE(e.text.contains('\n') || e.text.contains('\r') || e.text.contains('\t'));
      EXPECT_LE(rmc::FontFor(legend.font).metrics.horizontalAdvance(e.text), e.textBox.width() + 0.5);
    }
    if (!rmc::IsFloating(place) || rmc::IsCorner(place)) texts.push_back(legend.box);
    EXPECT_GE(legend.entries.size(), std::min<std::size_t>(2, c.regions[0].series[0].values.size()));
  }
  if (!region.footerLines.isEmpty()) texts.push_back(region.footerBox);
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j)
      EXPECT_FALSE(texts[i].intersects(texts[j])) << "texts " << i << " and " << j << " overlap";

  // Numbers before names: a shown label whose code asks for a value or a
  // percent shows it whole, however short its name was made.
  const rmc::SeriesModel& series = c.regions[0].series[0];
  const rmc::LabelStyle style = rmc::DecodeLabelStyle(series.valueLabels);
  double sum = 0;
  for (double v : series.values)
    if (v > 0 && std::isfinite(v)) sum += v;
  for (const auto& l : pie.labels) {
    const double value = series.values.at(pie.slices.at(l.slice).index);
    const QString number = rmc::LabelNumber(style, value, sum);
    EXPECT_TRUE(l.lines.join(' ').contains(number))
        << l.lines.join('/').toStdString() << " lacks " << number.toStdString();
  }

  // Leaders: each with its label, none over the pie, none crossing or
  // running closer than the spacing to another.
  std::vector<const rmc::LabelGeom*> leaders;
  for (const auto& l : pie.labels) {
    if (!l.outside) continue;
    EXPECT_FALSE(l.lines.isEmpty() || l.lines.join("").trimmed().isEmpty());
    EXPECT_LE(QLineF(l.end, QPointF(std::clamp(l.end.x(), l.box.left(), l.box.right()),
                                    std::clamp(l.end.y(), l.box.top(), l.box.bottom()))).length(), 1.5);
    for (double t = 0.05; t < 1; t += 0.05)
      EXPECT_FALSE(OverBody(pie, QLineF(l.elbow, l.end).pointAt(t))) << l.lines.join('/').toStdString();
    leaders.push_back(&l);
  }
  for (std::size_t i = 0; i < leaders.size(); ++i)
    for (std::size_t j = i + 1; j < leaders.size(); ++j)
      EXPECT_GE(LeaderGap(*leaders[i], *leaders[j]), rmc::kLeaderSpacing)
          << leaders[i]->lines.join('/').toStdString() << " / " << leaders[j]->lines.join('/').toStdString();
}

}  // namespace

TEST(InvariantSweep, EveryGeneratedChartKeepsTheLayoutRules) {
  std::mt19937 rng(20261225);
  for (int i = 0; i < 400; ++i) {
    const Generated g = Generate(rng);
    CheckInvariants(g.chart, "#" + std::to_string(i) + " " + g.what);
    if (HasFatalFailure() || testing::Test::HasFailure()) {
      ADD_FAILURE() << "first failing chart: #" << i << " " << g.what;
      return;
    }
  }
}

TEST(InvariantSweep, LongNamesBesideALegendKeepThePieInItsRegion) {
  // Before: two halves named "Государственное бюджетное учреждение
  // здравоохранения" beside a RIGHT legend put the pie's centre at x = -49.7.
  auto c = OnePie({50, 50}, {}, 51, 350);
  c.height = c.regions[0].height = 300;
  Series(c).valueLabels = RMC_LABELS_OUT_TEXT_PERCENT;
  const std::string name = "Государственное бюджетное учреждение здравоохранения";
  AddLegend(c, name + "*" + name + "*", 3);
  CheckInvariants(c, "two long Cyrillic halves, RIGHT legend, 350x300");
  const auto& pie = FirstPie(rmc::LayoutChart(c, QSize(350, 300)));
  EXPECT_GT(pie.center.x(), 0);
  EXPECT_GE(2 * pie.rx / 300.0, 0.35);
  EXPECT_EQ(pie.labels.size(), 2u);
}

TEST(InvariantSweep, HardSizesKeepTheRulesToo) {
  // The rooms where pies once vanished: 1 to 4 slices with long
  // outside labels, no legend or a side or bottom legend, 150 to 650 wide.
  for (int slices = 1; slices <= 4; ++slices)
    for (int32_t legend : {-1, 2, 3, 4})
      for (int w = 150; w <= 650; w += 125)
        for (int h = 150; h <= 400; h += 125) {
          auto c = OnePie({}, {}, 51, w);
          c.width = c.regions[0].width = w;
          c.height = c.regions[0].height = h;
          std::string names;
          for (int i = 0; i < slices; ++i) {
            Series(c).values.push_back(40 - 7 * i);
            names += "North-western coastal region " + std::to_string(i + 1) + "*";
          }
          Series(c).valueLabels = RMC_LABELS_OUT_TEXT_PERCENT;
          AddLegend(c, names, legend);
          CheckInvariants(c, std::to_string(slices) + " slices " + std::to_string(w) + "x" +
                                 std::to_string(h) + " legend " + std::to_string(legend));
          if (testing::Test::HasFailure()) return;
        }
}
