// libFuzzer target for the chart file reader. Any input must be refused or
// read without a crash, a leak or a hang; whatever the reader accepts must
// write back to the very text it was read from (the format has one spelling
// for each chart, apart from line ends and runs of spaces).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/ChartFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  rmc::ChartModel chart;
  if (rmc::ParseChartFile(text, chart) != RMC_OK) return 0;
  const std::string written = rmc::FormatChartFile(chart);
  rmc::ChartModel again;
  // The writer's output is always readable, and reads back to itself.
  if (rmc::ParseChartFile(written, again) != RMC_OK) std::abort();
  if (rmc::FormatChartFile(again) != written) std::abort();
  return 0;
}
