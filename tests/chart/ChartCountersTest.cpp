// The chart and region counters: fresh with every owner, the latest owner's
// are current until they go, and without any every host would get 10001.
#include <gtest/gtest.h>

#include "ChartCounters.h"

namespace {

TEST(ChartCounters, NewCountersStartAsAFreshProcessHasThem) {
  const ChartCounters counters;
  EXPECT_EQ(ChartCounters::Current(), &counters);
  EXPECT_EQ(ChartIdCounter(), 10000);
  EXPECT_EQ(RegionCounter(), 0);
  EXPECT_EQ(TakeChartId(), 10001);
  EXPECT_EQ(TakeRegionIndex(), 1);
  EXPECT_EQ(TakeRegionIndex(), 2);
  EXPECT_EQ(ChartIdCounter(), 10001);
  EXPECT_EQ(RegionCounter(), 2);
}

TEST(ChartCounters, TheLatestAreCurrentUntilTheyGo) {
  ChartCounters outer;
  TakeRegionIndex();
  TakeRegionIndex();
  {
    const ChartCounters inner;
    EXPECT_EQ(ChartCounters::Current(), &inner);
    EXPECT_EQ(RegionCounter(), 0) << "the inner counters start fresh";
    EXPECT_EQ(TakeChartId(), 10001);
  }
  EXPECT_EQ(ChartCounters::Current(), &outer);
  EXPECT_EQ(RegionCounter(), 2) << "the outer counters are as they were left";
  EXPECT_EQ(ChartIdCounter(), 10000);
}

TEST(ChartCounters, WithoutCountersNothingIsCounted) {
  ASSERT_EQ(ChartCounters::Current(), nullptr);
  EXPECT_EQ(TakeChartId(), 10001);
  EXPECT_EQ(TakeChartId(), 10001);
  EXPECT_EQ(TakeRegionIndex(), 1);
  EXPECT_EQ(RegionCounter(), 0);
}

}  // namespace
