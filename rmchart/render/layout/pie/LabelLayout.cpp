#include "render/layout/pie/LabelLayout.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <span>

#include "render/geometry/PieGeometry.h"
#include "render/geometry/TopShade.h"
#include "render/layout/pie/LayoutCounts.h"
#include "render/style/Colors.h"
#include "render/text/TextLines.h"
#include "render/text/TextMeasures.h"

namespace rmc {
namespace {

QString Number(double v) {
  const double a = std::fabs(v);
  if (a != 0 && (a >= 1e9 || a < 1e-3)) return QString::number(v, 'g', 4);
  QString s = QString::number(v, 'f', 2);
  while (s.endsWith(QLatin1Char('0'))) s.chop(1);
  if (s.endsWith(QLatin1Char('.'))) s.chop(1);
  return s;
}

QString Percent(double v, double sum) {
  const double p = sum > 0 ? v / sum * 100.0 : 0.0;
  QString s = QString::number(p, 'f', 1);
  if (s.endsWith(QLatin1String(".0"))) s.chop(2);
  return s + QLatin1Char('%');
}

// The longest run from a leader's elbow to its label: this share of the
// pie's radius, or this many pixels on a small pie.
constexpr double kLongestRunShare = 1.5;
constexpr double kLongestRunPixels = 60;

// A text colour that reads on every one of `under` (opaque colours): the
// usual pick for the first, else the other of black and white, else the
// better of the two with something of the other under it.
struct Ink {
  QColor color;
  bool plate = false;
};
Ink PickInk(const std::vector<QColor>& under) {
  const QColor usual = ContrastText(under.front());
  const QColor other = usual == QColor(Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
  auto worst = [&](const QColor& ink) {
    double w = std::numeric_limits<double>::infinity();
    for (const QColor& u : under) w = std::min(w, ContrastRatio(ink, u));
    return w;
  };
  if (worst(usual) >= kLeastContrast) return {usual};
  if (worst(other) >= kLeastContrast) return {other};
  return {worst(usual) >= worst(other) ? usual : other, true};
}

// The same, kept per thread for the last colours asked about: the solver
// places the same labels over the same shades for every candidate it
// tries, and an explode step leaves most slices where they were.
Ink InkFor(const std::vector<QColor>& under) {
  struct Kept {
    std::vector<QColor> under;
    Ink ink;
  };
  static constexpr std::size_t kKept = 64;
  thread_local std::vector<Kept> kept;
  thread_local std::size_t next = 0;
  for (const Kept& k : kept)
    if (k.under == under) return k.ink;
  const Ink ink = PickInk(under);
  if (kept.size() < kKept) {
    kept.push_back({under, ink});
  } else {
    kept[next] = {under, ink};
    next = (next + 1) % kKept;
  }
  return ink;
}

// `base` darkened (under white text) or lightened (under black) until the
// text reads on it with room to spare.
QColor PlateShade(const QColor& base, const QColor& ink) {
  constexpr double kPlateContrast = kLeastContrast + 0.5;
  const bool white = ink == QColor(Qt::white);
  QColor c = base;
  for (double k = 0.9; k > 0 && ContrastRatio(ink, c) < kPlateContrast; k -= 0.1)
    c = white ? Darken(base, k) : Tint(base, 1 - k);
  return ContrastRatio(ink, c) >= kPlateContrast ? c : (white ? QColor(Qt::black) : QColor(Qt::white));
}

// What a label's box on slice `s` is seen over: the top's shade at its
// corners, edges and centre, laid over `under`.
std::vector<QColor> UnderBox(const PieGeom& pie, const SliceGeom& s, const QRectF& box,
                             const QColor& under) {
  std::vector<QColor> out;
  for (double fx : {0.0, 0.5, 1.0})
    for (double fy : {0.0, 0.5, 1.0}) {
      const QPointF p(box.left() + fx * box.width(), box.top() + fy * box.height());
      out.push_back(Over(TopColorAt(pie, s, p), under));
    }
  return out;
}

double Mid(const SliceGeom& s) { return (s.start + s.span / 2) * kDeg; }

double LineHeight(const PieGeom& pie) { return std::ceil(FontFor(pie.labelFont).metrics.height()); }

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
  const double h = LineHeight(pie);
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
    const double m = Mid(s), c = std::cos(m), sn = std::sin(m);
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

// Inside boxes of the requests that fit on their slice; an empty box for the others.
std::vector<QRectF> InsideBoxes(const PieGeom& pie, const std::vector<LabelRequest>& requests,
                                const std::vector<QRectF>& obstacles) {
  const double h = LineHeight(pie);
  const double ringMid = pie.holeRatio > 0 ? (1.0 + pie.holeRatio) / 2 : 0.62;
  std::vector<QRectF> boxes(requests.size());
  std::vector<QRectF> taken;
  for (std::size_t r = 0; r < requests.size(); ++r) {
    const LabelRequest& q = requests[r];
    if (q.forceOutside) continue;
    const SliceGeom& s = pie.slices[q.sliceIndex];
    const double m = Mid(s);
    const double boxH = h * double(q.lines.size());
    // On the bisector, at the usual depth first, then nearer the rim or the
    // centre where a thin slice has more room.
    const double pie3[] = {ringMid, 0.74, 0.5};
    const double ring1[] = {ringMid};
    const bool ring = pie.holeRatio > 0;
    for (double f : ring ? std::span<const double>(ring1) : std::span<const double>(pie3)) {
      const QPointF at =
          pie.center + s.offset + QPointF(pie.rx * f * std::cos(m), pie.ry * f * std::sin(m));
      const QRectF box(at.x() - q.width / 2, at.y() - boxH / 2, q.width, boxH);
      auto meets = [&](const QRectF& o) { return o.intersects(box); };
      if (std::any_of(taken.begin(), taken.end(), meets) ||
          std::any_of(obstacles.begin(), obstacles.end(), meets) || !BoxInsideSlice(pie, s, box))
        continue;
      taken.push_back(box);
      boxes[r] = box;
      break;
    }
  }
  return boxes;
}

// Where a leader from `elbow` meets its label's box: the foot or head of a
// box standing over or under it, else the near side, as level with the elbow
// as the box's lines allow (so leaders pushed apart keep their order).
QPointF LeaderEnd(QPointF elbow, const QRectF& box, double lineH) {
  if (elbow.x() > box.left() && elbow.x() < box.right())
    return {elbow.x(), elbow.y() > box.bottom() ? box.bottom() + 1 : box.top() - 1};
  const double x = elbow.x() <= box.left() ? box.left() - 1 : box.right() + 1;
  const double lo = box.top() + lineH / 2 - 2, hi = std::max(lo, box.bottom() - lineH / 2 + 2);
  return {x, std::clamp(elbow.y(), lo, hi)};
}

double SegmentPointDistance(const QPointF& a, const QPointF& b, const QPointF& p) {
  const QPointF d = b - a;
  const double len2 = QPointF::dotProduct(d, d);
  const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0) : 0.0;
  return QLineF(a + t * d, p).length();
}

double SegmentDistance(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d) {
  if (QLineF(a, b).intersects(QLineF(c, d), nullptr) == QLineF::BoundedIntersection) return 0;
  return std::min({SegmentPointDistance(a, b, c), SegmentPointDistance(a, b, d),
                   SegmentPointDistance(c, d, a), SegmentPointDistance(c, d, b)});
}

double LeaderDistance(const LabelGeom& a, const LabelGeom& b) {
  const QPointF pa[] = {a.rimPoint, a.elbow, a.end};
  const QPointF pb[] = {b.rimPoint, b.elbow, b.end};
  double d = std::numeric_limits<double>::infinity();
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) d = std::min(d, SegmentDistance(pa[i], pa[i + 1], pb[j], pb[j + 1]));
  return d;
}

bool SegmentMeetsBox(const QPointF& a, const QPointF& b, const QRectF& box) {
  if (box.contains(a) || box.contains(b)) return true;
  const QPointF c[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
  for (int i = 0; i < 4; ++i)
    if (QLineF(a, b).intersects(QLineF(c[i], c[(i + 1) % 4]), nullptr) == QLineF::BoundedIntersection)
      return true;
  return false;
}

bool LeaderMeetsBox(const LabelGeom& l, const QRectF& box) {
  return SegmentMeetsBox(l.rimPoint, l.elbow, box) || SegmentMeetsBox(l.elbow, l.end, box);
}

// Whether the run from a leader's elbow to its label passes over the pie's
// body: its top face, its wall or its bottom rim.
bool RunCrossesBody(const PieGeom& pie, const LabelGeom& l) {
  constexpr int kSamples = 20;
  for (int i = 1; i < kSamples; ++i) {
    const QPointF p = l.elbow + (l.end - l.elbow) * (double(i) / kSamples);
    const double x = (p.x() - pie.center.x()) / pie.rx;
    if (std::fabs(x) >= 1) continue;
    const double half = pie.ry * std::sqrt(1 - x * x);
    if (p.y() > pie.center.y() - half && p.y() < pie.center.y() + pie.depth + half) return true;
  }
  return false;
}

}  // namespace

QString LabelText(const LabelStyle& s, double value, double sum, const QString& name) {
  QString number;
  if (s.value && s.percent) number = Number(value) + QStringLiteral(" (") + Percent(value, sum) + ')';
  else if (s.value) number = Number(value);
  else if (s.percent) number = Percent(value, sum);
  if (!s.label || name.isEmpty()) return number;
  if (number.isEmpty()) return name;
  return name + QStringLiteral(": ") + number;
}

bool WantsLabel(double spanDegrees) { return spanDegrees >= 0.5; }

bool BoxInsideSlice(const PieGeom& pie, const SliceGeom& slice, const QRectF& box) {
  if (pie.rx <= 0 || pie.ry <= 0) return false;
  const QPointF c = pie.center + slice.offset;
  const QPointF pts[] = {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight(),
                         QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()),
                         QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y())};
  for (const QPointF& p : pts) {
    // In the top face's own coordinates the slice is a circular sector.
    const double x = (p.x() - c.x()) / pie.rx, y = (p.y() - c.y()) / pie.ry;
    const double rho = std::hypot(x, y);
    if (rho > 0.97 || rho < pie.holeRatio + 0.03) return false;
    if (slice.span >= 360.0) continue;
    const double a = NormDeg(std::atan2(y, x) / kDeg - slice.start);
    if (a > slice.span) return false;
  }
  return true;
}

int LineLimits::For(std::size_t valueIndex) const {
  if (std::binary_search(oneLine.begin(), oneLine.end(), valueIndex)) return 1;
  if (std::binary_search(twoLines.begin(), twoLines.end(), valueIndex)) return std::min(2, maxLines);
  return maxLines;
}

void MeasureLabels(const PieGeom& pie, std::vector<LabelRequest>& requests, double wrapWidth,
                   const LineLimits& limits, TextWidths& widths) {
  auto widthOf = [&](const QString& t) { return widths.Of(t) + 2; };
  // A break between two lines never parts a number from the word before it
  // ("Item" over "8: 8%") other than the value from its name ("Item 8:" over "8%").
  auto breakable = [](const QString& before, const QString& after) {
    return !before.isEmpty() && !after.isEmpty() &&
           !(after.front().isDigit() && !before.endsWith(QLatin1Char(':')));
  };
  for (LabelRequest& q : requests) {
    q.width = 0;
    for (const QString& line : q.lines) q.width = std::max(q.width, widthOf(line));
    q.outsideLines = q.lines;
    q.outsideWidth = q.width;
    q.wrapped = false;
    const int maxLines = limits.For(pie.slices[q.sliceIndex].index);
    // A text with breaks of its own keeps them, and only them.
    if (q.lines.size() != 1 || q.width <= wrapWidth || maxLines < 2) continue;
    const QString& text = q.lines.front();
    std::vector<qsizetype> spaces;
    for (qsizetype at = text.indexOf(QLatin1Char(' ')); at > 0; at = text.indexOf(QLatin1Char(' '), at + 1))
      spaces.push_back(at);
    // The break that leaves the wider line narrowest.
    for (qsizetype at : spaces) {
      const QString a = text.left(at), b = text.mid(at + 1).trimmed();
      if (!breakable(a, b)) continue;
      const double w = std::max(widthOf(a), widthOf(b));
      if (w < q.outsideWidth) {
        q.outsideWidth = w;
        q.outsideLines = QStringList{a, b};
        q.wrapped = true;
      }
    }
    // Three lines only where two are still too wide.
    if (maxLines < 3 || q.outsideWidth <= wrapWidth) continue;
    for (std::size_t i = 0; i < spaces.size(); ++i)
      for (std::size_t j = i + 1; j < spaces.size(); ++j) {
        const QString a = text.left(spaces[i]);
        const QString b = text.mid(spaces[i] + 1, spaces[j] - spaces[i] - 1).trimmed();
        const QString c = text.mid(spaces[j] + 1).trimmed();
        if (!breakable(a, b) || !breakable(b, c)) continue;
        const double w = std::max({widthOf(a), widthOf(b), widthOf(c)});
        if (w < q.outsideWidth) {
          q.outsideWidth = w;
          q.outsideLines = QStringList{a, b, c};
          q.wrapped = true;
        }
      }
  }
}

double RingGap(double lineHeight) { return std::ceil(lineHeight * 0.45) + 2; }

std::vector<std::size_t> SpilledLabels(const PieGeom& pie, const std::vector<LabelRequest>& requests,
                                       const std::vector<QRectF>& obstacles) {
  const std::vector<QRectF> boxes = InsideBoxes(pie, requests, obstacles);
  std::vector<std::size_t> out;
  for (std::size_t r = 0; r < boxes.size(); ++r)
    if (boxes[r].isEmpty()) out.push_back(r);
  return out;
}

RingPlan PlanRing(const PieGeom& pie, const std::vector<LabelRequest>& requests,
                  const std::vector<std::size_t>& spilled, double top, double bottom, bool stacked) {
  RingPlan plan;
  plan.bounds = pie.footprint.translated(-pie.center);
  for (const RingItem& o : Arrange(pie, requests, spilled, bottom - top, top, bottom, stacked)) {
    plan.boxes.push_back(BoxOf(o));
    plan.kept.push_back(o.request);
    plan.bounds |= plan.boxes.back();
  }
  return plan;
}

void PlaceLabels(PieGeom& pie, const std::vector<LabelRequest>& requests, const QRectF& area,
                 const Backdrop& backdrop, const std::vector<QRectF>& obstacles, bool stacked) {
  const CachedFont& font = FontFor(pie.labelFont);
  const std::vector<QRectF> inside = InsideBoxes(pie, requests, obstacles);
  std::vector<std::size_t> spilled;
  for (std::size_t r = 0; r < requests.size(); ++r) {
    if (inside[r].isEmpty()) {
      spilled.push_back(r);
      continue;
    }
    const SliceGeom& s = pie.slices[requests[r].sliceIndex];
    LabelGeom g;
    g.lines = requests[r].lines;
    g.box = inside[r];
    const Ink ink = InkFor(UnderBox(pie, s, g.box, backdrop.under));
    g.textColor = ink.color;
    g.plate = ink.plate || (backdrop.picture && s.color.alpha() < 255);
    // On a shaded slice the plate is a deeper (or paler) shade of the
    // slice itself: it reads as part of it.
    if (ink.plate && !backdrop.picture) g.plateColor = PlateShade(Over(s.color, backdrop.under), ink.color);
    pie.labels.push_back(g);
  }
  if (spilled.empty()) return;

  const double h = LineHeight(pie);
  const double gap = RingGap(h);
  const QPointF c0 = pie.center;
  const auto items = Arrange(pie, requests, spilled, area.height(), area.top() - c0.y(),
                             area.bottom() - c0.y(), stacked);
  // The outside labels that can stand, largest slices first: each keeps
  // clear of every larger one's box and leader.
  struct Outside {
    LabelGeom geom;
    double value;
  };
  std::vector<Outside> placed;
  for (const RingItem& o : items) {
    const LabelRequest& q = requests[o.request];
    const SliceGeom& s = pie.slices[q.sliceIndex];
    LabelGeom g;
    g.outside = true;
    g.lines = q.outsideLines;
    g.box = BoxOf(o).translated(c0);
    g.alignRight = !o.right;
    // Past the area's edge the text is shortened; too short to read, it is left out whole.
    const double room = o.right ? area.right() - g.box.left() : g.box.right() - area.left();
    if (room < g.box.width()) {
      double w = 0;
      bool readable = true;
      for (QString& line : g.lines) {
        const QString full = line;
        line = ElidedOf(font, full, std::max(0.0, room - 2));
        readable = readable && !line.isEmpty() && ReadableShortening(line, full) &&
                   AdvanceOf(font, line) <= room;
        g.shortened = g.shortened || line != full;
        w = std::max(w, std::min(std::ceil(AdvanceOf(font, line)) + 2, room));
      }
      if (!readable) continue;
      g.box = o.right ? QRectF(g.box.left(), g.box.top(), w, o.h)
                      : QRectF(g.box.right() - w, g.box.top(), w, o.h);
    }
    if (!area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(g.box)) continue;
    if (std::any_of(obstacles.begin(), obstacles.end(),
                    [&](const QRectF& b) { return b.intersects(g.box); }))
      continue;
    const double m = Mid(s), sn = std::sin(m);
    const QPointF base = c0 + s.offset + QPointF(0, sn > 0 ? pie.depth : 0.0);
    g.rimPoint = base + QPointF(pie.rx * std::cos(m), pie.ry * sn);
    g.elbow = base + QPointF((pie.rx + gap / 2) * std::cos(m), (pie.ry + gap / 2) * sn);
    g.end = LeaderEnd(g.elbow, g.box, h);
    const Ink ink = InkFor({backdrop.under});
    g.textColor = backdrop.picture ? QColor(Qt::black) : ink.color;
    g.plate = backdrop.picture || ink.plate;
    if (RunCrossesBody(pie, g)) continue;
    // A leader that would run across the chart points at its slice no more.
    if (QLineF(g.elbow, g.end).length() >= std::max(kLongestRunShare * pie.rx, kLongestRunPixels)) continue;
    placed.push_back({std::move(g), q.value});
  }
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Outside& a, const Outside& b) { return a.value > b.value; });
  for (Outside& o : placed) {
    const LabelGeom& g = o.geom;
    bool clear = true;
    for (std::size_t i = 0; i < pie.labels.size() && clear; ++i) {
      const LabelGeom& k = pie.labels[i];
      clear = !k.box.intersects(g.box) && !LeaderMeetsBox(g, k.box);
      if (clear && k.outside)
        clear = !LeaderMeetsBox(k, g.box) && LeaderDistance(k, g) >= kLeaderSpacing;
    }
    if (clear) pie.labels.push_back(std::move(o.geom));
  }
}

}  // namespace rmc
