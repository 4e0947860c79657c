/*
 * Checks how text is read as a 32-bit integer, in plain, signed, "$" and "0x" form, and which
 * texts count as not yet finished.
 */
#include <gtest/gtest.h>

#include "NumberText.h"

TEST(NumberText, ReadsTheFourForms) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  } cases[] = {
      {"0", 0},
      {"12", 12},
      {"007", 7},
      {"+5", 5},
      {"-5", -5},
      {"$1f", 31},
      {"$1F", 31},
      {"0x1F", 31},
      {"0X1f", 31},
      {"$ffffffff", -1},
      {"0x80000000", INT32_MIN},
      {"-2147483648", INT32_MIN},
      {"2147483647", INT32_MAX},
      {"4294967297", 1},   // wraps to 32 bits
      {"-4294967297", -1},
      {"12a", std::nullopt},
      {"a12", std::nullopt},
      {"1 2", std::nullopt},
      {" 1", std::nullopt},
      {"--1", std::nullopt},
      {"+-1", std::nullopt},
      {"-$1", std::nullopt},
      {"$-1", std::nullopt},
      {"$g", std::nullopt},
      {"0x", std::nullopt},
      {"0x0x1", std::nullopt},
      {"1.5", std::nullopt},
      {"", std::nullopt},
  };
  // Values wrap modulo 2^32: $ffffffff gives -1, and 4294967297 leaves 1.
  for (const auto& c : cases) EXPECT_EQ(ReadNumberText(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, UnfinishedTextsWouldReadWithAZeroAppended) {
  for (const char* text : {"", "-", "+", "$", "0x", "0X"}) {
    EXPECT_TRUE(IsUnfinishedNumberText(text)) << '"' << text << '"';
  }
  // "12" would also read with a 0 appended, but it reads already and so is finished; "$$" does not
  // read even as "$$0".
  for (const char* text : {"0", "12", "$1", "a", "-a", "12a", "x", "$$", "0x1"}) {
    EXPECT_FALSE(IsUnfinishedNumberText(text)) << '"' << text << '"';
  }
}
