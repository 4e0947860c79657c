#include "TQWEditMulti.h"

#include "TQWMultiElement.h"

TQWEditMulti::TQWEditMulti(std::size_t eventSlots, std::size_t dataSlots)
    : onHostInput(eventSlots), DataSlots(dataSlots) {}

void TQWEditMulti::doHostOutput(TData& value, uint16_t index) {
  if (!container_ || index >= container_->onOutput.size()) return;
  FireEvent(container_->onOutput[index], value);
}

void TQWEditMulti::HostData(TData& value, uint16_t index) {
  if (!container_ || index >= container_->DataPoints.size()) {
    value = TData::NoData();
    return;
  }
  ReadDataPoint(container_->DataPoints[index], value);
}

void TQWEditMulti::Join(THostedScheme* scheme, TQWMultiElement* container) {
  scheme_ = scheme;
  container_ = container;
}
