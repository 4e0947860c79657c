#pragma once
// The chart the running call of this thread holds (EngineCall.h), so that
// everything inside the call finds that very chart by its id, even if
// another thread adds a chart of that id meanwhile.

#include <cstdint>

namespace rmc {

struct ChartEntry;

class CallScope {
 public:
  CallScope(int32_t id, ChartEntry* held) : chartId(id), chart(held), outer_(current_) {
    current_ = this;
  }
  ~CallScope() { current_ = outer_; }
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;

  // The innermost call on this thread, or null outside any.
  static const CallScope* Current() { return current_; }

  const int32_t chartId;
  ChartEntry* const chart;  // null: there was no chart of this id

 private:
  CallScope* const outer_;
  static inline thread_local CallScope* current_ = nullptr;
};

}  // namespace rmc
