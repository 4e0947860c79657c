// Every legend place, crossed with every frame, over a generated sweep of
// sizes, slice counts, names and styles: no legend lies over the pie or its
// labels, and every label keeps the number its code asks for.

#include <QLineF>
#include <cmath>
#include <random>
#include <string>

#include "OnePieChart.h"
#include "render/layout/pie/LabelText.h"
#include "rmchart.h"

using namespace rmctest;

namespace {

// The share of the pie's body (top face, wall, bottom rim; not a
// doughnut's hole) under `box`.
double ShareUnder(const rmc::PieGeom& pie, const QRectF& box) {
  // Samples the middles of a 60 by 60 grid laid over the pie's bounding box, which runs from the
  // top of the face to the foot of the bottom rim. With `rx` 60 the columns stand 2 apart, the
  // first at 59 left of the centre.
  constexpr int kSteps = 60;
  int on = 0, under = 0;
  for (int i = 0; i < kSteps; ++i)
    for (int j = 0; j < kSteps; ++j) {
      const QPointF p(pie.center.x() - pie.rx + (i + 0.5) * 2 * pie.rx / kSteps,
                      pie.center.y() - pie.ry + (j + 0.5) * (2 * pie.ry + pie.depth) / kSteps);
      // The hole is an ellipse about the face's centre, `holeRatio` times each radius. For a full
      // pie these divide by zero, so the test below checks `holeRatio` before it uses them.
      const double hx = (p.x() - pie.center.x()) / (pie.rx * pie.holeRatio);
      const double hy = (p.y() - pie.center.y()) / (pie.ry * pie.holeRatio);
      if (pie.holeRatio > 0 && hx * hx + hy * hy < 1) continue;
      const double x = (p.x() - pie.center.x()) / pie.rx;
      if (std::fabs(x) >= 1) continue;
      // Half the height of the face in this column. With `x` 0.6, `ry` 100 and `depth` 20 it is
      // 80, so the body runs from 80 above the centre to 100 below it: the wall only lengthens the
      // lower end.
      const double half = pie.ry * std::sqrt(1 - x * x);
      if (p.y() <= pie.center.y() - half || p.y() >= pie.center.y() + pie.depth + half) continue;
      ++on;
      under += box.contains(p) ? 1 : 0;
    }
  return on > 0 ? double(under) / on : 0;
}

}  // namespace

TEST(LegendPlacesSweep, NoLegendLiesOverThePieOrItsLabels) {
  // The fixed seed repeats the same cases on each run with one standard library. How the
  // distribution maps the numbers is left to the library, so another one may sweep other sizes.
  // Adding or moving a `pick` changes the cases after it.
  std::mt19937 rng(20270102);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const char* const kNames[] = {"North", "Southern region", "Central highlands", "Государственное учреждение"};
  const int32_t kCodes[] = {RMC_LABELS_OUT_TEXT_PERCENT, RMC_LABELS_PERCENT, RMC_LABELS_TEXT_VALUE,
                            RMC_LABELS_VALUE_PERCENT};
  for (int32_t place = RMC_LEGEND_TOP; place <= RMC_LEGEND_CUSTOM_CL; ++place)
    for (int32_t frame = RMC_LEGENDSTYLE_NORECT; frame <= RMC_LEGENDSTYLE_ROUNDRECTSHADOW; ++frame)
      for (int k = 0; k < 3; ++k) {
        const int w = pick(200, 800), h = pick(200, 800), slices = pick(2, 9);
        auto c = OnePie({}, {}, 51 + pick(0, 7), w);
        // OnePie made a square of side `w`. Chart and region each hold their own height, so both
        // are set here.
        c.width = c.regions[0].width = w;
        c.height = c.regions[0].height = h;
        std::string names;
        for (int i = 0; i < slices; ++i) {
          // Gives 21, 15, 6, 20, 11, 2, 16, 7, 21: mixed sizes, none zero, with the first the
          // largest and tied only by a ninth.
          Series(c).values.push_back(1.0 + (i * 37 % 23) + (i == 0 ? 20 : 0));
          names += std::string(kNames[pick(0, 3)]) + " " + std::to_string(i + 1) + "*";
        }
        Series(c).valueLabels = kCodes[pick(0, 3)];
        Series(c).explodeMode = pick(0, 2) == 0 ? RMC_EXPLODE_LARGEST : RMC_EXPLODE_NONE;
        AddLegend(c, names, place, frame);
        const std::string what = "place " + std::to_string(place) + " frame " + std::to_string(frame) + " " +
                                 std::to_string(w) + "x" + std::to_string(h) + " style " +
                                 std::to_string(Series(c).style) + " code " + std::to_string(Series(c).valueLabels);
        const auto geom = rmc::LayoutChart(c, QSize(w, h));
        const auto& region = geom.regions.at(0);
        const auto& pie = FirstPie(geom);
        // A pie of no width would make ShareUnder divide by zero, so this ends the test before it
        // is called.
        ASSERT_GT(pie.rx, 0) << what;
        if (!region.legend.visible || place == RMC_LEGEND_ONVLABELS) continue;
        // A flat pie without a hole takes about 2,800 of the 3,600 samples, so up to 28 or so may
        // lie under the legend's edge.
        EXPECT_LE(ShareUnder(pie, region.legend.box), 0.01) << what;
        for (const auto& l : pie.labels)
          EXPECT_FALSE(l.box.intersects(region.legend.box)) << what << " " << l.lines.join('/').toStdString();
        // Stops at the first failing case, so the log holds one case and not hundreds alike.
        if (testing::Test::HasFailure()) return;
      }
}

TEST(LegendPlacesSweep, ShortenedLabelsKeepTheirNumbers) {
  // Small and tall narrow rooms beside side legends, where labels must be
  // shortened: the name gives way, the number stays, or the label goes.
  const std::string name = "Eastern plain of the river";
  for (QSize size : {QSize(100, 100), QSize(120, 160), QSize(200, 1200), QSize(160, 700), QSize(300, 140)})
    for (int32_t legend : {RMC_LEGEND_NONE, RMC_LEGEND_RIGHT, RMC_LEGEND_LEFT, RMC_LEGEND_CUSTOM_RIGHT})
      for (int32_t code : {RMC_LABELS_OUT_TEXT_PERCENT, RMC_LABELS_OUT_TEXT_VALUE, RMC_LABELS_TEXT_PERCENT}) {
        // The values add up to 100, which is the total passed to LabelNumber below. Change them
        // and that argument must follow.
        auto c = OnePie({30, 24, 18, 12, 9, 7}, {}, 51, size.width());
        c.width = c.regions[0].width = size.width();
        c.height = c.regions[0].height = size.height();
        std::string names;
        for (int i = 0; i < 6; ++i) names += name + " " + std::to_string(i + 1) + "*";
        Series(c).valueLabels = code;
        AddLegend(c, names, legend);
        const auto& pie = FirstPie(rmc::LayoutChart(c, size));
        const rmc::LabelStyle style = rmc::DecodeLabelStyle(code);
        for (const auto& l : pie.labels) {
          // Two steps lead back to the value: the label names a place in `slices`, and that
          // slice's `index` a place in `values`.
          const QString number = rmc::LabelNumber(style, Series(c).values.at(pie.slices.at(l.slice).index), 100);
          // The lines are joined first, so the number may stand on any of them. Labels that were
          // dropped are not in the list and are not asked for.
          EXPECT_TRUE(l.lines.join(' ').contains(number))
              << size.width() << "x" << size.height() << " legend " << legend << " code " << code << ": "
              << l.lines.join('/').toStdString();
        }
      }
}
