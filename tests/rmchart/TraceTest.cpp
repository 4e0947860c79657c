// Trace lines are compared literally by the suites of the layers above, so
// their exact text is pinned here.

#include <QWidget>
#include <cstring>

#include "Cp1251.h"
#include "EngineFixture.h"

namespace rmctest {
namespace {

// Starts trace capture for every test and reads it back through rmc::TakeTraceLines. Taking the
// lines also empties the store, so tests that build a chart first take and drop its lines before
// making the calls they check.
class TraceTest : public EngineTest {
 protected:
  // Capture starts last, so engine calls made by the base set-up do not turn up among the lines a
  // test takes.
  void SetUp() override {
    EngineTest::SetUp();
    rmc::StartTraceCapture();
  }
  // Takes what was captured since the last take and expects exactly one line. EXPECT is used
  // because ASSERT cannot return from a function that yields a string; the empty check then keeps
  // back() off an empty vector after a failed count.
  std::string OnlyLine() {
    const auto lines = rmc::TakeTraceLines();
    EXPECT_EQ(lines.size(), 1u);
    return lines.empty() ? std::string() : lines.back();
  }
};

TEST_F(TraceTest, HostCallsAsTheHostMakesThem) {
  QWidget host;
  // The window is expected as the word hwnd, since its address would differ from run to run.
  // Colours are padded to eight hex digits, so the closing 0 reads 0x00000000.
  RMC_CREATECHART(reinterpret_cast<RMC_HWND>(&host), kChart, 0, 0, 348, 348, 0xFFF0F8FF, 3, 0,
                  "paper.jpg", "Comic Sans MS", 0, 0);
  // Zeroed, so the text and flag left unset below have a known form in the line: \"\" and 0.
  RMC_RegionRecord region{};
  region.left = 5;
  region.top = 5;
  region.width = 338;
  region.height = 24;
  RMC_ADDREGIONI(kChart, &region);
  RMC_CaptionRecord caption{};
  caption.bgColor = 0xFFFFFFFE;
  caption.fontSize = 14;
  caption.bold = 1;
  RMC_ADDCAPTIONI(kChart, 1, &caption);
  RMC_SETCAPTIONTEXT(kChart, 1, "Qwelt RMChart demo PieChart");
  RMC_SETCTRLSIZE(kChart, 348, 348, 0, 1);
  RMC_DRAW2CLIPBOARD(kChart, 3);
  EXPECT_EQ(rmc::TakeTraceLines(),
            (std::vector<std::string>{
                "RMC_CREATECHART(hwnd, 10001, 0, 0, 348, 348, 0xFFF0F8FF, 3, 0, \"paper.jpg\", "
                "\"Comic Sans MS\", 0, 0x00000000) -> 0",
                "RMC_ADDREGIONI(10001, {5, 5, 338, 24, \"\", 0}) -> 0",
                "RMC_ADDCAPTIONI(10001, 1, {0xFFFFFFFE, 0x00000000, 14, 1, \"\"}) -> 0",
                "RMC_SETCAPTIONTEXT(10001, 1, \"Qwelt RMChart demo PieChart\") -> 0",
                "RMC_SETCTRLSIZE(10001, 348, 348, 0, 1) -> 0",
                "RMC_DRAW2CLIPBOARD(10001, 3) -> 0",
            }));
}

TEST_F(TraceTest, SeriesCallsWithArraysAndCodes) {
  MakeChart();
  rmc::TakeTraceLines();
  const double values[] = {10, 20, 30, 40};
  // Given in decimal but traced in hex: 65534 is 0x0000FFFE, 48896 is 0x0000BF00 and 16744448 is
  // 0x00FF8000.
  const uint32_t colors[] = {255, 65534, 48896, 16744448};
  RMC_ADDGRIDLESSSERIES(kChart, 1, values, 4, colors, 4, 58, 1, -2, 1, 1, 0, 0);
  RMC_SETSERIESSTYLE(kChart, 1, 1, 57);
  // Whole values have no decimal point, 1e20 becomes 1e+20, and a third gets sixteen digits,
  // enough to read back as the same double.
  const double reals[] = {10.5, 1e20, -0.25, 1.0 / 3};
  RMC_SETSERIESDATA(kChart, 1, 1, reals, 4, 0);
  RMC_SETSERIESDATARANGE(kChart, 1, 1, 1, 4);
  EXPECT_EQ(rmc::TakeTraceLines(),
            (std::vector<std::string>{
                "RMC_ADDGRIDLESSSERIES(10001, 1, [10 20 30 40], 4, [0x000000FF 0x0000FFFE "
                "0x0000BF00 0x00FF8000], 4, 58, 1, -2, 1, 1, 0, 0) -> 0",
                "RMC_SETSERIESSTYLE(10001, 1, 1, 57) -> 0",
                "RMC_SETSERIESDATA(10001, 1, 1, [10.5 1e+20 -0.25 0.3333333333333333], 4, 0) -> 0",
                "RMC_SETSERIESDATARANGE(10001, 1, 1, 1, 4) -> 0",
            }));
}

TEST_F(TraceTest, LegendColoursAndNegativeSystemColours) {
  MakeChart();
  rmc::TakeTraceLines();
  RMC_ADDLEGEND(kChart, 1, "Label1*Label2*", 5, 0xC0DCC0, 1, 0, 8, 0);
  // The top bit is set, so this is negative as a signed number; it must still be traced as plain
  // hex. No series was added here and the call returns -3, yet its array is shown in full.
  const uint32_t colors[] = {0x8000000F};
  RMC_SETSINGLEBARCOLORS(kChart, 1, colors, 1);
  EXPECT_EQ(rmc::TakeTraceLines(),
            (std::vector<std::string>{
                "RMC_ADDLEGEND(10001, 1, \"Label1*Label2*\", 5, 0x00C0DCC0, 1, 0x00000000, 8, 0) -> 0",
                "RMC_SETSINGLEBARCOLORS(10001, 1, [0x8000000F], 1) -> -3",
            }));
}

TEST_F(TraceTest, TextsAreUtf8WithEscapes) {
  MakeChart();
  rmc::TakeTraceLines();
  // The engine is handed one CP1251 byte per letter, while the trace must hold UTF-8, so the text
  // has to be converted on its way into the line.
  const std::string cyrillic = Utf8ToCp1251("Молоко*Мясо*");
  RMC_ADDLEGEND(kChart, 1, cyrillic.c_str(), -1, 0, 1, 0, 8, 0);
  EXPECT_EQ(OnlyLine(),
            "RMC_ADDLEGEND(10001, 1, \"Молоко*Мясо*\", -1, 0x00000000, 1, 0x00000000, 8, 0) -> 0");
  // Quotes, backslashes, CR, LF and tab get their usual escapes, other control bytes and 0x7F two
  // upper-case hex digits. A text with line breaks thus still makes a single trace line.
  RMC_SETLEGENDTEXT(kChart, 1, "a\"b\\c\r\n\td\x01\x1f\x7f");
  EXPECT_EQ(OnlyLine(), "RMC_SETLEGENDTEXT(10001, 1, \"a\\\"b\\\\c\\r\\n\\td\\x01\\x1F\\x7F\") -> 0");
}

TEST_F(TraceTest, NullsAndErrorsAreShown) {
  // No chart exists yet, hence -1. A null text is the bare word null, which keeps it apart from an
  // empty one, shown in quotes.
  RMC_SETLEGENDTEXT(kChart, 1, nullptr);
  EXPECT_EQ(OnlyLine(), "RMC_SETLEGENDTEXT(10001, 1, null) -> -1");
  RMC_CREATECHART(nullptr, 7, 0, 0, 10, 10, 0, 0, 0, "", "", 0, 0);
  EXPECT_EQ(OnlyLine(),
            "RMC_CREATECHART(null, 7, 0, 0, 10, 10, 0x00000000, 0, 0, \"\", \"\", 0, 0x00000000) -> 0");
  RMC_ADDREGIONI(7, nullptr);  // refused, and region 1 is used up
  EXPECT_EQ(OnlyLine(), "RMC_ADDREGIONI(7, null) -> -6");
  RMC_ADDREGION(7, 0, 0, 10, 10, "", 0);  // region 2
  rmc::TakeTraceLines();
  // A null array is traced as null whatever its count says: 3 for the values, -1 for the colours.
  RMC_ADDGRIDLESSSERIES(7, 2, nullptr, 3, nullptr, -1, 51, 1, 0, 0, 0, 0, 0);
  EXPECT_EQ(OnlyLine(), "RMC_ADDGRIDLESSSERIES(7, 2, null, 3, null, -1, 51, 1, 0, 0, 0, 0, 0) -> -6");
  const double one[] = {1};
  // With a real pointer but a negative count no element may be read, so the brackets stay empty
  // while -4 is shown as passed.
  RMC_SETSERIESDATA(7, 2, 1, one, -4, 0);
  EXPECT_EQ(OnlyLine(), "RMC_SETSERIESDATA(7, 2, 1, [], -4, 0) -> -3");
}

TEST_F(TraceTest, RecordTextIsReadToItsFullWidthWithoutTerminator) {
  MakeChart();
  rmc::TakeTraceLines();
  RMC_RegionRecord region{};
  // Leaves no zero byte in the field, so only its width, the 201 characters expected below, can
  // end the text.
  std::memset(region.text, 'x', sizeof region.text);
  region.flag = 1;
  region.fill[0] = 'y';  // must not leak into the text
  RMC_ADDREGIONI(kChart, &region);
  EXPECT_EQ(OnlyLine(),
            "RMC_ADDREGIONI(10001, {0, 0, 0, 0, \"" + std::string(201, 'x') + "\", 1}) -> 0");
}

TEST_F(TraceTest, RandomCallsShowTheirResult) {
  // The number is random, so the expected line is built from what the call returned.
  const int32_t value = RMC_RND(1, 60);
  EXPECT_EQ(OnlyLine(), "RMC_RND(1, 60) -> " + std::to_string(value));
}

TEST_F(TraceTest, LibraryCallsShowPointersAsWords) {
  ASSERT_EQ(MakeChart(kChart, 20, 10), RMC_OK);
  rmc::TakeTraceLines();
  int32_t size = 0;
  int32_t width = 0;
  // Pointers show only as ptr or null. Without a buffer this is a size query, which answers -15
  // and still counts as a traced call.
  RMC_DRAW2BUFFER(kChart, RMC_IMAGE_PNG, 20, 10, 0, nullptr, &size);
  RMC_GETCHARTSIZE(kChart, &width, nullptr);
  RMC_GETREGIONNUMBER(kChart, 1);
  RMC_LASTERRORDETAIL(nullptr, 0);
  RMC_SETTEXTENCODING(RMC_TEXT_UTF8);
  RMC_DELETECHART(kChart);
  RMC_GETVERSION();  // changes nothing: not traced
  RMC_GETVERSIONTEXT();
  RMC_ERRORTEXT(RMC_E_IO);
  const std::vector<std::string> expected = {
      "RMC_DRAW2BUFFER(10001, 1, 20, 10, 0, null, ptr) -> -15",
      "RMC_GETCHARTSIZE(10001, ptr, null) -> -6",
      "RMC_GETREGIONNUMBER(10001, 1) -> 1",
      "RMC_LASTERRORDETAIL(null, 0) -> 0",
      "RMC_SETTEXTENCODING(1) -> 0",
      "RMC_DELETECHART(10001) -> 0",
  };
  EXPECT_EQ(rmc::TakeTraceLines(), expected);
}

TEST_F(TraceTest, NothingIsCollectedAfterStop) {
  // The call made between stop and start must not surface once capture runs again.
  rmc::StopTraceCapture();
  RMC_DRAW(kChart);
  rmc::StartTraceCapture();
  EXPECT_TRUE(rmc::TakeTraceLines().empty());
}

TEST_F(TraceTest, TraceFileGetsEveryLineAtOnce) {
  const QString file = dir_.filePath("trace.txt");
  // Must be set before StartAfresh, which is when the engine opens the file.
  setenv("RMCHART_TRACE", file.toLocal8Bit().constData(), 1);
  StartAfresh();  // as a new process: it opens the file, and captures nothing yet
  // The capture begun in SetUp ended with StartAfresh, so it is started again here.
  rmc::StartTraceCapture();
  RMC_DRAW(kChart);
  // Read while the engine still holds the file open: lines are flushed.
  EXPECT_EQ(ReadFile(file), "RMC_DRAW(10001) -> -1\n");
  // The second line must be added after the first, not replace it.
  RMC_SETCTRLSTYLE(kChart, 2);
  EXPECT_EQ(ReadFile(file), "RMC_DRAW(10001) -> -1\nRMC_SETCTRLSTYLE(10001, 2) -> -1\n");
  EXPECT_EQ(rmc::TakeTraceLines().size(), 2u);  // the capture sees the same lines
}

}  // namespace
}  // namespace rmctest
