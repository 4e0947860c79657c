/*
 * Pins down where PullString and PullInteger get their answer. A linked data point comes first,
 * then a default that is not empty or zero, then the incoming value, which is used up only when it
 * supplies the answer. A linked getter that answers no data counts as unlinked, while delivery
 * switched off gives an empty or zero result at once. The tables try these rules one row at a
 * time, and the later tests follow one value through several pulls.
 */
#include <gtest/gtest.h>

#include <optional>

#include "DeferredInit.h"
#include "Dispatch.h"
#include "LinkRecorder.h"
#include "ModelState.h"

namespace {

class PullRules : public ::testing::Test {
 protected:
  ModelState model_;  // a fresh element model for every test
  void SetUp() override {
    SetEventDelivery(true);
  }
};

struct StringCase {
  const char* name;
  std::optional<TData> dataPoint;  // the linked getter's answer; none: unlinked
  bool delivery;
  // An empty text means there is no default, so the incoming value is used.
  std::string def;
  TData incoming;
  std::string expected;
  uint8_t incomingKindAfter;  // what is left of the incoming value
};

TEST_F(PullRules, PullStringTable) {
  // The last column shows whether the incoming value was used. For "in" it is kNull when the text
  // came from the value and kString when a data point or default answered instead.
  const StringCase cases[] = {
      {"linked data point wins over default and value", TData::String("dp"), true, "def",
       TData::String("in"), "dp", kString},
      {"linked integer answer as text", TData::Integer(-12), true, "", TData::String("in"), "-12",
       kString},
      {"linked empty answer still wins", TData::String(""), true, "def", TData::String("in"), "",
       kString},
      {"no-data answer counts as unlinked: value", TData::NoData(), true, "",
       TData::String("in"), "in", kNull},
      {"no-data answer counts as unlinked: default", TData::NoData(), true, "def",
       TData::String("in"), "def", kString},
      {"delivery off: empty, no default", TData::String("dp"), false, "def",
       TData::String("in"), "", kString},
      {"non-empty default wins over value", std::nullopt, true, "def", TData::String("in"), "def",
       kString},
      {"null value gives the empty default", std::nullopt, true, "", TData::Null(), "", kNull},
      {"value converted and consumed", std::nullopt, true, "", TData::String("in"), "in", kNull},
      {"integer value as decimal", std::nullopt, true, "", TData::Integer(42), "42", kNull},
      {"real value as decimal", std::nullopt, true, "", TData::Real(2.5), "2.5", kNull},
      {"no-data incoming value gives empty text", std::nullopt, true, "", TData::NoData(), "",
       kNull},
  };
  for (const StringCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetEventDelivery(c.delivery);
    // Declared outside the if below, so the object whose address goes into the link is still alive
    // when PullString calls it.
    std::optional<Source> source;
    TEventLink dataPoint;
    if (c.dataPoint) {
      source.emplace(*c.dataPoint);
      Link<&Source::Value>(dataPoint, &*source);
    }
    // Pulling consumes the value, so it works on a copy of the row's constant one.
    TData value = c.incoming;
    EXPECT_EQ(PullString(value, dataPoint, c.def), c.expected);
    EXPECT_EQ(value.Kind(), c.incomingKindAfter);
    if (source) {
      // With delivery on, the getter is asked exactly once, even when it answers no data and the
      // result comes from elsewhere. With delivery off it is not asked at all.
      EXPECT_EQ(source->asked, c.delivery ? 1 : 0);
    }
  }
}

struct IntegerCase {
  const char* name;
  std::optional<TData> dataPoint;
  bool delivery;
  // Zero means there is no default: with an incoming 3, a default of 5 gives 5 and a default of 0
  // gives 3.
  int32_t def;
  TData incoming;
  int32_t expected;
};

TEST_F(PullRules, PullIntegerTable) {
  // Text is read as a number up to the first character that does not fit, so "17 apples" gives 17
  // and "-8x" gives -8. The real 2.5 lies halfway between 2 and 3 and goes to the even 2.
  const IntegerCase cases[] = {
      {"linked data point wins", TData::Integer(9), true, 5, TData::Integer(3), 9},
      {"linked string answer by the whole-number rule", TData::String("17 apples"), true, 0,
       TData::Integer(3), 17},
      {"no-data answer: non-zero default", TData::NoData(), true, 5, TData::Integer(3), 5},
      {"no-data answer: value", TData::NoData(), true, 0, TData::Integer(3), 3},
      {"delivery off: 0, no default", TData::Integer(9), false, 5, TData::Integer(3), 0},
      {"non-zero default wins over value", std::nullopt, true, 5, TData::Integer(3), 5},
      {"null value gives the default", std::nullopt, true, 0, TData::Null(), 0},
      {"string value", std::nullopt, true, 0, TData::String("-8x"), -8},
      {"real value rounds halves to even", std::nullopt, true, 0, TData::Real(2.5), 2},
  };
  for (const IntegerCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetEventDelivery(c.delivery);
    std::optional<Source> source;
    TEventLink dataPoint;
    if (c.dataPoint) {
      source.emplace(*c.dataPoint);
      Link<&Source::Value>(dataPoint, &*source);
    }
    TData value = c.incoming;
    EXPECT_EQ(PullInteger(value, dataPoint, c.def), c.expected);
  }
}

TEST_F(PullRules, ValueOfSeveralPartsIsConsumedInOrder) {
  // Each pull that falls through to the value takes its front part, whatever its type, and leaves
  // the rest for the next pull.
  TData value = TData::String("first");
  value.AppendPart(TData::Integer(2));
  value.AppendPart(TData::String("third"));
  const TEventLink unlinked;

  EXPECT_EQ(PullString(value, unlinked, ""), "first");
  EXPECT_EQ(PullInteger(value, unlinked, 0), 2);
  EXPECT_EQ(PullString(value, unlinked, ""), "third");
  EXPECT_TRUE(value.IsNull());
  // Once used up, the value is null and the default answers.
  EXPECT_EQ(PullString(value, unlinked, "rest"), "rest");
  EXPECT_EQ(PullInteger(value, unlinked, 0), 0);
}

TEST_F(PullRules, DefaultLeavesTheValueForTheNextPull) {
  TData value = TData::String("kept");
  const TEventLink unlinked;
  // The default answers here, so the value must come through untouched for the second pull, whose
  // empty default lets "kept" out.
  EXPECT_EQ(PullString(value, unlinked, "def"), "def");
  EXPECT_EQ(PullString(value, unlinked, ""), "kept");
}

TEST_F(PullRules, ReadDataPointStartsFromNull) {
  Source source(TData::Integer(4));
  TEventLink dataPoint;
  Link<&Source::Value>(dataPoint, &source);
  // Old content shows that the output is reset even when delivery is off and the getter never
  // writes to it.
  TData out = TData::String("stale");
  SetEventDelivery(false);
  ReadDataPoint(dataPoint, out);
  EXPECT_TRUE(out.IsNull());
  EXPECT_EQ(source.asked, 0);
  SetEventDelivery(true);
  ReadDataPoint(dataPoint, out);
  EXPECT_EQ(out.Kind(), kInteger);
  EXPECT_EQ(out.integer, 4);
}

}  // namespace
