/*
 * Resets the shared engine at both ends of its lifetime, but generator and trace only at
 * construction.
 */
#include "FreshEngine.h"

#include "Engine.h"
#include "RandomSource.h"
#include "TraceSink.h"

namespace rmc {

FreshEngine::FreshEngine() {
  Engine::Instance().Reset();
  RandomSource::Instance().Reseed();
  TraceSink::Instance().ReopenFromEnvironment();
}

FreshEngine::~FreshEngine() { Engine::Instance().Reset(); }

}  // namespace rmc
