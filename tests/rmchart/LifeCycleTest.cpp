// Deleting charts and finding a chart's regions by their place.

#include <QWidget>

#include "EngineFixture.h"

namespace rmctest {
namespace {

using LifeCycleTest = EngineTest;

// A delete is not a quiet no-op: on an id with no chart, before the first is made or after it is
// gone, it answers RMC_E_NOCHART.
TEST_F(LifeCycleTest, DeleteFreesTheChartAndItsId) {
  EXPECT_EQ(RMC_DELETECHART(kChart), RMC_E_NOCHART);
  ASSERT_EQ(MakeChart(kChart), RMC_OK);
  ASSERT_EQ(RMC_DELETECHART(kChart), RMC_OK);
  EXPECT_EQ(RMC_DRAW(kChart), RMC_E_NOCHART);
  EXPECT_EQ(RMC_ADDREGION(kChart, 0, 0, 10, 10, "", 0), RMC_E_NOCHART);
  EXPECT_EQ(RMC_DELETECHART(kChart), RMC_E_NOCHART);
  // The id is free again, and the new chart starts empty.
  ASSERT_EQ(
      RMC_CREATECHART(nullptr, kChart, 0, 0, 50, 50, kWhite, RMC_CTRL_FLAT, 1, "", "Arial", 0, 0),
      RMC_OK);
  // The deleted chart had a region from MakeChart, while this one was created bare. Finding a
  // region at place 1 would mean the old ones came back with the id.
  EXPECT_EQ(RMC_GETREGIONNUMBER(kChart, 1), RMC_E_NOREGION);
}

TEST_F(LifeCycleTest, ExportOnlyChartsNoLongerPileUpToTheCap) {
  // Ten times the cap, one at a time: each is deleted before the next.
  for (int32_t i = 0; i < 3 * 10000; ++i) {
    ASSERT_EQ(RMC_CREATECHART(nullptr, 1 + i, 0, 0, 10, 10, kWhite, RMC_CTRL_FLAT, 1, "", "", 0, 0),
              RMC_OK)
        << i;
    // Each round uses a new id, so the loop passes only if deleting gives back the chart's place
    // in the count, not just its id.
    ASSERT_EQ(RMC_DELETECHART(1 + i), RMC_OK);
  }
}

TEST_F(LifeCycleTest, DeletingAWindowedChartRemovesItsWidget) {
  QWidget host;
  ASSERT_EQ(RMC_CREATECHART(reinterpret_cast<RMC_HWND>(&host), kChart, 0, 0, 50, 50, kWhite,
                            RMC_CTRL_FLAT, 0, "", "Arial", 0, 0),
            RMC_OK);
  // findChildren searches all levels, so 1 means the chart put exactly one widget under the host.
  ASSERT_EQ(host.findChildren<QWidget*>().size(), 1);
  ASSERT_EQ(RMC_DELETECHART(kChart), RMC_OK);
  // Looked up while host still lives, and the test runs no event loop in between: the widget has
  // to be gone when the call returns.
  EXPECT_TRUE(host.findChildren<QWidget*>().isEmpty());
}

TEST_F(LifeCycleTest, ASecondChartsRegionsAreFoundByTheirPlace) {
  ASSERT_EQ(MakeChart(kChart), RMC_OK);                             // region 1
  ASSERT_EQ(MakeChart(kChart + 1), RMC_OK);                         // region 2
  ASSERT_EQ(RMC_ADDREGION(kChart + 1, 0, 0, 5, 5, "", 0), RMC_OK);  // region 3
  EXPECT_EQ(RMC_GETREGIONNUMBER(kChart, 1), 1);
  EXPECT_EQ(RMC_GETREGIONNUMBER(kChart + 1, 1), 2);
  EXPECT_EQ(RMC_GETREGIONNUMBER(kChart + 1, 2), 3);
  const int32_t second = RMC_GETREGIONNUMBER(kChart + 1, 1);
  EXPECT_EQ(AddRedPie(kChart + 1, second), RMC_OK);
  // Places run from 1 to 2 here. 3 is a region number this chart does own, but as a place it is
  // past the end, so the two must not be mixed up.
  for (const int32_t index : {0, -1, 3}) {
    EXPECT_EQ(RMC_GETREGIONNUMBER(kChart + 1, index), RMC_E_NOREGION) << index;
  }
  EXPECT_EQ(RMC_GETREGIONNUMBER(kChart + 2, 1), RMC_E_NOCHART);

  // A loaded chart keeps its numbers in their order.
  const std::string file = Path("second.rmc");
  ASSERT_EQ(RMC_WRITERMCFILE(kChart + 1, file.c_str()), RMC_OK);
  ASSERT_EQ(RMC_CREATECHARTFROMFILE(nullptr, kChart + 5, 0, 0, 1, file.c_str()), RMC_OK);
  EXPECT_EQ(RMC_GETREGIONNUMBER(kChart + 5, 1), 2);
  EXPECT_EQ(RMC_GETREGIONNUMBER(kChart + 5, 2), 3);
}

TEST_F(LifeCycleTest, ChartSizeIsTheChartsOwn) {
  ASSERT_EQ(MakeChart(kChart, 120, 80), RMC_OK);
  int32_t width = 0;
  int32_t height = 0;
  ASSERT_EQ(RMC_GETCHARTSIZE(kChart, &width, &height), RMC_OK);
  EXPECT_EQ(width, 120);
  EXPECT_EQ(height, 80);
  // The new size replaces the 120 x 80 given at creation, with no draw call needed in between.
  ASSERT_EQ(RMC_SETCTRLSIZE(kChart, 30, 40, 0, 0), RMC_OK);
  ASSERT_EQ(RMC_GETCHARTSIZE(kChart, &width, &height), RMC_OK);
  EXPECT_EQ(width, 30);
  EXPECT_EQ(height, 40);
  EXPECT_EQ(RMC_GETCHARTSIZE(kChart + 1, &width, &height), RMC_E_NOCHART);
  EXPECT_EQ(RMC_GETCHARTSIZE(kChart, nullptr, &height), RMC_E_NULL);
  EXPECT_EQ(RMC_GETCHARTSIZE(kChart, &width, nullptr), RMC_E_NULL);
}

}  // namespace
}  // namespace rmctest
