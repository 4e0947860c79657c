/*
 * Forwards inputs and data reads to a hosted scheme through its port, and carries the port's
 * outputs and data requests back to this element's own links. The scheme is built once, when the
 * creator is installed or at the first input or data read, and later calls go straight to the
 * port. An index beyond the link lists fires nothing or answers with no data.
 */
#include "TQWMultiElement.h"

#include "DeferredInit.h"
#include "THostedScheme.h"
#include "TQWEditMulti.h"

TQWMultiElement::TQWMultiElement(TQWWin* parentControl, TScheme* owner, std::size_t outputs,
                                 std::size_t dataPoints)
    : onOutput(outputs), DataPoints(dataPoints), parentControl_(parentControl), owner_(owner) {}

TQWMultiElement::~TQWMultiElement() {
  // Inputs stop reaching the port before the scheme goes.
  port_ = nullptr;
  hosted_.reset();
  ownPort_.reset();
}

// CreationMode is read here, so it has to be set before the creator is installed.
void TQWMultiElement::SetCreator(Creator creator) {
  creator_ = creator;
  if (CreationMode == 0) CreateHosted();
}

void TQWMultiElement::CreateHosted() {
  if (port_ || !creator_) return;
  const bool started = ApplicationStarted();
  // The flag stays down while the creator runs, so new elements find an application that has not
  // started; if it had, the deferred list is run below.
  SetApplicationStarted(false);
  port_ = creator_(this, parentControl_, owner_);
  if (port_) {
    // The port belongs to its scheme; one that joined none is ours alone.
    if (THostedScheme* scheme = port_->Scheme()) {
      hosted_.reset(scheme);
    } else {
      ownPort_.reset(port_);
    }
    port_->ConnectHost({.output =
                            [this](TData& value, uint16_t index) {
                              if (index < onOutput.size()) FireEvent(onOutput[index], value);
                            },
                        .data =
                            [this](TData& value, uint16_t index) {
                              if (index >= DataPoints.size()) {
                                value = TData::NoData();
                                return;
                              }
                              ReadDataPoint(DataPoints[index], value);
                            }});
  }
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
