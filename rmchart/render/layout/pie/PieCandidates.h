#pragma once
// The ways one pie may be laid out, listed before any is tried: the room it
// takes (the whole area, or beside or below a corner legend) x where its
// outside labels stand (on a ring around it, in columns above and below, or
// nowhere) x the width past which a label takes more lines x how many.

#include <QRectF>
#include <optional>
#include <vector>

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

  // Every candidate for a pie in `area`, in the order a tie goes to the
  // earlier: one-line labels on the ring first, the labels given up last.
  // `legend`: a legend box the pie keeps clear of; when it stands in a
  // corner of the area, the rooms beside and below it are tried too.
  // `moreRooms`: rooms beyond the area (above and below a side legend in a
  // tall chart). `labels`: how many labels the pie asks for.
  static std::vector<PieCandidate> For(const QRectF& area, const std::optional<QRectF>& legend,
                                       const std::vector<QRectF>& moreRooms, std::size_t labels);
};

}  // namespace rmc
