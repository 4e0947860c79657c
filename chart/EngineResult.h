#pragma once
// What the chart elements do with the charting engine's answers. Every call
// they make returns RMC_OK or a negative code; the program keeps no log, so a
// refused call shows only in the engine's trace (RMCHART_TRACE), which holds
// every call with its result. The elements carry on as the described program
// does, whatever the answer: the host and the pie count their region calls
// whether or not the engine accepts them, and the engine uses up a region
// number on a refused region call too, so the two stay in step.

#include <cstdint>
#include <string>

// The line for a refused call: the call's name, its chart and the result
// with its meaning, such as
//   "chart: RMC_SETSERIESDATA on chart 10001 refused: -2 (no such region)".
std::string RefusalLine(const char* call, int32_t chartId, int32_t result);

// Returns `result`; a refusal writes nothing (the trace has it).
int32_t CheckEngineResult(const char* call, int32_t chartId, int32_t result);
