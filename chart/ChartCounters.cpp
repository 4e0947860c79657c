/*
 * Chains each new counters object to the one current before it, so that the free functions below
 * reach the newest through one file-wide pointer.
 */
#include "ChartCounters.h"

namespace {
ChartCounters* g_current = nullptr;
}  // namespace

ChartCounters::ChartCounters() : previous_(g_current) { g_current = this; }

ChartCounters::~ChartCounters() {
  // An object that is not current leaves the pointer alone, so lifetimes must nest: last made,
  // first destroyed.
  if (g_current == this) g_current = previous_;
}

ChartCounters* ChartCounters::Current() { return g_current; }

int32_t TakeChartId() {
  ChartCounters* counters = ChartCounters::Current();
  return counters ? ++counters->chartId : ChartCounters::kFirstChartIdBase + 1;
}

int32_t TakeRegionIndex() {
  ChartCounters* counters = ChartCounters::Current();
  return counters ? ++counters->region : 1;
}

int32_t ChartIdCounter() {
  const ChartCounters* counters = ChartCounters::Current();
  return counters ? counters->chartId : ChartCounters::kFirstChartIdBase;
}

int32_t RegionCounter() {
  const ChartCounters* counters = ChartCounters::Current();
  return counters ? counters->region : 0;
}
