#pragma once
// Which of a pie's candidates would lay its labels out as an earlier one
// did: the same room (to the precision of its printed coordinates), the
// same arrangement and the same outside lines for every label. Such a
// candidate gives the earlier one's layout and is not tried again.
//
// Each room's coordinates are printed once, however many candidates share
// it, and the labels' lines are joined into one buffer of the right size:
// building a text per candidate from scratch was a good part of laying out
// a small pie.

#include <QRectF>
#include <QString>
#include <vector>

#include "render/layout/pie/LabelText.h"
#include "render/layout/pie/PieCandidateList.h"

namespace rmc {

class TrialSignature {
 public:
  // Whether a candidate in `room` with `arrangement` whose labels come out
  // as `requests` was met before; remembers it when not.
  bool SeenBefore(const QRectF& room, LabelArrangement arrangement,
                  const std::vector<LabelRequest>& requests);

 private:
  struct Room {
    QRectF rect;
    std::size_t printed;  // into printed_
  };
  struct Seen {
    std::size_t room;  // into printed_: rooms printed alike are one
    LabelArrangement arrangement;
    QString labels;
  };
  std::size_t Printed(const QRectF& room);

  std::vector<Room> rooms_;
  std::vector<QString> printed_;
  std::vector<Seen> seen_;
};

}  // namespace rmc
