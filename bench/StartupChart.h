#pragma once
// The chart the program shows right after start, built through the C API the
// way the chart host and the pie series build it: one caption region titled
// "Qwelt RMChart demo PieChart", and the pie region with four doughnut
// slices (style 58), the largest pulled out, translucent, value labels, and a
// legend at the upper left. Values and colours are fixed instead of random so
// that every run draws the same picture.

#include <array>
#include <cstdint>

namespace bench {

inline constexpr int32_t kStartupChartId = 10001;
inline constexpr int32_t kStartupSize = 348;      // client size of the 350 x 350 host
inline constexpr int32_t kPieRegion = 2;           // the caption region takes 1

// Slice values and colours (named colours 3, 4, 7 and 8 of the program's table).
inline constexpr std::array<double, 4> kStartupValues = {37, 18, 52, 29};
inline constexpr std::array<uint32_t, 4> kStartupColors = {0xFF669966, 0xFFFF6633, 0xFF6699FF,
                                                          0xFFCCCC33};
inline constexpr const char* kStartupTitle = "Qwelt RMChart demo PieChart";

// Creates the chart as an export-only chart (no window) and draws it once.
// The caller holds an rmc::FreshEngine for as long as it uses the chart:
// region numbers run across the whole process, and on a fresh engine the
// caption region is 1 and the pie region 2, as in the program.
// Returns the first failing call's result, or 0.
int32_t CreateStartupChart(int32_t chartId);

}  // namespace bench
