/*
 * Checks the list of start-up calls: they run in the order they were registered, calls added
 * during a run join that run, and the started flag goes up only once the list is done. RunPair is
 * the callback throughout and logs names to g_calls, which SetUp empties for each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeferredInit.h"
#include "ModelState.h"

namespace {

// Global because the callback is a plain function that receives nothing but its element.
std::vector<std::string> g_calls;

struct Pair {
  std::string name;
  Pair* appendsDuringRun = nullptr;
  bool sawStarted = false;
};

void RunPair(void* element) {
  auto* pair = static_cast<Pair*>(element);
  g_calls.push_back(pair->name);
  // Keeps the flag as it was during the call, since after the run it is always set.
  pair->sawStarted = ApplicationStarted();
  if (pair->appendsDuringRun) AddDeferredInit(&RunPair, pair->appendsDuringRun);
}

class DeferredInits : public ::testing::Test {
 protected:
  ModelState model_;  // a fresh element model for every test
  void SetUp() override {
    g_calls.clear();
  }
};

TEST_F(DeferredInits, RunInRegistrationOrderThenStarted) {
  Pair a{"a"}, b{"b"}, c{"c"};
  AddDeferredInit(&RunPair, &a);
  AddDeferredInit(&RunPair, &b);
  AddDeferredInit(&RunPair, &c);
  EXPECT_FALSE(ApplicationStarted());
  RunDeferredInits();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_FALSE(a.sawStarted) << "the flag is set after the whole list ran";
  EXPECT_TRUE(ApplicationStarted());
  EXPECT_EQ(DeferredInitCount(), 0);
}

TEST_F(DeferredInits, PairAppendedDuringTheRunRunsInTheSamePass) {
  Pair late{"late"}, later{"later"};
  late.appendsDuringRun = &later;
  Pair first{"first", &late}, second{"second"};
  AddDeferredInit(&RunPair, &first);
  AddDeferredInit(&RunPair, &second);
  RunDeferredInits();
  // Running first appends late behind second, and late then appends later, so the list grows twice
  // while it is being run.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "second", "late", "later"}));
  EXPECT_EQ(DeferredInitCount(), 0);
}

TEST_F(DeferredInits, ListIsEmptiedAndNotRunTwice) {
  Pair a{"a"};
  AddDeferredInit(&RunPair, &a);
  RunDeferredInits();
  RunDeferredInits();
  // The second run finds an empty list, so a is not called again and the flag stays set.
  EXPECT_EQ(g_calls.size(), 1u);
  EXPECT_TRUE(ApplicationStarted());
  // A pair registered after the start waits for the next run.
  Pair b{"b"};
  AddDeferredInit(&RunPair, &b);
  EXPECT_EQ(DeferredInitCount(), 1);
  RunDeferredInits();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b"}));
  // The flag is still up from the earlier runs, so b sees it set, unlike a pair in the very first
  // run.
  EXPECT_TRUE(b.sawStarted);
}

TEST_F(DeferredInits, StartedFlagCanBeClearedAndRunOnEmptyListSetsIt) {
  // Nothing is registered, yet the run still counts as the start.
  RunDeferredInits();
  EXPECT_TRUE(ApplicationStarted());
  SetApplicationStarted(false);
  EXPECT_FALSE(ApplicationStarted());
  const ModelState fresh;
  EXPECT_FALSE(ApplicationStarted()) << "a new state has not started";
}

}  // namespace
