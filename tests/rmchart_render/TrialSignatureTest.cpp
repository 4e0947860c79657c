// A pie candidate is skipped when an earlier one had the same room (as
// printed), arrangement and outside lines: skipping one that differs loses
// a layout, trying one again only costs time.

#include <gtest/gtest.h>

#include "render/layout/pie/TrialSignature.h"

namespace rmc {
namespace {

LabelRequest Outside(QStringList lines) {
  LabelRequest q;
  // The lines are copied here before the next statement moves them away; the other order would
  // leave this list empty.
  q.lines = lines;
  q.outsideLines = std::move(lines);
  return q;
}

// One second candidate, tried after the fixed first one; `seen` is the answer expected for it.
struct Case {
  const char* what;
  QRectF room;
  LabelArrangement arrangement;
  std::vector<LabelRequest> requests;
  bool seen;
};

TEST(TrialSignature, ACandidateIsSeenOnlyWhenItsRoomArrangementAndLinesAllMatch) {
  const QRectF room(10, 20, 300.25, 200);
  const std::vector<LabelRequest> first = {Outside({"North: 25"}), Outside({"South", "10%"})};
  // Line breaks count as well as words: "South" and "10%" on two lines differ from "South10%" on
  // one. The room counts only as far as it prints, so a width of 300.2500001 matches 300.25, while
  // 150 does not.
  const std::vector<Case> cases = {
      {"the same again", room, LabelArrangement::Ring, first, true},
      {"the same room, one line broken elsewhere", room, LabelArrangement::Ring,
       {Outside({"North:", "25"}), Outside({"South", "10%"})}, false},
      {"the same words, one line fewer", room, LabelArrangement::Ring,
       {Outside({"North: 25"}), Outside({"South10%"})}, false},
      {"a label fewer", room, LabelArrangement::Ring, {Outside({"North: 25"})}, false},
      {"the other arrangement", room, LabelArrangement::Stacked, first, false},
      {"another room", QRectF(10, 20, 150, 200), LabelArrangement::Ring, first, false},
      {"a room that prints alike", QRectF(10, 20, 300.2500001, 200), LabelArrangement::Ring, first,
       true},
  };
  for (const Case& c : cases) {
    // SeenBefore also records what it is asked about, so each case needs a fresh object; a shared
    // one would already hold the first candidate and the earlier cases.
    TrialSignature seen;
    ASSERT_FALSE(seen.SeenBefore(room, LabelArrangement::Ring, first));
    EXPECT_EQ(seen.SeenBefore(c.room, c.arrangement, c.requests), c.seen) << c.what;
  }
}

TEST(TrialSignature, EveryNewCandidateIsRememberedBesideTheEarlierOnes) {
  TrialSignature seen;
  const std::vector<LabelRequest> a = {Outside({"A: 1"})}, b = {Outside({"B: 2"})};
  const QRectF left(0, 0, 100, 100), right(100, 0, 100, 100);
  EXPECT_FALSE(seen.SeenBefore(left, LabelArrangement::Ring, a));
  EXPECT_FALSE(seen.SeenBefore(right, LabelArrangement::Ring, a));
  EXPECT_FALSE(seen.SeenBefore(left, LabelArrangement::Ring, b));
  // The latest candidate was the left room with `b`, so this holds only if older candidates are
  // kept too, not just the last one.
  EXPECT_TRUE(seen.SeenBefore(right, LabelArrangement::Ring, a));
  EXPECT_TRUE(seen.SeenBefore(left, LabelArrangement::Ring, a));
  EXPECT_TRUE(seen.SeenBefore(left, LabelArrangement::Ring, b));
}

}  // namespace
}  // namespace rmc
