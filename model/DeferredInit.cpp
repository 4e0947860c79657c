#include "DeferredInit.h"

#include <utility>
#include <vector>

#include "Dispatch.h"

namespace {
std::vector<std::pair<DeferredProcedure, void*>> g_list;
bool g_started = false;
}  // namespace

void AddDeferredInit(DeferredProcedure procedure, void* element) {
  g_list.emplace_back(procedure, element);
}

void RunDeferredInits() {
  for (size_t i = 0; i < g_list.size(); ++i) {
    auto [procedure, element] = g_list[i];  // copied: the call may grow the list
    if (procedure) procedure(element);
  }
  g_list.clear();
  g_started = true;
}

bool ApplicationStarted() { return g_started; }
void SetApplicationStarted(bool started) { g_started = started; }
int DeferredInitCount() { return static_cast<int>(g_list.size()); }

void ResetElementModel() {
  g_list.clear();
  g_started = false;
  SetEventDelivery(false);
}
