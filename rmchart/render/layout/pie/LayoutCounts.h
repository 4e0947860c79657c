#pragma once
// How much work laying out charts took on this thread: full pie layouts
// (a pie's slices, label texts and placed labels) and arrangements of its
// outside labels on the ring or in columns. Two counters per thread, so
// counting costs an increment; tests and the gallery read them.

#include <cstddef>

namespace rmc {

struct LayoutCounts {
  std::size_t pieLayouts = 0;
  std::size_t labelArrangements = 0;
};

// This thread's counters, from its start or its last reset.
LayoutCounts& ThreadLayoutCounts();

}  // namespace rmc
