#pragma once
// The port of a hosted scheme: the element inside the scheme through which
// its container talks to it. Container input i arrives at event slot i
// (onHostInput[i]); what the scheme sends to doHostOutput with index i
// leaves by the container's output i.

#include <cstddef>
#include <vector>

#include "Dispatch.h"
#include "TElement.h"

class THostedScheme;
class TQWMultiElement;

class TQWEditMulti : public TElement {
 public:
  TQWEditMulti(std::size_t eventSlots, std::size_t dataSlots);

  // Event slot i fires with the very value that arrived at container input i.
  std::vector<TEventLink> onHostInput;
  // Data slot i answers the container's getter Data with index i.
  std::vector<TEventLink> DataSlots;

  // doHostOutput (index i): fires the container's output i with the very
  // value received.
  void doHostOutput(TData& value, uint16_t index);
  // HostData (index i): reads the container's data point i.
  void HostData(TData& value, uint16_t index);

  // Joins the port to the scheme it belongs to and to its container.
  void Join(THostedScheme* scheme, TQWMultiElement* container);
  THostedScheme* Scheme() const { return scheme_; }
  TQWMultiElement* Container() const { return container_; }

 private:
  THostedScheme* scheme_ = nullptr;
  TQWMultiElement* container_ = nullptr;
};

QW_METHOD_INDEX(&TQWEditMulti::doHostOutput, 0);
QW_METHOD_INDEX(&TQWEditMulti::HostData, 0);
