#pragma once
// Event delivery and pulls: the two hooks of the element model and the rules
// by which input methods obtain their arguments.

#include <cstdint>
#include <string>

#include "TData.h"
#include "TEventLink.h"

// The switch of the current model state: off at start, on from the main
// window's start until it begins to close. Always off without a state.
bool EventDelivery();
void SetEventDelivery(bool on);

// Sends a value along an event link. Nothing happens while delivery is off or
// when the link is not set. After the target returns, a value marked with
// kDispatchMark has the mark cleared and is sent on along its chain link.
void FireEvent(const TEventLink& link, TData& value);
void FireEvent(const TEventLink& link, TData&& value);

// Fills out (starting from null) from a linked data point's getter. While
// delivery is off the getter is not called and out stays null.
void ReadDataPoint(const TEventLink& dataPoint, TData& out);

// The pull rules: a linked data point that answers with anything but kNoData
// wins; otherwise a non-empty (non-zero) default or a null incoming value
// gives the default; only otherwise is the incoming value converted and
// consumed (it becomes its next part, or null).
std::string PullString(TData& value, const TEventLink& dataPoint, const std::string& def);
int32_t PullInteger(TData& value, const TEventLink& dataPoint, int32_t def);
