#pragma once
// Walks the ArrayView its Source data point gives and sends every item on.

#include "Dispatch.h"
#include "TElement.h"

class TQWArrayEnum : public TElement {
 public:
  // Off: from index 0 upwards. On: from the last index down to 0.
  bool Backward = false;

  // doEnumerate (0): reads Source; without an ArrayView nothing happens.
  // Otherwise each item, until the first that cannot be got, goes to
  // onEachItem as a copy; then onDone fires with the null value.
  void doEnumerate(TData& value, uint16_t index);

  TEventLink Source;
  TEventLink onEachItem;
  TEventLink onDone;
};

QW_METHOD_INDEX(&TQWArrayEnum::doEnumerate, 0);
