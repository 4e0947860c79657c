/*
 * Checks the four tables that turn a setting's choice into an engine code: each looks at the low
 * byte of the choice and gives a default code for bytes outside its range.
 */
#include <gtest/gtest.h>

#include "PieCodes.h"

namespace {
struct Case {
  int32_t choice;
  int32_t code;
};

void ExpectCodes(int32_t (*table)(int32_t), std::initializer_list<Case> cases, const char* name) {
  for (const auto& c : cases) EXPECT_EQ(table(c.choice), c.code) << name << " " << c.choice;
}
}  // namespace

// 263 has the low byte 7 and gives 58, while -1 has the low byte 255 and falls back to 51.
TEST(PieCodes, PieStyle) {
  ExpectCodes(&PieStyleCode,
              {{0, 51}, {1, 52}, {4, 55}, {6, 57}, {7, 58}, {8, 51}, {255, 51}, {256, 51},
               {263, 58}, {-1, 51}},
              "PieStyleCode");
}

TEST(PieCodes, ValueLabels) {
  ExpectCodes(&ValueLabelCode,
              {{0, 0}, {1, 1}, {2, 5}, {3, 6}, {4, 7}, {5, 8}, {6, 11}, {7, 15}, {8, 16},
               {9, 17}, {10, 0}, {255, 0}, {257, 1}},
              "ValueLabelCode");
}

TEST(PieCodes, LegendAlign) {
  ExpectCodes(&LegendAlignCode,
              {{0, -1}, {1, 1}, {5, 5}, {21, 21}, {22, -1}, {255, -1}, {256, -1}, {261, 5}},
              "LegendAlignCode");
}

TEST(PieCodes, LegendStyle) {
  ExpectCodes(&LegendStyleCode,
              {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}, {255, 1}, {260, 5}},
              "LegendStyleCode");
}
