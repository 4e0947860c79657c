// The start-up of the chart: the host while the scheme is built, then the pie
// from the deferred initialisation, call for call.
#include <QImage>

#include "ChartCounters.h"
#include "ChartFixture.h"
#include "core/api/rmchart_cpp.h"
#include "DeferredInit.h"
#include "Dispatch.h"
#include "NamedColor.h"

namespace {
// Each entry is one engine call followed by its result after the arrow, in the order the host must
// make them. The caption calls carry region number 1, so the list fits only a host that takes the
// first region of a fresh count.
const std::vector<std::string> kHostStartUp = {
    "RMC_CREATECHART(hwnd, 10001, 0, 0, 348, 348, 0xFFF0F8FF, 3, 0, \"paper.jpg\", "
    "\"Comic Sans MS\", 0, 0x00000000) -> 0",
    "RMC_ADDREGIONI(10001, {5, 5, 338, 24, \"\", 0}) -> 0",
    "RMC_ADDCAPTIONI(10001, 1, {0xFFFFFFFE, 0x00000000, 14, 1, \"\"}) -> 0",
    "RMC_SETCAPTIONTEXT(10001, 1, \"Qwelt RMChart demo PieChart\") -> 0",
    "RMC_SETCTRLSIZE(10001, 348, 348, 0, 1) -> 0",
};
}  // namespace

// Walks one start from construction to the drawn picture. Lines() hands over only what was logged
// since it was last read, so each check covers just the step before it and an extra read in
// between would hide calls.
TEST_F(ChartTest, HostThenPieStartUpSequence) {
  form_ = std::make_unique<TestForm>();
  form_->Init();
  host_ = MakeMainHost(*form_);
  EXPECT_EQ(host_->ChartId(), 10001);
  EXPECT_TRUE(Lines().empty()) << "construction calls nothing";

  host_->Init();
  EXPECT_EQ(Lines(), kHostStartUp);
  EXPECT_EQ(host_->RegionIndex(), 1);

  pie_ = MakeMainPie();
  EXPECT_EQ(DeferredInitCount(), 1);
  // The link has to be in place before the deferred initialisation runs: a pie without a chart
  // makes no calls there.
  pie_->Chart = host_->ChartInterface();
  EXPECT_TRUE(Lines().empty()) << "the pie waits for the deferred initialisation";

  SetEventDelivery(true);
  form_->Control()->show();
  EXPECT_TRUE(Lines().empty()) << "showing the window repeats no size call";
  RunDeferredInits();
  const std::vector<std::string> lines = Lines();
  // Two random draws for each of the four slices make 8 lines, and region, series, legend, size
  // and draw make the other 5. The test stops here on a different count, because the code below
  // indexes into the list.
  ASSERT_EQ(lines.size(), 8u + 5u);

  // Four random slices: a colour from the first 60 named colours, then a
  // value from 10 to 60, slice by slice.
  std::vector<int32_t> colors;
  std::vector<double> values;
  for (size_t i = 0; i < 4; ++i) {
    const std::string& colorLine = lines[2 * i];
    const std::string& valueLine = lines[2 * i + 1];
    EXPECT_EQ(CallOf(colorLine), "RMC_RND(1, 60)");
    EXPECT_EQ(CallOf(valueLine), "RMC_RND(10, 60)");
    // The draws differ from run to run, so the expected series is built from the results in the
    // log rather than from fixed numbers.
    colors.push_back(NamedColor(RndResult(colorLine), 0));
    values.push_back(RndResult(valueLine));
  }
  const std::vector<std::string> rest(lines.begin() + 8, lines.end());
  // The region call is checked without its number, but the series and legend must name region 2,
  // since the host already holds region 1. After the colours, the series call carries the count 4
  // and, three places on, the explosion -2.
  const std::vector<std::string> expected = {
      "RMC_ADDREGION(10001, 10, 35, -5, -5, \"Qwelt builder software sreate RMChart\", 0) -> 0",
      "RMC_ADDGRIDLESSSERIES(10001, 2, " + Reals(values) + ", 4, " + Colors(colors) +
          ", 4, 58, 1, -2, 1, 1, 0, 0) -> 0",
      "RMC_ADDLEGEND(10001, 2, \"Label1*Label2*Label3*Label4*\", 5, 0x00C0DCC0, 1, "
      "0x00000000, 8, 0) -> 0",
      "RMC_SETCTRLSIZE(10001, 348, 348, 0, 1) -> 0",
      "RMC_DRAW(10001) -> 0",
  };
  EXPECT_EQ(rest, expected);
  EXPECT_EQ(pie_->RegionIndex(), 2);
  EXPECT_EQ(pie_->Values(), values);
  EXPECT_EQ(pie_->Colors(), colors);
  EXPECT_EQ(pie_->SliceCount(), 0) << "only a method sets the slice count";
  EXPECT_EQ(pie_->CurrentLucent(), 1);

  const QImage image = rmc::LastImage(10001);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(348, 348));
  // A look at the picture on request: QW_CHART_IMAGE names the file to write.
  const QString path = qEnvironmentVariable("QW_CHART_IMAGE");
  // Unset, the variable gives an empty path, so an ordinary run writes no file.
  if (!path.isEmpty()) {
    EXPECT_TRUE(image.save(path));
  }
}

// Chart numbers go up per host, while region numbers run on across charts: the first host holds 1,
// the pie 2, and so the second host gets 3 although its chart is new.
TEST_F(ChartTest, SecondHostAfterThePieTakesTheNextChartAndRegion) {
  StartMainChart();
  auto second = MakeMainHost(*form_);
  EXPECT_EQ(second->ChartId(), 10002);
  second->Init();
  // In a window that is already shown the control's first resize arrives
  // while the base creates it, before the chart exists; the size goes to the
  // engine all the same.
  EXPECT_EQ(Calls(), (std::vector<std::string>{
                         "RMC_SETCTRLSIZE(10002, 348, 348, 0, 1)",
                         "RMC_CREATECHART(hwnd, 10002, 0, 0, 348, 348, 0xFFF0F8FF, 3, 0, "
                         "\"paper.jpg\", \"Comic Sans MS\", 0, 0x00000000)",
                         "RMC_ADDREGIONI(10002, {5, 5, 338, 24, \"\", 0})",
                         "RMC_ADDCAPTIONI(10002, 3, {0xFFFFFFFE, 0x00000000, 14, 1, \"\"})",
                         "RMC_SETCAPTIONTEXT(10002, 3, \"Qwelt RMChart demo PieChart\")",
                         "RMC_SETCTRLSIZE(10002, 348, 348, 0, 1)",
                     }));
  EXPECT_EQ(second->RegionIndex(), 3);
  EXPECT_EQ(RegionCounter(), 3);
}

TEST_F(ChartTest, PieWithoutChartDoesNothingAtStartOrLater) {
  pie_ = MakeMainPie();
  SetEventDelivery(true);
  RunDeferredInits();
  EXPECT_TRUE(Lines().empty());
  // The skipped initialisation must not use up a region number either, or later regions would be
  // numbered one too high.
  EXPECT_EQ(RegionCounter(), 0);

  // The second argument is the index each method is called with; the block covers 0 to 7 once
  // each.
  TData style = TData::Integer(6);
  pie_->doPieStyle(style, 2);
  TData lucent = TData::Integer(0);
  pie_->doLucent(lucent, 3);
  TData explode = TData::Integer(3);
  pie_->doExplode(explode, 4);
  TData count = TData::Integer(5);
  pie_->doCount(count, 7);
  TData colors = TData::Integer(2);
  pie_->doRandomColors(colors, 1);
  // Each row is name, value and colour, so the two rows leave values 1 and 3 and colours 2 and 4.
  // The string comes after the random colours, and its own colours are the ones that must remain.
  TData data = TData::String("A;1;2\r\nB;3;4");
  pie_->doSetDataStr(data, 0);
  TData align = TData::Integer(3);
  pie_->doLegendAlign(align, 5);
  TData frame = TData::Integer(2);
  pie_->doLegendStyle(frame, 6);
  EXPECT_TRUE(Lines().empty()) << "no chart, no library call";

  // The element's own state still follows the methods.
  EXPECT_EQ(pie_->CurrentLucent(), 0);
  EXPECT_EQ(pie_->Explode, 3);
  EXPECT_EQ(pie_->Count, 5);
  // The slice count follows the two rows of the string, while Count keeps the 5 set by doCount;
  // the two are separate state.
  EXPECT_EQ(pie_->SliceCount(), 2);
  EXPECT_EQ(pie_->Values(), (std::vector<double>{1, 3}));
  EXPECT_EQ(pie_->Colors(), (std::vector<int32_t>{2, 4}));
}

TEST_F(ChartTest, MethodsBeforeTheDeferredInitialisationCallNothing) {
  form_ = std::make_unique<TestForm>();
  form_->Init();
  host_ = MakeMainHost(*form_);
  host_->Init();
  pie_ = MakeMainPie();
  pie_->Chart = host_->ChartInterface();
  // Throws away the host's start-up calls, so that the empty check below speaks for the pie alone.
  Lines();
  TData explode = TData::Integer(4);
  pie_->doExplode(explode, 4);
  TData count = TData::Integer(6);
  pie_->doCount(count, 7);
  TData data = TData::String("A;1;2");
  pie_->doSetDataStr(data, 0);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(pie_->Explode, 4);
  EXPECT_EQ(pie_->Count, 6);

  // The initialisation then starts from the state the methods left.
  SetEventDelivery(true);
  RunDeferredInits();
  const auto calls = Calls();
  // Count 6 gives 6 * 2 = 12 draws, even though the data string held a single slice. The region
  // call is then at index 12 and the series call at 13.
  ASSERT_EQ(calls.size(), 12u + 5u);
  // The 6 is the count and the 4 the explosion set above; an untouched pie has 4 and -2 in these
  // places.
  EXPECT_NE(calls[13].find(", 6, 58, 1, 4, 1, 1, 0, 0)"), std::string::npos) << calls[13];
}
