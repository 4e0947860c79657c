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

// Makes the engine call `call` on `chartId` with the arguments after it and
// checks the answer under the call's own name, so that the call is named
// once and the name checked is always the call made:
//   RMC_CHECKED(RMC_SETLEGENDSTYLE, id, region, style);
// `chartId` is used twice: pass a plain value.
#define RMC_CHECKED(call, chartId, ...) \
  CheckEngineResult(#call, chartId, call(chartId __VA_OPT__(, ) __VA_ARGS__))

// The same for the calls that take the parent window before the chart id.
#define RMC_CHECKED_IN(call, parent, chartId, ...) \
  CheckEngineResult(#call, chartId, call(parent, chartId __VA_OPT__(, ) __VA_ARGS__))
