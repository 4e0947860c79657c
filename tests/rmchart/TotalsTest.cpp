// The totals a chart may hold (Limits.h): slice values and colours over all
// its series, and text bytes over all its texts. A call past one is refused
// with RMC_E_TOOLONG and changes nothing; what is freed can be used again.

#include <vector>

#include "EngineFixture.h"

namespace rmctest {
namespace {

using TotalsTest = EngineTest;

TEST_F(TotalsTest, SliceValuesAndColoursOfAChartAreCappedTogether) {
  ASSERT_EQ(MakeChart(), RMC_OK);
  const std::vector<double> values(10'000'000, 1.0);
  const std::vector<uint32_t> colors(6'000'000, kRed);
  ASSERT_EQ(RMC_ADDGRIDLESSSERIES(kChart, 1, values.data(), 10'000'000, colors.data(), 6'000'000,
                                  51, 1, 0, 0, 0, 0, 0),
            RMC_OK);
  // 16 million kept: 4 million more fit, and not one beyond.
  const double one[] = {1, 2};
  ASSERT_EQ(RMC_ADDGRIDLESSSERIES(kChart, 1, values.data(), 3'000'000, colors.data(), 999'999, 51,
                                  1, 0, 0, 0, 0, 0),
            RMC_OK);
  // (Such a chart is past what a chart file holds, so no snapshot here.)
  EXPECT_EQ(RMC_ADDGRIDLESSSERIES(kChart, 1, one, 2, nullptr, 0, 51, 1, 0, 0, 0, 0, 0), RMC_E_TOOLONG);
  EXPECT_EQ(RMC_SETSERIESSTYLE(kChart, 1, 3, 52), RMC_E_NOSERIES) << "no series was added";
  EXPECT_EQ(RMC_SETSERIESDATA(kChart, 1, 2, one, 2, 3'000'001), RMC_E_TOOLONG);
  EXPECT_EQ(RMC_SETSINGLEBARCOLORS(kChart, 1, colors.data(), 6'000'002), RMC_E_TOOLONG);
  // Replacing values with as many, or fewer, is fine; what a smaller series
  // frees can be taken again.
  EXPECT_EQ(RMC_SETSERIESDATA(kChart, 1, 2, one, 2, 2'999'999), RMC_OK);
  EXPECT_EQ(RMC_SETSERIESDATA(kChart, 1, 2, one, 1, 0), RMC_OK);
  EXPECT_EQ(RMC_ADDGRIDLESSSERIES(kChart, 1, values.data(), 2'999'999, nullptr, 0, 51, 1, 0, 0, 0,
                                  0, 0),
            RMC_OK);
}

TEST_F(TotalsTest, TextBytesOfAChartAreCapped) {
  ASSERT_EQ(MakeChart(), RMC_OK);
  const std::string sixteen(16 * 1024 * 1024, 'x');
  for (int i = 0; i < 3; ++i) ASSERT_EQ(RMC_ADDREGION(kChart, 0, 0, 1, 1, sixteen.c_str(), 0), RMC_OK);
  // 48 MiB of footers and the font name "Arial": a legend of 16 MiB less
  // those 5 bytes fits, one byte more does not.
  const std::string rest(16 * 1024 * 1024 - 5, 'y');
  ASSERT_EQ(RMC_ADDLEGEND(kChart, 1, (rest + "z").c_str(), 1, 0, 1, 0, 8, 0), RMC_E_TOOLONG);
  ASSERT_EQ(RMC_ADDLEGEND(kChart, 1, rest.c_str(), 1, 0, 1, 0, 8, 0), RMC_OK);
  EXPECT_EQ(RMC_ADDREGION(kChart, 0, 0, 1, 1, "a", 0), RMC_E_TOOLONG);
  RMC_CaptionRecord caption{0, 0, 8, 0, "a", {}};
  EXPECT_EQ(RMC_ADDCAPTIONI(kChart, 1, &caption), RMC_E_TOOLONG);
  // A shorter legend frees room.
  EXPECT_EQ(RMC_SETLEGENDTEXT(kChart, 1, "short"), RMC_OK);
  EXPECT_EQ(RMC_ADDCAPTIONI(kChart, 1, &caption), RMC_OK);
  EXPECT_EQ(RMC_SETCAPTIONTEXT(kChart, 1, "title"), RMC_OK);
}

}  // namespace
}  // namespace rmctest
