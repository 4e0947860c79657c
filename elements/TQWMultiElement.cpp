#include "TQWMultiElement.h"

#include "DeferredInit.h"
#include "THostedScheme.h"
#include "TQWEditMulti.h"

TQWMultiElement::TQWMultiElement(TQWWin* parentControl, void* owner, std::size_t outputs,
                                 std::size_t dataPoints)
    : onOutput(outputs), DataPoints(dataPoints), parentControl_(parentControl), owner_(owner) {}

TQWMultiElement::~TQWMultiElement() {
  TQWEditMulti* port = port_;
  port_ = nullptr;
  if (!port) return;
  // The port belongs to its scheme; one that joined none is ours alone.
  if (THostedScheme* scheme = port->Scheme()) {
    delete scheme;
  } else {
    delete port;
  }
}

void TQWMultiElement::SetCreator(Creator creator) {
  creator_ = creator;
  if (CreationMode == 0) CreateHosted();
}

void TQWMultiElement::CreateHosted() {
  if (port_ || !creator_) return;
  const bool started = ApplicationStarted();
  SetApplicationStarted(false);
  port_ = creator_(this, parentControl_, owner_);
  if (started) RunDeferredInits();
}

void TQWMultiElement::doInput(TData& value, uint16_t index) {
  CreateHosted();
  if (!port_ || index >= port_->onHostInput.size()) return;
  FireEvent(port_->onHostInput[index], value);
}

void TQWMultiElement::Data(TData& value, uint16_t index) {
  CreateHosted();
  if (!port_ || index >= port_->DataSlots.size()) {
    value = TData::NoData();
    return;
  }
  ReadDataPoint(port_->DataSlots[index], value);
}
