#pragma once
// The engine's C interface is process-wide, so every call acts on the
// current one of each part of its state (the charts, the generator, the
// trace sink): the process's own, made at the first call and kept to the
// end, or the newest FreshEngine's while one lives (FreshEngine.h).

#include <atomic>

namespace rmc {

template <class Part>
class CurrentPart {
 public:
  static Part& Get() {
    if (Part* fresh = fresh_.load(std::memory_order_acquire)) return *fresh;
    static Part process;
    return process;
  }

  // Makes `fresh` (or, for null, the process's own) current; returns the
  // fresh part it replaces, or null.
  static Part* Swap(Part* fresh) { return fresh_.exchange(fresh, std::memory_order_acq_rel); }

 private:
  static inline std::atomic<Part*> fresh_{nullptr};
};

}  // namespace rmc
