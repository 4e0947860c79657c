// The timer on the real event loop: auto-stop, endless ticking and busy ticks.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "DeferredInit.h"
#include "Probe.h"
#include "TQWTimer.h"
#include "ModelState.h"

namespace {
// Lets the event loop run through `intervals` periods of a reference timer
// started now. Timers fire in the order they fall due, so a timer of the
// same period that were still running would have ticked before the
// reference's ticks come in: this waits on events, not on the clock.
void RunThroughIntervals(int interval, int intervals) {
  QTimer reference;
  int ticks = 0;
  QObject::connect(&reference, &QTimer::timeout, [&] { ++ticks; });
  reference.start(interval);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= intervals; }, 5000));
}

class TimerTest : public ::testing::Test {
 protected:
  ModelState model_;  // a fresh element model for every test
  void SetUp() override {
    SetEventDelivery(true);
  }
};

TEST_F(TimerTest, StopsItselfAfterTheAutoStopCount) {
  TQWTimer timer;
  Probe ticks, stops;
  Link<&Probe::doNote>(timer.onTick, &ticks);
  Link<&Probe::doNote>(timer.onStop, &stops);
  timer.SetInterval(10);
  timer.SetEnabled(true);
  timer.SetAutoStop(2);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !timer.Enabled(); }, 5000));
  RunThroughIntervals(10, 3);  // a stopped timer stays stopped
  EXPECT_EQ(ticks.seen.size(), 2u);
  EXPECT_EQ(ticks.seen[0].kind, kNull);
  EXPECT_EQ(stops.seen.size(), 1u);
}

TEST_F(TimerTest, AutoStopZeroTicksOn) {
  TQWTimer timer;
  Probe ticks, stops;
  Link<&Probe::doNote>(timer.onTick, &ticks);
  Link<&Probe::doNote>(timer.onStop, &stops);
  timer.SetInterval(5);
  timer.SetAutoStop(0);
  timer.SetEnabled(true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.seen.size() >= 5; }, 5000));
  EXPECT_TRUE(timer.Enabled());
  EXPECT_TRUE(stops.seen.empty());
}

TEST_F(TimerTest, DisabledTimerDoesNotTick) {
  TQWTimer timer;
  Probe ticks;
  Link<&Probe::doNote>(timer.onTick, &ticks);
  timer.SetInterval(5);
  timer.SetEnabled(true);
  timer.SetEnabled(false);
  EXPECT_FALSE(timer.Enabled());
  RunThroughIntervals(5, 3);
  EXPECT_TRUE(ticks.seen.empty());
}

TEST_F(TimerTest, TickDuringItsOwnHandlingIsDroppedOrFoldedIn) {
  for (bool drop : {true, false}) {
    TQWTimer timer;
    timer.DropBusyTicks = drop;
    timer.SetAutoStop(0);
    Probe ticks;
    Link<&Probe::doNote>(timer.onTick, &ticks);
    ticks.then = [&](TData&) {
      if (ticks.seen.size() == 1) timer.Tick();  // arrives while busy
    };
    timer.Tick();
    EXPECT_EQ(ticks.seen.size(), drop ? 1u : 2u) << "drop " << drop;
  }
}
}  // namespace
