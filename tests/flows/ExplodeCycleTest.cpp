// Presses on the chart step the explode counter; the slice count, set by the
// arrows or typed, also sets where the counter wraps.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "FlowFixture.h"
#include "UpDownArrows.h"

#include "core/api/rmchart_cpp.h"

namespace {

// Stands between the hub's second output and the counter's doMax, and notes
// what the engine had been told by the time the maximum arrives.
class MaxWatch : public TElement {
 public:
  explicit MaxWatch(TQWCounterEx* counter) : counter_(counter) {}
  // Empties the trace before passing the value on, so "before" holds what the engine was told up
  // to this moment, and a later Calls() sees just what came after the last maximum. Without the
  // call to doMax the counter would keep its old Max.
  void Take(TData& value, uint16_t index) {
    for (std::string& line : rmc::TakeTraceLines()) before.push_back(std::move(line));
    maxima.push_back(ToInteger(value));
    counter_->doMax(value, index);
  }
  // Grows over all the maxima taken. The lines are raw, with their results still attached, unlike
  // those from FlowTest::Calls(); matching by prefix works on both.
  std::vector<std::string> before;
  std::vector<int32_t> maxima;

 private:
  TQWCounterEx* counter_;
};

}  // namespace
QW_METHOD_INDEX(&MaxWatch::Take, 1);
namespace {

// Stops just before the mode, so it serves both as the start of a full call in ExplodeCall and as
// the prefix by which Press picks out the explode calls.
const std::string kExplode = std::string("RMC_SETSERIESEXPLODEMODE(") + kChart + ", 2, 1, ";

std::string ExplodeCall(int mode) { return kExplode + std::to_string(mode) + ")"; }

class ExplodeCycle : public FlowTest {
 protected:
  // The explode modes sent by the presses, in order.
  std::vector<std::string> Press(const std::vector<Qt::MouseButton>& buttons) {
    // The trace is read once, after the last press, and the redraws in between are filtered out.
    // Explode calls left unread from before would be counted too, and the other calls are lost to
    // a later Calls().
    for (Qt::MouseButton button : buttons) PressChart(button);
    return Matching(Calls(), kExplode);
  }
  std::vector<std::string> PressTimes(int times) {
    return Press(std::vector<Qt::MouseButton>(static_cast<size_t>(times), Qt::LeftButton));
  }
};

// The cycle is as long as the slice count, 4 at the start, so the fifth press is back at 1
// whichever button makes it.
TEST_F(ExplodeCycle, FivePressesAnyButtonRunOneToFourThenOne) {
  const auto sent = Press({Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::LeftButton,
                           Qt::RightButton});
  EXPECT_EQ(sent, (std::vector<std::string>{ExplodeCall(1), ExplodeCall(2), ExplodeCall(3),
                                            ExplodeCall(4), ExplodeCall(1)}));
}

TEST_F(ExplodeCycle, EachPressRedrawsTheChart) {
  PressChart(Qt::LeftButton);
  const auto calls = Calls();
  EXPECT_EQ(calls, (std::vector<std::string>{ExplodeCall(1),
                                             std::string("RMC_DRAW(") + kChart + ")"}));
}

TEST_F(ExplodeCycle, APressNearTheCornerOfTheChartCountsToo) {
  // The offset counts from the middle of the host. At its start size of 350 by 350 the press lands
  // about 15 pixels in from the top left corner.
  PressChart(Qt::LeftButton, QPoint(-160, -160));
  EXPECT_EQ(Matching(Calls(), kExplode), std::vector<std::string>{ExplodeCall(1)});
}

TEST_F(ExplodeCycle, CountSixByTheArrowsSetsTheBoxThenSlicesThenTheCycle) {
  StepUp();
  EXPECT_EQ(LineEdit(scheme->CountEdit)->text(), QString("5"));
  // One random number is drawn from this range for each slice, so the number of matches tells how
  // many slices were made.
  EXPECT_EQ(Matching(Calls(), "RMC_RND(10, 60)").size(), 5u) << "five new random slices";
  EXPECT_EQ(scheme->ExplodeCounter->Max, 5);

  StepUp();
  EXPECT_EQ(LineEdit(scheme->CountEdit)->text(), QString("6"));
  const auto calls = Calls();
  EXPECT_EQ(Matching(calls, "RMC_RND(10, 60)").size(), 6u);
  EXPECT_EQ(Matching(calls, "RMC_RND(1, 60)").size(), 6u);
  EXPECT_EQ(Matching(calls, std::string("RMC_SETSERIESDATARANGE(") + kChart + ", 2, 1, 1, 6)").size(),
            1u);
  EXPECT_EQ(scheme->ExplodeCounter->Max, 6);
  EXPECT_EQ(scheme->CountUpDown->Position, 6);

  // One press more than the new maximum: 1 to 6, then 1 again. With the old maximum of 4 the fifth
  // press would already have sent 1.
  EXPECT_EQ(PressTimes(7), (std::vector<std::string>{ExplodeCall(1), ExplodeCall(2),
                                                     ExplodeCall(3), ExplodeCall(4),
                                                     ExplodeCall(5), ExplodeCall(6),
                                                     ExplodeCall(1)}));
}

TEST_F(ExplodeCycle, TheNewSlicesAreMadeBeforeTheCycleTakesTheCount) {
  MaxWatch watch(scheme->ExplodeCounter);
  // Outputs count from 0, so onOut(1) is the second one. The link has to be in place before the
  // first step, or that step's maximum would go unnoticed.
  Link<&MaxWatch::Take>(scheme->CountHub->onOut(1), &watch);
  StepUp();
  StepUp();
  EXPECT_EQ(watch.maxima, (std::vector<int32_t>{5, 6}));
  // The lines of both steps are added up: 5 + 6 = 11 slices, and below it two data calls, one for
  // each step.
  EXPECT_EQ(Matching(watch.before, "RMC_RND(10, 60)").size(), 11u) << "5 then 6 slices first";
  EXPECT_EQ(Matching(watch.before, "RMC_SETSERIESDATA(").size(), 2u);
  // Take emptied the trace just before handing over the second maximum, so an empty list shows
  // that setting Max makes no engine call.
  EXPECT_TRUE(Calls().empty()) << "nothing after the maximum";
  EXPECT_EQ(scheme->ExplodeCounter->Max, 6);
}

TEST_F(ExplodeCycle, TheArrowsStopAtTheirEnds) {
  // Six of the ten steps go from 4 to 10; the other four have nowhere to go.
  for (int i = 0; i < 10; ++i) StepUp();
  EXPECT_EQ(LineEdit(scheme->CountEdit)->text(), QString("10"));
  EXPECT_EQ(scheme->ExplodeCounter->Max, 10);
  Calls();
  StepUp();
  EXPECT_TRUE(Calls().empty()) << "no step above 10";
  // Seven steps lead from 10 down to 3, and the remaining three change nothing.
  for (int i = 0; i < 10; ++i) StepDown();
  EXPECT_EQ(LineEdit(scheme->CountEdit)->text(), QString("3"));
  EXPECT_EQ(scheme->ExplodeCounter->Max, 3);
}

TEST_F(ExplodeCycle, HoldingTheUpperArrowStepsEachCountThrough) {
  QTest::mousePress(Arrows(), Qt::LeftButton, {}, Arrows()->UpRect().center());
  // The button stays down while the wait runs the message loop, which lets the arrows repeat. The
  // result is kept and checked after the release, so a failure does not leave the button pressed.
  const bool reached = QTest::qWaitFor([&] { return scheme->CountUpDown->Position >= 7; }, 5000);
  QTest::mouseRelease(Arrows(), Qt::LeftButton, {}, Arrows()->UpRect().center());
  Settle();
  ASSERT_TRUE(reached);
  // Read after the release and Settle, as the repeat may have gone past 7 by then.
  const int last = scheme->CountUpDown->Position;
  const auto ranges = Matching(Calls(), std::string("RMC_SETSERIESDATARANGE(") + kChart);
  // The first step goes from 4 to 5, so stopping at 7 makes 7 - 4 = 3 calls, for 5, 6 and 7.
  ASSERT_EQ(ranges.size(), static_cast<size_t>(last - 4)) << "one count per step";
  for (size_t i = 0; i < ranges.size(); ++i) {
    EXPECT_EQ(ranges[i], std::string("RMC_SETSERIESDATARANGE(") + kChart + ", 2, 1, 1, " +
                             std::to_string(5 + i) + ")");
  }
  EXPECT_EQ(LineEdit(scheme->CountEdit)->text(), QString::number(last));
  EXPECT_EQ(scheme->ExplodeCounter->Max, last);
}

// The counter already stands above the new maximum of 3. The next press has to give 1, not 5, and
// the one after it goes on to 2.
TEST_F(ExplodeCycle, CountThreeWithTheCounterAtFourWrapsToOne) {
  EXPECT_EQ(PressTimes(4).back(), ExplodeCall(4));
  SelectAll(scheme->CountEdit);
  Type(scheme->CountEdit, "3");
  EXPECT_EQ(Matching(Calls(), "RMC_RND(10, 60)").size(), 3u);
  EXPECT_EQ(scheme->CountUpDown->Position, 4) << "typing does not move the arrows";
  EXPECT_EQ(PressTimes(2), (std::vector<std::string>{ExplodeCall(1), ExplodeCall(2)}));
}

TEST_F(ExplodeCycle, AfterATypedCountTheArrowsGoOnFromTheirOwnPosition) {
  SelectAll(scheme->CountEdit);
  Type(scheme->CountEdit, "9");
  Calls();
  // The arrows still stand at 4, so the step gives 5 and not 10.
  StepUp();
  EXPECT_EQ(LineEdit(scheme->CountEdit)->text(), QString("5"));
  EXPECT_EQ(Matching(Calls(), "RMC_RND(10, 60)").size(), 5u);
}

}  // namespace

namespace {

// Presses at double-click pace, through the window as the platform gives
// them: every second press of a pair reaches the widgets as a double click.
TEST_F(ExplodeCycle, EveryPressAtDoubleClickPaceSteps) {
  QWidget* window = scheme->MainWindow->Control();
  QWidget* host = scheme->ChartHost->Control();
  const QPoint at = host->mapTo(window, host->rect().center());
  Calls();
  for (int pair = 0; pair < 3; ++pair) {
    // Sent to the native window rather than the widget, so that Qt itself turns the second press
    // into a double click; this is why the point is in window coordinates. Three pairs make six
    // presses, which run 1 to 4 and then 1, 2.
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
  }
  Settle();
  EXPECT_EQ(Matching(Calls(), kExplode),
            (std::vector<std::string>{ExplodeCall(1), ExplodeCall(2), ExplodeCall(3),
                                      ExplodeCall(4), ExplodeCall(1), ExplodeCall(2)}));
}

}  // namespace
