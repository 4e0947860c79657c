// Region numbers come from one sequence for the whole process: the n-th
// region call is number n, refused or not, and a region is found by its chart
// and its number.

#include "EngineFixture.h"

namespace rmctest {
namespace {

using RegionNumberTest = EngineTest;

TEST_F(RegionNumberTest, NumbersRunAcrossCharts) {
  ASSERT_EQ(RMC_CREATECHART(nullptr, 10001, 0, 0, 100, 100, kWhite, 0, 0, "", "", 0, 0), RMC_OK);
  ASSERT_EQ(RMC_CREATECHART(nullptr, 10002, 0, 0, 100, 100, kWhite, 0, 0, "", "", 0, 0), RMC_OK);
  RMC_RegionRecord record{};
  ASSERT_EQ(RMC_ADDREGIONI(10001, &record), RMC_OK);            // 1
  ASSERT_EQ(RMC_ADDREGION(10001, 0, 0, 1, 1, "", 0), RMC_OK);   // 2
  ASSERT_EQ(RMC_ADDREGIONI(10002, &record), RMC_OK);            // 3
  ASSERT_EQ(RMC_ADDREGION(10001, 0, 0, 1, 1, "", 0), RMC_OK);   // 4

  const struct {
    int32_t chart;
    int32_t region;
    int32_t expected;
  } cases[] = {
      {10001, 1, RMC_OK},          {10001, 2, RMC_OK},          {10001, 3, RMC_E_NOREGION},
      {10001, 4, RMC_OK},          {10002, 3, RMC_OK},          {10002, 1, RMC_E_NOREGION},
      {10002, 4, RMC_E_NOREGION},  {10001, 0, RMC_E_NOREGION},  {10001, -1, RMC_E_NOREGION},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AddRedPie(c.chart, c.region), c.expected) << c.chart << " region " << c.region;
  }
}

TEST_F(RegionNumberTest, RefusedRegionCallsUseUpTheirNumberAndAddNothing) {
  ASSERT_EQ(RMC_CREATECHART(nullptr, kChart, 0, 0, 100, 100, kWhite, 0, 0, "", "", 0, 0), RMC_OK);
  const std::string empty = Snapshot();
  RMC_RegionRecord record{};
  record.width = 2'000'000;  // beyond the coordinates a region may have
  EXPECT_EQ(RMC_ADDREGION(999, 0, 0, 1, 1, "", 0), RMC_E_NOCHART);         // 1
  EXPECT_EQ(RMC_ADDREGIONI(kChart, nullptr), RMC_E_NULL);                  // 2
  EXPECT_EQ(RMC_ADDREGIONI(kChart, &record), RMC_E_ARGUMENT);             // 3
  EXPECT_EQ(RMC_ADDREGION(kChart, 0, 0, 1, 1, nullptr, 0), RMC_E_NULL);   // 4
  EXPECT_EQ(Snapshot(), empty) << "no region was added";
  ASSERT_EQ(RMC_ADDREGION(kChart, 0, 0, 1, 1, "", 0), RMC_OK);            // 5
  for (int32_t refused = 1; refused <= 4; ++refused) {
    EXPECT_EQ(AddRedPie(kChart, refused), RMC_E_NOREGION) << "region " << refused;
  }
  EXPECT_EQ(AddRedPie(kChart, 5), RMC_OK);
}

TEST_F(RegionNumberTest, AFreshEngineStartsAgainAtOne) {
  ASSERT_EQ(MakeChart(), RMC_OK);
  ASSERT_EQ(RMC_ADDREGION(kChart, 0, 0, 1, 1, "", 0), RMC_OK);  // 2
  StartAfresh();
  ASSERT_EQ(MakeChart(), RMC_OK);
  EXPECT_EQ(AddRedPie(kChart, 1), RMC_OK);
  EXPECT_EQ(AddRedPie(kChart, 2), RMC_E_NOREGION);
}

TEST_F(RegionNumberTest, AFreshEngineStandsInFrontOfTheOneBeforeIt) {
  ASSERT_EQ(MakeChart(), RMC_OK);                               // 1
  ASSERT_EQ(RMC_ADDREGION(kChart, 0, 0, 1, 1, "", 0), RMC_OK);  // 2
  {
    const rmc::FreshEngine inner;
    EXPECT_EQ(RMC_SETCTRLSTYLE(kChart, 2), RMC_E_NOCHART) << "the outer chart is not seen";
    ASSERT_EQ(MakeChart(), RMC_OK);  // 1 of the inner engine
    EXPECT_EQ(AddRedPie(kChart, 1), RMC_OK);
    EXPECT_EQ(AddRedPie(kChart, 2), RMC_E_NOREGION);
  }
  // The outer engine again, as it was: its chart, both regions, its sequence.
  EXPECT_EQ(AddRedPie(kChart, 2), RMC_OK);
  ASSERT_EQ(RMC_ADDREGION(kChart, 0, 0, 1, 1, "", 0), RMC_OK);  // 3
  EXPECT_EQ(AddRedPie(kChart, 3), RMC_OK);
}

TEST_F(RegionNumberTest, NegativeSizesAreKeptAsGiven) {
  ASSERT_EQ(RMC_CREATECHART(nullptr, kChart, 0, 0, 100, 100, kWhite, 0, 0, "", "", 0, 0), RMC_OK);
  ASSERT_EQ(RMC_ADDREGION(kChart, 10, 35, -5, -5, "", 0), RMC_OK);
  EXPECT_NE(Snapshot().find("region 1 10 35 -5 -5 0\n"), std::string::npos);
}

// A chart saved in one process and loaded in the next: regions added to it
// then must not take the numbers it already has, or its next file would
// hold two regions of one number, which the reader refuses.
TEST_F(RegionNumberTest, LoadingMovesTheSequencePastTheFilesNumbers) {
  ASSERT_EQ(MakeChart(), RMC_OK);                               // 1
  ASSERT_EQ(RMC_ADDREGION(kChart, 0, 0, 1, 1, "", 0), RMC_OK);  // 2
  const std::string file = Path("saved.rmc");
  ASSERT_EQ(RMC_WRITERMCFILE(kChart, file.c_str()), RMC_OK);
  StartAfresh();  // a new process
  ASSERT_EQ(RMC_CREATECHARTFROMFILE(nullptr, kChart, 0, 0, 1, file.c_str()), RMC_OK);
  ASSERT_EQ(RMC_ADDREGION(kChart, 0, 0, 1, 1, "", 0), RMC_OK);  // 3, not 1
  EXPECT_EQ(AddRedPie(kChart, 3), RMC_OK);
  const std::string again = Path("again.rmc");
  ASSERT_EQ(RMC_WRITERMCFILE(kChart, again.c_str()), RMC_OK);
  ASSERT_EQ(RMC_CREATECHARTFROMFILE(nullptr, 20002, 0, 0, 1, again.c_str()), RMC_OK);
  const std::string loaded = Snapshot(20002);
  const std::string own = Snapshot(kChart);
  EXPECT_EQ(loaded.substr(loaded.find("colors")), own.substr(own.find("colors")));

  // A file of higher numbers moves the sequence further; a lower one does
  // not move it back.
  std::string high = ReadFile(QString::fromStdString(file));
  const std::size_t at = high.find("region 2 ");
  ASSERT_NE(at, std::string::npos);
  high.replace(at, 9, "region 70 ");
  const std::string highFile = Path("high.rmc");
  WriteRaw(QString::fromStdString(highFile), high);
  ASSERT_EQ(RMC_CREATECHARTFROMFILE(nullptr, 30003, 0, 0, 1, highFile.c_str()), RMC_OK);
  ASSERT_EQ(RMC_CREATECHARTFROMFILE(nullptr, 30004, 0, 0, 1, file.c_str()), RMC_OK);
  ASSERT_EQ(RMC_ADDREGION(30004, 0, 0, 1, 1, "", 0), RMC_OK);
  EXPECT_EQ(AddRedPie(30004, 71), RMC_OK);
}

// The sequence ends at the largest int32: past it a region call is refused
// (and adds nothing) instead of coming round to numbers in use.
TEST_F(RegionNumberTest, TheSequenceIsRefusedWhenUsedUpAndNeverWraps) {
  ASSERT_EQ(MakeChart(), RMC_OK);
  const std::string file = Path("last.rmc");
  ASSERT_EQ(RMC_WRITERMCFILE(kChart, file.c_str()), RMC_OK);
  std::string last = ReadFile(QString::fromStdString(file));
  const std::size_t at = last.find("region 1 ");
  ASSERT_NE(at, std::string::npos);
  last.replace(at, 9, "region 2147483646 ");
  WriteRaw(QString::fromStdString(file), last);
  ASSERT_EQ(RMC_CREATECHARTFROMFILE(nullptr, kChart, 0, 0, 1, file.c_str()), RMC_OK);
  ASSERT_EQ(RMC_ADDREGION(kChart, 0, 0, 1, 1, "", 0), RMC_OK);  // 2147483647
  EXPECT_EQ(AddRedPie(kChart, 2147483647), RMC_OK);
  const std::string full = Snapshot();
  RMC_RegionRecord record{};
  EXPECT_EQ(RMC_ADDREGION(kChart, 0, 0, 1, 1, "", 0), RMC_E_TOOLONG);
  EXPECT_EQ(RMC_ADDREGIONI(kChart, &record), RMC_E_TOOLONG);
  EXPECT_EQ(RMC_ADDREGION(999, 0, 0, 1, 1, "", 0), RMC_E_NOCHART) << "other faults come first";
  EXPECT_EQ(Snapshot(), full);
  EXPECT_EQ(AddRedPie(kChart, -2147483648), RMC_E_NOREGION);
  ASSERT_EQ(RMC_CREATECHARTFROMFILE(nullptr, 20002, 0, 0, 1, Path("snapshot.rmc").c_str()), RMC_OK);
}

}  // namespace
}  // namespace rmctest
