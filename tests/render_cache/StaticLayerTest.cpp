// The kept layer of the parts no pie reaches must never show a stale part or
// change a pixel: whatever was drawn before, every picture is the one the
// chart gives when it is painted whole, part after part, with no layer.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CachedChart.h"
#include "render/compose/LayoutCache.h"
#include "render/compose/Renderer.h"
#include "render/compose/StaticLayer.h"
#include "render/layout/ChartLayout.h"
#include "render/paint/FramePainter.h"

namespace {

using rmc::ChartModel;

// The chart painted whole through an outside painter, which never uses a
// kept layer, onto the base the engine's own pictures start from.
QImage Whole(const ChartModel& c, qreal dpr = 1.0) {
  const QImage shape = rmc::RenderChart(c, QImage(), QSize(c.width, c.height), dpr);
  QImage image(shape.size(), shape.format());
  image.setDevicePixelRatio(dpr);
  const QColor base = rmc::ChartBaseColor(rmc::LayoutChart(c, QSize(c.width, c.height)));
  image.fill(base.alpha() == 255 ? base : QColor(Qt::transparent));
  QPainter p(&image);
  EXPECT_TRUE(rmc::PaintChart(p, c, QImage(), QSize(c.width, c.height)));
  p.end();
  return image;
}

// The start-up chart: a caption region above the region of the pie, its
// legend and its footer.
rmc::RegionModel& PieRegion(ChartModel& c) {
  for (rmc::RegionModel& r : c.regions) {
    if (!r.series.empty()) return r;
  }
  throw std::logic_error("the chart has no pie");
}
rmc::RegionModel& CaptionRegion(ChartModel& c) {
  for (rmc::RegionModel& r : c.regions) {
    if (r.caption) return r;
  }
  throw std::logic_error("the chart has no caption");
}
rmc::SeriesModel& Series(ChartModel& c) { return PieRegion(c).series.at(0); }

struct Step {
  std::string name;
  std::function<void(ChartModel&)> apply;
};

// Changes that move the pies under unchanged parts, change a kept part, or
// bring a legend over the pie.
std::vector<Step> Steps() {
  std::vector<Step> steps;
  for (int mode : {1, 2, 3, 4, 0, -1, -2})
    steps.push_back({"explode " + std::to_string(mode),
                     [mode](ChartModel& c) { Series(c).explodeMode = mode; }});
  for (int style = 51; style <= 58; ++style)
    steps.push_back({"style " + std::to_string(style), [style](ChartModel& c) { Series(c).style = style; }});
  for (int place = 0; place <= 21; ++place)
    steps.push_back({"legend place " + std::to_string(place),
                     [place](ChartModel& c) { PieRegion(c).legend->alignment = place; }});
  steps.push_back({"one value", [](ChartModel& c) { Series(c).values[1] = 60; }});
  steps.push_back({"legend text", [](ChartModel& c) { PieRegion(c).legend->text = "A*B*C*D"; }});
  steps.push_back({"caption text", [](ChartModel& c) { CaptionRegion(c).caption->text = "Other"; }});
  steps.push_back({"footer", [](ChartModel& c) { PieRegion(c).footer = "another footer"; }});
  steps.push_back({"background", [](ChartModel& c) { c.bgColor = 0xFF203040; }});
  steps.push_back({"translucent background", [](ChartModel& c) { c.bgColor = 0x80203040; }});
  steps.push_back({"control style", [](ChartModel& c) { c.ctrlStyle = 1; }});
  steps.push_back({"opaque slices", [](ChartModel& c) { Series(c).lucent = 0; }});
  steps.push_back({"region to the edges", [](ChartModel& c) {
                     rmc::RegionModel& r = PieRegion(c);
                     r.left = 0, r.top = 0, r.width = 0, r.height = 0;
                   }});
  return steps;
}

TEST(StaticLayer, EveryDrawAfterAnyOtherIsThePictureOfTheWholeChart) {
  rmc::StaticLayers::Shared().Clear();
  const ChartModel base = cachetest::FullChart();
  const QImage basePicture = Whole(base);
  for (const Step& step : Steps()) {
    SCOPED_TRACE(step.name);
    ChartModel changed = base;
    step.apply(changed);
    const QImage expected = Whole(changed);
    rmc::LayoutCache cache;
    // Twice each, so that the second draw of either comes from a kept layer.
    for (int round = 0; round < 2; ++round) {
      using Drawn = std::pair<const ChartModel*, const QImage*>;
      for (const auto& [chart, picture] : {Drawn(&base, &basePicture), Drawn(&changed, &expected)}) {
        EXPECT_EQ(rmc::RenderChart(*chart, QImage(), QSize(chart->width, chart->height), 1.0, &cache),
                  *picture);
        EXPECT_EQ(rmc::RenderChart(*chart, QImage(), QSize(chart->width, chart->height), 1.0),
                  *picture);
      }
    }
  }
}

TEST(StaticLayer, PixelRatioAndSizeEachGetTheirOwnLayer) {
  rmc::StaticLayers::Shared().Clear();
  ChartModel c = cachetest::FullChart();
  for (int round = 0; round < 2; ++round) {
    for (qreal dpr : {1.0, 2.0, 1.5}) {
      SCOPED_TRACE(dpr);
      EXPECT_EQ(rmc::RenderChart(c, QImage(), QSize(c.width, c.height), dpr), Whole(c, dpr));
    }
    for (int width : {320, 321, 200}) {
      SCOPED_TRACE(width);
      ChartModel sized = c;
      sized.width = width;
      EXPECT_EQ(rmc::RenderChart(sized, QImage(), QSize(width, c.height), 1.0), Whole(sized));
    }
  }
}

TEST(StaticLayer, ThreadsDrawingChartsThatShareTheirLayersGetTheirOwnPictures) {
  rmc::StaticLayers::Shared().Clear();
  std::vector<ChartModel> charts;
  std::vector<QImage> expected;
  for (int mode : {1, 2, 3, 4}) {
    ChartModel c = cachetest::FullChart();
    Series(c).explodeMode = mode;
    charts.push_back(c);
    expected.push_back(Whole(c));
  }
  std::vector<int> wrong(charts.size(), 0);
  QSemaphore done;
  for (std::size_t t = 0; t < charts.size(); ++t) {
    QThreadPool::globalInstance()->start([&, t] {
      for (int i = 0; i < 6; ++i) {
        const ChartModel& c = charts[(t + std::size_t(i)) % charts.size()];
        if (rmc::RenderChart(c, QImage(), QSize(c.width, c.height), 1.0) !=
            expected[(t + std::size_t(i)) % charts.size()])
          ++wrong[t];
      }
      done.release();
    });
  }
  done.acquire(int(charts.size()));
  for (int w : wrong) EXPECT_EQ(w, 0);
}

}  // namespace
