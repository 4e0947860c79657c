#pragma once
// A counter without a window: steps its value between Min and Max and starts
// again at the other end when it passes one.

#include <cstdint>

#include "Dispatch.h"
#include "TElement.h"

class TQWCounterEx : public TElement {
 public:
  int32_t Min = 1;
  int32_t Max = 0;
  int32_t Step = 1;
  bool CountDown = false;  // counts upward unless set
  int32_t Value = 0;

  // The value after each step.
  TEventLink onNext;
  // Sent (null) when a step passed the end of the range and the value
  // started again at the other end, before onNext.
  TEventLink onMax;

  // Ignores the incoming value: steps, wraps past the end, sends the value.
  void doNext(TData& value, uint16_t index);
  // Max := the incoming value as an integer; the value is not changed.
  void doMax(TData& value, uint16_t index);
};
QW_METHOD_INDEX(&TQWCounterEx::doNext, 0);
QW_METHOD_INDEX(&TQWCounterEx::doMax, 1);
