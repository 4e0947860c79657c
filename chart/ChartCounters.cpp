#include "ChartCounters.h"

#include "ModelState.h"

int32_t TakeChartId() {
  ModelState* state = ModelState::Current();
  return state ? ++state->chartIdCounter : ModelState::kFirstChartIdBase + 1;
}

int32_t TakeRegionIndex() {
  ModelState* state = ModelState::Current();
  return state ? ++state->regionCounter : 1;
}

int32_t ChartIdCounter() {
  const ModelState* state = ModelState::Current();
  return state ? state->chartIdCounter : ModelState::kFirstChartIdBase;
}

int32_t RegionCounter() {
  const ModelState* state = ModelState::Current();
  return state ? state->regionCounter : 0;
}
