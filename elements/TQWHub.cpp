/*
 * Copies the value anew for each output; with zero outputs nothing is sent.
 */
#include "TQWHub.h"

#include "CopyValue.h"

TQWHub::TQWHub(size_t outputs) : outputs_(outputs) {}

void TQWHub::doSplit(TData& value, uint16_t /*index*/) {
  for (const TEventLink& out : outputs_) FireEvent(out, CopyValue(value));
}
