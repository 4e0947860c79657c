// A kept layout must never show a stale chart: after any change to the
// model, the size or the pixel ratio, a draw through the cache gives exactly
// the picture of a fresh render.

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <iterator>
#include <vector>
#include <string>

#include "CachedChart.h"
#include "render/compose/LayoutCache.h"
#include "render/compose/Renderer.h"
#include "rmchart.h"

namespace {

using rmc::ChartModel;

QImage Fresh(const ChartModel& c, qreal dpr = 1.0) {
  return rmc::RenderChart(c, QImage(), QSize(c.width, c.height), dpr);
}

QImage Cached(const ChartModel& c, rmc::LayoutCache& cache, qreal dpr = 1.0) {
  return rmc::RenderChart(c, QImage(), QSize(c.width, c.height), dpr, &cache);
}

rmc::RegionModel& Region(ChartModel& c) { return c.regions.at(1); }
rmc::SeriesModel& Series(ChartModel& c) { return Region(c).series.at(0); }
rmc::LegendModel& Legend(ChartModel& c) { return *Region(c).legend; }
rmc::RegionModel& CaptionRegion(ChartModel& c) { return c.regions.at(0); }
rmc::CaptionModel& Caption(ChartModel& c) { return *CaptionRegion(c).caption; }

struct Change {
  std::string name;
  std::function<void(ChartModel&)> apply;
  bool visible = true;  // the picture differs from the unchanged chart's
  // Sets up the unchanged chart first, where the start-up chart would not
  // show the change.
  std::function<void(ChartModel&)> before = nullptr;
};

const std::vector<Change>& Changes() {
  static const std::vector<Change> changes = {
      {"chart background", [](ChartModel& c) { c.bgColor = 0xFF203040; }},
      {"control style", [](ChartModel& c) { c.ctrlStyle = RMC_CTRL_FLATSHADOW; }},
      {"chart font", [](ChartModel& c) { c.fontName = "Courier New"; }},
      {"region left", [](ChartModel& c) { Region(c).left = 40; }},
      {"region top", [](ChartModel& c) { Region(c).top = 40; }},
      {"region width", [](ChartModel& c) { Region(c).width = 200; }},
      {"region height", [](ChartModel& c) { Region(c).height = -60; }},
      {"footer", [](ChartModel& c) { Region(c).footer = "another footer"; }},
      {"border", [](ChartModel& c) { Region(c).border = 1; }},
      {"caption text", [](ChartModel& c) { Caption(c).text = "Other"; }},
      {"caption colour", [](ChartModel& c) { Caption(c).bgColor = 0xFF602020; }},
      {"caption text colour", [](ChartModel& c) { Caption(c).textColor = 0xFF00FF00; }},
      {"caption size", [](ChartModel& c) { Caption(c).fontSize = 20; }},
      {"caption bold", [](ChartModel& c) { Caption(c).bold = 0; }},
      {"caption removed", [](ChartModel& c) { CaptionRegion(c).caption.reset(); }},
      {"one value", [](ChartModel& c) { Series(c).values[1] = 19; }},
      {"a value more", [](ChartModel& c) { Series(c).values.push_back(5); }},
      {"one colour", [](ChartModel& c) { Series(c).colors[2] = 0x00000000; }},
      {"pie style", [](ChartModel& c) { Series(c).style = RMC_PIE_3D; }},
      {"series alignment", [](ChartModel& c) { Region(c).width = 300, Series(c).alignment = 2; }},
      {"explode", [](ChartModel& c) { Series(c).explodeMode = RMC_EXPLODE_NONE; }},
      {"lucent", [](ChartModel& c) { Series(c).lucent = 0; }},
      {"value labels", [](ChartModel& c) { Series(c).valueLabels = RMC_LABELS_PERCENT; }},
      {"start angle", [](ChartModel& c) { Series(c).startAngle = 45; }},
      {"first slice shown", [](ChartModel& c) { Series(c).rangeFirst = 2; }},
      {"last slice shown", [](ChartModel& c) { Series(c).rangeLast = 3; }},
      {"second series", [](ChartModel& c) { Region(c).series.push_back(Series(c)); }},
      {"legend text", [](ChartModel& c) { Legend(c).text = "A*B*C*D"; }},
      {"legend alignment", [](ChartModel& c) { Legend(c).alignment = RMC_LEGEND_RIGHT; }},
      {"legend background", [](ChartModel& c) { Legend(c).bgColor = 0x000000FF; }, true,
       [](ChartModel& c) { Legend(c).style = RMC_LEGENDSTYLE_RECT; }},  // a filled frame
      {"legend frame", [](ChartModel& c) { Legend(c).style = RMC_LEGENDSTYLE_ROUNDRECT; }},
      {"legend text colour", [](ChartModel& c) { Legend(c).textColor = 0x000000FF; }},
      {"legend font size", [](ChartModel& c) { Legend(c).fontSize = 12; }},
      {"legend bold", [](ChartModel& c) { Legend(c).bold = 1; }},
      {"legend removed", [](ChartModel& c) { Region(c).legend.reset(); }},
      {"second region",
       [](ChartModel& c) {
         rmc::RegionModel r = Region(c);
         r.number = 3;
         r.left = 0;
         r.top = 0;
         r.width = 100;
         r.height = 100;
         c.regions.push_back(r);
       }},
      {"chart width", [](ChartModel& c) { c.width = 280; }},
      {"chart height", [](ChartModel& c) { c.height = 260; }},
  };
  return changes;
}

TEST(LayoutCache, EveryChangeDrawsWhatAFreshRenderDraws) {
  const ChartModel startup = cachetest::FullChart();
  const QImage startupPicture = Fresh(startup);
  ASSERT_FALSE(startupPicture.isNull());
  for (const Change& change : Changes()) {
    SCOPED_TRACE(change.name);
    ChartModel base = startup;
    if (change.before) change.before(base);
    const QImage basePicture = change.before ? Fresh(base) : startupPicture;
    rmc::LayoutCache cache;
    EXPECT_EQ(Cached(base, cache), basePicture);
    ChartModel changed = base;
    change.apply(changed);
    const QImage expected = Fresh(changed);
    if (change.visible) {
      EXPECT_NE(expected, basePicture) << "the change shows nothing";
    }
    EXPECT_EQ(Cached(changed, cache), expected);
    // ... and back again: the old layout is not taken for the new model.
    EXPECT_EQ(Cached(base, cache), basePicture);
    EXPECT_EQ(Cached(changed, cache), expected);
  }
}

TEST(LayoutCache, PixelRatioAndSizeChangesDrawAFreshPicture) {
  const ChartModel c = cachetest::FullChart();
  rmc::LayoutCache cache;
  for (qreal dpr : {1.0, 2.0, 1.5, 1.0}) {
    SCOPED_TRACE(dpr);
    EXPECT_EQ(Cached(c, cache, dpr), Fresh(c, dpr));
  }
  // More sizes in turn than the cache keeps, so each one is laid out again.
  std::vector<QSize> sizes;
  for (std::size_t i = 0; i <= rmc::LayoutCache::kSlots; ++i)
    sizes.push_back(QSize(200 + 20 * int(i), 150 + 25 * int(i)));
  for (int round = 0; round < 2; ++round) {
    for (QSize size : sizes) {
      SCOPED_TRACE(size.width());
      EXPECT_EQ(rmc::RenderChart(c, QImage(), size, 1.0, &cache),
                rmc::RenderChart(c, QImage(), size, 1.0));
    }
  }
}

TEST(LayoutCache, KeepsTheLayoutsOfRecentSizesWhileTheModelIsUnchanged) {
  const ChartModel c = cachetest::FullChart();
  rmc::LayoutCache cache;
  const rmc::ChartGeom* window = &cache.Layout(c, QSize(320, 300));
  const rmc::ChartGeom* exported = &cache.Layout(c, QSize(350, 350));
  EXPECT_NE(window, exported);
  EXPECT_EQ(&cache.Layout(c, QSize(320, 300)), window);
  EXPECT_EQ(&cache.Layout(c, QSize(350, 350)), exported);
  EXPECT_EQ(cache.Layout(c, QSize(350, 350)).rect, QRectF(0, 0, 350, 350));

  // Once every slot is used, a new size takes the slot used least recently
  // (the window's here) and leaves the others kept.
  std::vector<const rmc::ChartGeom*> others;
  for (std::size_t i = 2; i < rmc::LayoutCache::kSlots; ++i)
    others.push_back(&cache.Layout(c, QSize(100 + int(i), 100)));
  EXPECT_EQ(&cache.Layout(c, QSize(350, 350)), exported);
  EXPECT_EQ(cache.Layout(c, QSize(100, 100)).rect, QRectF(0, 0, 100, 100));
  EXPECT_EQ(&cache.Layout(c, QSize(350, 350)), exported);
  for (std::size_t i = 2; i < rmc::LayoutCache::kSlots; ++i)
    EXPECT_EQ(&cache.Layout(c, QSize(100 + int(i), 100)), others[i - 2]) << i;
  EXPECT_EQ(cache.Layout(c, QSize(320, 300)).rect, QRectF(0, 0, 320, 300));

  cache.Clear();
  ChartModel changed = c;
  Series(changed).values[0] = 1;
  EXPECT_EQ(cache.Layout(changed, QSize(350, 350)).regions.size(), changed.regions.size());
}

// The explode modes a press on the chart steps through, and the others.
constexpr int32_t kExplodeModes[] = {1, 2, 3, 4, RMC_EXPLODE_NONE, RMC_EXPLODE_ALL,
                                    RMC_EXPLODE_LARGEST};

TEST(LayoutCache, AnExplodeCycleFindsItsLayoutsAgainAndDrawsWhatFreshLayoutsDraw) {
  ChartModel c = cachetest::FullChart();
  const QSize window(c.width, c.height), exported(350, 350);
  rmc::LayoutCache cache;
  std::vector<QImage> fresh;
  for (int32_t mode : kExplodeModes) {
    Series(c).explodeMode = mode;
    fresh.push_back(Fresh(c));
  }
  // Modes 1 to 4 each pull out another slice.
  for (std::size_t i = 1; i < 4; ++i) EXPECT_NE(fresh[i], fresh[i - 1]) << i;
  // A window and its export alternate: both sizes of every mode are kept
  // only while they fit, so this checks the pictures, not which is kept.
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < std::size(kExplodeModes); ++i) {
      SCOPED_TRACE(testing::Message() << "round " << round << ", mode " << kExplodeModes[i]);
      Series(c).explodeMode = kExplodeModes[i];
      EXPECT_EQ(Cached(c, cache), fresh[i]);
      EXPECT_EQ(rmc::RenderChart(c, QImage(), exported, 1.0, &cache),
                rmc::RenderChart(c, QImage(), exported, 1.0));
    }
  }
  // The cycle of a press (modes 1 to 4) at one size is found again whole.
  rmc::LayoutCache cycle;
  std::vector<const rmc::ChartGeom*> first;
  for (int32_t mode : {1, 2, 3, 4}) {
    Series(c).explodeMode = mode;
    first.push_back(&cycle.Layout(c, window));
  }
  for (int round = 0; round < 3; ++round) {
    for (std::size_t i = 0; i < first.size(); ++i) {
      Series(c).explodeMode = int32_t(i) + 1;
      EXPECT_EQ(&cycle.Layout(c, window), first[i]) << "mode " << i + 1;
      EXPECT_EQ(Cached(c, cycle), fresh[i]) << "mode " << i + 1;
    }
  }
}

// With the layouts of a whole explode cycle kept, a change to any other
// field at any of its modes still draws what a fresh layout draws.
TEST(LayoutCache, AKeptExplodeCycleNeverStandsInForAChangedChart) {
  const ChartModel startup = cachetest::FullChart();
  for (const Change& change : Changes()) {
    SCOPED_TRACE(change.name);
    ChartModel base = startup;
    if (change.before) change.before(base);
    rmc::LayoutCache cache;
    for (int32_t mode : {1, 2, 3, 4}) {
      Series(base).explodeMode = mode;
      Cached(base, cache);
    }
    for (int32_t mode : {1, 2, 3, 4}) {
      SCOPED_TRACE(mode);
      ChartModel changed = base;
      Series(changed).explodeMode = mode;
      change.apply(changed);
      EXPECT_EQ(Cached(changed, cache), Fresh(changed));
    }
  }
}

// Large models: the layouts held at once stay within the bound, the least
// recently used going first, and those kept are still found.
TEST(LayoutCache, TheLayoutsHeldStayWithinTheBoundOfSliceValues) {
  ChartModel c = cachetest::FullChart();
  rmc::SeriesModel& s = Series(c);
  rmc::LayoutCache cache;
  const QSize size(c.width, c.height);
  cache.Layout(c, size);
  const std::size_t smallValues = cache.HeldValues();
  s.values.assign(rmc::LayoutCache::kMaxKeptValues, 1.0);
  s.colors.assign(s.values.size(), 0x00336699);
  std::vector<const rmc::ChartGeom*> large;
  for (int i = 0; i < 3; ++i) {
    s.values[0] = 10.0 + i;
    large.push_back(&cache.Layout(c, size));
    EXPECT_LE(cache.HeldValues(), rmc::LayoutCache::kMaxHeldValues) << i;
  }
  // The two most recent large ones are kept; the first large one and the
  // small one, used before them, are gone.
  EXPECT_EQ(cache.HeldValues(), 2 * rmc::LayoutCache::kMaxKeptValues);
  s.values[0] = 12.0;
  EXPECT_EQ(&cache.Layout(c, size), large[2]);
  s.values[0] = 11.0;
  EXPECT_EQ(&cache.Layout(c, size), large[1]);
  // A model too large to keep is held alone while it is drawn.
  s.values.assign(rmc::LayoutCache::kMaxHeldValues + 1, 1.0);
  s.colors.assign(s.values.size(), 0x00336699);
  cache.Layout(c, size);
  EXPECT_EQ(cache.HeldValues(), rmc::LayoutCache::kMaxHeldValues + 1);
  // The small chart is laid out again, and holds only its own.
  const ChartModel fresh = cachetest::FullChart();
  EXPECT_EQ(cache.Layout(fresh, size).regions.size(), fresh.regions.size());
  EXPECT_EQ(cache.HeldValues(), smallValues);
}

TEST(LayoutCache, AModelTooLargeToKeepIsLaidOutAfreshEveryTime) {
  ChartModel c = cachetest::FullChart();
  rmc::SeriesModel& s = Series(c);
  s.values.assign(rmc::LayoutCache::kMaxKeptValues + 1, 1.0);
  s.colors.assign(s.values.size(), 0x00336699);
  s.values[0] = 5000;
  rmc::LayoutCache cache;
  EXPECT_EQ(Cached(c, cache), Fresh(c));
  s.values[0] = 100000;
  EXPECT_EQ(Cached(c, cache), Fresh(c));
}

}  // namespace
