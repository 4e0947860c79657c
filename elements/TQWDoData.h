#pragma once
// Sends a value on request: the one its Value data point yields, else its
// fixed value, else the null value.

#include <optional>

#include "Dispatch.h"
#include "TElement.h"

class TQWDoData : public TElement {
 public:
  std::optional<TData> FixedValue;

  // doSend (0): the received value is ignored.
  void doSend(TData& value, uint16_t index);

  TEventLink Value;
  TEventLink onSent;
};

QW_METHOD_INDEX(&TQWDoData::doSend, 0);
