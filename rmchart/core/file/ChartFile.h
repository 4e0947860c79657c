#pragma once
// The chart file: a versioned text format of our own (described in
// rmchart/README.md). Writing and reading work on memory, so a fuzz target
// or a test can drive the reader without files.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/ChartModel.h"
#include "rmchart.h"

namespace rmc {

// The newest version the reader knows. The writer writes version 1 whenever
// every text of the chart is Windows-1251 text (the files of the program's
// own charts), and version 2, whose texts may hold any character, only for a
// chart that needs it: a reader of version 1 then says RMC_E_VERSION.
inline constexpr int32_t kChartFileVersion = 2;

// The text of a chart file that holds every field of `chart`.
std::string FormatChartFile(const ChartModel& chart);

// Reads a chart file. On success returns RMC_OK and stores the chart in
// `chart`; otherwise returns RMC_E_FORMAT, RMC_E_VERSION or RMC_E_TOOLONG,
// leaves `chart` untouched and, given a `detail`, says there where reading
// stopped ("line 7: unexpected ...").
int32_t ParseChartFile(std::string_view text, ChartModel& chart, std::string* detail = nullptr);

// Reads the named file (UTF-8 name) and parses it; RMC_E_IO when it cannot
// be read, RMC_E_TOOLONG when it is larger than the reader accepts (checked
// before reading it). A failure leaves its reason in ErrorDetail.h.
int32_t LoadChartFile(const std::string& utf8Name, ChartModel& chart);

}  // namespace rmc
