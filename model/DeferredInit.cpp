/*
 * Stores and runs the deferred calls of the current ModelState, looked up afresh by each function.
 * With no state, adding prints a message and drops the pair, and the queries give false or 0.
 */
#include "DeferredInit.h"

#include <cstdio>

#include "ModelState.h"

void AddDeferredInit(DeferredProcedure procedure, void* element) {
  ModelState* state = ModelState::Current();
  if (!state) {
    std::fprintf(stderr, "element model: no model state; a deferred initialisation is dropped\n");
    return;
  }
  state->deferredInits.emplace_back(procedure, element);
}

void RunDeferredInits() {
  ModelState* state = ModelState::Current();
  if (!state) return;
  // Indexed, because a procedure that registers another pair may reallocate the list and
  // invalidate iterators.
  for (size_t i = 0; i < state->deferredInits.size(); ++i) {
    auto [procedure, element] = state->deferredInits[i];  // copied: the call may grow the list
    if (procedure) procedure(element);
  }
  // Emptied only after the last call, so pairs already run still count until then.
  state->deferredInits.clear();
  state->started = true;
}

bool ApplicationStarted() {
  const ModelState* state = ModelState::Current();
  return state && state->started;
}

void SetApplicationStarted(bool started) {
  if (ModelState* state = ModelState::Current()) state->started = started;
}

int DeferredInitCount() {
  const ModelState* state = ModelState::Current();
  return state ? static_cast<int>(state->deferredInits.size()) : 0;
}
