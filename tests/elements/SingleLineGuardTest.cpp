// What a one-line box keeps of an insertion that holds line breaks: what
// comes before its first CR or LF, and the text around it. (The boxes
// themselves: EditTest.cpp and the data entry window's cell editor tests.)
#include <gtest/gtest.h>

#include <ostream>

#include "SingleLineGuard.h"

namespace {

struct InsertCase {
  const char* name;
  QString before;
  QString after;  // the text with the insertion in it
  int caret;      // the end of the insertion in `after`
  QString kept;
  int keptCaret;
  friend void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.name; }
};

class KeepFirstLineTest : public ::testing::TestWithParam<InsertCase> {};

TEST_P(KeepFirstLineTest, CutsTheInsertedPartAtItsFirstBreak) {
  const InsertCase& c = GetParam();
  int caret = c.caret;
  EXPECT_EQ(SingleLineGuard::KeepFirstLine(c.before, c.after, caret), c.kept);
  EXPECT_EQ(caret, c.keptCaret);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeepFirstLineTest,
    ::testing::Values(
        InsertCase{"NoBreakIsLeftAlone", "ab", "aXb", 2, "aXb", 2},
        InsertCase{"CrLfIntoEmpty", "", "Apples;5;255\r\nPears;6;65280", 27, "Apples;5;255", 12},
        InsertCase{"LoneLf", "", "Report\nFinal.rmc", 16, "Report", 6},
        InsertCase{"LoneCr", "", "Report\rFinal.rmc", 16, "Report", 6},
        InsertCase{"TextAroundStays", "abcdef", "abcX\r\nYdef", 7, "abcXdef", 4},
        // The inserted text starts like the text after the caret: the
        // caret, not the likeness, tells where it ends.
        InsertCase{"InsertionLikeWhatFollows", "ab", "ab\nxb", 4, "abb", 2},
        InsertCase{"BreakFirstKeepsNothingOfIt", "name", "na\r\nXYme", 6, "name", 2},
        InsertCase{"SetTextWithoutCaretHint", "old", "new\r\nlines", 10, "new", 3},
        InsertCase{"OnlyBreaks", "", "\r\n\r\n", 4, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
