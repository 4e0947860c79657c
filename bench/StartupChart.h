#pragma once
// The chart the program shows right after start, read from the start-up
// chart's file (schemes/StartupChart.rmc), which the schemes suite keeps
// equal to what the main scheme draws: one caption region titled "Qwelt
// RMChart demo PieChart", and the pie region with four doughnut slices
// (style 58), the largest pulled out, translucent, value labels, and a
// legend at the upper left. Its slices are the ones RMCHART_SEED=1 gives, so
// that every run draws the same picture, the one the program shows when
// bench/compare starts it.

#include <cstdint>

namespace bench {

inline constexpr int32_t kStartupChartId = 10001;
inline constexpr int32_t kPieRegion = 2;  // the caption region takes 1

// Creates the chart as an export-only chart (no window) from the file and
// draws it once. The region numbers are the file's: the caption region is
// 1, the pie region 2, as in the program. Returns the engine's result.
int32_t CreateStartupChart(int32_t chartId);

}  // namespace bench
