// The number readers and the line and field cutting of the data string, on
// their own; whole data strings through the pie are in PieDataStringTest.
#include <gtest/gtest.h>

#include <cmath>

#include "DataString.h"

// Reading stops at the first character that cannot continue the number and keeps what came before:
// "1.2.3" gives 1.2 and "1e" gives 1. Leading blanks are not skipped, so " 3" gives 0, and a comma
// is no decimal point.
TEST(DataStringReader, RealNumbers) {
  struct Case {
    const char* field;
    double value;
  } cases[] = {
      {"10.5", 10.5}, {"10,5", 10},   {"1e2", 100},    {"1E2", 100},   {"1.5e2", 150},
      {"1.2.3", 1.2}, {"-0.5", -0.5}, {"+7", 7},       {" 3", 0},      {"", 0},
      {"abc", 0},     {".5", 0.5},    {"5.", 5},       {"2e-1", 0.2},  {"1e+3", 1000},
      {"1e", 1},      {"1ex", 1},     {"3e2.5", 300},  {"12abc", 12},  {"0e999", 0},
      {"-", 0},       {"--5", 0},     {"007", 7},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(ReadDataReal(c.field), c.value) << '"' << c.field << '"';
  }
}

TEST(DataStringReader, HugeExponentsGiveInfinityOrZeroWithoutTrouble) {
  EXPECT_TRUE(std::isinf(ReadDataReal("1e999")));
  EXPECT_EQ(ReadDataReal("1e-999"), 0.0);
  EXPECT_TRUE(std::isinf(ReadDataReal(std::string(400, '9'))));
  // The digits overflow before the exponent is applied, so the result stays infinite although the
  // written value is tiny.
  EXPECT_TRUE(std::isinf(ReadDataReal(std::string(400, '9') + "e-999")));
  // Zero times an infinite power of ten would be NaN.
  EXPECT_FALSE(std::isnan(ReadDataReal("0e99999")));
}

TEST(DataStringReader, FieldsAreCutFromTheFront) {
  std::string_view rest = "a;b;c;d";
  EXPECT_EQ(CutField(rest, ';'), "a");
  EXPECT_EQ(CutField(rest, ';'), "b");
  EXPECT_EQ(rest, "c;d");
  // Without a separator the text is returned but not consumed, so a caller cannot wait for an
  // empty rest to find the last field.
  std::string_view last = "x";
  EXPECT_EQ(CutField(last, ';'), "x");
  EXPECT_EQ(last, "x");
  std::string_view empty = ";;";
  EXPECT_EQ(CutField(empty, ';'), "");
  EXPECT_EQ(empty, ";");
}

TEST(DataStringReader, SystemColoursGoThroughTheLookup) {
  const SysColorLookup lookup = [](int index) -> uint32_t { return 0x100u + index; };
  // This value is 0x8000000F, so the lookup gets index 15 and returns 0x100 + 15 = 0x10F. Values
  // that are not negative pass through unchanged.
  EXPECT_EQ(MapSystemColor(-2147483633, lookup), 0x10F);
  EXPECT_EQ(MapSystemColor(-1, lookup), 0x1FF);
  EXPECT_EQ(MapSystemColor(255, lookup), 255);
  EXPECT_EQ(MapSystemColor(0, lookup), 0);
  // With no lookup, a system colour becomes 0.
  EXPECT_EQ(MapSystemColor(-5, nullptr), 0);
}
