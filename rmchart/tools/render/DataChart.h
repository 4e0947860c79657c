#pragma once
// The chart rmchart-render draws from data, made through the engine's calls:
// a white export-only chart in Arial; with a title, a caption strip (bold,
// 12 points) 5 pixels from the top, left and right edges and 30 high; below
// it (or 5 pixels from the top) the pie's region, 5 pixels from the other
// edges; the series with the data's values and colours; and a framed legend
// (9 points, at the right when there are names) holding the names.
// The Python module's rmchart.pie() makes the same chart.

#include <QString>
#include <cstdint>

#include "ChartData.h"

// Makes chart `chartId` of `width` x `height` from `data`; RMC_OK or the
// refusing call's code, with its name in `call`.
int32_t MakeDataChart(int32_t chartId, int width, int height, const ChartData& data,
                      QString& call);
