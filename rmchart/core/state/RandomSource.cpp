/*
 * Draws whole numbers from a 64-bit Mersenne Twister. The constructor seeds it once, from the
 * environment or else the random device. Later draws advance that one state under the mutex, so
 * concurrent callers share a single sequence.
 */
#include "core/state/RandomSource.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

#include "core/state/CurrentPart.h"

namespace rmc {

RandomSource& RandomSource::Instance() { return CurrentPart<RandomSource>::Get(); }

RandomSource::RandomSource() {
  if (const char* text = std::getenv("RMCHART_SEED"); text != nullptr && *text != '\0') {
    const char* end = text + std::strlen(text);
    int64_t signedSeed = 0;
    // Signed comes first, so -1 seeds with 2^64 - 1; the unsigned pass below takes values above
    // the signed maximum.
    const auto [ptr, ec] = std::from_chars(text, end, signedSeed);
    if (ec == std::errc() && ptr == end) {
      engine_.seed(static_cast<uint64_t>(signedSeed));
      return;
    }
    uint64_t seed = 0;
    const auto [ptr2, ec2] = std::from_chars(text, end, seed);
    if (ec2 == std::errc() && ptr2 == end) {
      engine_.seed(seed);
      return;
    }
  }
  std::random_device device;
  const uint64_t seed = (static_cast<uint64_t>(device()) << 32) ^ device();
  engine_.seed(seed);
}

int32_t RandomSource::Between(int32_t lo, int32_t hi) {
  if (lo > hi) std::swap(lo, hi);
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;  // 1 .. 2^32
  // Rejection keeps the result uniform: draws from the incomplete last block
  // of `span` values (the top `rest` values of the 2^64) are thrown away.
  const uint64_t max = std::numeric_limits<uint64_t>::max();
  const uint64_t rest = (max % span + 1) % span;
  std::lock_guard lock(mutex_);
  uint64_t draw = engine_();
  // For span 6, rest is 4 and the top four draws are redrawn. For a power of two rest is 0, and
  // the loop would reject every draw.
  if (rest != 0) {
    while (draw >= uint64_t{0} - rest) draw = engine_();
  }
  return static_cast<int32_t>(lo + static_cast<int64_t>(draw % span));
}

}  // namespace rmc
