/*
 * Fires values through links to Recorder targets and reads the one log they share to see who
 * received what, in which order and with which index. Delivery must be on before anything arrives.
 * Longer routes are built in a target's then hook, which marks the value and names the next link;
 * FireEvent follows that link once the target has returned, so the order of log entries is the
 * evidence.
 */
#include <gtest/gtest.h>

#include "DeferredInit.h"
#include "Dispatch.h"
#include "LinkRecorder.h"
#include "ModelState.h"

namespace {

class Dispatcher : public ::testing::Test {
 protected:
  ModelState model_;  // a fresh element model for every test
  void SetUp() override {
    // A new ModelState starts with delivery off, and events fired in that state are dropped
    // without any error.
    SetEventDelivery(true);
  }

  // Declared before the recorders because each of them is given its address.
  std::vector<Received> log;
  Recorder first{"first", &log};
  Recorder second{"second", &log};
  Recorder third{"third", &log};
};

TEST_F(Dispatcher, DeliversWithTheLinksIndex) {
  TEventLink event;
  // Link takes the index registered for doRecord, which is 3; LinkIndexed below replaces it with
  // 11 for this link alone.
  Link<&Recorder::doRecord>(event, &first);
  FireEvent(event, TData::String("x"));
  LinkIndexed<&Recorder::doRecord>(event, &first, 11);
  FireEvent(event, TData::Integer(5));
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].index, 3);
  EXPECT_EQ(log[0].text, "x");
  EXPECT_EQ(log[1].index, 11);
  EXPECT_EQ(log[1].integer, 5);
}

TEST_F(Dispatcher, NothingHappensUnlinkedOrWithDeliveryOff) {
  TEventLink unlinked;
  FireEvent(unlinked, TData::Integer(1));
  TEventLink event;
  Link<&Recorder::doRecord>(event, &first);
  SetEventDelivery(false);
  FireEvent(event, TData::Integer(2));
  EXPECT_TRUE(log.empty());
}

TEST_F(Dispatcher, MarkedValueTravelsOnAlongItsChainAfterTheTargetReturns) {
  TEventLink toFirst, firstsOutput, secondsOutput;
  Link<&Recorder::doRecord>(toFirst, &first);
  LinkIndexed<&Recorder::doRecord>(firstsOutput, &second, 7);
  LinkIndexed<&Recorder::doRecord>(secondsOutput, &third, 8);
  // Each target hands its outgoing event to the dispatcher instead of firing
  // it itself; the log shows the target has returned before the next runs.
  first.then = [&](TData& v) {
    // Or-ing adds the mark and leaves the kind readable, so the value is still a string at the
    // next target.
    v.kind |= kDispatchMark;
    v.chain = &firstsOutput;
    log.push_back({"first returns", 0, 0, "", 0});
  };
  second.then = [&](TData& v) {
    v.kind |= kDispatchMark;
    v.chain = &secondsOutput;
  };

  TData value = TData::String("payload");
  FireEvent(toFirst, value);

  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].who, "first");
  EXPECT_EQ(log[1].who, "first returns");
  EXPECT_EQ(log[2].who, "second");
  EXPECT_EQ(log[2].kind, kString) << "the mark is cleared before sending on";
  EXPECT_EQ(log[2].text, "payload");
  EXPECT_EQ(log[2].index, 7);
  EXPECT_EQ(log[3].who, "third");
  EXPECT_EQ(log[3].index, 8);
  EXPECT_EQ(value.kind, kString);
  EXPECT_EQ(value.chain, nullptr);
}

TEST_F(Dispatcher, UnmarkedValueStopsAtTheTarget) {
  TEventLink toFirst, firstsOutput;
  Link<&Recorder::doRecord>(toFirst, &first);
  Link<&Recorder::doRecord>(firstsOutput, &second);
  first.then = [&](TData& v) { v.chain = &firstsOutput; };  // chain without the mark
  FireEvent(toFirst, TData::Integer(1));
  ASSERT_EQ(log.size(), 1u);
}

TEST_F(Dispatcher, ChainIsDroppedWhenDeliveryWentOffOrTheLinkIsUnset) {
  TEventLink toFirst, firstsOutput, unset;
  Link<&Recorder::doRecord>(toFirst, &first);
  Link<&Recorder::doRecord>(firstsOutput, &second);

  first.then = [&](TData& v) {
    v.kind |= kDispatchMark;
    v.chain = &firstsOutput;
    // Delivery stops while first is still running, so first is logged but second is not. The mark
    // must be cleared even though nothing is sent on.
    SetEventDelivery(false);
  };
  TData value = TData::Integer(1);
  FireEvent(toFirst, value);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(value.kind, kInteger);

  SetEventDelivery(true);
  first.then = [&](TData& v) {
    v.kind |= kDispatchMark;
    // The mark is set but this link has no target: the log grows from 1 to 2 through first alone.
    v.chain = &unset;
  };
  FireEvent(toFirst, TData::Integer(2));
  EXPECT_EQ(log.size(), 2u);
}

}  // namespace
