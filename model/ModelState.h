#pragma once
// The element model's run-time state, in one object: the delivery switch,
// the deferred initialisation list and its started flag, and the application
// object. The program's entry owns one for the program's life and every test
// fixture owns its own, so each state begins as a fresh process has it and
// ends with its owner.
//
// While it lives, a state is the current one: FireEvent, AddDeferredInit and
// the other calls of the model act on it. Constructing a state inside the
// life of another makes the new one current until it is destroyed; the
// earlier one is then current again.
//
// Without any state the model is not running: nothing is delivered and no
// deferred initialisation is kept.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "TElement.h"

using DeferredProcedure = void (*)(void* element);

class ModelState {
 public:
  ModelState();
  ~ModelState();
  ModelState(const ModelState&) = delete;
  ModelState& operator=(const ModelState&) = delete;

  // The state the model's calls act on, or null when none exists.
  static ModelState* Current();

  bool eventDelivery = false;
  std::vector<std::pair<DeferredProcedure, void*>> deferredInits;
  bool started = false;

  // The application object (the elements' TQWApplication), owned here so
  // that it goes at the latest with the state.
  TElement* Application() const { return application_.get(); }
  void SetApplication(std::unique_ptr<TElement> application);
  std::unique_ptr<TElement> TakeApplication();

 private:
  ModelState* previous_ = nullptr;
  // Declared last: the application goes first, while the list is still
  // there for whatever its windows' teardown calls.
  std::unique_ptr<TElement> application_;
};
