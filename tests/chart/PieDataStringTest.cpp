// Data strings through doSetDataStr: one table of texts against the slices,
// colours and legend text that reach the chart.
#include "ChartFixture.h"
#include "Cp1251.h"
#include "SysColors.h"

namespace {
// One data string with what it must turn into. The input is in Windows-1251 bytes and the expected
// legend in UTF-8, so a Cyrillic label is written differently in the two fields. In the legend
// every label, even an empty one, is followed by an asterisk.
struct DataCase {
  const char* name;
  std::string text;  // Windows-1251 bytes
  std::vector<double> values;
  std::vector<int32_t> colors;
  std::string legendUtf8;  // the trace shows texts as UTF-8
};

// A carriage return ends a line, with or without a line feed after it, but a lone line feed does
// not. Numbers are read up to the first character that does not fit, so "1.2.3" gives 1.2 and
// "$FF" gives 0. A missing field is read from the field before it, so "A;10" has the colour 10.
std::vector<DataCase> Cases() {
  // A negative colour is looked up as a system colour by its low byte: -2147483633 is 0x8000000F
  // and gives number 15, and -1 gives 255. The expected value is fetched at run time, since it
  // comes from the system colours.
  const auto sys15 = static_cast<int32_t>(GetSysColor(15));
  return {
      {"Cyrillic example",
       // Молоко, Мясо, Рыба, Овощи in Windows-1251.
       "\xCC\xEE\xEB\xEE\xEA\xEE;10;255 \r\n\xCC\xFF\xF1\xEE;20;65534\r\n"
       "\xD0\xFB\xE1\xE0;30;48896 \r\n\xCE\xE2\xEE\xF9\xE8;40;16744448",
       {10, 20, 30, 40},
       {255, 65534, 48896, 16744448},
       "Молоко*Мясо*Рыба*Овощи*"},
      {"label with a Cyrillic letter", "2020\xE3;10;255 ", {10}, {255}, "2020г*"},
      {"two fields read the colour from the value", "A;10", {10}, {10}, "A*"},
      {"no separator: label, value and colour alike", "A", {0}, {0}, "A*"},
      {"empty line in the middle", "A;1;2\r\n\r\nB;3;4", {1, 0, 3}, {2, 0, 4}, "A**B*"},
      {"trailing break adds nothing", "A;1;2\r\n", {1}, {2}, "A*"},
      {"two trailing breaks add one empty slice", "A;1;2\r\n\r\n", {1, 0}, {2, 0}, "A**"},
      {"lone LF is part of the line", "A;1;2\nB;3;4", {1}, {2}, "A*"},
      {"lone CR breaks", "A;1;2\rB;3;4", {1, 3}, {2, 4}, "A*B*"},
      {"empty text", "", {}, {}, ""},
      {"system colour", "S;5;-2147483633", {5}, {sys15}, "S*"},
      {"other negative colour", "S;5;-1", {5}, {static_cast<int32_t>(GetSysColor(255))}, "S*"},
      {"value forms", "a;1.5e2;1\r\nb;1.2.3;2\r\nc;-0.5;3", {150, 1.2, -0.5}, {1, 2, 3}, "a*b*c*"},
      {"comma and space stop the value", "a;10,5;1\r\nb; 7;2", {10, 0}, {1, 2}, "a*b*"},
      {"no hexadecimal colours", "a;1;$FF\r\nb;1;0x10\r\nc;1;", {1, 1, 1}, {0, 0, 0}, "a*b*c*"},
      {"colour keeps further separators", "a;1;7;8", {1}, {7}, "a*"},
      {"labels keep their spaces", " x y ;2;3", {2}, {3}, " x y *"},
      {"more lines than Count", "a;1;1\r\nb;2;2\r\nc;3;3\r\nd;4;4\r\ne;5;5\r\nf;6;6",
       {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, "a*b*c*d*e*f*"},
  };
}
}  // namespace

class PieDataStringTest : public ChartTest {
 protected:
  void SetUp() override {
    ChartTest::SetUp();
    StartMainChart();
  }
};

TEST_F(PieDataStringTest, TextsAgainstSlicesColoursAndLegend) {
  for (const DataCase& c : Cases()) {
    TData value = TData::String(c.text);
    pie_->doSetDataStr(value, 0);
    // The number of slices comes from the text, not from Count. For the empty text it is 0, and
    // all five calls are still made, with empty lists and the range 1 to 0.
    const std::string n = std::to_string(c.values.size());
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "RMC_SETSERIESDATA(10001, 2, 1, " + Reals(c.values) + ", " + n + ", 0)",
                           "RMC_SETSINGLEBARCOLORS(10001, 2, " + Colors(c.colors) + ", " + n + ")",
                           "RMC_SETSERIESDATARANGE(10001, 2, 1, 1, " + n + ")",
                           "RMC_SETLEGENDTEXT(10001, 2, \"" + c.legendUtf8 + "\")",
                           "RMC_DRAW(10001)",
                       }))
        << c.name;
    EXPECT_EQ(pie_->Values(), c.values) << c.name;
    EXPECT_EQ(pie_->Colors(), c.colors) << c.name;
    EXPECT_EQ(pie_->SliceCount(), static_cast<int32_t>(c.values.size())) << c.name;
    EXPECT_EQ(pie_->Count, 4) << c.name << ": the data string leaves Count alone";
  }
}

TEST_F(PieDataStringTest, SeparatorIsTheFirstCharacterOfTheSetting) {
  // Just the bar separates fields here, so the semicolon in "b;x" stays in the label.
  pie_->Separator = "|;";
  TData value = TData::String("a|1|2\r\nb;x|3|4");
  pie_->doSetDataStr(value, 0);
  EXPECT_EQ(pie_->Values(), (std::vector<double>{1, 3}));
  EXPECT_EQ(pie_->Colors(), (std::vector<int32_t>{2, 4}));
  const auto calls = Calls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[3], "RMC_SETLEGENDTEXT(10001, 2, \"a*b;x*\")");
}

TEST_F(PieDataStringTest, LinkedDataStrWins) {
  TestSource table(TData::String("t;7;8"));
  Link<&TestSource::Get>(pie_->DataStr, &table);
  TData value = TData::String("a;1;2");
  pie_->doSetDataStr(value, 0);
  EXPECT_EQ(pie_->Values(), std::vector<double>{7});
  // The incoming text is neither used nor consumed when a data point is linked.
  EXPECT_EQ(value.text, "a;1;2");
}
