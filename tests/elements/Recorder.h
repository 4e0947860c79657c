#pragma once
// A target element that keeps every value it receives, for checking what an
// element sent along a link.

#include <cstdint>
#include <vector>

#include "TElement.h"
#include "TEventLink.h"

class Recorder : public TElement {
 public:
  struct Call {
    TData value;
    uint16_t index;
  };
  std::vector<Call> calls;

  void doRecord(TData& value, uint16_t index) { calls.push_back({value, index}); }

  std::vector<int32_t> Integers() const {
    std::vector<int32_t> out;
    for (const Call& c : calls) out.push_back(c.value.integer);
    return out;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const Call& c : calls) out.push_back(c.value.text);
    return out;
  }
};
QW_METHOD_INDEX(&Recorder::doRecord, 9);
