#pragma once
// Test elements that stand at the ends of links: a recorder that notes every
// value it receives, and a data point source that answers a fixed value.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Dispatch.h"
#include "TData.h"
#include "TElement.h"
#include "TEventLink.h"

struct Received {
  std::string who;
  uint8_t kind;  // as received, marker bit included
  int32_t integer;
  std::string text;
  uint16_t index;
};

class Recorder : public TElement {
 public:
  Recorder(std::string name, std::vector<Received>* log) : name_(std::move(name)), log_(log) {}

  void doRecord(TData& value, uint16_t index) {
    log_->push_back({name_, value.kind, value.integer, value.text, index});
    if (then) then(value);
  }

  // Runs after the value is noted, with the value as received.
  std::function<void(TData&)> then;

 private:
  std::string name_;
  std::vector<Received>* log_;
};
QW_METHOD_INDEX(&Recorder::doRecord, 3);

// A getter that answers a fixed value and counts how often it was asked.
class Source : public TElement {
 public:
  explicit Source(TData answer) : answer_(std::move(answer)) {}
  void Value(TData& out, uint16_t) {
    ++asked;
    out = answer_;
  }
  int asked = 0;

 private:
  TData answer_;
};
QW_METHOD_INDEX(&Source::Value, 0);
