/*
 * Pins down how values turn into whole numbers and into text. Texts are read up to the first
 * character that does not fit, reals round to the nearest whole number with halves going to even,
 * and kinds without a number give 0. The number cases go through both the bare rule and ToInteger,
 * so the two cannot drift apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TData.h"
#include "TextRules.h"

namespace {

TEST(Conversion, WholeNumberRuleForTexts) {
  struct Case {
    const char* text;
    int32_t expected;
  } cases[] = {
      {"0", 0},
      {"123", 123},
      {"-45", -45},
      {"+7", 7},
      {"255 ", 255},
      {"12ab", 12},
      {"", 0},
      {"-", 0},
      {"+", 0},
      {"abc", 0},
      {" 5", 0},          // a leading space stops the reading
      {"$FF", 0},         // no hexadecimal form
      {"0x10", 0},
      {"--3", 0},
      {"1.9", 1},
      {"2147483647", 2147483647},
      {"2147483648", std::numeric_limits<int32_t>::min()},  // wraps at 32 bits
      {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"4294967295", -1},
      {"4294967296", 0},
      {"4294967301", 5},
      {"-4294967297", -1},
      {"16777215", 16777215},
      {"65534", 65534},
      {"12.9", 12},
      {"-2147483633", static_cast<int32_t>(0x8000000F)},
  };
  // Texts beyond 32 bits keep their low 32 bits: 4294967301 is 4294967296 + 5 and gives 5, and
  // 4294967295 has all 32 bits set and gives -1.
  for (const Case& c : cases) {
    EXPECT_EQ(ParseWholeNumber(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(ToInteger(TData::String(c.text)), c.expected) << '"' << c.text << '"';
  }
}

TEST(Conversion, RealsRoundHalvesToEven) {
  struct Case {
    double value;
    int32_t expected;
  } cases[] = {
      {0.5, 0},      {1.5, 2},          {2.5, 2},   {3.5, 4},   {-0.5, 0},
      {-1.5, -2},    {-2.5, -2},        {0.49, 0},  {0.51, 1},  {2.4999, 2},
      {-2.6, -3},    {1e12, 2147483647}, {-1e12, std::numeric_limits<int32_t>::min()},
      {std::nan(""), 0},
  };
  // Unlike texts, reals out of range stop at the nearest limit: 1e12 gives 2147483647 and does not
  // wrap. Not-a-number gives 0.
  for (const Case& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
    EXPECT_EQ(ToInteger(TData::Real(c.value)), c.expected) << c.value;
  }
}

TEST(Conversion, ToIntegerOfOtherKindsIsZero) {
  EXPECT_EQ(ToInteger(TData::Integer(-77)), -77);
  EXPECT_EQ(ToInteger(TData::Null()), 0);
  EXPECT_EQ(ToInteger(TData::NoData()), 0);
  EXPECT_EQ(ToInteger(TData::View(nullptr)), 0);
}

TEST(Conversion, ToText) {
  struct Case {
    TData value;
    std::string expected;
  } cases[] = {
      {TData::Integer(0), "0"},
      {TData::Integer(-2147483647 - 1), "-2147483648"},
      {TData::Integer(12345), "12345"},
      {TData::String("as is \xCC\xEE"), "as is \xCC\xEE"},
      {TData::Real(2.5), "2.5"},
      {TData::Real(-0.125), "-0.125"},
      {TData::Real(10), "10"},
      {TData::Null(), ""},
      {TData::NoData(), ""},
  };
  // String bytes above 0x7F must come through unchanged, and a whole real such as 10 gets no
  // decimal point.
  for (const Case& c : cases) EXPECT_EQ(ToText(c.value), c.expected);
}

TEST(Conversion, RealTextReadsBackToTheSameReal) {
  for (double v : {0.1, 1.0 / 3.0, 1e-7, 123456.789, -2.75e20}) {
    // Compared exactly, so the text must carry enough digits; a shortened 1/3 would read back as
    // another real.
    EXPECT_EQ(std::stod(RealToText(v)), v) << v;
  }
}

TEST(Conversion, MarkedKindConvertsAsItsKindProper) {
  TData v = TData::Integer(9);
  // The mark is an extra bit within the kind, so a conversion that compared the kind without
  // masking it would miss the integer.
  v.kind |= kDispatchMark;
  EXPECT_EQ(ToInteger(v), 9);
  EXPECT_EQ(ToText(v), "9");
}

}  // namespace
