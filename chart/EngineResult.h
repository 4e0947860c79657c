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
