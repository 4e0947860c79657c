#pragma once
// The chart subsystem's two counters, program-wide. Every chart host takes
// its chart identifier from the first; every region added to any chart takes
// its number from the second, so region numbers are not per chart.
//
// They live in one object, owned like the element model's state: the
// program's entry owns one for the program's life and every test fixture
// that builds charts owns its own, so each begins as a fresh process has it.
// While it lives it is the current one; one made inside the life of another
// is current until it goes, and the earlier one is then current again.
// Without any, nothing is counted: every host gets 10001, every region 1.

#include <cstdint>

class ChartCounters {
 public:
  // The first chart host takes the identifier after this one (10001).
  static constexpr int32_t kFirstChartIdBase = 10000;

  ChartCounters();
  ~ChartCounters();
  ChartCounters(const ChartCounters&) = delete;
  ChartCounters& operator=(const ChartCounters&) = delete;

  // The counters the calls below act on, or null when none exist.
  static ChartCounters* Current();

  int32_t chartId = kFirstChartIdBase;
  int32_t region = 0;

 private:
  ChartCounters* previous_ = nullptr;
};

// Adds 1 to the chart identifier counter (10000 at start) and returns the new
// value: the first host gets 10001.
int32_t TakeChartId();

// Adds 1 to the region counter (0 at start) and returns the new value. Called
// right after the library call that added the region.
int32_t TakeRegionIndex();

// Current values, without changing them.
int32_t ChartIdCounter();
int32_t RegionCounter();
