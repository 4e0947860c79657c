/*
 * Gets a number for two bounds from the shared random source and, while tracing is on, records the
 * bounds with the result.
 */
#include "core/api/EngineCall.h"
#include "core/state/RandomSource.h"
#include "core/trace/TraceLine.h"
#include "core/trace/TraceSink.h"

extern "C" int32_t RMC_RND(int32_t lo, int32_t hi) {
  const int32_t result = rmc::EngineCall([&] { return rmc::RandomSource::Instance().Between(lo, hi); });
  if (rmc::TraceActive()) rmc::TraceLine("RMC_RND").Int(lo).Int(hi).Emit(result);
  return result;
}
