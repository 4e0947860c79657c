#pragma once
// The generator behind RMC_RND, one per engine state (CurrentPart.h).
// Seeded when it is made from RMCHART_SEED (decimal) when that is set and
// valid, else from std::random_device. The
// mapping to a range is our own (not std::uniform_int_distribution), so a
// seed gives the same numbers with every compiler and standard library.

#include <cstdint>
#include <mutex>
#include <random>

namespace rmc {

template <class Part>
class CurrentPart;
class FreshEngine;

class RandomSource {
 public:
  // The current generator.
  static RandomSource& Instance();

  // Uniform in lo..hi inclusive; the bounds may come in either order.
  int32_t Between(int32_t lo, int32_t hi);

 private:
  friend class CurrentPart<RandomSource>;
  friend class FreshEngine;
  RandomSource();
  std::mutex mutex_;
  std::mt19937_64 engine_;
};

}  // namespace rmc
