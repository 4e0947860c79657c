#include "render/layout/pie/LabelRing.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "render/geometry/PieGeometry.h"
#include "render/layout/pie/LayoutCounts.h"
#include "render/text/TextMeasures.h"

namespace rmc {
namespace {

// One outside label on its way to the ring; positions relative to the pie's centre.
struct RingItem {
  std::size_t request;
  bool right;
  double wantTop;  // where its box would stand, level with its slice
  double anchorX;  // the ring point on its bisector
  double w, h;
  double value;
  bool up = false;     // its slice's bisector points above the centre
  double slant = 0;    // |cos| of the bisector: 0 straight up or down
  QPointF rim;         // where its leader leaves the pie
  double pitch = 0;    // the height it takes in its column: its box and the gap after it
  double top = 0;
};

// Pushes the boxes of one side (sorted by wantTop) apart, each group of
// touching boxes centred on what its members want, so a crowd spreads both
// ways from its slices rather than running off downwards.
void SpreadApart(std::vector<RingItem*>& side) {
  struct Cluster {
    std::size_t first, count;
    double height, sum;  // sum of (wantTop - offset within the group)
    double Top() const { return sum / double(count); }
  };
  std::vector<Cluster> groups;
  for (std::size_t i = 0; i < side.size(); ++i) {
    Cluster c{i, 1, side[i]->pitch, side[i]->wantTop};
    while (!groups.empty() && groups.back().Top() + groups.back().height > c.Top()) {
      const Cluster p = groups.back();
      groups.pop_back();
      c = Cluster{p.first, p.count + c.count, p.height + c.height,
                  p.sum + c.sum - double(c.count) * p.height};
    }
    groups.push_back(c);
  }
  for (const Cluster& c : groups) {
    double y = c.Top();
    for (std::size_t k = c.first; k < c.first + c.count; ++k) {
      side[k]->top = y;
      y += side[k]->pitch;
    }
  }
}

// Keeps the spread boxes of one side within [top, bottom] in their order.
void KeepWithin(std::vector<RingItem*>& side, double top, double bottom) {
  double y = top;
  for (RingItem* o : side) {
    o->top = std::max(o->top, y);
    y = o->top + o->pitch;
  }
  double limit = bottom;
  for (auto it = side.rbegin(); it != side.rend(); ++it) {
    (*it)->top = std::min((*it)->top, limit - (*it)->h);
    limit = (*it)->top - ((*it)->pitch - (*it)->h);
  }
}

// The pie's body widened by the ring gap and the pull-out: how far from the
// centre line a label box spanning [top, bottom] must start.
struct Clearance {
  double rx, ry, depth;
  double At(double top, double bottom) const {
    double dy;  // from the box to the band between the top face and the bottom rim
    if (bottom < 0) dy = -bottom;
    else if (top > depth) dy = top - depth;
    else return rx;
    if (dy >= ry) return 0;
    return rx * std::sqrt(1 - (dy / ry) * (dy / ry));
  }
};

// Keeps of `column` as many labels as `capacity` (a height) holds, those of
// the largest slices first; the rest get none.
void KeepLargestThatFit(std::vector<RingItem*>& column, double capacity) {
  std::stable_sort(column.begin(), column.end(),
                   [](const RingItem* a, const RingItem* b) { return a->value > b->value; });
  double used = 0;
  std::size_t fit = 0;
  while (fit < column.size() && used + column[fit]->h <= capacity) used += column[fit++]->pitch;
  column.resize(fit);
}

// The labels of the largest slices whose leaders leave the rim at least a
// leader spacing (and a pen) apart from every larger one's: thin neighbours'
// leaders would merge into a band.
void KeepLeadersApart(std::vector<RingItem>& items) {
  constexpr double kApart = kLeaderSpacing + 1;
  std::vector<std::size_t> order(items.size());
  std::iota(order.begin(), order.end(), std::size_t(0));
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return items[a].value > items[b].value; });
  std::vector<char> keep(items.size(), 0);
  std::vector<QPointF> taken;
  for (std::size_t i : order) {
    const QPointF p = items[i].rim;
    const bool clear = std::none_of(taken.begin(), taken.end(),
                                    [&](const QPointF& q) { return QLineF(p, q).length() < kApart; });
    if (!clear) continue;
    keep[i] = 1;
    taken.push_back(p);
  }
  std::vector<RingItem> out;
  out.reserve(taken.size());
  for (std::size_t i = 0; i < items.size(); ++i)
    if (keep[i]) out.push_back(items[i]);
  items = std::move(out);
}

// Stacked labels: columns above and below the pie, left and right of its
// centre line, for rooms too narrow for labels beside it. In each column the
// labels of the slices nearest the centre line stand nearest the pie, so the
// leaders from further out pass outside them.
// The two columns stand twice the gap between labels apart, well over a
// word space, so that side by side their lines are not read as one.
void Stack(std::vector<RingItem>& items, double above, double below, double capacity,
           std::vector<RingItem>& kept) {
  constexpr double kInset = kLabelGap;  // from the centre line
  for (bool right : {false, true}) {
    std::vector<RingItem*> column;
    for (RingItem& o : items)
      if (o.right == right) column.push_back(&o);
    KeepLargestThatFit(column, capacity);
    std::stable_sort(column.begin(), column.end(),
                     [](const RingItem* a, const RingItem* b) { return a->slant < b->slant; });
    double up = above, down = below;
    for (RingItem* o : column) {
      if (o->up) {
        o->top = up - o->h;
        up = o->top - (o->pitch - o->h);
      } else {
        o->top = down;
        down += o->pitch;
      }
      o->anchorX = right ? kInset : -kInset;
      kept.push_back(*o);
    }
  }
}

// Everything the outside labels of a pie centred at the origin need: their
// boxes on the ring, pushed apart per side and, when `top` and `bottom` are
// finite, kept within them; or, `stacked`, in columns above and below.
std::vector<RingItem> Arrange(const PieGeom& pie, const std::vector<LabelRequest>& requests,
                              const std::vector<std::size_t>& spilled, double maxColumnHeight,
                              double top, double bottom, bool stacked) {
  ++ThreadLayoutCounts().labelArrangements;
  const double h = LabelLineHeight(pie);
  const double gap = RingGap(h);
  double reachX = 0, reachY = 0;
  for (const SliceGeom& s : pie.slices) {
    reachX = std::max(reachX, std::fabs(s.offset.x()));
    reachY = std::max(reachY, std::fabs(s.offset.y()));
  }
  std::vector<RingItem> items;
  items.reserve(spilled.size());
  bool manyLines[2] = {false, false};
  for (std::size_t r : spilled) {
    const LabelRequest& q = requests[r];
    const SliceGeom& s = pie.slices[q.sliceIndex];
    const double m = MidAngle(s), c = std::cos(m), sn = std::sin(m);
    const double ax = s.offset.x() + (pie.rx + gap) * c;
    const double ay = s.offset.y() + (pie.ry + gap) * sn + (sn > 0 ? pie.depth : 0.0);
    // The box's corner nearest the pie touches the ring point: level with it
    // at the sides, standing on it at the top, hanging from it at the bottom.
    const double boxH = h * double(q.outsideLines.size());
    const double centreY = ay + boxH / 2 * sn;
    const QPointF rim = s.offset + QPointF(pie.rx * c, pie.ry * sn + (sn > 0 ? pie.depth : 0.0));
    const bool right = c >= -1e-9;
    items.push_back(RingItem{r, right, centreY - boxH / 2, ax, q.outsideWidth, boxH, q.value,
                             sn < 0, std::fabs(c), rim, boxH});
    if (q.outsideLines.size() > 1) manyLines[right ? 1 : 0] = true;
  }
  KeepLeadersApart(items);
  // Labels of more lines than one are told apart by a gap; in columns always.
  for (RingItem& o : items)
    if (stacked || manyLines[o.right ? 1 : 0]) o.pitch = o.h + kLabelGap;
  if (stacked) {
    const double above = -(pie.ry + reachY + gap), below = pie.ry + pie.depth + reachY + gap;
    std::vector<RingItem> kept;
    Stack(items, above, below, std::max(0.0, maxColumnHeight - (below - above)), kept);
    return kept;
  }
  std::vector<RingItem*> sides[2];
  for (RingItem& o : items) sides[o.right ? 1 : 0].push_back(&o);
  const double capacityHeight = std::max(0.0, maxColumnHeight);
  const Clearance clear{pie.rx + gap + reachX, pie.ry + gap + reachY, pie.depth};
  std::vector<RingItem> kept;
  for (auto& side : sides) {
    KeepLargestThatFit(side, capacityHeight);
    std::stable_sort(side.begin(), side.end(),
                     [](const RingItem* a, const RingItem* b) { return a->wantTop < b->wantTop; });
    SpreadApart(side);
    if (std::isfinite(top) && std::isfinite(bottom)) KeepWithin(side, top, bottom);
    for (RingItem* o : side) kept.push_back(*o);
  }
  for (RingItem& o : kept) {
    const double edge = clear.At(o.top, o.top + o.h);
    o.anchorX = o.right ? std::max(o.anchorX, edge) : std::min(o.anchorX, -edge);
  }
  return kept;
}

QRectF BoxOf(const RingItem& o) {
  return QRectF(o.right ? o.anchorX : o.anchorX - o.w, o.top, o.w, o.h);
}


}  // namespace

double MidAngle(const SliceGeom& s) { return (s.start + s.span / 2) * kDeg; }

double LabelLineHeight(const PieGeom& pie) { return std::ceil(FontFor(pie.labelFont).metrics.height()); }

double RingGap(double lineHeight) { return std::ceil(lineHeight * 0.45) + 2; }

std::vector<RingLabel> ArrangeRing(const PieGeom& pie, const std::vector<LabelRequest>& requests,
                                   const std::vector<std::size_t>& spilled, double maxColumnHeight,
                                   double top, double bottom, bool stacked) {
  std::vector<RingLabel> out;
  for (const RingItem& o : Arrange(pie, requests, spilled, maxColumnHeight, top, bottom, stacked))
    out.push_back({o.request, o.right, BoxOf(o)});
  return out;
}

RingPlan PlanRing(const PieGeom& pie, const std::vector<LabelRequest>& requests,
                  const std::vector<std::size_t>& spilled, double top, double bottom, bool stacked) {
  RingPlan plan;
  plan.bounds = pie.footprint.translated(-pie.center);
  for (const RingLabel& o : ArrangeRing(pie, requests, spilled, bottom - top, top, bottom, stacked)) {
    plan.boxes.push_back(o.box);
    plan.kept.push_back(o.request);
    plan.bounds |= plan.boxes.back();
  }
  return plan;
}


}  // namespace rmc
