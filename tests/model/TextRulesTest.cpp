// Where a text's lines end. The list, the table's column list and the data
// string all cut by this one rule; the whole-number rule is in ConversionTest.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "TextRules.h"

namespace {
using Lines = std::vector<std::string_view>;

TEST(CutIntoLines, CutsAtCarriageReturnsWithTheirLineFeeds) {
  struct Case {
    std::string_view text;
    Lines lines;
  };
  const std::vector<Case> cases = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\n", {"a"}},                  // a final break starts no line
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb", {"a", "b"}},              // CR alone breaks too
      {"a\nb", {"a\nb"}},                // LF alone is part of the line
      {"a\nb\n", {"a\nb\n"}},
      {"a\n\r", {"a\n"}},
      {"a\r\n\r\nb", {"a", "", "b"}},    // an empty line counts
      {"a\r\n\r\n", {"a", ""}},
      {"\r\n", {""}},
      {"a \r\nb ", {"a ", "b "}},        // nothing is trimmed
      {"a\r\r\nb", {"a", "", "b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(CutIntoLines(c.text), c.lines) << c.text;
}

TEST(CutIntoLines, GivesViewsIntoTheTextItself) {
  const std::string text(200000, '\r');  // 200 000 empty lines
  const Lines lines = CutIntoLines(text);
  ASSERT_EQ(lines.size(), text.size());
  for (std::string_view line : lines) {
    EXPECT_TRUE(line.empty());
    EXPECT_GE(line.data(), text.data());
    EXPECT_LE(line.data(), text.data() + text.size());
  }
}
}  // namespace
