// Tab and Shift+Tab walk the main window's controls in the tab sequence,
// with the chart host first; labels and the up-down are never stopped at.

#include <QApplication>
#include <algorithm>
#include <QTest>

#include "ControlTable.h"
#include "MainWindowFixture.h"

namespace {

// Drives the focus with real key events and names the control it lands on, so a walk can be
// compared with the expected sequence as a list of names.
class TabWalk : public MainWindowTest {
 protected:
  void StartActive() {
    BuildAndStart();
    // Being exposed is not enough here: Qt reports a focus widget only while one of the
    // application's windows is active.
    QApplication::setActiveWindow(Window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
  }

  std::string Focused() { return ControlName(S(), QApplication::focusWidget()); }

  // Presses the key on whatever has the focus, as the keyboard does.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // keyClick needs a widget to send to, so the window takes the key when nothing has the focus.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Window();
    QTest::keyClick(target, key, modifiers);
  }

  std::vector<std::string> ExpectedNames() {
    std::vector<std::string> names;
    for (const auto& [name, element] : ExpectedTabSequence(S())) names.push_back(name);
    return names;
  }
};

TEST_F(TabWalk, TheSequenceHoldsTheFocusableControlsWithTheChartHostFirst) {
  // Build alone fills the sequence, so no window has to be shown or active.
  Build();
  const auto expected = ExpectedTabSequence(S());
  const auto& actual = S().MainWindow->TabSequence();
  // Has to stop the test on a mismatch, as the loop indexes both lists by the expected size.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i], expected[i].second) << "place " << i + 1 << ": " << expected[i].first;
  }
}

TEST_F(TabWalk, TheChartHostHasTheFocusWhenTheWindowAppears) {
  StartActive();
  EXPECT_EQ(Focused(), "ChartHost");
}

TEST_F(TabWalk, TabWalksForwardAndWrapsToTheChartHost) {
  StartActive();
  const std::vector<std::string> names = ExpectedNames();
  std::vector<std::string> walked = {Focused()};
  // One Tab for each name gives one stop more than there are names. For a, b, c the walk is a, b,
  // c, a, and the last stop proves the wrap.
  for (size_t i = 0; i < names.size(); ++i) {
    Press(Qt::Key_Tab, Qt::NoModifier);
    walked.push_back(Focused());
  }
  std::vector<std::string> expected = names;
  expected.push_back(names.front());
  EXPECT_EQ(walked, expected);
}

// Keyboards send Shift+Tab either as Tab or as Backtab with Shift held.
class ShiftTabWalk : public TabWalk, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(ShiftTabWalk, WalksBackwardAndWrapsToTheLastButton) {
  StartActive();
  std::vector<std::string> expected = ExpectedNames();
  expected.push_back(expected.front());
  // The names a, b, c become a, b, c, a and then, reversed, a, c, b, a. The walk still starts at
  // the chart host, and its first step already wraps to the last control.
  std::reverse(expected.begin(), expected.end());
  std::vector<std::string> walked = {Focused()};
  // Starts at 1 because the first expected name is the focus before any key is pressed.
  for (size_t i = 1; i < expected.size(); ++i) {
    Press(GetParam(), Qt::ShiftModifier);
    walked.push_back(Focused());
  }
  EXPECT_EQ(walked, expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, ShiftTabWalk, ::testing::Values(Qt::Key_Tab, Qt::Key_Backtab),
                         [](const ::testing::TestParamInfo<Qt::Key>& info) {
                           return std::string(info.param == Qt::Key_Tab ? "Tab" : "Backtab");
                         });

TEST_F(TabWalk, TabAndShiftTabUndoEachOtherAnywhereInTheSequence) {
  StartActive();
  const std::vector<std::string> names = ExpectedNames();
  // The third Tab moves on to the next name. On the last name the forward and back pair crosses
  // the wrap in both directions.
  for (size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    ASSERT_EQ(Focused(), names[i]);
    Press(Qt::Key_Tab, Qt::NoModifier);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), names[i]);
    Press(Qt::Key_Tab, Qt::NoModifier);
  }
}

TEST_F(TabWalk, ClickingAControlThenTabbingGoesOnFromThatControl) {
  StartActive();
  QTest::mouseClick(S().CountEdit->Control(), Qt::LeftButton);
  ASSERT_EQ(Focused(), "CountEdit");
  Press(Qt::Key_Tab, Qt::NoModifier);
  EXPECT_EQ(Focused(), "FileNameEdit") << "the up-down and the labels are skipped";
  // The first Shift+Tab only returns to CountEdit; the second reaches the stop before it.
  Press(Qt::Key_Tab, Qt::ShiftModifier);
  Press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), "DataStrButton");
}

}  // namespace
