#pragma once
// Test elements at the ends of links: a probe that notes every value it
// receives (and where the record lived), and a getter with a fixed answer.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Dispatch.h"
#include "TData.h"
#include "TElement.h"

struct Seen {
  uint8_t kind;
  int32_t integer;
  std::string text;
  uint16_t index;
  const TData* record;
};

class Probe : public TElement {
 public:
  void doNote(TData& value, uint16_t index) {
    seen.push_back({value.Kind(), value.integer, value.text, index, &value});
    if (then) then(value);
  }
  std::vector<Seen> seen;
  std::function<void(TData&)> then;  // runs after the note
};
QW_METHOD_INDEX(&Probe::doNote, 0);

class Answer : public TElement {
 public:
  explicit Answer(TData value) : value_(std::move(value)) {}
  void Give(TData& out, uint16_t) {
    ++asked;
    out = value_;
  }
  int asked = 0;

 private:
  TData value_;
};
QW_METHOD_INDEX(&Answer::Give, 0);
