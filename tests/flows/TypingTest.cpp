// What typing into the count box and the title box sends to the chart.
#include <QLineEdit>

#include "FlowFixture.h"

namespace {

// The logged call up to the argument that carries the slice count. In the log only the count and
// the closing bracket come after it.
const std::string kRange = std::string("RMC_SETSERIESDATARANGE(") + kChart + ", 2, 1, 1, ";

class Typing : public FlowTest {
 protected:
  // The slice counts that reached the pie, in order.
  std::vector<std::string> CountsSent() {
    // Looking at the calls uses them up, so a second look returns only what was sent in between,
    // and calls of other kinds made meanwhile are dropped unseen.
    std::vector<std::string> counts;
    for (const std::string& call : Matching(Calls(), kRange)) {
      // Cuts off the prefix and the last character, the closing bracket: a call ending in "1, 12)"
      // yields "12".
      counts.push_back(call.substr(kRange.size(), call.size() - kRange.size() - 1));
    }
    return counts;
  }
  QLineEdit* countBox() const { return LineEdit(scheme->CountEdit); }
};

// Each case: the box's text selected, then keys typed one by one; after each
// key the counts sent so far; at the end the box's text and caret.
struct CountTyping {
  const char* name;
  const char* keys;
  // One entry per key. An empty inner list means that key sent no count.
  std::vector<std::vector<std::string>> sentAfterKey;
  const char* finalText;
  int finalCaret;
};

class CountTypingCases : public Typing, public ::testing::WithParamInterface<CountTyping> {};

TEST_P(CountTypingCases, SendsOnlyWhatReadsAsANumber) {
  const CountTyping& c = GetParam();
  SelectAll(scheme->CountEdit);
  const QString keys = QString::fromLatin1(c.keys);
  ASSERT_EQ(static_cast<size_t>(keys.size()), c.sentAfterKey.size());
  for (qsizetype i = 0; i < keys.size(); ++i) {
    Type(scheme->CountEdit, keys.mid(i, 1));
    // Because each look empties the log, an entry holds just what its own key sent: for "12a" that
    // is "1", then "12", then nothing.
    EXPECT_EQ(CountsSent(), c.sentAfterKey[static_cast<size_t>(i)])
        << "after key " << i << " '" << keys.at(i).toLatin1() << "', box shows "
        << countBox()->text().toStdString();
  }
  EXPECT_EQ(countBox()->text(), QString::fromLatin1(c.finalText));
  EXPECT_EQ(countBox()->cursorPosition(), c.finalCaret);
}

// "$" and "0x" stay in the box as the start of a hex number but send nothing; "$1f" then gives
// 1*16+15 = 31. The space replaces the selected "4", does not read as a number, and the "4" comes
// back with the caret behind it.
INSTANTIATE_TEST_SUITE_P(
    CountBox, CountTypingCases,
    ::testing::Values(
        CountTyping{"TwelveThenALetter", "12a", {{"1"}, {"12"}, {}}, "12", 2},
        CountTyping{"DollarHex", "$1f", {{}, {"1"}, {"31"}}, "$1f", 3},
        CountTyping{"ZeroXHex", "0x1A", {{"0"}, {}, {"1"}, {"26"}}, "0x1a", 4},
        CountTyping{"LoneMinus", "-", {{}}, "-", 1},
        CountTyping{"PlusThenDigits", "+12", {{}, {"1"}, {"12"}}, "+12", 3},
        CountTyping{"Space", " ", {{}}, "4", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The box puts a "0" in place of the empty text without telling the chart, and the counter keeps
// its limit of 4. The caret ends behind that zero, so the next key makes "07", which is sent as 7.
TEST_F(Typing, AnEmptiedCountBoxShowsZeroAndSendsNothing) {
  SelectAll(scheme->CountEdit);
  Backspace(scheme->CountEdit);
  EXPECT_EQ(countBox()->text(), QString("0"));
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(scheme->ExplodeCounter->Max, 4);
  Type(scheme->CountEdit, "7");
  EXPECT_EQ(countBox()->text(), QString("07"));
  EXPECT_EQ(CountsSent(), std::vector<std::string>{"7"});
}

TEST_F(Typing, ANegativeCountGoesThroughUnchanged) {
  SelectAll(scheme->CountEdit);
  Type(scheme->CountEdit, "-2");
  EXPECT_EQ(scheme->ExplodeCounter->Max, -2);
  EXPECT_EQ(Matching(Calls(), "RMC_RND(").size(), 0u) << "no slices to make";
}

// With the caret at 1 the letter makes "1z2". The text and caret stored with the last good number
// return, so the caret goes to 2, not to the 1 set here.
TEST_F(Typing, ALetterAfterTheTypedNumberPutsBackTheCaretToo) {
  SelectAll(scheme->CountEdit);
  Type(scheme->CountEdit, "12");
  countBox()->setCursorPosition(1);
  Type(scheme->CountEdit, "z");
  EXPECT_EQ(countBox()->text(), QString("12"));
  EXPECT_EQ(countBox()->cursorPosition(), 2) << "where it was when 12 was last good";
  EXPECT_EQ(CountsSent(), (std::vector<std::string>{"1", "12"}));
}

TEST_F(Typing, ATitleKeyPressSetsTheCaptionAndRedraws) {
  QLineEdit* title = LineEdit(scheme->TitleEdit);
  title->setFocus();
  // Moves the caret to the end without selecting, so the next key is appended and does not replace
  // the title.
  title->end(false);
  Type(scheme->TitleEdit, "!");
  // Comparing the whole list also fixes the order, caption before redraw, and rules out further
  // calls.
  EXPECT_EQ(Calls(), (std::vector<std::string>{
                         std::string("RMC_SETCAPTIONTEXT(") + kChart +
                             ", 1, \"Qwelt RMChart demo PieChart!\")",
                         std::string("RMC_DRAW(") + kChart + ")"}));
}

TEST_F(Typing, ClearingTheTitleSendsTheEmptyCaption) {
  SelectAll(scheme->TitleEdit);
  Backspace(scheme->TitleEdit);
  EXPECT_EQ(Calls(), (std::vector<std::string>{
                         std::string("RMC_SETCAPTIONTEXT(") + kChart + ", 1, \"\")",
                         std::string("RMC_DRAW(") + kChart + ")"}));
  EXPECT_EQ(scheme->ChartHost->CaptionText(), "");
}

}  // namespace
