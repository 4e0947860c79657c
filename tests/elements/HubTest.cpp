#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeferredInit.h"
#include "Dispatch.h"
#include "Recorder.h"
#include "TQWHub.h"
#include "ModelState.h"

namespace {
// Takes the first part of what it receives and scribbles over what is left,
// as a greedy receiver might; notes what it saw and the order of calls.
class Consumer : public TElement {
 public:
  Consumer(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void doTake(TData& value, uint16_t /*index*/) {
    const std::string first = PullString(value, TEventLink{}, "");
    log_.push_back(name_ + ":" + first + "|" + ToText(value));
    value.text = "spoilt";
    if (value.next) value.next->text = "spoilt";
  }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};
}  // namespace
QW_METHOD_INDEX(&Consumer::doTake, 0);

class HubTest : public ::testing::Test {
 protected:
  ModelState model_;  // a fresh element model for every test
  void SetUp() override {
    SetEventDelivery(true);
  }
};

TEST_F(HubTest, OutputsFireInOrderEachWithAnIndependentCopy) {
  std::vector<std::string> log;
  Consumer first(log, "a"), second(log, "b"), third(log, "c");
  TQWHub hub(3);
  Link<&Consumer::doTake>(hub.onOut(0), &first);
  Link<&Consumer::doTake>(hub.onOut(1), &second);
  Link<&Consumer::doTake>(hub.onOut(2), &third);

  TData value = TData::String("one");
  value.AppendPart(TData::String("two"));
  value.AppendPart(TData::String("three"));
  hub.doSplit(value, 5);  // any index

  EXPECT_EQ(log, (std::vector<std::string>{"a:one|two", "b:one|two", "c:one|two"}));
  // The hub's own argument is left as it came.
  EXPECT_EQ(value.text, "one");
  ASSERT_TRUE(value.next);
  EXPECT_EQ(value.next->text, "two");
}

TEST_F(HubTest, EachOutputsWorkEndsBeforeTheNextFires) {
  // The first output leads into a second hub; its outputs must all run
  // before the first hub's second output.
  Recorder rec;
  TQWHub outer(2), inner(2);
  Link<&TQWHub::doSplit>(outer.onOut(0), &inner);
  LinkIndexed<&Recorder::doRecord>(inner.onOut(0), &rec, 1);
  LinkIndexed<&Recorder::doRecord>(inner.onOut(1), &rec, 2);
  LinkIndexed<&Recorder::doRecord>(outer.onOut(1), &rec, 3);

  TData value = TData::Integer(6);
  outer.doSplit(value, 0);
  ASSERT_EQ(rec.calls.size(), 3u);
  EXPECT_EQ(rec.calls[0].index, 1);
  EXPECT_EQ(rec.calls[1].index, 2);
  EXPECT_EQ(rec.calls[2].index, 3);
  EXPECT_EQ(rec.Integers(), (std::vector<int32_t>{6, 6, 6}));
}

TEST_F(HubTest, CopiesCarryNoDispatcherMarkAndUnsetOutputsAreSkipped) {
  Recorder rec;
  TQWHub hub(3);
  Link<&Recorder::doRecord>(hub.onOut(1), &rec);
  TEventLink elsewhere;
  Link<&Recorder::doRecord>(elsewhere, &rec);
  TData value = TData::Integer(7);
  value.kind |= kDispatchMark;
  value.chain = &elsewhere;
  hub.doSplit(value, 0);
  ASSERT_EQ(rec.calls.size(), 1u);
  EXPECT_EQ(rec.calls[0].value.kind, kInteger);
  EXPECT_EQ(rec.calls[0].value.chain, nullptr);
}

