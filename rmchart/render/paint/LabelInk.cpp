#include "render/paint/LabelInk.h"

#include <QPointF>
#include <algorithm>
#include <vector>

#include "render/geometry/TopShade.h"
#include "render/style/Colors.h"

namespace rmc {
namespace {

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
  auto worst = [&](const QColor& ink) { return WorstContrast(ink, under); };
  if (worst(usual) >= kLeastContrast) return {usual};
  if (worst(other) >= kLeastContrast) return {other};
  return {worst(usual) >= worst(other) ? usual : other, true};
}

// The same, kept per thread for the last colours asked about: an explode
// step leaves most slices where they were, and a redraw asks again.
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

}  // namespace

LabelInk InkOf(const PieGeom& pie, const LabelGeom& label) {
  const Backdrop& backdrop = pie.backdrop;
  LabelInk out;
  if (label.outside) {
    const Ink ink = InkFor({backdrop.under});
    out.text = backdrop.picture ? QColor(Qt::black) : ink.color;
    out.plate = backdrop.picture || ink.plate;
    return out;
  }
  const SliceGeom& s = pie.slices[label.slice];
  const Ink ink = InkFor(UnderBox(pie, s, label.box, backdrop.under));
  out.text = ink.color;
  out.plate = ink.plate || (backdrop.picture && s.color.alpha() < 255);
  // On a shaded slice the plate is a deeper (or paler) shade of the slice
  // itself: it reads as part of it.
  if (ink.plate && !backdrop.picture) out.plateColor = PlateShade(Over(s.color, backdrop.under), ink.color);
  // Over hatch marks a label always stands on a plate: white in print, a
  // shade of the slice that its text reads on otherwise.
  if (pie.hatch == HatchMode::Print) {
    out = LabelInk{Qt::black, true, Qt::white};
  } else if (pie.hatch == HatchMode::Patterns && !out.plate) {
    out.plate = true;
    out.plateColor = PlateShade(Over(s.color, backdrop.under), ink.color);
  }
  return out;
}

}  // namespace rmc
