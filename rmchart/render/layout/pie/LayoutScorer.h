#pragma once
// What a laid-out chart is judged by, and the one rule that says which of
// two layouts is better. Every layout the solvers try is judged here and
// nowhere else.

#include <cstddef>

namespace rmc {

// One layout of a pie (or of a region's pies, the worst of them), as judged.
struct LayoutOutcome {
  bool valid = false;        // the pie lies inside its room and clear of the legend
  bool legendKept = true;    // the legend the chart asks for is drawn
  bool labelsOn = true;      // labels were asked for and laid out (not given up)
  double rx = 0;             // the pie's radius
  double largest = 0;        // the largest radius its area holds without labels
  std::size_t whole = 0;     // labels shown whole
  std::size_t shortened = 0; // labels shown cut short
  std::size_t dropped = 0;   // labels asked for and left out
  double leaderLength = 0;   // all leaders together
};

class LayoutScorer {
 public:
  // The radius below which a pie no longer reads as the chart's subject:
  // its labels are given up first, then a legend that takes its room.
  static constexpr double kSmallestReadablePie = 22;
  // Two pies differing by less than this share of the larger (or this many
  // pixels) count as the same size; then the labels decide.
  static constexpr double kSameSizeShare = 0.03;
  static constexpr double kSameSizePixels = 0.5;
  // A pie of this share of the largest its area holds is large enough
  // that keeping a label counts for more than growing further; below it
  // the pie's size comes before the labels.
  static constexpr double kAmpleShare = 0.5;
  // Leaders differing by less than this many pixels in all count the same.
  static constexpr double kSameLeaderPixels = 4;
  // The floor: outside labels never squeeze a pie below this radius, the
  // larger of 40 % of the largest pie its room holds and 33 px (a pie of
  // 0.55 of a 120 px chart), unless the room holds no larger one. Below it
  // the labels are shortened, moved inside or left out instead.
  static constexpr double kFloorShare = 0.4;
  static constexpr double kFloorRadius = 33;

  // The floor of a pie whose room holds one of `largestRadius` at most.
  static double Floor(double largestRadius);

  // Whether `a` is better than `b`: valid first, then a pie that reads,
  // the legend kept, the labels kept, then an ample pie; between two pies
  // short of ample the larger, then fewer labels dropped (a pie that grows
  // by leaving labels out must not win where it is large enough), then the
  // pie's size, then more labels whole, then more shown shortened, then
  // shorter leaders.
  static bool Better(const LayoutOutcome& a, const LayoutOutcome& b);

  // Whether a pie of `a`'s radius is clearly smaller than `b`'s: beyond
  // the band within which two pies count as the same size.
  static bool ClearlySmaller(const LayoutOutcome& a, const LayoutOutcome& b);

  // Whether `trial` may take the place of `best` in a refinement: its pie
  // is as large (to a half pixel, no band) and it is no worse otherwise.
  static bool NoWorse(const LayoutOutcome& trial, const LayoutOutcome& best);

  // Whether nothing can be better than `a` among layouts that differ only
  // in the legend and the labels being kept: it is valid and reads.
  static bool Settled(const LayoutOutcome& a);

  // Whether the pie of `a` is ample.
  static bool Ample(const LayoutOutcome& a);
};

}  // namespace rmc
