/*
 * Passes calls on to the two Host functions; until they are connected, output is dropped and reads
 * yield no data.
 */
#include "TQWEditMulti.h"

TQWEditMulti::TQWEditMulti(std::size_t eventSlots, std::size_t dataSlots)
    : onHostInput(eventSlots), DataSlots(dataSlots) {}

void TQWEditMulti::doHostOutput(TData& value, uint16_t index) {
  if (host_.output) host_.output(value, index);
}

void TQWEditMulti::HostData(TData& value, uint16_t index) {
  if (!host_.data) {
    value = TData::NoData();
    return;
  }
  host_.data(value, index);
}
