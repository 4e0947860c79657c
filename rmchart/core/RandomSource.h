#pragma once
// The process-wide generator behind RMC_RND. Seeded from RMCHART_SEED
// (decimal) when it is set and valid, else from std::random_device. The
// mapping to a range is our own (not std::uniform_int_distribution), so a
// seed gives the same numbers with every compiler and standard library.

#include <cstdint>
#include <mutex>
#include <random>

namespace rmc {

class RandomSource {
 public:
  static RandomSource& Instance();

  // Uniform in lo..hi inclusive; the bounds may come in either order.
  int32_t Between(int32_t lo, int32_t hi);

  // Seeds again as at start (RMCHART_SEED if set, else random_device).
  void Reseed();

 private:
  RandomSource();
  std::mutex mutex_;
  std::mt19937_64 engine_;
};

}  // namespace rmc
