#pragma once
// The chart subsystem's two counters, kept in the current model state
// (ModelState.h) and so program-wide. Every chart host takes its chart
// identifier from the first; every region added to any chart takes its
// number from the second, so region numbers are not per chart. Without a
// model state nothing is counted: every host would get 10001, every region 1.

#include <cstdint>

// Adds 1 to the chart identifier counter (10000 at start) and returns the new
// value: the first host gets 10001.
int32_t TakeChartId();

// Adds 1 to the region counter (0 at start) and returns the new value. Called
// right after the library call that added the region.
int32_t TakeRegionIndex();

// Current values, without changing them.
int32_t ChartIdCounter();
int32_t RegionCounter();
