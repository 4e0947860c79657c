#include "ChartCounters.h"

namespace {
constexpr int32_t kFirstChartIdBase = 10000;
int32_t g_chartIdCounter = kFirstChartIdBase;
int32_t g_regionCounter = 0;
}  // namespace

int32_t TakeChartId() { return ++g_chartIdCounter; }
int32_t TakeRegionIndex() { return ++g_regionCounter; }
int32_t ChartIdCounter() { return g_chartIdCounter; }
int32_t RegionCounter() { return g_regionCounter; }

void ResetChartCounters() {
  g_chartIdCounter = kFirstChartIdBase;
  g_regionCounter = 0;
}
