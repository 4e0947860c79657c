#pragma once
// The ways one pie may be laid out, listed before any is tried: the room it
// takes (the whole area; beside or below a corner legend, or on any side of
// a floating one; past the ends of a side legend in a tall or wide room) x
// where its outside labels stand (on a ring around it, in columns above and
// below, or nowhere) x the width past which a label takes more lines x how
// many.

#include <QRectF>
#include <optional>
#include <vector>

#include "render/layout/pie/PiePlan.h"

namespace rmc {

enum class LabelArrangement { Ring, Stacked, None };

struct PieCandidate {
  QRectF room;
  LabelArrangement arrangement = LabelArrangement::Ring;
  double wrapShare = 0;  // of the room's width; infinite: labels keep one line
  int maxLines = 2;
};

class PieCandidateList {
 public:
  // Past this many labels, columns above and below stand too far from their
  // slices to be worth it.
  static constexpr std::size_t kMaxLabelsStacked = 12;

  // A room this many times as long as it is across is a tall (or wide)
  // one: beside a legend that takes its side, the room past the legend's
  // ends is tried too.
  static constexpr double kLongRoom = 2;
  // Kept between a corner legend and the room beside or below it.
  static constexpr double kLegendClearance = 4;

  // Every candidate for the pie of `plan`, in the order a tie goes to the
  // earlier: one-line labels on the ring first, the labels given up last.
  // When the legend the pie keeps clear of stands in a corner of its area,
  // the rooms beside and below it are tried too; when it took a side of a
  // tall or wide room, the rooms past its ends. `labels`: how many labels
  // the pie asks for.
  static std::vector<PieCandidate> For(const PiePlan& plan, std::size_t labels);

  // The rooms a pie of `plan` may take, the area first.
  static std::vector<QRectF> Rooms(const PiePlan& plan);

  // The parts of `area` left, right, above and below a floating `box`
  // (each the whole area's extent the other way), kept clear of it.
  static std::vector<QRectF> RoomsAround(const QRectF& area, const QRectF& box);
};

}  // namespace rmc
