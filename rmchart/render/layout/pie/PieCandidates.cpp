#include "render/layout/pie/PieCandidates.h"

#include <limits>

namespace rmc {
namespace {

// Kept between a corner legend and the room beside or below it.
constexpr double kLegendClearance = 4;
// Label widths, as shares of the room's width, past which a label breaks.
constexpr double kWrapShares[] = {std::numeric_limits<double>::infinity(), 0.3, 0.2};

}  // namespace

std::vector<PieCandidate> PieCandidateList::For(const QRectF& area, const std::optional<QRectF>& legend,
                                                const std::vector<QRectF>& moreRooms,
                                                std::size_t labels) {
  std::vector<QRectF> rooms{area};
  if (legend && legend->intersects(area)) {
    const QRectF& b = *legend;
    QRectF beside = area, below = area;
    if (b.center().x() < area.center().x()) beside.setLeft(b.right() + kLegendClearance);
    else beside.setRight(b.left() - kLegendClearance);
    if (b.center().y() < area.center().y()) below.setTop(b.bottom() + kLegendClearance);
    else below.setBottom(b.top() - kLegendClearance);
    for (const QRectF& r : {beside, below})
      if (r.width() > 0 && r.height() > 0) rooms.push_back(r);
  }
  for (const QRectF& r : moreRooms)
    if (r.width() > 0 && r.height() > 0) rooms.push_back(r);
  std::vector<PieCandidate> out;
  for (const QRectF& room : rooms) {
    if (labels == 0) {
      out.push_back({room, LabelArrangement::None, kWrapShares[0], 1});
      continue;
    }
    for (double share : kWrapShares) out.push_back({room, LabelArrangement::Ring, share, 2});
    if (labels <= kMaxLabelsStacked) {
      for (double share : kWrapShares) out.push_back({room, LabelArrangement::Stacked, share, 2});
      // Columns side by side share the room's width: a label two lines
      // cannot make narrow enough may take three.
      for (double share : {kWrapShares[1], kWrapShares[2]})
        out.push_back({room, LabelArrangement::Stacked, share, 3});
    }
  }
  if (labels > 0)
    for (const QRectF& room : rooms) out.push_back({room, LabelArrangement::None, kWrapShares[0], 1});
  return out;
}

}  // namespace rmc
