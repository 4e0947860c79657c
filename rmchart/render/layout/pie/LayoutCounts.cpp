/*
 * Gives each thread its own counters, zero at first use there.
 */
#include "render/layout/pie/LayoutCounts.h"

namespace rmc {

LayoutCounts& ThreadLayoutCounts() {
  thread_local LayoutCounts counts;
  return counts;
}

}  // namespace rmc
