#pragma once
// The start-up chart as the engine's model, read from its file
// (schemes/StartupChart.rmc, kept equal to what the main scheme draws), for
// the programs and suites that render it without the C API.

#include "model/ChartModel.h"

namespace startupchart {

// The chart; throws std::runtime_error naming the file when it cannot be
// read or is not a chart file.
rmc::ChartModel Model();

}  // namespace startupchart
