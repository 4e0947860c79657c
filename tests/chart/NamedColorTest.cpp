/*
 * Checks the lookup from a colour index to an ARGB value: the index is cut to its low byte, 0 to
 * 173 give a table entry, and higher bytes give the caller's fallback.
 */
#include <gtest/gtest.h>

#include "NamedColor.h"

TEST(NamedColor, EntriesAtTheMarkedPlaces) {
  struct Case {
    int32_t index;
    uint32_t color;
  } cases[] = {
      {0, 0xFFF0F8FF},   {7, 0xFF6699FF},   {8, 0xFFCCCC33},   {11, 0xFF000000},
      {52, 0x00000000},  {60, 0xFFB22222},  {163, 0xFFFFFFFE}, {170, 0xFFFFFFFF},
      {172, 0xFFFFFF00}, {173, 0xFF9ACD32},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<uint32_t>(NamedColor(c.index, 12345)), c.color) << c.index;
  }
}

// Entry 52 is the one fully transparent colour.
TEST(NamedColor, EveryEntryButOneIsOpaque) {
  for (int32_t i = 0; i < kNamedColorCount; ++i) {
    const auto alpha = static_cast<uint32_t>(NamedColor(i, 0)) >> 24;
    EXPECT_EQ(alpha, i == 52 ? 0u : 0xFFu) << i;
  }
}

TEST(NamedColor, OutsideTheTableGivesTheFallbackUnchanged) {
  for (int32_t index : {174, 200, 255}) {
    EXPECT_EQ(NamedColor(index, 12345), 12345) << index;
    EXPECT_EQ(NamedColor(index, -7), -7) << index;
  }
}

TEST(NamedColor, OnlyTheLowByteOfTheIndexCounts) {
  EXPECT_EQ(static_cast<uint32_t>(NamedColor(256, 1)), 0xFFF0F8FFu);
  // 256 + 163 = 419 has the low byte 163; likewise -256 has the low byte 0 and so gives the first
  // entry.
  EXPECT_EQ(static_cast<uint32_t>(NamedColor(256 + 163, 1)), 0xFFFFFFFEu);
  EXPECT_EQ(NamedColor(-1, 99), 99);  // low byte 255
  EXPECT_EQ(static_cast<uint32_t>(NamedColor(-256, 1)), 0xFFF0F8FFu);
}
