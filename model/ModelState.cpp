#include "ModelState.h"

namespace {
ModelState* g_current = nullptr;
}  // namespace

ModelState::ModelState() : previous_(g_current) { g_current = this; }

ModelState::~ModelState() {
  // The application's windows may still reach the model while they go.
  application_.reset();
  if (g_current == this) g_current = previous_;
}

ModelState* ModelState::Current() { return g_current; }

void ModelState::SetApplication(std::unique_ptr<TElement> application) {
  application_ = std::move(application);
}

std::unique_ptr<TElement> ModelState::TakeApplication() { return std::move(application_); }
