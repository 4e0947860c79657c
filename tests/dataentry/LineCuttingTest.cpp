/*
 * Feeds tables of inputs to three text helpers. CutIntoCells splits a text into a given number of
 * cells, JoinRowCells puts cells back together, and TQWStringTable::ParseColumns turns a column
 * list into parallel titles and widths. The cut and the join treat a separator of several
 * characters differently: the cut looks for its first character, the join writes it whole.
 */
#include <gtest/gtest.h>

#include "TQWStringTable.h"
#include "LineCutting.h"

namespace {
using Lines = std::vector<std::string>;

struct CellCase {
  std::string text;
  std::string separator;
  size_t columns;
  Lines cells;
};

TEST(CutIntoCells, FillsColumnsInOrderDroppingExtrasAndLeavingMissingEmpty) {
  // The result has `columns` cells whatever the text holds: "a;b" with 3 columns gains an empty
  // third cell, and 0 columns give no cells at all.
  const std::vector<CellCase> cases = {
      {"a;b;c", ";", 3, {"a", "b", "c"}},
      {"a;b", ";", 3, {"a", "b", ""}},
      {"a;b;c;d", ";", 3, {"a", "b", "c"}},
      {"", ";", 3, {"", "", ""}},
      {"a;;c", ";", 3, {"a", "", "c"}},
      {" a ; b ", ";", 2, {" a ", " b "}},
      {"a b c", "", 3, {"a", "b", "c"}},            // empty separator: a space
      {"1x2y3", "xy", 3, {"1", "2y3", ""}},         // cut at the first character only
      {"a;b", ";", 0, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CutIntoCells(c.text, c.separator, c.columns), c.cells) << c.text << " / " << c.separator;
  }
}

TEST(JoinRowCells, UsesTheWholeSeparatorBetweenCellsOnly) {
  EXPECT_EQ(JoinRowCells({"a", "b", ""}, ";"), "a;b;");
  EXPECT_EQ(JoinRowCells({"a", "b"}, "<>"), "a<>b");
  EXPECT_EQ(JoinRowCells({}, ";"), "");
}

struct ColumnCase {
  std::string columns;
  Lines titles;
  std::vector<int32_t> widths;
};

TEST(ColumnList, CutsEachLineAtItsFirstEqualsSign) {
  // Widths end up between 5 and 32767. Twenty digits do not fit an int32_t, so the last case shows
  // the value being capped instead of wrapping round.
  const std::vector<ColumnCase> cases = {
      {"Name=150\r\nValue(%)=80\r\nColor=80", {"Name", "Value(%)", "Color"}, {150, 80, 80}},
      {"Name", {"Name"}, {80}},               // no "=": width 80
      {"Name=", {"Name"}, {80}},              // nothing after it: 80
      {"Name=abc", {"Name"}, {5}},            // no digits: 0, raised to 5
      {"Name=3", {"Name"}, {5}},
      {"Name=120px", {"Name"}, {120}},        // digits up to the first non-digit
      {"A=B=30", {"A"}, {5}},                 // the first "=" cuts
      {"=40", {""}, {40}},
      {"", {}, {}},
      {"Wide=99999999999999999999", {"Wide"}, {32767}},
  };
  for (const auto& c : cases) {
    Lines titles;
    std::vector<int32_t> widths;
    TQWStringTable::ParseColumns(c.columns, titles, widths);
    EXPECT_EQ(titles, c.titles) << c.columns;
    EXPECT_EQ(widths, c.widths) << c.columns;
  }
}
}  // namespace
