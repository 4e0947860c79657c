// The pie's methods after start-up: codes, pulls, random slices and colours,
// and the bounds on counts.
#include "ChartFixture.h"
#include "DeferredInit.h"
#include "Dispatch.h"
#include "NamedColor.h"

// Runs the pie's methods on a started chart and compares the codes and arrays they send to the
// engine with what the pie keeps. Random colours and values cannot be known beforehand, so the
// tests read the results of the RMC_RND calls from the trace and rebuild the expected calls from
// them. Reading the trace empties it, so each check covers the calls since the last one. Later
// tests cover the limits on slice counts, both in a running pie and at its start.
class PieTest : public ChartTest {
 protected:
  void SetUp() override {
    ChartTest::SetUp();
    StartMainChart();
  }

  // Splits the random pairs (colour, value) off the front of the lines.
  static void TakeRandomSlices(std::vector<std::string>& lines, size_t n,
                               std::vector<int32_t>& colors, std::vector<double>& values) {
    // A failed ASSERT leaves this helper only, and the calling test goes on, so colors and values
    // may then be shorter than n.
    ASSERT_GE(lines.size(), 2 * n);
    for (size_t i = 0; i < n; ++i) {
      ASSERT_EQ(CallOf(lines[2 * i]), "RMC_RND(1, 60)");
      ASSERT_EQ(CallOf(lines[2 * i + 1]), "RMC_RND(10, 60)");
      // The order in each pair matters: the colour is drawn before the value, and its number
      // becomes a colour through NamedColor.
      colors.push_back(NamedColor(RndResult(lines[2 * i]), 0));
      values.push_back(RndResult(lines[2 * i + 1]));
    }
    // What remains are the calls that follow the random draws, ready to be compared as a whole.
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(2 * n));
  }

  // Each name is closed by its own star, the last one too, so 2 gives "Label1*Label2*" and 0 gives
  // an empty text.
  static std::string Legend(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += "Label" + std::to_string(i) + "*";
    return text;
  }
};

TEST_F(PieTest, ChoicesGoThroughTheCodeTables) {
  using Method = void (TQWRMChartPie::*)(TData&, uint16_t);
  // Numbers outside a table get its fallback code: style 8 is sent as 51, alignment 22 as -1 and
  // legend style 5 as 1. The pie style uses the low byte only, so 263 = 256 + 7 is sent as 58, the
  // code of style 7. Lucent and explode go through unchanged, -1 included.
  struct Case {
    Method method;
    TData value;
    std::string call;
  } cases[] = {
      {&TQWRMChartPie::doPieStyle, TData::Integer(6), "RMC_SETSERIESSTYLE(10001, 2, 1, 57)"},
      {&TQWRMChartPie::doPieStyle, TData::Integer(8), "RMC_SETSERIESSTYLE(10001, 2, 1, 51)"},
      {&TQWRMChartPie::doPieStyle, TData::Integer(263), "RMC_SETSERIESSTYLE(10001, 2, 1, 58)"},
      {&TQWRMChartPie::doPieStyle, TData::String("3"), "RMC_SETSERIESSTYLE(10001, 2, 1, 54)"},
      {&TQWRMChartPie::doLegendAlign, TData::Integer(0), "RMC_SETLEGENDALIGNMENT(10001, 2, -1)"},
      {&TQWRMChartPie::doLegendAlign, TData::Integer(21), "RMC_SETLEGENDALIGNMENT(10001, 2, 21)"},
      {&TQWRMChartPie::doLegendAlign, TData::Integer(22), "RMC_SETLEGENDALIGNMENT(10001, 2, -1)"},
      {&TQWRMChartPie::doLegendStyle, TData::Integer(4), "RMC_SETLEGENDSTYLE(10001, 2, 5)"},
      {&TQWRMChartPie::doLegendStyle, TData::Integer(5), "RMC_SETLEGENDSTYLE(10001, 2, 1)"},
      {&TQWRMChartPie::doLegendStyle, TData::Null(), "RMC_SETLEGENDSTYLE(10001, 2, 1)"},
      {&TQWRMChartPie::doLucent, TData::Integer(0), "RMC_SETSERIESLUCENT(10001, 2, 1, 0)"},
      {&TQWRMChartPie::doExplode, TData::Integer(3), "RMC_SETSERIESEXPLODEMODE(10001, 2, 1, 3)"},
      {&TQWRMChartPie::doExplode, TData::Integer(-1), "RMC_SETSERIESEXPLODEMODE(10001, 2, 1, -1)"},
  };
  // The raw pointer is needed because unique_ptr has no ->* operator for calling through a member
  // pointer.
  for (auto& c : cases) {
    (pie_.get()->*c.method)(c.value, 0);
    EXPECT_EQ(Calls(), (std::vector<std::string>{c.call, "RMC_DRAW(10001)"})) << c.call;
  }
  // The style and legend methods affect the engine but not the settings, which keep their start
  // values. Explode and lucent are stored, so the last case of each shows here.
  EXPECT_EQ(pie_->PieStyle, 7) << "the style setting stays";
  EXPECT_EQ(pie_->LegendAlign, 5);
  EXPECT_EQ(pie_->LegendStyle, 0);
  EXPECT_EQ(pie_->Explode, -1) << "the explode mode is kept";
  EXPECT_EQ(pie_->CurrentLucent(), 0);
}

TEST_F(PieTest, LinkedDataPointWinsOverTheIncomingValue) {
  TestSource style(TData::Integer(4));
  Link<&TestSource::Get>(pie_->PieStyleData, &style);
  TestSource mode(TData::String("2"));
  // The linked value is converted like an incoming one, so the text "2" is sent as mode 2 and the
  // incoming 1 is left out.
  Link<&TestSource::Get>(pie_->ExplodeData, &mode);
  TData six = TData::Integer(6);
  pie_->doPieStyle(six, 2);
  TData one = TData::Integer(1);
  pie_->doExplode(one, 4);
  EXPECT_EQ(Calls(), (std::vector<std::string>{
                         "RMC_SETSERIESSTYLE(10001, 2, 1, 55)", "RMC_DRAW(10001)",
                         "RMC_SETSERIESEXPLODEMODE(10001, 2, 1, 2)", "RMC_DRAW(10001)"}));
  EXPECT_EQ(six.integer, 6) << "not consumed";
}

TEST_F(PieTest, RandomColorsTakeCountOverTheIncomingValue) {
  const std::vector<double> valuesBefore = pie_->Values();
  // A Count of 4 wins over the incoming 9; a Count of 0 means not set, and the 9 is used.
  for (const auto& [count, expected] : {std::pair{4, 4}, std::pair{0, 9}}) {
    pie_->Count = count;
    TData nine = TData::Integer(9);
    pie_->doRandomColors(nine, 1);
    std::vector<std::string> lines = Lines();
    // One random draw for each colour, then the colour call and the redraw.
    ASSERT_EQ(lines.size(), static_cast<size_t>(expected) + 2u);
    std::vector<int32_t> colors;
    for (int i = 0; i < expected; ++i) {
      EXPECT_EQ(CallOf(lines[static_cast<size_t>(i)]), "RMC_RND(1, 170)");
      colors.push_back(NamedColor(RndResult(lines[static_cast<size_t>(i)]), 0));
    }
    EXPECT_EQ(CallOf(lines[static_cast<size_t>(expected)]),
              "RMC_SETSINGLEBARCOLORS(10001, 2, " + Colors(colors) + ", " +
                  std::to_string(expected) + ")");
    EXPECT_EQ(CallOf(lines.back()), "RMC_DRAW(10001)");
    EXPECT_EQ(pie_->SliceCount(), expected);
    EXPECT_EQ(pie_->Colors(), colors);
    // Only colours are made anew, so after the second round the slice count is 9 while the values
    // are still those of the first pie.
    EXPECT_EQ(pie_->Values(), valuesBefore) << "values are untouched";
  }
}

TEST_F(PieTest, CountMakesRandomSlicesInOrder) {
  TData six = TData::Integer(6);
  pie_->doCount(six, 7);
  std::vector<std::string> lines = Lines();
  std::vector<int32_t> colors;
  std::vector<double> values;
  // Takes the twelve random lines off, leaving the five closing calls. Data, colours, range and
  // legend are all sent before the single redraw, so the chart is not drawn half changed.
  TakeRandomSlices(lines, 6, colors, values);
  EXPECT_EQ(CallsOf(lines), (std::vector<std::string>{
                                "RMC_SETSERIESDATA(10001, 2, 1, " + Reals(values) + ", 6, 0)",
                                "RMC_SETSINGLEBARCOLORS(10001, 2, " + Colors(colors) + ", 6)",
                                "RMC_SETSERIESDATARANGE(10001, 2, 1, 1, 6)",
                                "RMC_SETLEGENDTEXT(10001, 2, \"" + Legend(6) + "\")",
                                "RMC_DRAW(10001)",
                            }));
  EXPECT_EQ(pie_->Count, 6);
  EXPECT_EQ(pie_->SliceCount(), 6);
  // Both ends of the random range count as valid values.
  for (double v : values) {
    EXPECT_GE(v, 10);
    EXPECT_LE(v, 60);
  }
}

TEST_F(PieTest, CountWithoutRandomDataOnlyChangesTheCounts) {
  // Without random data there is nothing to make, so the new count is only stored and the engine
  // is not called, not even to redraw.
  pie_->RandomData = false;
  TData six = TData::Integer(6);
  pie_->doCount(six, 7);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(pie_->Count, 6);
  EXPECT_EQ(pie_->SliceCount(), 6);
}

TEST_F(PieTest, NegativeCountsMakeNoSlices) {
  TData minus = TData::Integer(-3);
  pie_->doCount(minus, 7);
  // The count is raised to 0, and the engine still gets the full set of calls with empty arrays;
  // this is what clears the old slices. The range then runs from 1 to 0.
  EXPECT_EQ(Calls(), (std::vector<std::string>{
                         "RMC_SETSERIESDATA(10001, 2, 1, [], 0, 0)",
                         "RMC_SETSINGLEBARCOLORS(10001, 2, [], 0)",
                         "RMC_SETSERIESDATARANGE(10001, 2, 1, 1, 0)",
                         "RMC_SETLEGENDTEXT(10001, 2, \"\")",
                         "RMC_DRAW(10001)",
                     }));
  EXPECT_EQ(pie_->SliceCount(), 0);
  EXPECT_EQ(pie_->Count, 0);

  // Only a Count of exactly 0 gives way to the incoming value. So -7 is used, becomes 0, and the
  // incoming 5 has no effect.
  pie_->Count = -7;
  TData any = TData::Integer(5);
  pie_->doRandomColors(any, 1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"RMC_SETSINGLEBARCOLORS(10001, 2, [], 0)",
                                               "RMC_DRAW(10001)"}));
  EXPECT_TRUE(pie_->Colors().empty());
}

TEST_F(PieTest, HugeCountsStopAtTheBound) {
  const auto bound = static_cast<size_t>(TQWRMChartPie::kMaxRandomSlices);
  TData huge = TData::String("2147483647");
  pie_->doCount(huge, 7);
  std::vector<std::string> lines = Lines();
  // Two random draws per slice and the five closing calls. Counted from 2 * bound these are data,
  // colours, range, legend and redraw, which is why the range is at + 2 and the legend at + 3.
  ASSERT_EQ(lines.size(), 2 * bound + 5);
  EXPECT_EQ(pie_->SliceCount(), TQWRMChartPie::kMaxRandomSlices);
  EXPECT_EQ(pie_->Count, TQWRMChartPie::kMaxRandomSlices);
  EXPECT_EQ(pie_->Values().size(), bound);
  EXPECT_EQ(CallOf(lines[2 * bound + 2]),
            "RMC_SETSERIESDATARANGE(10001, 2, 1, 1, " + std::to_string(bound) + ")");
  // The engine takes the whole legend of the largest random pie (the trace
  // shows only the start of so long a text); its last name is the last slice's.
  EXPECT_EQ(lines[2 * bound + 3].rfind("RMC_SETLEGENDTEXT(10001, 2, \"Label1*Label2*", 0), 0u);
  // The last five characters hold the result, here that the engine accepted the long legend.
  EXPECT_EQ(lines[2 * bound + 3].substr(lines[2 * bound + 3].size() - 5), " -> 0");
  // ReadSlice counts from 0 and the labels from 1, so index bound - 1 has to begin with the label
  // numbered bound.
  EXPECT_EQ(pie_->ReadSlice(static_cast<int32_t>(bound) - 1).rfind("Label" + std::to_string(bound) + ", ", 0), 0u);

  // Count has to be 0 again, or the bound it was left at would be used and the incoming number
  // would go untested.
  pie_->Count = 0;
  TData colors = TData::Integer(2147483647);
  pie_->doRandomColors(colors, 1);
  lines = Lines();
  // One draw for each colour, plus the colour call and the redraw.
  ASSERT_EQ(lines.size(), bound + 2);
  EXPECT_EQ(pie_->Colors().size(), bound);
}

// The bound cuts at both ends: 100000 is still allowed, 100001 comes back as 100000, and anything
// below 0 becomes 0.
TEST(PieBound, IsLargeEnoughForAnyRealPie) {
  EXPECT_EQ(TQWRMChartPie::BoundedCount(4), 4);
  EXPECT_EQ(TQWRMChartPie::BoundedCount(5001), 5001);
  EXPECT_EQ(TQWRMChartPie::BoundedCount(100000), 100000);
  EXPECT_EQ(TQWRMChartPie::BoundedCount(100001), 100000);
  EXPECT_EQ(TQWRMChartPie::BoundedCount(INT32_MAX), 100000);
  EXPECT_EQ(TQWRMChartPie::BoundedCount(-1), 0);
  EXPECT_EQ(TQWRMChartPie::BoundedCount(INT32_MIN), 0);
}

// Adds no set-up of its own, because its test must change the pie's settings before the pie starts
// and so builds form, host and pie itself.
class PieStartTest : public ChartTest {};

class PieStartCountTest : public ChartTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(PieStartCountTest, CountSettingOutsideTheBoundsAtStart) {
  StartMainChart();  // a pie with Count 4, to get the fixture's host
  auto pie = MakeMainPie();
  // Set before the deferred start runs, since that is when the pie reads its count.
  pie->Count = GetParam();
  pie->Chart = host_.get();
  RunDeferredInits();
  const auto calls = Calls();
  // Region, series, legend, size and redraw, without a single random draw. The pie's region is 3,
  // after the first pie's 2, and its arrays and legend text are empty.
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_NE(calls[1].find("(10001, 3, [], 0, [], 0, 58, "), std::string::npos) << calls[1];
  EXPECT_NE(calls[2].find("RMC_ADDLEGEND(10001, "), std::string::npos);
  EXPECT_NE(calls[2].find(", \"\", 5, "), std::string::npos) << calls[2];
}

INSTANTIATE_TEST_SUITE_P(NegativeAndZero, PieStartCountTest, ::testing::Values(-4, 0),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                           // Test names may hold only letters, digits and underscores, so -4 could
                           // not stand for itself.
                           return info.param < 0 ? "Negative" : "Zero";
                         });

TEST_F(PieStartTest, LucentDataAndLegendSwitchAtStart) {
  form_ = std::make_unique<TestForm>();
  // The order is form, host, pie: the host is made on the form, and the pie needs the host as its
  // chart before its deferred start.
  form_->Init();
  host_ = MakeMainHost(*form_);
  host_->Init();
  pie_ = MakeMainPie();
  pie_->Chart = host_.get();
  pie_->Legend = false;
  pie_->RandomData = false;
  TestSource lucent(TData::Integer(0));
  Link<&TestSource::Get>(pie_->LucentData, &lucent);
  SetEventDelivery(true);
  // Drops the calls of the host's own start, so that the list below begins with the pie's region.
  Lines();
  RunDeferredInits();
  // With random data off there are no RMC_RND calls, and the four slices go out with values and
  // colours of 0. With the legend off no RMC_ADDLEGEND stands between series and size.
  EXPECT_EQ(Calls(), (std::vector<std::string>{
                         "RMC_ADDREGION(10001, 10, 35, -5, -5, \"Qwelt builder software sreate "
                         "RMChart\", 0)",
                         "RMC_ADDGRIDLESSSERIES(10001, 2, [0 0 0 0], 4, [0x00000000 0x00000000 "
                         "0x00000000 0x00000000], 4, 58, 1, -2, 0, 1, 0, 0)",
                         "RMC_SETCTRLSIZE(10001, 348, 348, 0, 1)",
                         "RMC_DRAW(10001)",
                     }));
  // The linked 0 is pulled during the start and kept as the current state, though no lucent method
  // was called.
  EXPECT_EQ(pie_->CurrentLucent(), 0);
}
