/*
 * Judges two layouts one criterion at a time and stops at the first that differs, so a later one
 * counts only on a tie. Sizes are compared through ClearlySmaller's band, and NoWorse adds a
 * tighter bound of its own.
 */
#include "render/layout/pie/LayoutScorer.h"

#include <algorithm>
#include <cmath>

namespace rmc {

bool LayoutScorer::Better(const LayoutOutcome& a, const LayoutOutcome& b) {
  if (a.valid != b.valid) return a.valid;
  const bool readsA = a.rx >= kSmallestReadablePie, readsB = b.rx >= kSmallestReadablePie;
  if (readsA != readsB) return readsA;
  if (a.legendKept != b.legendKept) return a.legendKept;
  if (a.labelsOn != b.labelsOn) return a.labelsOn;
  const bool ampleA = Ample(a), ampleB = Ample(b);
  if (ampleA != ampleB) return ampleA;
  if (!ampleA) {
    if (ClearlySmaller(b, a)) return true;
    if (ClearlySmaller(a, b)) return false;
  }
  if (a.dropped != b.dropped) return a.dropped < b.dropped;
  if (ClearlySmaller(b, a)) return true;
  if (ClearlySmaller(a, b)) return false;
  if (a.whole != b.whole) return a.whole > b.whole;
  if (a.shortened != b.shortened) return a.shortened > b.shortened;
  if (std::fabs(a.leaderLength - b.leaderLength) > kSameLeaderPixels)
    return a.leaderLength < b.leaderLength;
  // Two equal layouts end here with false whichever way round they are passed, so neither
  // displaces the other.
  return a.rx > b.rx + kSameSizePixels;
}

// With radii 100 and 96 the tolerance is 3, so 96 is clearly smaller; 98 counts as the same size
// as both, so this cannot order a sort.
bool LayoutScorer::ClearlySmaller(const LayoutOutcome& a, const LayoutOutcome& b) {
  const double tolerance = std::max(kSameSizePixels, kSameSizeShare * std::max(a.rx, b.rx));
  return b.rx - a.rx > tolerance;
}

bool LayoutScorer::NoWorse(const LayoutOutcome& trial, const LayoutOutcome& best) {
  return trial.rx >= best.rx - kSameSizePixels && !Better(best, trial);
}

bool LayoutScorer::Ample(const LayoutOutcome& a) {
  return a.rx >= kAmpleShare * a.largest;
}

double LayoutScorer::Floor(double largestRadius) {
  // A largest radius of 100 gives 40, 50 gives 33, and 20 gives 20.
  return std::min(largestRadius, std::max(kFloorShare * largestRadius, kFloorRadius));
}

bool LayoutScorer::Settled(const LayoutOutcome& a) {
  return a.valid && a.rx >= kSmallestReadablePie;
}

}  // namespace rmc
