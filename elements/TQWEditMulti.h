#pragma once
// The port of a hosted scheme: the element inside the scheme through which
// its container talks to it. Container input i arrives at event slot i
// (onHostInput[i]); what the scheme sends to doHostOutput with index i
// leaves by the container's output i. The port knows its container only by
// the two ways in that the container connects.

#include <cstddef>
#include <functional>
#include <vector>

#include "Dispatch.h"
#include "TElement.h"

class THostedScheme;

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

  // What the port reaches of its container: output i and data point i.
  struct Host {
    std::function<void(TData& value, uint16_t index)> output;
    std::function<void(TData& value, uint16_t index)> data;
  };

  // Joins the port to the scheme it belongs to, which its container then
  // owns; a port that joins none is the container's own.
  void Join(THostedScheme* scheme) { scheme_ = scheme; }
  THostedScheme* Scheme() const { return scheme_; }
  // Called by the container once the creator has returned the port.
  void ConnectHost(Host host) { host_ = std::move(host); }

 private:
  THostedScheme* scheme_ = nullptr;
  Host host_;
};

QW_METHOD_INDEX(&TQWEditMulti::doHostOutput, 0);
QW_METHOD_INDEX(&TQWEditMulti::HostData, 0);
