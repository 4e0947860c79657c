#include "core/engine/FreshEngine.h"

#include "core/encoding/TextEncoding.h"
#include "core/engine/Engine.h"
#include "core/state/CurrentPart.h"
#include "core/state/RandomSource.h"
#include "core/trace/TraceSink.h"

namespace rmc {

// A whole engine state. Built in this order and torn down in the reverse
// one: the charts go first, while the trace still takes lines.
struct FreshEngine::State {
  TraceSink trace;
  RandomSource random;
  TextSetting text;
  Engine engine;
  TraceSink* previousTrace = nullptr;
  TextSetting* previousText = nullptr;
  RandomSource* previousRandom = nullptr;
  Engine* previousEngine = nullptr;
};

FreshEngine::FreshEngine() : state_(new State) {
  state_->previousTrace = CurrentPart<TraceSink>::Swap(&state_->trace);
  state_->previousRandom = CurrentPart<RandomSource>::Swap(&state_->random);
  state_->previousText = CurrentPart<TextSetting>::Swap(&state_->text);
  state_->previousEngine = CurrentPart<Engine>::Swap(&state_->engine);
}

FreshEngine::~FreshEngine() {
  // Its charts go while it is still current, so whatever their widgets'
  // teardown calls meets the engine they belong to.
  State* const state = state_;
  Engine* const engine = state->previousEngine;
  RandomSource* const random = state->previousRandom;
  TraceSink* const trace = state->previousTrace;
  TextSetting* const text = state->previousText;
  delete state;
  CurrentPart<Engine>::Swap(engine);
  CurrentPart<TextSetting>::Swap(text);
  CurrentPart<RandomSource>::Swap(random);
  CurrentPart<TraceSink>::Swap(trace);
}

std::size_t FreshEngine::KeptPictureCount() const { return state_->engine.pictures_.KeptCount(); }

std::size_t FreshEngine::KeptPictureBytes() const { return state_->engine.pictures_.KeptBytes(); }

}  // namespace rmc
