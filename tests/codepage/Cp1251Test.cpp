/*
 * Checks the conversions between Windows-1251 and both UTF-8 and UTF-16: bytes must survive the
 * way there and back, and what the code page lacks must turn into a question mark.
 */
#include <gtest/gtest.h>

#include "Cp1251.h"

TEST(Cp1251, EveryCodeRoundTrips) {
  // The range takes in the zero byte and 0x98, which the code page leaves unassigned.
  for (int code = 0; code < 256; ++code) {
    const std::string one(1, static_cast<char>(code));
    EXPECT_EQ(Utf16ToCp1251(Cp1251ToUtf16(one)), one) << code;
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(one)), one) << code;
  }
}

TEST(Cp1251, CyrillicAndSpecials) {
  struct Case {
    const char* utf8;
    const char* cp1251;
  } cases[] = {
      {"Молоко", "\xCC\xEE\xEB\xEE\xEA\xEE"},
      {"Ёё", "\xA8\xB8"},
      {"€№", "\x88\xB9"},
      {"abc", "abc"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251) << c.utf8;
    EXPECT_EQ(Cp1251ToUtf8(c.cp1251), c.utf8) << c.utf8;
  }
}

TEST(Cp1251, OutsideTheCodePageBecomesQuestionMark) {
  EXPECT_EQ(Utf8ToCp1251("\xE4\xB8\xAD"), "?");          // a CJK character
  EXPECT_EQ(Utf8ToCp1251("a\xF0\x9F\x98\x80" "b"), "a?b");  // outside the BMP: one "?"
  EXPECT_EQ(Utf16ToCp1251(u"\U0001F600"), "?");
  EXPECT_EQ(Utf8ToCp1251("\xFF\xC3"), "??");              // malformed bytes
}
