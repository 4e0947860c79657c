/*
 * Writes the value labels of one pie and finds a place for them. PlaceLabels first tries to stand
 * a label on its slice, testing its box with BoxInsideSlice and against the labels already placed
 * there; those that fail or are forced out go to a column left or right of the pie. A column keeps
 * as many labels as its height holds, Spread moves them apart, and then text, box and leader
 * points are worked out. Results are appended to pie.labels, so the pie's centre, radii and slices
 * must be final before the call.
 */
#include "LabelLayout.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "Colors.h"
#include "Cp1251.h"

namespace rmc {
namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

// Two decimals with trailing zeros cut: 2.50 reads 2.5 and 100.00 reads 100, since the loop stops
// at the point. Nonzero sizes below a thousandth or from a billion up take four significant digits
// instead.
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

// Brings an angle into [0, 360): fmod keeps the sign, so -30 has to be turned into 330.
double NormDeg(double a) {
  a = std::fmod(a, 360.0);
  return a < 0 ? a + 360.0 : a;
}

struct Outside {
  std::size_t request;
  bool right;
  double wantY;
  double h;
  double value;
  double y = 0;
};

// Pushes the boxes of one side apart, keeping them within [top, bottom].
void Spread(std::vector<Outside*>& side, double top, double bottom) {
  std::sort(side.begin(), side.end(), [](auto* a, auto* b) { return a->wantY < b->wantY; });
  double y = top;
  for (auto* o : side) {
    o->y = std::max(o->wantY - o->h / 2, y);
    y = o->y + o->h;
  }
  // The first pass only pushes down and may run past the bottom; this one pushes back up from
  // there. With boxes 10 high in [0, 30] wanting 20, 22 and 24, the tops become 15, 25, 35 and
  // then 0, 10, 20. Nothing checks the top again, so the list must fit the height, which the
  // capacity in PlaceLabels sees to.
  double limit = bottom;
  for (auto it = side.rbegin(); it != side.rend(); ++it) {
    (*it)->y = std::min((*it)->y, limit - (*it)->h);
    limit = (*it)->y;
  }
}

}  // namespace

QString LabelText(const LabelStyle& s, double value, double sum, std::string_view label) {
  QString name;
  if (s.label) {
    const std::u16string u = Cp1251ToUtf16(label);
    name = QString::fromUtf16(u.data(), qsizetype(u.size()));
  }
  QString number;
  if (s.value && s.percent) number = Number(value) + QStringLiteral(" (") + Percent(value, sum) + ')';
  else if (s.value) number = Number(value);
  else if (s.percent) number = Percent(value, sum);
  if (name.isEmpty()) return number;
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
    // Keeps 3% of the radius clear of rim and hole; without a hole the same margin keeps the
    // points off the centre.
    if (rho > 0.97 || rho < pie.holeRatio + 0.03) return false;
    if (slice.span >= 360.0) continue;
    // Measured from the slice's start, so a slice across 0 needs no special case: with start 350
    // and span 30, a point at 10 degrees gives 20 and is inside.
    const double a = NormDeg(std::atan2(y, x) / kDeg - slice.start);
    if (a > slice.span) return false;
  }
  return true;
}

void PlaceLabels(PieGeom& pie, std::vector<LabelRequest> requests, const QRectF& area,
                 const QColor& under, const QRectF& avoid) {
  const QFontMetricsF& fm = FontFor(pie.labelFont).metrics;
  const double h = std::ceil(fm.height());
  std::vector<QRectF> inside;
  std::vector<Outside> outside;
  const double ringMid = pie.holeRatio > 0 ? (1.0 + pie.holeRatio) / 2 : 0.62;
  for (std::size_t r = 0; r < requests.size(); ++r) {
    const LabelRequest& q = requests[r];
    const SliceGeom& s = pie.slices[q.sliceIndex];
    const double m = (s.start + s.span / 2) * kDeg;
    const double w = std::ceil(fm.horizontalAdvance(q.text)) + 2;
    if (!q.forceOutside) {
      // On the bisector, at the usual depth first, then nearer the rim or the
      // centre where a thin slice has more room.
      const double pie3[] = {ringMid, 0.74, 0.5};
      const double ring1[] = {ringMid};
      const bool ring = pie.holeRatio > 0;
      bool placed = false;
      for (double f : ring ? std::span<const double>(ring1) : std::span<const double>(pie3)) {
        const QPointF at =
            pie.center + s.offset + QPointF(pie.rx * f * std::cos(m), pie.ry * f * std::sin(m));
        const QRectF box(at.x() - w / 2, at.y() - h / 2, w, h);
        const bool clear = std::none_of(inside.begin(), inside.end(),
                                        [&](const QRectF& o) { return o.intersects(box); });
        if (!clear || !BoxInsideSlice(pie, s, box)) continue;
        inside.push_back(box);
        LabelGeom g;
        g.text = q.text;
        g.box = box;
        g.textColor = ContrastText(Over(s.color, under));
        pie.labels.push_back(g);
        placed = true;
        break;
      }
      if (placed) continue;
    }
    const QPointF c = pie.center + s.offset;
    // y grows downward, so a positive sine is the lower half, where the pie's depth moves the
    // label further down.
    const double wantY = c.y() + (pie.ry + 8) * std::sin(m) +
                         (std::sin(m) > 0 ? pie.depth : 0.0);
    outside.push_back(Outside{r, std::cos(m) >= 0, wantY, h, q.value});
  }
  if (outside.empty()) return;

  // Each side holds as many labels as its height allows (less a corner
  // legend standing in its column); the largest slices keep theirs.
  std::vector<Outside*> sides[2];
  // These pointers go into outside, which must not grow from here on.
  for (auto& o : outside) sides[o.right ? 1 : 0].push_back(&o);
  double reach = 0;
  for (const auto& s : pie.slices) reach = std::max(reach, std::hypot(s.offset.x(), s.offset.y()));
  for (int side = 0; side < 2; ++side) {
    auto& list = sides[side];
    double top = area.top(), bottom = area.bottom();
    // Past the furthest pulled-out slice and past the elbows, which stand 8 beyond the rim against
    // 12 here.
    const double edge = pie.rx + reach + 12;
    const QRectF column =
        (side == 1 ? QRectF(QPointF(pie.center.x() + edge, top), area.bottomRight())
                   : QRectF(area.topLeft(), QPointF(pie.center.x() - edge, bottom)))
            .normalized();
    if (!avoid.isEmpty() && avoid.intersects(column)) {
      if (avoid.center().y() < area.center().y()) top = std::max(top, avoid.bottom() + 2);
      else bottom = std::min(bottom, avoid.top() - 2);
    }
    // A height of 100 with lines of 14 holds 7 labels. The floor of 0 keeps a negative height from
    // reaching the unsigned cast.
    const auto capacity = std::size_t(std::max(0.0, (bottom - top) / h));
    if (list.size() > capacity) {
      // Brings the largest values to the front without a full sort; their order there does not
      // matter, as Spread sorts by height.
      std::nth_element(list.begin(), list.begin() + std::ptrdiff_t(capacity), list.end(),
                       [](auto* a, auto* b) { return a->value > b->value; });
      list.resize(capacity);
    }
    Spread(list, top, bottom);
    for (Outside* o : list) {
      const LabelRequest& q = requests[o->request];
      const SliceGeom& s = pie.slices[q.sliceIndex];
      const double m = (s.start + s.span / 2) * kDeg;
      const QPointF c = pie.center + s.offset;
      LabelGeom g;
      g.outside = true;
      g.rimPoint = c + QPointF(pie.rx * std::cos(m), pie.ry * std::sin(m) +
                                                         (std::sin(m) > 0 ? pie.depth : 0.0));
      g.elbow = c + QPointF((pie.rx + 8) * std::cos(m),
                            (pie.ry + 8) * std::sin(m) + (std::sin(m) > 0 ? pie.depth : 0.0));
      // Can be negative when the pie fills the area, so the text below is given a width of at
      // least 12.
      const double room = o->right ? area.right() - (pie.center.x() + edge)
                                   : (pie.center.x() - edge) - area.left();
      g.fullWidth = std::ceil(fm.horizontalAdvance(q.text)) + 2;
      g.text = fm.elidedText(q.text, Qt::ElideRight, std::max(room, 12.0));
      const double w = std::min(std::ceil(fm.horizontalAdvance(g.text)) + 2, std::max(room, 12.0));
      const double x = o->right ? pie.center.x() + edge : pie.center.x() - edge - w;
      g.box = QRectF(x, o->y, w, o->h);
      g.textColor = ContrastText(under);
      pie.labels.push_back(g);
    }
  }
}

}  // namespace rmc
