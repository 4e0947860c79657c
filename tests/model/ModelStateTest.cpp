// The model's run-time state is one object: a new one is as a fresh process
// has it, the one made last is the current one while it lives, and without
// any the model runs nothing.
#include <gtest/gtest.h>

#include "DeferredInit.h"
#include "Dispatch.h"
#include "ModelState.h"

namespace {

int g_runs = 0;
void CountRun(void*) { ++g_runs; }

struct Target : TElement {
  int calls = 0;
  void doTake(TData&, uint16_t) { ++calls; }
};
}  // namespace

QW_METHOD_INDEX(&Target::doTake, 0);

namespace {

TEST(ModelState, ANewStateIsAsAFreshProcessHasIt) {
  const ModelState state;
  EXPECT_EQ(ModelState::Current(), &state);
  EXPECT_FALSE(EventDelivery());
  EXPECT_FALSE(ApplicationStarted());
  EXPECT_EQ(DeferredInitCount(), 0);
  EXPECT_EQ(state.Application(), nullptr);
}

TEST(ModelState, TheLatestStateIsCurrentUntilItGoes) {
  ModelState outer;
  SetEventDelivery(true);
  AddDeferredInit(&CountRun, nullptr);
  {
    const ModelState inner;
    EXPECT_EQ(ModelState::Current(), &inner);
    EXPECT_FALSE(EventDelivery()) << "the inner state starts fresh";
    EXPECT_EQ(DeferredInitCount(), 0);
    SetApplicationStarted(true);
  }
  EXPECT_EQ(ModelState::Current(), &outer);
  EXPECT_TRUE(EventDelivery()) << "the outer state is as it was left";
  EXPECT_FALSE(ApplicationStarted());
  EXPECT_EQ(DeferredInitCount(), 1);
}

TEST(ModelState, WithoutAStateNothingRuns) {
  ASSERT_EQ(ModelState::Current(), nullptr);
  SetEventDelivery(true);
  EXPECT_FALSE(EventDelivery());
  Target target;
  TEventLink link;
  Link<&Target::doTake>(link, &target);
  FireEvent(link, TData::Integer(1));
  EXPECT_EQ(target.calls, 0);

  g_runs = 0;
  testing::internal::CaptureStderr();
  AddDeferredInit(&CountRun, nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "element model: no model state; a deferred initialisation is dropped\n");
  RunDeferredInits();
  EXPECT_EQ(g_runs, 0);
  EXPECT_EQ(DeferredInitCount(), 0);
  EXPECT_FALSE(ApplicationStarted());
}

}  // namespace
