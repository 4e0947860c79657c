#include "render/layout/pie/PieCandidateList.h"

#include <algorithm>
#include <limits>

namespace rmc {
namespace {

// Label widths, as shares of the room's width, past which a label breaks.
constexpr double kWrapShares[] = {std::numeric_limits<double>::infinity(), 0.3, 0.2};

}  // namespace

std::vector<QRectF> PieCandidateList::RoomsAround(const QRectF& area, const QRectF& box) {
  std::vector<QRectF> out;
  if (!box.intersects(area)) return out;
  const double c = kLegendClearance;
  const QRectF sides[] = {
      QRectF(QPointF(area.left(), area.top()), QPointF(box.left() - c, area.bottom())),
      QRectF(QPointF(box.right() + c, area.top()), QPointF(area.right(), area.bottom())),
      QRectF(QPointF(area.left(), area.top()), QPointF(area.right(), box.top() - c)),
      QRectF(QPointF(area.left(), box.bottom() + c), QPointF(area.right(), area.bottom()))};
  for (const QRectF& r : sides)
    if (r.width() > 0 && r.height() > 0) out.push_back(r);
  return out;
}

std::vector<QRectF> PieCandidateList::Rooms(const PiePlan& plan) {
  const QRectF& area = plan.area;
  const std::optional<QRectF>& legend = plan.request->avoid;
  std::vector<QRectF> rooms{area};
  if (legend && plan.request->floatingLegend) {
    for (const QRectF& r : RoomsAround(area, *legend)) rooms.push_back(r);
  } else if (legend && legend->intersects(area)) {
    const QRectF& b = *legend;
    QRectF beside = area, below = area;
    if (b.center().x() < area.center().x()) beside.setLeft(b.right() + kLegendClearance);
    else beside.setRight(b.left() - kLegendClearance);
    if (b.center().y() < area.center().y()) below.setTop(b.bottom() + kLegendClearance);
    else below.setBottom(b.top() - kLegendClearance);
    for (const QRectF& r : {beside, below})
      if (r.width() > 0 && r.height() > 0) rooms.push_back(r);
  }
  // A legend that takes a side of a tall or wide room leaves room on the
  // other axis too, above and below a side legend, beside a top or bottom
  // one, where the pie may be larger than in the strip beside it.
  const std::optional<SidePlot>& side = plan.request->beforeLegend;
  if (legend && side) {
    const QRectF& b = *legend;
    const QRectF& whole = side->plot;
    const double gap = side->gap;
    const QRectF& room = plan.room;
    std::vector<QRectF> past;
    if (side->leftOrRight && room.height() >= kLongRoom * room.width())
      past = {QRectF(QPointF(whole.left(), whole.top()), QPointF(whole.right(), b.top() - gap)),
              QRectF(QPointF(whole.left(), b.bottom() + gap), QPointF(whole.right(), whole.bottom()))};
    else if (!side->leftOrRight && room.width() >= kLongRoom * room.height())
      past = {QRectF(QPointF(whole.left(), whole.top()), QPointF(b.left() - gap, whole.bottom())),
              QRectF(QPointF(b.right() + gap, whole.top()), QPointF(whole.right(), whole.bottom()))};
    const double margin = std::max(0.0, plan.request->margin);
    for (const QRectF& r : past) {
      const QRectF inside = r.adjusted(margin, margin, -margin, -margin);
      if (inside.width() > 0 && inside.height() > 0) rooms.push_back(inside);
    }
  }
  return rooms;
}

std::vector<PieCandidate> PieCandidateList::For(const PiePlan& plan, std::size_t labels) {
  const std::vector<QRectF> rooms = Rooms(plan);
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
