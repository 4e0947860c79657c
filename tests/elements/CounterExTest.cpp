/*
 * Steps a counting element and checks what it reports through its two events. The fixture links
 * onNext and onMax to separate recorders; a test then calls Press, which drives doNext, and
 * compares the recorded integers. Max is changed either as a field or through doMax. gtest builds
 * a new fixture for each test, so counter and recorders carry nothing over.
 */
#include <gtest/gtest.h>

#include "DeferredInit.h"
#include "Dispatch.h"
#include "Recorder.h"
#include "TQWCounterEx.h"
#include "ModelState.h"

class CounterExTest : public ::testing::Test {
 protected:
  ModelState model_;  // a fresh element model for every test
  void SetUp() override {
    SetEventDelivery(true);
    counter.Max = 4;
    Link<&Recorder::doRecord>(counter.onNext, &next);
    Link<&Recorder::doRecord>(counter.onMax, &wraps);
  }
  void Press(int times) {
    for (int i = 0; i < times; ++i) {
      TData button = TData::Integer(i % 3);  // which button does not matter
      counter.doNext(button, 0);
    }
  }
  void SetMax(TData v) { counter.doMax(v, 1); }

  TQWCounterEx counter;
  Recorder next, wraps;
};

TEST_F(CounterExTest, RunsOneToMaxThenStartsAgain) {
  Press(6);
  EXPECT_EQ(next.Integers(), (std::vector<int32_t>{1, 2, 3, 4, 1, 2}));
  ASSERT_EQ(wraps.calls.size(), 1u);
  EXPECT_EQ(wraps.calls[0].value.kind, kNull);
}

// Both taps write to one shared vector, because two separate recorders could not show which event
// came first. Presses one to four give nnnn; the fifth passes Max 4, so m is noted before the n
// that carries the new 1.
TEST_F(CounterExTest, AWrapIsReportedBeforeTheNewValue) {
  std::vector<char> order;
  class Tap : public TElement {
   public:
    Tap(std::vector<char>& order, char tag) : order_(order), tag_(tag) {}
    void doTap(TData&, uint16_t) { order_.push_back(tag_); }

   private:
    std::vector<char>& order_;
    char tag_;
  } onNextTap(order, 'n'), onMaxTap(order, 'm');
  LinkIndexed<&Tap::doTap>(counter.onNext, &onNextTap, 0);
  LinkIndexed<&Tap::doTap>(counter.onMax, &onMaxTap, 0);
  Press(5);
  EXPECT_EQ(std::string(order.begin(), order.end()), "nnnnmn");
}

TEST_F(CounterExTest, RaisedMaxLetsTheRunGoFurther) {
  SetMax(TData::Integer(6));
  Press(7);
  EXPECT_EQ(next.Integers(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 1}));
}

TEST_F(CounterExTest, LoweredMaxBelowTheValueWrapsOnTheNextStep) {
  Press(4);
  SetMax(TData::Integer(3));
  EXPECT_EQ(counter.Value, 4) << "the value is not reset by doMax";
  Press(1);
  EXPECT_EQ(next.Integers().back(), 1);
}

TEST_F(CounterExTest, MaxTakesAnyValueKind) {
  SetMax(TData::String("7"));
  EXPECT_EQ(counter.Max, 7);
  SetMax(TData::Real(2.5));
  EXPECT_EQ(counter.Max, 2);
  SetMax(TData::Null());
  EXPECT_EQ(counter.Max, 0);
}

TEST_F(CounterExTest, StepAndDownwardCounting) {
  counter.Step = 2;
  counter.Max = 5;
  Press(4);
  // A wrap restarts at 1 and drops the excess: 2, 4, then 6 passes 5 and gives 1, then 3.
  EXPECT_EQ(next.Integers(), (std::vector<int32_t>{2, 4, 1, 3}));

  TQWCounterEx down;
  down.CountDown = true;
  down.Max = 3;
  // One above Max, so the first downward step lands on 3; after 1 the count returns to Max.
  down.Value = 4;
  Recorder got;
  Link<&Recorder::doRecord>(down.onNext, &got);
  TData v;
  for (int i = 0; i < 4; ++i) down.doNext(v, 0);
  EXPECT_EQ(got.Integers(), (std::vector<int32_t>{3, 2, 1, 3}));
}

TEST_F(CounterExTest, NoOverflowAtTheTopOfTheRange) {
  counter.Max = INT32_MAX;
  // A plain signed Value + Step would overflow here, which C++ leaves undefined.
  counter.Value = INT32_MAX;
  Press(1);
  EXPECT_EQ(counter.Value, 1);
}

