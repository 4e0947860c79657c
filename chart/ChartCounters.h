#pragma once
// The chart subsystem's two program-wide counters. Every chart host takes its
// chart identifier from the first; every region added to any chart takes its
// number from the second, so region numbers are not per chart.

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

// Puts both counters back to their start values, as in a fresh process. For
// test fixtures.
void ResetChartCounters();
