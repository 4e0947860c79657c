#include "Dispatch.h"

#include "ModelState.h"

namespace {
bool Delivering() {
  const ModelState* state = ModelState::Current();
  return state && state->eventDelivery;
}

void Deliver(const TEventLink& link, TData& value) {
  link.procedure(link.element, value, link.index);
  // A value marked for the dispatcher travels on along its chain link. A loop,
  // not recursion, so that a long chain cannot exhaust the stack.
  while (value.kind & kDispatchMark) {
    value.kind &= static_cast<uint8_t>(~kDispatchMark);
    const TEventLink* next = value.chain;
    value.chain = nullptr;
    if (!Delivering() || next == nullptr || !next->IsSet()) break;
    next->procedure(next->element, value, next->index);
  }
}
}  // namespace

bool EventDelivery() { return Delivering(); }

void SetEventDelivery(bool on) {
  if (ModelState* state = ModelState::Current()) state->eventDelivery = on;
}

void FireEvent(const TEventLink& link, TData& value) {
  if (!Delivering() || !link.IsSet()) return;
  Deliver(link, value);
}

void FireEvent(const TEventLink& link, TData&& value) {
  TData v = std::move(value);
  FireEvent(link, v);
}

void ReadDataPoint(const TEventLink& dataPoint, TData& out) {
  out = TData{};
  if (!Delivering() || !dataPoint.IsSet()) return;
  dataPoint.procedure(dataPoint.element, out, dataPoint.index);
}

namespace {
// True when the linked data point answered; `answer` then holds the value.
bool AskDataPoint(const TEventLink& dataPoint, TData& answer) {
  if (!dataPoint.IsSet()) return false;
  ReadDataPoint(dataPoint, answer);
  return answer.Kind() != kNoData;
}
}  // namespace

std::string PullString(TData& value, const TEventLink& dataPoint, const std::string& def) {
  TData answer;
  if (AskDataPoint(dataPoint, answer)) return ToText(answer);
  if (!def.empty() || value.IsNull()) return def;
  std::string result = ToText(value);
  ConsumePart(value);
  return result;
}

int32_t PullInteger(TData& value, const TEventLink& dataPoint, int32_t def) {
  TData answer;
  if (AskDataPoint(dataPoint, answer)) return ToInteger(answer);
  if (def != 0 || value.IsNull()) return def;
  int32_t result = ToInteger(value);
  ConsumePart(value);
  return result;
}
