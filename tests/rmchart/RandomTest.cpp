/*
 * Checks the numbers RMC_RND draws: they stay between the two bounds, whichever is given first,
 * and reach every value of a small range. The sequence belongs to the engine, so the seeding tests
 * start a fresh one before each series they compare.
 */
#include <climits>
#include <set>

#include "EngineFixture.h"

namespace rmctest {
namespace {

using RandomTest = EngineTest;

TEST_F(RandomTest, StaysWithinBoundsAndReachesBoth) {
  const struct {
    int32_t lo, hi;
  } ranges[] = {{1, 60}, {60, 1}, {-3, 3}, {5, 5}, {0, 1}};
  for (const auto& r : ranges) {
    const int32_t lo = std::min(r.lo, r.hi);
    const int32_t hi = std::max(r.lo, r.hi);
    std::set<int32_t> seen;
    for (int i = 0; i < 5000; ++i) {
      const int32_t v = RMC_RND(r.lo, r.hi);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      seen.insert(v);
    }
    // For 1..60 that means 60 different values; with 5000 draws, missing one by chance is
    // practically impossible.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(hi - lo + 1)) << r.lo << ".." << r.hi;
  }
}

TEST_F(RandomTest, WholeIntegerRangeIsSafe) {
  std::set<int32_t> seen;
  // This range holds 2^32 values, a count that does not fit in int32_t.
  for (int i = 0; i < 100; ++i) seen.insert(RMC_RND(INT32_MIN, INT32_MAX));
  EXPECT_GT(seen.size(), 90u);
  EXPECT_EQ(RMC_RND(INT32_MAX, INT32_MAX), INT32_MAX);
  EXPECT_EQ(RMC_RND(INT32_MIN, INT32_MIN), INT32_MIN);
}

std::vector<int32_t> Draws() {
  std::vector<int32_t> draws;
  for (int i = 0; i < 32; ++i) draws.push_back(RMC_RND(1, 1000000));
  return draws;
}

TEST_F(RandomTest, SeedMakesTheSequenceRepeat) {
  // The seed is set before StartAfresh because the new engine is what takes it up.
  setenv("RMCHART_SEED", "12345", 1);
  StartAfresh();
  const auto first = Draws();
  StartAfresh();
  EXPECT_EQ(Draws(), first);
  setenv("RMCHART_SEED", "12346", 1);
  StartAfresh();
  EXPECT_NE(Draws(), first);
}

TEST_F(RandomTest, WithoutSeedSequencesDiffer) {
  StartAfresh();
  const auto first = Draws();
  StartAfresh();
  EXPECT_NE(Draws(), first);
}

}  // namespace
}  // namespace rmctest
