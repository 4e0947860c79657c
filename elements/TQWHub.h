#pragma once
// A fan-out without a window: one input, a fixed number of outputs that each
// receive their own copy of the incoming value, in order.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Dispatch.h"
#include "TElement.h"

class TQWHub : public TElement {
 public:
  // The number of outputs is fixed for the hub's life.
  explicit TQWHub(size_t outputs);

  // Output i (onOut0, onOut1, ...); i must be below OutputCount().
  TEventLink& onOut(size_t i) { return outputs_.at(i); }
  size_t OutputCount() const { return outputs_.size(); }

  // Fires every output in order with a copy of `value` of its own, so that
  // what one receiver consumes or changes cannot reach the next one. Each
  // output's work is finished before the next output fires. Any index.
  void doSplit(TData& value, uint16_t index);

 private:
  std::vector<TEventLink> outputs_;
};
QW_METHOD_INDEX(&TQWHub::doSplit, 0);
