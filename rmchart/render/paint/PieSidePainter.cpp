#include "render/paint/PieSidePainter.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "render/geometry/PieGeometry.h"
#include "render/paint/HatchPainter.h"
#include "render/style/Colors.h"

namespace rmc {
namespace {

constexpr double kWallShade = 0.72;
constexpr double kFaceShade = 0.62;
constexpr double kHoleShade = 0.6;
constexpr double kHiddenShade = 0.55;
// How far (in device pixels) one part runs under the part that covers it.
constexpr double kOverlapPx = 1.5;
// An overlap never reaches further round than this, in degrees.
constexpr double kMaxOverlapDeg = 8;

// Parts of [a, a + span] that fall into [lo, hi] (mod 360), in that frame.
template <typename F>
void ForEachPart(double a, double span, double lo, double hi, F&& f) {
  for (double base = -360; base <= 360; base += 360) {
    const double s = std::max(a, lo + base), e = std::min(a + span, hi + base);
    if (e - s > 1e-6) f(s - base, e - base);
  }
}

// The angle by which a wall's vertical end at `a` must run on to overlap its
// neighbour by kOverlapPx across: the end moves sideways slowly near the far
// left and right of the ellipse, so the angle grows there, up to `cap`.
double OverlapDeg(double rx, double a, double px, double cap) {
  const double across = std::max(rx, 1e-9) * std::max(std::abs(std::sin(a * kDeg)), 1e-3);
  return std::min(kOverlapPx * px / across / kDeg, cap);
}

// The band between the arc [from, to] of the ellipse (c, rx, ry) and the same
// arc `depth` lower. With `tuck` != 1 its upper edge follows the ellipse
// scaled by `tuck`, joined to the rim along the radii at both ends: below 1 it
// runs under an outer rim's top face, above 1 under the ring round a hole,
// and never past the slice's cut lines. `openFrom` and `openTo` mark ends
// that are no cut line but the far left or right of a hole, where the side
// runs straight down from the scaled ellipse, under the ring.
QPainterPath Band(QPointF c, double rx, double ry, double depth, double from, double to,
                  double tuck = 1.0, bool openFrom = false, bool openTo = false) {
  const QPointF down(0, depth);
  const QRectF upper = Oval(c, rx * tuck, ry * tuck);
  const QRectF bottom = Oval(c + down, rx, ry);
  QPainterPath path;
  path.arcMoveTo(upper, -from);
  path.arcTo(upper, -from, -(to - from));
  if (openTo) {
    path.lineTo(OnOval(c, rx * tuck, ry * tuck, to) + down);
  } else if (tuck != 1.0) {
    path.lineTo(OnOval(c, rx, ry, to));
  }
  path.lineTo(OnOval(c + down, rx, ry, to));
  path.arcTo(bottom, -to, to - from);
  if (openFrom) {
    path.lineTo(OnOval(c, rx * tuck, ry * tuck, from) + down);
  } else if (tuck != 1.0) {
    path.lineTo(OnOval(c, rx, ry, from));
  }
  path.closeSubpath();
  return path;
}

// A wall part with its overlaps: `before` and `after` degrees beyond its ends
// reach under the neighbour or the cut face that meets it there.
QPainterPath Wall(QPointF c, double rx, double ry, double depth, double from, double to,
                  double tuck, double before, double after, bool openFrom, bool openTo) {
  QPainterPath path = Band(c, rx, ry, depth, from, to, tuck, openFrom, openTo);
  path.setFillRule(Qt::WindingFill);
  if (before > 0) path.addPath(Band(c, rx, ry, depth, from - before, from));
  if (after > 0) path.addPath(Band(c, rx, ry, depth, to, to + after));
  return path;
}

// +1 or -1: which way a polygon turns (0 when it has no area).
int Turn(const QPolygonF& poly) {
  double area = 0;
  for (qsizetype i = 0; i < poly.size(); ++i) {
    const QPointF& a = poly[i];
    const QPointF& b = poly[(i + 1) % poly.size()];
    area += a.x() * b.y() - b.x() * a.y();
  }
  return area > 0 ? 1 : area < 0 ? -1 : 0;
}

// Adds `poly` to a path filled by the winding rule so that it unites with
// what is there (turning the same way as `turn`) rather than cutting a hole.
void AddTurned(QPainterPath& path, QPolygonF poly, int turn) {
  if (Turn(poly) == 0) return;
  if (Turn(poly) != turn) std::reverse(poly.begin(), poly.end());
  path.setFillRule(Qt::WindingFill);
  path.addPolygon(poly);
  path.closeSubpath();
}

// The first kOverlapPx (across) of a cut face from its vertical edge through
// `edge`, towards its other vertical edge through `other`.
QPolygonF FaceStrip(QPointF edge, QPointF other, double depth, double px) {
  const double across = std::abs(other.x() - edge.x());
  const double t = std::min(0.5, kOverlapPx * px / std::max(across, 1e-9));
  const QPointF inner = edge + (other - edge) * t, down(0, depth);
  return QPolygonF({edge, inner, inner + down, edge + down});
}

// The first `deg` degrees of a wall from its end at `a`, towards `toward`.
QPolygonF WallStrip(QPointF c, double rx, double ry, double depth, double a, double toward,
                    double deg) {
  const QPointF down(0, depth);
  const QPointF end = OnOval(c, rx, ry, a), on = OnOval(c, rx, ry, a + toward * deg);
  return QPolygonF({end, on, on + down, end + down});
}

// The cut face of a slice along screen angle `a`, between the hole (or the
// apex) and the rim, with a strip of about kOverlapPx along its top edge that
// reaches into the slice (towards `toward`, +1 or -1 in angle) under its top.
// `pairedApex`: the slice's other cut face shows too and meets this one at
// the apex, so this one reaches round the apex into it. `turn` receives the
// way the outline turns.
QPainterPath Face(const PieGeom& g, QPointF c, double a, double toward, double span, double px,
                  bool pairedApex, int& turn) {
  const double hr = g.holeRatio;
  const QPointF down(0, g.depth);
  const QPointF in = OnOval(c, g.rx * hr, g.ry * hr, a), out = OnOval(c, g.rx, g.ry, a);
  // Rotating a rim point by e radians moves it e * rx * ry / |radius| away
  // from the cut line.
  auto into = [&](double k) {
    const double rx = g.rx * k, ry = g.ry * k;
    const double radius = std::hypot(rx * std::cos(a * kDeg), ry * std::sin(a * kDeg));
    const double e = std::min(kOverlapPx * px * radius / std::max(rx * ry, 1e-9) / kDeg, span / 2);
    return OnOval(c, rx, ry, a + toward * e);
  };
  QPointF inStrip = into(hr);
  if (hr <= 0) {
    const QPointF mid = OnOval(c, g.rx, g.ry, a + toward * span / 2) - c;
    const double len = std::hypot(mid.x(), mid.y());
    if (len > 0) inStrip = c + mid * (kOverlapPx * px / len);
  }
  QPolygonF poly({inStrip, into(1.0), out, out + down, in + down});
  if (hr <= 0 && pairedApex) {
    const QPointF other = OnOval(c, g.rx, g.ry, a + toward * span) - c;
    const double len = std::hypot(other.x(), other.y());
    if (len > 0) {
      const QPointF v = other * (kOverlapPx * px / len);
      poly << in + v + down << in + v;
    }
  }
  poly << in;
  turn = Turn(poly);
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  path.addPolygon(poly);
  path.closeSubpath();
  return path;
}

QBrush OuterWallBrush(const PieGeom& g, const QColor& color) {
  if (!g.style.gradient) return QBrush(Darken(color, kWallShade));
  // Light from the left: brightest a third of the way across, darkest at the right.
  QLinearGradient lg(g.center.x() - g.rx * 1.1, 0, g.center.x() + g.rx * 1.1, 0);
  lg.setColorAt(0.0, Darken(color, kWallShade * 0.85));
  lg.setColorAt(0.35, Darken(color, std::min(1.0, kWallShade * 1.25)));
  lg.setColorAt(1.0, Darken(color, kWallShade * 0.7));
  return QBrush(lg);
}

// The far half of the hole's wall faces the viewer from the inside: its left
// part turns away from a light at the left, its right part towards it.
QBrush HoleWallBrush(const PieGeom& g, QPointF c, const QColor& color) {
  if (!g.style.gradient) return QBrush(Darken(color, kHoleShade));
  const double r = g.rx * g.holeRatio;
  QLinearGradient lg(c.x() - r, 0, c.x() + r, 0);
  lg.setColorAt(0.0, Darken(color, 0.5));
  lg.setColorAt(0.7, Darken(color, 0.86));
  lg.setColorAt(1.0, Darken(color, 0.8));
  return QBrush(lg);
}

struct DepthItem {
  double key;
  QPainterPath path;
  QBrush brush;
  std::size_t slice = 0;  // into PieGeom::slices, for its hatch pattern
};

// The colours a brush shows, for the ink of hatch marks over it.
std::vector<QColor> BrushFills(const QBrush& brush) {
  std::vector<QColor> out;
  if (const QGradient* g = brush.gradient())
    for (const auto& stop : g->stops()) out.push_back(stop.second);
  if (out.empty()) out.push_back(brush.color());
  for (QColor& c : out) c.setAlpha(255);
  return out;
}

void AddHidden(std::vector<DepthItem>& items, const PieGeom& g, const SliceGeom& s) {
  const QPointF c = g.center + s.offset;
  const double hr = g.holeRatio;
  const QBrush outer = g.style.gradient ? OuterWallBrush(g, Darken(s.color, 0.8))
                                        : QBrush(Darken(s.color, kHiddenShade));
  ForEachPart(s.start, s.span, 180, 360, [&](double a, double b) {
    items.push_back({-2e12 + c.y(), Band(c, g.rx, g.ry, g.depth, a, b), outer});
  });
  if (hr > 0) {
    ForEachPart(s.start, s.span, 0, 180, [&](double a, double b) {
      items.push_back({-2e12 + c.y(), Band(c, g.rx * hr, g.ry * hr, g.depth, a, b),
                       QBrush(Darken(s.color, kHiddenShade))});
    });
  }
}

void PaintItems(QPainter& p, std::vector<DepthItem>& items, const PieGeom& g) {
  std::stable_sort(items.begin(), items.end(),
                   [](const DepthItem& a, const DepthItem& b) { return a.key < b.key; });
  p.setPen(Qt::NoPen);
  const bool print = g.hatch == HatchMode::Print;
  const double spacing = HatchSpacing(g.rx);
  for (const DepthItem& it : items) {
    p.setBrush(print ? QBrush(HatchFill(HatchMode::Print, it.brush.color())) : it.brush);
    p.drawPath(it.path);
    if (g.hatch == HatchMode::None) continue;
    // A wall or face carries its top's pattern, so a slice reads as one body.
    const QColor ink = print ? QColor(Qt::black) : HatchInk(BrushFills(it.brush));
    PaintHatch(p, it.path, PatternOf(g.slices[it.slice].index), ink, spacing);
    if (print) {
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(Qt::black, 0.8));
      p.drawPath(it.path);
      p.setPen(Qt::NoPen);
    }
  }
}

// The walls, faces and hidden walls of slice `i`, added to `items`.
void AddSlice(std::vector<DepthItem>& items, const PieGeom& g, std::size_t i, double px,
              bool withHidden) {
  const std::size_t n = g.slices.size();
  const double hr = g.holeRatio;
  // Top edges tucked about a device pixel under the top face.
  const double tuckOut = std::max(0.0, 1.0 - 1.2 * px / std::max(g.ry, 1e-9));
  const double tuckIn = hr > 0 ? 1.0 + 1.2 * px / std::max(g.ry * hr, 1e-9) : 1.0;
  const SliceGeom& s = g.slices[i];
  const QPointF c = g.center + s.offset;
  const bool whole = n < 2 || s.span >= 359.999;
  const SliceGeom& prev = g.slices[(i + n - 1) % n];
  const SliceGeom& next = g.slices[(i + 1) % n];
  const double a0 = s.start, a1 = s.start + s.span;
  const bool prevJoined = !whole && prev.offset == s.offset;
  const bool nextJoined = !whole && next.offset == s.offset;
  const bool startFace = !whole && !prevJoined && std::cos(a0 * kDeg) < 0;
  const bool endFace = !whole && !nextJoined && std::cos(a1 * kDeg) > 0;
  const double key0 = c.y() + g.ry * std::sin(a0 * kDeg) * 0.5;
  const double key1 = c.y() + g.ry * std::sin(a1 * kDeg) * 0.5;
  QPainterPath face0, face1;
  int turn0 = 0, turn1 = 0;
  if (startFace) face0 = Face(g, c, a0, 1, s.span, px, endFace, turn0);
  if (endFace) face1 = Face(g, c, a1, -1, s.span, px, startFace, turn1);
  const QPointF down(0, g.depth);

  // A wall and the cut face that meets it at a vertical edge: the one
  // painted first runs a strip on under the other.
  auto meetFace = [&](QPainterPath& wall, int wallTurn, double wallKey, double rx, double ry,
                      double a, double toward, QPainterPath& face, int faceTurn, double faceKey,
                      bool inner) {
    const QPointF edge = OnOval(c, rx, ry, a);
    const QPointF other = inner ? OnOval(c, g.rx, g.ry, a) : OnOval(c, g.rx * hr, g.ry * hr, a);
    if (wallKey <= faceKey) {
      AddTurned(wall, FaceStrip(edge, other, g.depth, px), wallTurn);
    } else {
      const double deg = OverlapDeg(rx, a, px, std::min(kMaxOverlapDeg, s.span));
      AddTurned(face, WallStrip(c, rx, ry, g.depth, a, toward, deg), faceTurn);
    }
  };
  auto addWall = [&](double rx, double ry, double a, double b, double tuck, double key,
                     const QBrush& brush, bool inner) {
    const double before =
        SameAngle(a, a0) && prevJoined ? OverlapDeg(rx, a, px, std::min(kMaxOverlapDeg, prev.span)) : 0;
    const double after =
        SameAngle(b, a1) && nextJoined ? OverlapDeg(rx, b, px, std::min(kMaxOverlapDeg, next.span)) : 0;
    // A hole's wall ends at the hole's far left or right where the slice
    // goes on round it: there it runs on under the ring.
    const bool openA = inner && !SameAngle(a, a0), openB = inner && !SameAngle(b, a1);
    QPainterPath wall = Wall(c, rx, ry, g.depth, a, b, tuck, before, after, openA, openB);
    const int turn = Turn(QPolygonF({OnOval(c, rx, ry, a), OnOval(c, rx, ry, b),
                                     OnOval(c, rx, ry, b) + down, OnOval(c, rx, ry, a) + down}));
    if (startFace && SameAngle(a, a0)) meetFace(wall, turn, key, rx, ry, a, 1, face0, turn0, key0, inner);
    if (endFace && SameAngle(b, a1)) meetFace(wall, turn, key, rx, ry, b, -1, face1, turn1, key1, inner);
    items.push_back({key, std::move(wall), brush});
  };

  const QBrush wallBrush = OuterWallBrush(g, s.color);
  ForEachPart(s.start, s.span, 0, 180, [&](double a, double b) {
    addWall(g.rx, g.ry, a, b, tuckOut, c.y() + g.ry * std::sin((a + b) / 2 * kDeg), wallBrush, false);
  });
  if (hr > 0) {
    const QBrush holeBrush = HoleWallBrush(g, c, s.color);
    ForEachPart(s.start, s.span, 180, 360, [&](double a, double b) {
      addWall(g.rx * hr, g.ry * hr, a, b, tuckIn, -1e12 + c.y(), holeBrush, true);
    });
  }
  if (withHidden && s.color.alpha() < 255) AddHidden(items, g, s);
  const QBrush faceBrush(Darken(s.color, kFaceShade));
  if (startFace) items.push_back({key0, std::move(face0), faceBrush});
  if (endFace) items.push_back({key1, std::move(face1), faceBrush});
}

// Everything the sides of one slice are made from: its own geometry, the
// pie's, and whether its neighbours stay joined to it.
struct SidesKey {
  QPointF center;
  double rx = 0, ry = 0, depth = 0, holeRatio = 0;
  bool gradient = false;
  std::size_t count = 0;
  double start = 0, span = 0;
  QPointF offset;
  QColor color;
  QPointF prevOffset, nextOffset;
  double prevSpan = 0, nextSpan = 0;
  double px = 0;
  bool withHidden = false;
  bool operator==(const SidesKey&) const = default;
};

// The sides of the last slices drawn on this thread. An explode step moves
// one slice out and one in and changes their neighbours' joints; the other
// slices keep their sides, and a slice drawn as before finds its own.
struct SidesMemo {
  static constexpr std::size_t kKept = 32;
  std::vector<std::pair<SidesKey, std::vector<DepthItem>>> kept;
  std::size_t next = 0;  // the slot a new entry takes once every slot is used

  const std::vector<DepthItem>& Get(const PieGeom& g, std::size_t i, double px, bool withHidden) {
    const std::size_t n = g.slices.size();
    const SliceGeom& s = g.slices[i];
    const SliceGeom& prev = g.slices[(i + n - 1) % n];
    const SliceGeom& nxt = g.slices[(i + 1) % n];
    const SidesKey key{g.center, g.rx, g.ry, g.depth, g.holeRatio, g.style.gradient, n, s.start,
                       s.span, s.offset, s.color, prev.offset, nxt.offset, prev.span, nxt.span,
                       px, withHidden};
    for (const auto& [k, items] : kept)
      if (k == key) return items;
    std::vector<DepthItem> items;
    AddSlice(items, g, i, px, withHidden);
    if (kept.size() < kKept) return kept.emplace_back(key, std::move(items)).second;
    auto& slot = kept[next];
    next = (next + 1) % kKept;
    slot = {key, std::move(items)};
    return slot.second;
  }
};

}  // namespace

void PaintPieSides(QPainter& p, const PieGeom& g, double px, bool withHidden) {
  // Painting threads keep their own, so no lock is taken.
  thread_local SidesMemo memo;
  std::vector<DepthItem> items;
  const std::size_t n = g.slices.size();
  items.reserve(n * 3);
  for (std::size_t i = 0; i < n; ++i) {
    const std::vector<DepthItem>& slice = memo.Get(g, i, px, withHidden);
    const std::size_t from = items.size();
    items.insert(items.end(), slice.begin(), slice.end());
    for (std::size_t k = from; k < items.size(); ++k) items[k].slice = i;
  }
  PaintItems(p, items, g);
}

QColor HiddenWallColor(const SliceGeom& s) { return Darken(s.color, kHiddenShade); }

}  // namespace rmc
