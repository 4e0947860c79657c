#pragma once
// What the chart elements do with the charting engine's answers. Every call
// they make returns RMC_OK or a negative code; a refused call is never passed
// over in silence: it leaves one line on standard error, beside the line the
// engine's trace holds for it (the call with its result). The elements carry
// on as the described program does, whatever the answer: the host and the
// pie count their region calls whether or not the engine accepts them, and
// the engine uses up a region number on a refused region call too, so the
// two stay in step.

#include <cstdint>
#include <string>

// The line for a refused call: the call's name, its chart and the result
// with its meaning, such as
//   "chart: RMC_SETSERIESDATA on chart 10001 refused: -2 (no such region)".
std::string RefusalLine(const char* call, int32_t chartId, int32_t result);

// Returns `result`; when it is a refusal, writes RefusalLine to standard
// error first.
int32_t CheckEngineResult(const char* call, int32_t chartId, int32_t result);

// Makes the engine call `call` on `chartId` with the arguments after it and
// checks the answer under the call's own name, so that a refusal always
// names the call that was made:
//   RMC_CHECKED(RMC_SETLEGENDSTYLE, id, region, style);
// `chartId` is used twice: pass a plain value.
#define RMC_CHECKED(call, chartId, ...) \
  CheckEngineResult(#call, chartId, call(chartId __VA_OPT__(, ) __VA_ARGS__))

// The same for the calls that take the parent window before the chart id.
#define RMC_CHECKED_IN(call, parent, chartId, ...) \
  CheckEngineResult(#call, chartId, call(parent, chartId __VA_OPT__(, ) __VA_ARGS__))
