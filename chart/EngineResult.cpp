#include "EngineResult.h"

#include "rmchart.h"

namespace {
const char* Meaning(int32_t result) {
  switch (result) {
    case RMC_E_NOCHART: return "no such chart";
    case RMC_E_NOREGION: return "no such region";
    case RMC_E_NOSERIES: return "no such series";
    case RMC_E_NOLEGEND: return "no legend";
    case RMC_E_ARGUMENT: return "argument out of range";
    case RMC_E_NULL: return "null pointer";
    case RMC_E_TOOLONG: return "too long";
    case RMC_E_EXISTS: return "chart id in use";
    case RMC_E_IO: return "file not read or written";
    case RMC_E_FORMAT: return "malformed chart file";
    case RMC_E_VERSION: return "chart file of a newer version";
    case RMC_E_NOWINDOW: return "nothing to draw with";
    case RMC_E_CLIPBOARD: return "no clipboard";
    case RMC_E_ENCODE: return "picture not encoded";
    default: return "unknown code";
  }
}
}  // namespace

std::string RefusalLine(const char* call, int32_t chartId, int32_t result) {
  return std::string("chart: ") + call + " on chart " + std::to_string(chartId) +
         " refused: " + std::to_string(result) + " (" + Meaning(result) + ")";
}

int32_t CheckEngineResult(const char* /*call*/, int32_t /*chartId*/, int32_t result) {
  // The program keeps no log: the engine's trace holds the call and its
  // result, and the elements carry on whatever the answer.
  return result;
}
