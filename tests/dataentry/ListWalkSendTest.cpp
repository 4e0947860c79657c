// The string list, the array walker and the do-data element, linked to
// probes the way the data entry scheme links them.
#include <gtest/gtest.h>

#include "ArrayView.h"
#include "DeferredInit.h"
#include "Probe.h"
#include "TQWArrayEnum.h"
#include "TQWDoData.h"
#include "TQWStrList.h"
#include "ModelState.h"

namespace {
// Shared fixture of the three suites below. Delivery is switched on before each test because the
// switch outlives a test, and one test here turns it off. model_ is a fixture member, so it exists
// before the elements a test body creates and is destroyed after them.
class Delivery : public ::testing::Test {
 protected:
  ModelState model_;  // a fresh element model for every test
  void SetUp() override {
    SetEventDelivery(true);
  }
};

// Reads the text the way a linked getter would: the list fills the record passed to it, and the
// kind is checked before the text is used.
std::string Joined(TQWStrList& list) {
  TData v;
  list.JoinedText(v, 0);
  EXPECT_EQ(v.Kind(), kString);
  return v.text;
}

// Hands out shared ownership of the view, so a caller can keep it after the list itself is gone.
std::shared_ptr<ArrayView> LinesOf(TQWStrList& list) {
  TData v;
  list.Lines(v, 2);
  EXPECT_EQ(v.Kind(), kArrayView);
  return v.view;
}

using StrListTest = Delivery;

TEST_F(StrListTest, JoinedTextEndsEveryLineWithCrLf) {
  TQWStrList list;
  EXPECT_EQ(Joined(list), "");
  // The space before the first break must survive. "three" has no break of its own but gets one on
  // reading, so the joined text is not always the loaded text.
  list.LoadText("one \r\ntwo\r\nthree");
  EXPECT_EQ(Joined(list), "one \r\ntwo\r\nthree\r\n");
  // A closing break ends the line before it and does not start an empty one, otherwise the result
  // would be "one\r\n\r\n".
  list.LoadText("one\r\n");
  EXPECT_EQ(Joined(list), "one\r\n");
}

TEST_F(StrListTest, AddLineReadsTextAndClearEmptiesBothAnnouncingTheChange) {
  TQWStrList list;
  Probe changes;
  Link<&Probe::doNote>(list.onChange, &changes);
  // An integer is stored as its decimal text, hence "42" in the items.
  TData number = TData::Integer(42);
  list.doAddLine(number, 0);
  TData text = TData::String("x;y");
  list.doAddLine(text, 0);
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"42", "x;y"}));
  TData null;
  list.doClearLines(null, 1);
  EXPECT_TRUE(list.Items().empty());
  // Two adds and one clear make three announcements. The event carries null, not the added line,
  // so a receiver has to read the list to learn what changed.
  ASSERT_EQ(changes.seen.size(), 3u);
  EXPECT_EQ(changes.seen[0].kind, kNull);
}

TEST_F(StrListTest, AddLinePrefersItsLinkedDataPoint) {
  TQWStrList list;
  // With StringData linked, the value it gives replaces the incoming one; the argument of
  // doAddLine is then not stored.
  Answer answer(TData::String("from the data point"));
  Link<&Answer::Give>(list.StringData, &answer);
  TData incoming = TData::String("incoming");
  list.doAddLine(incoming, 0);
  EXPECT_EQ(list.Items(), std::vector<std::string>{"from the data point"});
}

TEST_F(StrListTest, LinesViewGetsCountsSetsAndAppendsWithinBounds) {
  TQWStrList list;
  list.LoadText("a\r\nb");
  auto view = LinesOf(list);
  EXPECT_EQ(view->Count(), 2);
  TData item;
  ASSERT_TRUE(view->Get(1, item));
  EXPECT_EQ(item.Kind(), kString);
  EXPECT_EQ(item.text, "b");
  // With two lines the valid indexes are 0 and 1, so 2 and -1 probe both edges.
  EXPECT_FALSE(view->Get(2, item));
  EXPECT_FALSE(view->Get(-1, item));
  EXPECT_TRUE(view->Set(0, TData::String("A")));
  // Set does not grow the list: index 2 is one past the end and is refused. Append is the way to
  // add, and it turns the integer 7 into the text "7".
  EXPECT_FALSE(view->Set(2, TData::String("C")));
  view->Append(TData::Integer(7));
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"A", "b", "7"}));
}

TEST_F(StrListTest, ViewOutlivingItsListFailsHarmlessly) {
  std::shared_ptr<ArrayView> view;
  {
    // The inner scope destroys the list while the view is still held. From then on the view must
    // report failure or a count of 0, and Append must do nothing, instead of reaching into the
    // dead list.
    TQWStrList list;
    list.LoadText("a");
    view = LinesOf(list);
  }
  TData item;
  EXPECT_FALSE(view->Get(0, item));
  EXPECT_EQ(view->Count(), 0);
  EXPECT_FALSE(view->Set(0, TData::String("x")));
  view->Append(TData::String("x"));
}

using ArrayEnumTest = Delivery;

TEST_F(ArrayEnumTest, WalksForwardSendingCopiesThenDone) {
  TQWStrList list;
  list.LoadText("a\r\nb\r\nc");
  TQWArrayEnum walker;
  Probe each, done;
  // The walker pulls its array through Source, pushes each item to onEachItem and fires onDone
  // after the last one.
  Link<&TQWStrList::Lines>(walker.Source, &list);
  Link<&Probe::doNote>(walker.onEachItem, &each);
  Link<&Probe::doNote>(walker.onDone, &done);
  // A receiver that spoils its value must not spoil the list.
  each.then = [](TData& v) { v.text = "spoilt"; };
  TData null;
  walker.doEnumerate(null, 0);
  ASSERT_EQ(each.seen.size(), 3u);
  EXPECT_EQ(each.seen[0].text, "a");
  EXPECT_EQ(each.seen[2].text, "c");
  // The probe overwrote the record it was handed, so an unchanged first line proves that the
  // walker sends copies.
  EXPECT_EQ(list.Items()[0], "a");
  ASSERT_EQ(done.seen.size(), 1u);
  EXPECT_EQ(done.seen[0].kind, kNull);
}

TEST_F(ArrayEnumTest, BackwardWalkStartsAtTheLastItem) {
  TQWStrList list;
  list.LoadText("a\r\nb");
  TQWArrayEnum walker;
  // Only the order changes: for "a", "b" the walk visits index 1 and then index 0.
  walker.Backward = true;
  Probe each;
  Link<&TQWStrList::Lines>(walker.Source, &list);
  Link<&Probe::doNote>(walker.onEachItem, &each);
  TData null;
  walker.doEnumerate(null, 0);
  ASSERT_EQ(each.seen.size(), 2u);
  EXPECT_EQ(each.seen[0].text, "b");
  EXPECT_EQ(each.seen[1].text, "a");
}

TEST_F(ArrayEnumTest, WithoutAnArrayViewNothingFires) {
  TQWArrayEnum walker;
  Probe each, done;
  Link<&Probe::doNote>(walker.onEachItem, &each);
  Link<&Probe::doNote>(walker.onDone, &done);
  TData null;
  walker.doEnumerate(null, 0);  // Source unlinked
  // Source now answers, but with a string. The walker has to check the kind of the answer before
  // it uses the view.
  Answer text(TData::String("not a view"));
  Link<&Answer::Give>(walker.Source, &text);
  walker.doEnumerate(null, 0);
  EXPECT_TRUE(each.seen.empty());
  // onDone marks a walk that took place, so it stays silent too when there was no array to walk.
  EXPECT_TRUE(done.seen.empty());
}

TEST_F(ArrayEnumTest, StopsAtTheFirstFailedGetAndCannotFeedItself) {
  TQWStrList list;
  list.LoadText("a\r\nb\r\nc");
  TQWArrayEnum walker;
  Probe each;
  Link<&TQWStrList::Lines>(walker.Source, &list);
  Link<&Probe::doNote>(walker.onEachItem, &each);
  // Clearing the list during the walk ends it at the next get.
  each.then = [&](TData&) {
    TData null;
    // Runs inside the delivery of "a". The next index is then out of range, its Get fails and the
    // walk stops after one item out of three.
    list.doClearLines(null, 1);
  };
  TData null;
  walker.doEnumerate(null, 0);
  EXPECT_EQ(each.seen.size(), 1u);

  // A receiver that appends to the list being walked does not make the walk
  // endless: it covers the items there were at its start.
  list.LoadText("a\r\nb");
  // The probe still holds the note from the first walk, which would spoil the count below.
  each.seen.clear();
  each.then = [&](TData& v) { list.doAddLine(v, 0); };
  walker.doEnumerate(null, 0);
  EXPECT_EQ(each.seen.size(), 2u);
  // Two lines were loaded and each of the two visits appended one, so 4 remain, while the walk
  // itself covered only the first 2.
  EXPECT_EQ(list.Items().size(), 4u);
}

using DoDataTest = Delivery;

TEST_F(DoDataTest, SendsTheDataPointsValueElseTheFixedValueElseNull) {
  Probe sent;
  TQWDoData send;
  Link<&Probe::doNote>(send.onSent, &sent);
  TData ignored = TData::String("ignored");

  send.doSend(ignored, 0);  // nothing set: null
  // Zero is a value like any other: the second send must carry the integer 0 and not fall back to
  // null.
  send.FixedValue = TData::Integer(0);
  send.doSend(ignored, 0);  // fixed value
  // NoData is an answer that says "nothing here", so the fixed value set above is used again,
  // which makes the third send an integer.
  Answer nothing(TData::NoData());
  Link<&Answer::Give>(send.Value, &nothing);
  send.doSend(ignored, 0);  // data point without data: the fixed value
  Answer text(TData::String("rows"));
  // Linking Value again replaces the earlier answer, so the fourth send takes the string and
  // FixedValue is passed over.
  Link<&Answer::Give>(send.Value, &text);
  send.doSend(ignored, 0);  // data point wins

  ASSERT_EQ(sent.seen.size(), 4u);
  EXPECT_EQ(sent.seen[0].kind, kNull);
  EXPECT_EQ(sent.seen[1].kind, kInteger);
  EXPECT_EQ(sent.seen[1].integer, 0);
  EXPECT_EQ(sent.seen[2].kind, kInteger);
  EXPECT_EQ(sent.seen[3].kind, kString);
  EXPECT_EQ(sent.seen[3].text, "rows");
  // doSend takes its argument by reference but neither sends it nor writes the outgoing value into
  // it.
  EXPECT_EQ(ignored.text, "ignored");
}

TEST_F(DoDataTest, NothingTravelsWhileDeliveryIsOff) {
  Probe sent;
  TQWDoData send;
  Answer text(TData::String("rows"));
  Link<&Answer::Give>(send.Value, &text);
  Link<&Probe::doNote>(send.onSent, &sent);
  // Switched off only after both links are made, so the silence comes from the switch and not from
  // an absent link.
  SetEventDelivery(false);
  TData null;
  send.doSend(null, 0);
  EXPECT_TRUE(sent.seen.empty());
  // The data point was not even asked: the switch stops reads through links as well as events.
  EXPECT_EQ(text.asked, 0);
}
}  // namespace
