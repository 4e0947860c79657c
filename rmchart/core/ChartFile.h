#pragma once
// The chart file: a versioned text format of our own (described in
// rmchart/README.md). Writing and reading work on memory, so a fuzz target
// or a test can drive the reader without files.

#include <cstdint>
#include <string>
#include <string_view>

#include "ChartModel.h"
#include "rmchart.h"

namespace rmc {

inline constexpr int32_t kChartFileVersion = 1;

// The text of a chart file that holds every field of `chart`.
RMC_API std::string FormatChartFile(const ChartModel& chart);

// Reads a chart file. On success returns RMC_OK and stores the chart in
// `chart`; otherwise returns RMC_E_FORMAT, RMC_E_VERSION or RMC_E_TOOLONG and
// leaves `chart` untouched.
RMC_API int32_t ParseChartFile(std::string_view text, ChartModel& chart);

// Reads the named file (Windows-1251 name) and parses it; RMC_E_IO when it
// cannot be read, RMC_E_TOOLONG when it is larger than the reader accepts
// (checked before reading it).
int32_t LoadChartFile(const std::string& cp1251Name, ChartModel& chart);

}  // namespace rmc
