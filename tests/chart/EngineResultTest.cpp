// Refused engine calls: the trace keeps each with its result, nothing is
// written to standard error, and a refused region call does not put the elements' region
// numbers out of step with the engine's.
#include <gtest/gtest.h>

#include <sstream>

#include "ChartCounters.h"
#include "ChartFixture.h"
#include "DeferredInit.h"
#include "EngineResult.h"
#include "rmchart.h"

namespace {

std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Trace lines whose result is a refusal, as "RMC_NAME -> code".
std::vector<std::string> Refusals(const std::vector<std::string>& trace) {
  std::vector<std::string> refused;
  for (const std::string& line : trace) {
    const size_t arrow = line.rfind(" -> -");
    if (arrow != std::string::npos) refused.push_back(line.substr(0, line.find('(')) + line.substr(arrow));
  }
  return refused;
}

TEST(EngineResult, RefusalLineNamesCallChartAndMeaning) {
  EXPECT_EQ(RefusalLine("RMC_SETSERIESDATA", 10001, RMC_E_NOREGION),
            "chart: RMC_SETSERIESDATA on chart 10001 refused: -2 (no such region)");
  EXPECT_EQ(RefusalLine("RMC_DRAW2FILE", 10002, RMC_E_IO),
            "chart: RMC_DRAW2FILE on chart 10002 refused: -9 (file not read or written)");
  EXPECT_EQ(RefusalLine("RMC_DRAW", 1, -99), "chart: RMC_DRAW on chart 1 refused: -99 (unknown code)");
}

TEST(EngineResult, NeitherAcceptedNorRefusedCallsWriteAnything) {
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  EXPECT_EQ(CheckEngineResult("RMC_DRAW", 10001, RMC_OK), RMC_OK);
  EXPECT_EQ(CheckEngineResult("RMC_DRAW", 10001, RMC_E_NOCHART), RMC_E_NOCHART);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

using RefusedCallTest = ChartTest;

TEST_F(RefusedCallTest, ARefusedRegionKeepsLaterRegionsInStep) {
  StartMainChart();  // regions 1 (caption) and 2 (pie)
  ASSERT_EQ(RegionCounter(), 2);

  // A second pie whose region the engine refuses (beyond its coordinates).
  auto refused = MakeMainPie();
  refused->Chart = host_.get();
  refused->RegionWidth = 2'000'000;
  // And a third, proper one after it.
  auto proper = MakeMainPie();
  proper->Chart = host_.get();

  testing::internal::CaptureStderr();
  RunDeferredInits();
  const std::vector<std::string> errors = TextLines(testing::internal::GetCapturedStderr());
  const std::vector<std::string> trace = Lines();

  EXPECT_EQ(refused->RegionIndex(), 3);
  EXPECT_EQ(proper->RegionIndex(), 4);
  EXPECT_EQ(RegionCounter(), 4);

  // The refused region, then its series and legend, which have no region.
  const std::vector<std::string> expected = {"RMC_ADDREGION -> -5", "RMC_ADDGRIDLESSSERIES -> -2",
                                             "RMC_ADDLEGEND -> -2"};
  EXPECT_EQ(Refusals(trace), expected) << "the third pie's calls are all accepted";
  EXPECT_TRUE(errors.empty()) << "the trace holds the refusals; standard error nothing";

  // The proper pie answers its methods on its own region.
  testing::internal::CaptureStderr();
  TData style = TData::Integer(2);
  proper->doPieStyle(style, 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(Refusals(Lines()).empty());
}

TEST_F(RefusedCallTest, ARefusedExportIsTracedAndTheChartStays) {
  StartMainChart();
  host_->JPGFileName = "/nonexistent-folder/MyChart.jpg";
  testing::internal::CaptureStderr();
  TData nothing;
  host_->doSaveToJPG(nothing, 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  const std::vector<std::string> expected = {"RMC_DRAW2FILE -> -9"};
  EXPECT_EQ(Refusals(Lines()), expected);

  TData caption = TData::String("still here");
  testing::internal::CaptureStderr();
  host_->doCaption(caption, 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
