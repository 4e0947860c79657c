// Every call refuses bad arguments with its code and leaves the chart as it
// was. The chart file written before and after is the proof of "as it was":
// it holds every field of the chart.

#include <functional>
#include <limits>

#include "EngineFixture.h"

namespace rmctest {
namespace {

// One row of the table: the code a call must return and the call itself, kept as a closure so that
// it runs in the test's loop, after SetUp has built the chart. The text names the row in failure
// messages, and its beginning also matters: the test counts the rows that start with "region ".
struct BadCall {
  const char* what;
  int32_t expected;
  std::function<int32_t()> call;
};

// One byte more than 16 MiB, 16,777,217 characters, for the rows that expect RMC_E_TOOLONG. It
// lives at namespace scope because the closures keep a bare pointer into it.
const std::string kLongText(16 * 1024 * 1024 + 1, 'a');
// Three elements only. The rows that pass a count of 10'000'001 or -3 with this array rely on the
// count being refused before an element past the third is read.
const double kValues[] = {1, 2, 3};
const uint32_t kColors[] = {1, 2, 3};

// The rows lean on what SetUp builds: region 1 has a caption but no series or legend, region 2 has
// one series and a legend but no caption. Changing that layout changes which code a row gets. The
// row "data past the value limit" asks for three values from index 9'999'999; counted from 1, the
// last would be number 10'000'001, the same total that the series row with too many values is
// refused for.
std::vector<BadCall> BadCalls() {
  // The [=] closures copy this pointer, not the text, which spares a 16 MiB copy for each row. It
  // stays valid after the return because the string is a constant outside the function.
  const char* longText = kLongText.c_str();
  return {
      {"draw unknown chart", RMC_E_NOCHART, [] { return RMC_DRAW(999); }},
      {"create with an id in use", RMC_E_EXISTS,
       [] { return RMC_CREATECHART(nullptr, kChart, 0, 0, 10, 10, 0, 0, 0, "", "", 0, 0); }},
      {"create with negative width", RMC_E_ARGUMENT,
       [] { return RMC_CREATECHART(nullptr, 5, 0, 0, -1, 10, 0, 0, 0, "", "", 0, 0); }},
      {"create with a huge size", RMC_E_ARGUMENT,
       [] { return RMC_CREATECHART(nullptr, 5, 0, 0, 20000, 10, 0, 0, 0, "", "", 0, 0); }},
      {"create with style 6", RMC_E_ARGUMENT,
       [] { return RMC_CREATECHART(nullptr, 5, 0, 0, 10, 10, 0, 6, 0, "", "", 0, 0); }},
      {"create with null picture", RMC_E_NULL,
       [] { return RMC_CREATECHART(nullptr, 5, 0, 0, 10, 10, 0, 0, 0, nullptr, "", 0, 0); }},
      {"create with long font name", RMC_E_TOOLONG,
       [=] { return RMC_CREATECHART(nullptr, 5, 0, 0, 10, 10, 0, 0, 0, "", longText, 0, 0); }},
      {"size unknown chart", RMC_E_NOCHART, [] { return RMC_SETCTRLSIZE(999, 10, 10, 0, 1); }},
      {"negative size", RMC_E_ARGUMENT, [] { return RMC_SETCTRLSIZE(kChart, 10, -10, 0, 1); }},
      {"style 7", RMC_E_ARGUMENT, [] { return RMC_SETCTRLSTYLE(kChart, 7); }},
      {"region record null", RMC_E_NULL, [] { return RMC_ADDREGIONI(kChart, nullptr); }},
      {"region on unknown chart", RMC_E_NOCHART,
       [] { return RMC_ADDREGION(999, 0, 0, 1, 1, "", 0); }},
      {"region with null footer", RMC_E_NULL,
       [] { return RMC_ADDREGION(kChart, 0, 0, 1, 1, nullptr, 0); }},
      {"region with long footer", RMC_E_TOOLONG,
       [=] { return RMC_ADDREGION(kChart, 0, 0, 1, 1, longText, 0); }},
      {"region far outside", RMC_E_ARGUMENT,
       [] { return RMC_ADDREGION(kChart, std::numeric_limits<int32_t>::min(), 0, 1, 1, "", 0); }},
      {"caption on unknown region", RMC_E_NOREGION,
       [] {
         // A real, zeroed record, so that the unknown region 99 is what gets refused and not a
         // null pointer.
         RMC_CaptionRecord c{};
         return RMC_ADDCAPTIONI(kChart, 99, &c);
       }},
      {"caption record null", RMC_E_NULL, [] { return RMC_ADDCAPTIONI(kChart, 1, nullptr); }},
      {"caption text without caption", RMC_E_ARGUMENT,
       [] { return RMC_SETCAPTIONTEXT(kChart, 2, "x"); }},
      {"caption text too long", RMC_E_TOOLONG,
       [=] { return RMC_SETCAPTIONTEXT(kChart, 1, longText); }},
      {"caption text null", RMC_E_NULL, [] { return RMC_SETCAPTIONTEXT(kChart, 1, nullptr); }},
      {"series on unknown region", RMC_E_NOREGION,
       [] { return RMC_ADDGRIDLESSSERIES(kChart, 9, kValues, 3, kColors, 3, 51, 1, 0, 0, 0, 0, 0); }},
      {"series with negative count", RMC_E_ARGUMENT,
       [] { return RMC_ADDGRIDLESSSERIES(kChart, 2, kValues, -3, kColors, 3, 51, 1, 0, 0, 0, 0, 0); }},
      {"series with too many values", RMC_E_TOOLONG,
       [] {
         return RMC_ADDGRIDLESSSERIES(kChart, 2, kValues, 10'000'001, kColors, 3, 51, 1, 0, 0, 0,
                                      0, 0);
       }},
      {"series with null colours", RMC_E_NULL,
       [] { return RMC_ADDGRIDLESSSERIES(kChart, 2, kValues, 3, nullptr, 3, 51, 1, 0, 0, 0, 0, 0); }},
      {"series style 59", RMC_E_ARGUMENT,
       [] { return RMC_ADDGRIDLESSSERIES(kChart, 2, kValues, 3, kColors, 3, 59, 1, 0, 0, 0, 0, 0); }},
      {"series value label 2", RMC_E_ARGUMENT,
       [] { return RMC_ADDGRIDLESSSERIES(kChart, 2, kValues, 3, kColors, 3, 51, 1, 0, 0, 2, 0, 0); }},
      {"data of series 2", RMC_E_NOSERIES,
       [] { return RMC_SETSERIESDATA(kChart, 2, 2, kValues, 3, 0); }},
      {"data of series 0", RMC_E_NOSERIES,
       [] { return RMC_SETSERIESDATA(kChart, 2, 0, kValues, 3, 0); }},
      {"data in a region without series", RMC_E_NOSERIES,
       [] { return RMC_SETSERIESDATA(kChart, 1, 1, kValues, 3, 0); }},
      {"data null", RMC_E_NULL, [] { return RMC_SETSERIESDATA(kChart, 2, 1, nullptr, 3, 0); }},
      {"data negative count", RMC_E_ARGUMENT,
       [] { return RMC_SETSERIESDATA(kChart, 2, 1, kValues, -1, 0); }},
      {"data negative first index", RMC_E_ARGUMENT,
       [] { return RMC_SETSERIESDATA(kChart, 2, 1, kValues, 3, -1); }},
      {"data past the value limit", RMC_E_TOOLONG,
       [] { return RMC_SETSERIESDATA(kChart, 2, 1, kValues, 3, 9'999'999); }},
      {"colours in a region without series", RMC_E_NOSERIES,
       [] { return RMC_SETSINGLEBARCOLORS(kChart, 1, kColors, 3); }},
      {"colours null", RMC_E_NULL, [] { return RMC_SETSINGLEBARCOLORS(kChart, 2, nullptr, 1); }},
      {"range starting at 0", RMC_E_ARGUMENT,
       [] { return RMC_SETSERIESDATARANGE(kChart, 2, 1, 0, 3); }},
      {"range backwards", RMC_E_ARGUMENT,
       [] { return RMC_SETSERIESDATARANGE(kChart, 2, 1, 3, 2); }},
      {"series style 50", RMC_E_ARGUMENT, [] { return RMC_SETSERIESSTYLE(kChart, 2, 1, 50); }},
      {"lucent of missing series", RMC_E_NOSERIES,
       [] { return RMC_SETSERIESLUCENT(kChart, 2, 3, 1); }},
      {"explode of unknown chart", RMC_E_NOCHART,
       [] { return RMC_SETSERIESEXPLODEMODE(999, 2, 1, 1); }},
      {"legend text where no legend", RMC_E_NOLEGEND,
       [] { return RMC_SETLEGENDTEXT(kChart, 1, "x"); }},
      {"legend text too long", RMC_E_TOOLONG,
       [=] { return RMC_SETLEGENDTEXT(kChart, 2, longText); }},
      {"legend alignment 22", RMC_E_ARGUMENT,
       [] { return RMC_SETLEGENDALIGNMENT(kChart, 2, 22); }},
      {"legend alignment 0", RMC_E_ARGUMENT, [] { return RMC_SETLEGENDALIGNMENT(kChart, 2, 0); }},
      {"legend style 6", RMC_E_ARGUMENT, [] { return RMC_SETLEGENDSTYLE(kChart, 2, 6); }},
      {"legend with null text", RMC_E_NULL,
       [] { return RMC_ADDLEGEND(kChart, 2, nullptr, 1, 0, 1, 0, 8, 0); }},
      {"legend with negative font", RMC_E_ARGUMENT,
       [] { return RMC_ADDLEGEND(kChart, 2, "", 1, 0, 1, 0, -8, 0); }},
      {"write with null name", RMC_E_NULL, [] { return RMC_WRITERMCFILE(kChart, nullptr); }},
      {"write with empty name", RMC_E_IO, [] { return RMC_WRITERMCFILE(kChart, ""); }},
      {"load with null name", RMC_E_NULL,
       [] { return RMC_CREATECHARTFROMFILE(nullptr, kChart, 0, 0, 0, nullptr); }},
      {"load a missing file", RMC_E_IO,
       [] { return RMC_CREATECHARTFROMFILE(nullptr, kChart, 0, 0, 0, "/nonexistent/x.rmc"); }},
      {"jpeg of unknown chart", RMC_E_NOCHART,
       [] { return RMC_DRAW2FILE(999, "x.jpg", 10, 10, 75); }},
      {"clipboard of unknown chart", RMC_E_NOCHART, [] { return RMC_DRAW2CLIPBOARD(999, 3); }},
  };
}

// Gives each test a fresh chart with one of everything the bad calls aim at, so that a row fails
// for the argument it names and not because its target is missing.
class CallCheckTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_EQ(MakeChart(), RMC_OK);  // region 1
    RMC_CaptionRecord caption{};
    caption.fontSize = 14;
    ASSERT_EQ(RMC_ADDCAPTIONI(kChart, 1, &caption), RMC_OK);
    // Negative width and height are accepted here, which is why the table has no row for a
    // negative region size and goes to the smallest int32_t for a position far outside.
    ASSERT_EQ(RMC_ADDREGION(kChart, 10, 35, -5, -5, "footer", 0), RMC_OK);  // region 2
    // The values 1 2 3 are what the data tests later look for in the written file, and the three
    // colours are what the single-bar test replaces.
    ASSERT_EQ(RMC_ADDGRIDLESSSERIES(kChart, 2, kValues, 3, kColors, 3, 58, 1, -2, 1, 1, 0, 0),
              RMC_OK);
    // Without this legend the rows for a bad alignment, a bad style or a text that is too long
    // would have no legend to act on in region 2.
    ASSERT_EQ(RMC_ADDLEGEND(kChart, 2, "A*B*C*", 5, 0xC0DCC0, 1, 0, 8, 0), RMC_OK);
  }
};

// Runs each row against the same chart and compares the chart file after every call, then uses the
// region numbers to see how many the refused calls took.
TEST_F(CallCheckTest, BadArgumentsGiveTheirCodeAndChangeNothing) {
  const std::string before = Snapshot();
  // Two empty snapshots would compare equal and the loop below would prove nothing.
  ASSERT_FALSE(before.empty());
  int32_t refusedRegionCalls = 0;
  for (const BadCall& bad : BadCalls()) {
    EXPECT_EQ(bad.call(), bad.expected) << bad.what;
    // The reference is not renewed between rows, so once a call does change the chart, the rows
    // after it fail as well; the first failure names the culprit.
    EXPECT_EQ(Snapshot(), before) << bad.what;
    // rfind with position 0 matches only at the start, so this is a "begins with" check. A new row
    // that calls RMC_ADDREGION or RMC_ADDREGIONI must begin with "region ", and other rows must
    // not, or the number computed below is wrong.
    if (std::string(bad.what).rfind("region ", 0) == 0) ++refusedRegionCalls;
  }
  // Nor did any of them make a chart; each refused region call used up its
  // number all the same, so the next region is the one after them.
  EXPECT_EQ(RMC_DRAW(5), RMC_E_NOCHART);
  // With a count of 0 the next number would be 3, and the two last expectations would contradict
  // each other.
  ASSERT_GT(refusedRegionCalls, 0);
  ASSERT_EQ(RMC_ADDREGION(kChart, 0, 0, 1, 1, "", 0), RMC_OK);
  // SetUp took numbers 1 and 2. The table has five rows beginning with "region ", which use up 3
  // to 7, so the region just added is 3 + 5 = 8.
  const int32_t next = 3 + refusedRegionCalls;
  // Setting a legend text serves as a probe: a region that exists without a legend answers
  // RMC_E_NOLEGEND, a number with no region answers RMC_E_NOREGION.
  EXPECT_EQ(RMC_SETLEGENDTEXT(kChart, next, "x"), RMC_E_NOLEGEND) << "region " << next << " exists";
  EXPECT_EQ(RMC_SETLEGENDTEXT(kChart, 3, "x"), RMC_E_NOREGION) << "region 3 went to a refused call";
}

TEST_F(CallCheckTest, DataFromAnIndexOverwritesAndGrows) {
  const double two[] = {7, 8};
  // The first index counts from 1, so 5 puts the two values at places 5 and 6 of a list that had
  // three.
  ASSERT_EQ(RMC_SETSERIESDATA(kChart, 2, 1, two, 2, 5), RMC_OK);
  // Slices 1..3 stay, 4 is filled with 0, 5 and 6 are the new values.
  EXPECT_NE(Snapshot().find("values 6 1 2 3 0 7 8\n"), std::string::npos);
  // Index 0 replaces the whole list instead of writing into it: six values shrink to two.
  ASSERT_EQ(RMC_SETSERIESDATA(kChart, 2, 1, two, 2, 0), RMC_OK);
  EXPECT_NE(Snapshot().find("values 2 7 8\n"), std::string::npos);
  // A null pointer is accepted when the count is 0 and empties the series; with a count of 3 the
  // same pointer gives RMC_E_NULL in the table.
  ASSERT_EQ(RMC_SETSERIESDATA(kChart, 2, 1, nullptr, 0, 0), RMC_OK);
  EXPECT_NE(Snapshot().find("values 0\n"), std::string::npos);
}

TEST_F(CallCheckTest, TextsAreCopied) {
  std::string text = "first*second*";
  ASSERT_EQ(RMC_SETLEGENDTEXT(kChart, 2, text.c_str()), RMC_OK);
  // Same length, so the string overwrites its buffer in place. An engine that had kept the pointer
  // would now write z's to the file.
  text.assign(text.size(), 'z');  // the caller reuses its memory at once
  EXPECT_NE(Snapshot().find("\"first*second*\""), std::string::npos);
}

TEST_F(CallCheckTest, SingleBarColoursGoToTheFirstSeries) {
  // The call under test takes a region but no series number, so a second series is needed to show
  // which one it picks.
  ASSERT_EQ(RMC_ADDGRIDLESSSERIES(kChart, 2, kValues, 3, kColors, 3, 51, 1, 0, 0, 0, 0, 0), RMC_OK);
  const uint32_t colors[] = {0x11, 0x22};
  ASSERT_EQ(RMC_SETSINGLEBARCOLORS(kChart, 2, colors, 2), RMC_OK);
  const std::string file = Snapshot();
  // The first match belongs to the first series, as series are written in their order.
  const auto first = file.find("slicecolors");
  ASSERT_NE(first, std::string::npos);
  const std::string expected = "slicecolors 2 0x00000011 0x00000022\n";
  EXPECT_EQ(file.substr(first, expected.size()), expected);
  // The first series now has two colours, so a line with three can only come from the second.
  EXPECT_NE(file.find("slicecolors 3", first), std::string::npos);  // second series untouched
}

}  // namespace
}  // namespace rmctest
