#pragma once
// The start-up chart (its file, kept equal to what the main scheme draws):
// it uses every part of the model (frame, caption, footer, legend, a
// translucent 3-D doughnut with value labels), so that a change to any field
// has something to change in the picture. Region 1 holds the caption, region
// 2 the pie, its footer and its legend.

#include "StartupChartModel.h"

namespace cachetest {

inline rmc::ChartModel FullChart() { return startupchart::Model(); }

}  // namespace cachetest
