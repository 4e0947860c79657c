// The container protocol: when the hosted scheme is built, what enters and
// leaves through the port, the started flag, and teardown.
#include <gtest/gtest.h>

#include "DeferredInit.h"
#include "Probe.h"
#include "THostedScheme.h"
#include "TQWEditMulti.h"
#include "TQWMultiElement.h"
#include "ModelState.h"

namespace {
// A hosted scheme of its own: a port with two event slots and one data
// slot, probes behind them, and one deferred step.
struct SmallScheme : THostedScheme {
  // These are static because the container creates and destroys the instances; the destroyed count
  // in particular has to outlive the object it counts.
  static int built;
  static int destroyed;
  static bool startedWhileBuilding;
  static int deferredRuns;

  SmallScheme() {
    ++built;
    // Noted in the constructor because the flag has another value again once the container has
    // finished building.
    startedWhileBuilding = ApplicationStarted();
    // Ties the port to this scheme, which is how the tests get from a container's port back to the
    // object behind it.
    port.Join(this);
    Link<&Probe::doNote>(port.onHostInput[0], &first);
    Link<&Probe::doNote>(port.onHostInput[1], &second);
    Link<&Answer::Give>(port.DataSlots[0], &answer);
    AddDeferredInit([](void*) { ++deferredRuns; }, this);
  }
  ~SmallScheme() override { ++destroyed; }

  static TQWEditMulti* Create(TQWMultiElement*, TQWWin*, TScheme*) {
    // The container receives the address of a member, not of the allocated object. It frees the
    // whole scheme in its own teardown, so nobody else may delete it.
    return &(new SmallScheme())->port;
  }

  TQWEditMulti port{2, 1};
  Probe first, second;
  Answer answer{TData::String("inside")};
};
int SmallScheme::built = 0;
int SmallScheme::destroyed = 0;
bool SmallScheme::startedWhileBuilding = false;
int SmallScheme::deferredRuns = 0;

class ContainerTest : public ::testing::Test {
 protected:
  ModelState model_;  // a fresh element model for every test
  void SetUp() override {
    // startedWhileBuilding is not reset here: each construction overwrites it, and the one test
    // that reads it builds a scheme first.
    SmallScheme::built = SmallScheme::destroyed = SmallScheme::deferredRuns = 0;
  }

  static SmallScheme* Hosted(TQWMultiElement& c) {
    // The cast holds only for containers whose creator is SmallScheme::Create. A container that
    // has built nothing yet gives null.
    return c.Port() ? static_cast<SmallScheme*>(c.Port()->Scheme()) : nullptr;
  }
};

TEST_F(ContainerTest, ModeZeroBuildsWhenTheCreatorIsInstalledAndOnlyOnce) {
  struct Owner : TScheme {} owner;
  TQWMultiElement container(nullptr, &owner, 1, 0);
  container.SetCreator(&SmallScheme::Create);
  EXPECT_EQ(SmallScheme::built, 1);
  ASSERT_NE(container.Port(), nullptr);
  // An explicit request and an input both find the scheme already built and must not build a
  // second one.
  container.CreateHosted();
  SetEventDelivery(true);
  TData v = TData::Integer(1);
  container.doInput(v, 0);
  EXPECT_EQ(SmallScheme::built, 1);
  EXPECT_EQ(container.Owner(), &owner);
}

TEST_F(ContainerTest, ModeOneBuildsOnTheFirstInput) {
  TQWMultiElement container(nullptr, nullptr, 1, 0);
  // Has to come before the creator is installed, since in mode 0 that call builds at once.
  container.CreationMode = 1;
  container.SetCreator(&SmallScheme::Create);
  EXPECT_EQ(SmallScheme::built, 0);
  SetEventDelivery(true);
  TData v = TData::Integer(5);
  container.doInput(v, 0);
  EXPECT_EQ(SmallScheme::built, 1);
  // The input that triggers the build is not used up by it; it still arrives at the new scheme's
  // probe.
  ASSERT_EQ(Hosted(container)->first.seen.size(), 1u);
}

TEST_F(ContainerTest, InputIFiresEventSlotIWithTheVeryRecord) {
  TQWMultiElement container(nullptr, nullptr, 1, 0);
  container.SetCreator(&SmallScheme::Create);
  SetEventDelivery(true);
  TData zero = TData::Integer(0);
  TData text = TData::String("abc");
  container.doInput(zero, 0);
  // The container was made with a 1 and still passes input 1 on; the port's two event slots set
  // the limit, so index 2 is the first to be dropped.
  container.doInput(text, 1);
  TData stray = TData::Integer(9);
  container.doInput(stray, 2);  // no such slot: dropped
  SmallScheme* s = Hosted(container);
  ASSERT_EQ(s->first.seen.size(), 1u);
  // The addresses are compared, not the contents: the record must pass through container and port
  // without being copied.
  EXPECT_EQ(s->first.seen[0].record, &zero);
  EXPECT_EQ(s->first.seen[0].index, 0);
  ASSERT_EQ(s->second.seen.size(), 1u);
  EXPECT_EQ(s->second.seen[0].record, &text);
  EXPECT_EQ(s->second.seen[0].text, "abc");
}

TEST_F(ContainerTest, PortOutputIFiresContainerOutputIWithTheVeryRecord) {
  TQWMultiElement container(nullptr, nullptr, 2, 1);
  container.SetCreator(&SmallScheme::Create);
  Probe out0, out1;
  Link<&Probe::doNote>(container.onOutput[0], &out0);
  Link<&Probe::doNote>(container.onOutput[1], &out1);
  SetEventDelivery(true);
  TData a = TData::String("data string");
  container.Port()->doHostOutput(a, 0);
  TData b = TData::Integer(3);
  container.Port()->doHostOutput(b, 1);
  container.Port()->doHostOutput(b, 2);  // no such output: dropped
  ASSERT_EQ(out0.seen.size(), 1u);
  EXPECT_EQ(out0.seen[0].record, &a);
  // Also shows that the call with index 2, which sent the same record, did not end up in this
  // output.
  ASSERT_EQ(out1.seen.size(), 1u);
  EXPECT_EQ(out1.seen[0].integer, 3);
}

TEST_F(ContainerTest, DataPassesBothWaysThroughThePort) {
  TQWMultiElement container(nullptr, nullptr, 1, 1);
  Answer outside(TData::Integer(77));
  Link<&Answer::Give>(container.DataPoints[0], &outside);
  container.SetCreator(&SmallScheme::Create);
  SetEventDelivery(true);
  TData fromInside;
  // Asks inwards: the container turns to the port's data slot 0, where the scheme's own answer
  // gives "inside". HostData below goes the other way, through the container's data point 0 to the
  // 77 outside.
  container.Data(fromInside, 0);
  EXPECT_EQ(fromInside.text, "inside");
  TData fromOutside;
  container.Port()->HostData(fromOutside, 0);
  EXPECT_EQ(fromOutside.integer, 77);
  TData none;
  // The port has one data slot, so index 5 finds nobody to answer and the record stays without
  // data.
  container.Data(none, 5);
  EXPECT_EQ(none.Kind(), kNoData);
}

TEST_F(ContainerTest, BuiltBeforeTheStartItsDeferredStepWaitsForTheStart) {
  TQWMultiElement container(nullptr, nullptr, 1, 0);
  container.SetCreator(&SmallScheme::Create);
  EXPECT_EQ(SmallScheme::deferredRuns, 0);
  EXPECT_FALSE(ApplicationStarted());
  RunDeferredInits();
  EXPECT_EQ(SmallScheme::deferredRuns, 1);
}

TEST_F(ContainerTest, BuiltAfterTheStartItRunsTheDeferredListAtOnce) {
  // The list is empty here; running it serves to mark the application as started.
  RunDeferredInits();
  ASSERT_TRUE(ApplicationStarted());
  TQWMultiElement container(nullptr, nullptr, 1, 0);
  container.SetCreator(&SmallScheme::Create);
  // While the scheme is constructed the flag is down, so its step is queued as in a normal start.
  // The container then runs the list, which gives one run and an empty list, and the flag is up
  // again afterwards.
  EXPECT_FALSE(SmallScheme::startedWhileBuilding);  // the note is cleared meanwhile
  EXPECT_EQ(SmallScheme::deferredRuns, 1);
  EXPECT_EQ(DeferredInitCount(), 0);
  EXPECT_TRUE(ApplicationStarted());
}

TEST_F(ContainerTest, DestroysTheHostedSchemeWithItself) {
  {
    // The inner block ends the container's life before the final check, so the count of 1 can come
    // only from its destructor.
    TQWMultiElement container(nullptr, nullptr, 1, 0);
    container.SetCreator(&SmallScheme::Create);
    EXPECT_EQ(SmallScheme::destroyed, 0);
  }
  EXPECT_EQ(SmallScheme::destroyed, 1);
}

TEST_F(ContainerTest, WithoutACreatorInputsAreDropped) {
  TQWMultiElement container(nullptr, nullptr, 1, 0);
  SetEventDelivery(true);
  TData v = TData::Integer(1);
  container.doInput(v, 0);
  // The input is dropped without creating a port, and a data request in this state leaves the
  // record empty.
  EXPECT_EQ(container.Port(), nullptr);
  TData d;
  container.Data(d, 0);
  EXPECT_EQ(d.Kind(), kNoData);
}
}  // namespace
