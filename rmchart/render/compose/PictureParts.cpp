#include "render/compose/PictureParts.h"

#include <algorithm>

#include "render/paint/FramePainter.h"
#include "render/paint/LegendPainter.h"
#include "render/paint/PiePainter.h"

namespace rmc {
namespace {

// Room around every reach for antialiased edges, half a pen and snapping to
// device pixels, in logical pixels.
constexpr double kFringe = 2;
// Room beside a legend box for its shadow, drawn 2 to 4 pixels off.
constexpr double kShadow = 5;
// Room around a text's box for the plate it may stand on (2 pixels beyond
// the box, antialiased) and its fringe.
constexpr double kTextFringe = 5;

// What the slices are seen over: the background colour, unless a picture or
// a translucent colour lies under them.
QColor SliceBackdrop(const ChartGeom& g, const QImage& picture) {
  const bool pictured = (g.ctrlStyle == CtrlStyle::Image || g.ctrlStyle == CtrlStyle::ImageTiled) &&
                        !picture.isNull();
  if (pictured || g.bgColor.alpha() < 255) return QColor();
  return g.bgColor;
}

void Add(std::vector<QRectF>& reach, QRectF r, double fringe, const QRectF& clip) {
  r = r.normalized().adjusted(-fringe, -fringe, fringe, fringe);
  if (clip.isValid()) r = r.intersected(clip);
  if (!r.isEmpty()) reach.push_back(r);
}

// The four edges of `r`, `width` pixels deep.
void AddRing(std::vector<QRectF>& reach, const QRectF& r, double width, const QRectF& clip) {
  Add(reach, QRectF(r.left(), r.top(), r.width(), width), kFringe, clip);
  Add(reach, QRectF(r.left(), r.bottom() - width, r.width(), width), kFringe, clip);
  Add(reach, QRectF(r.left(), r.top(), width, r.height()), kFringe, clip);
  Add(reach, QRectF(r.right() - width, r.top(), width, r.height()), kFringe, clip);
}

void AddPie(std::vector<QRectF>& reach, const PieGeom& pie, const QRectF& clip) {
  const double depth = std::max(0.0, pie.depth);
  const QRectF top(pie.center.x() - pie.rx, pie.center.y() - pie.ry, 2 * pie.rx, 2 * pie.ry);
  QRectF body = top.adjusted(0, 0, 0, depth);
  for (const SliceGeom& s : pie.slices) body |= top.translated(s.offset).adjusted(0, 0, 0, depth);
  Add(reach, body | pie.footprint, kFringe, clip);
  for (const LabelGeom& l : pie.labels) {
    Add(reach, l.box, kTextFringe, clip);
    if (l.outside) {
      QRectF leader(l.rimPoint, QSizeF(0, 0));
      leader |= QRectF(l.elbow, QSizeF(0, 0));
      leader |= QRectF(l.end, QSizeF(0, 0));
      Add(reach, leader, kFringe, clip);
    }
  }
}

bool Meet(const std::vector<QRectF>& a, const std::vector<QRectF>& b) {
  for (const QRectF& x : a)
    for (const QRectF& y : b)
      if (x.intersects(y)) return true;
  return false;
}

}  // namespace

std::vector<PicturePart> PartsOf(const ChartGeom& g) {
  std::vector<PicturePart> parts;
  parts.push_back({PicturePart::Kind::Background, -1, {g.rect}});
  for (std::size_t i = 0; i < g.regions.size(); ++i) {
    const RegionGeom& r = g.regions[i];
    const int region = int(i);
    PicturePart pies{PicturePart::Kind::Pies, region, {}};
    for (const PieGeom& pie : r.pies) AddPie(pies.reach, pie, r.rect);
    parts.push_back(std::move(pies));
    PicturePart legend{PicturePart::Kind::Legend, region, {}};
    if (r.legend.visible) {
      const bool shadow = r.legend.frame == LegendFrame::RectShadow ||
                          r.legend.frame == LegendFrame::RoundRectShadow;
      QRectF box = shadow ? r.legend.box.adjusted(0, 0, kShadow, kShadow) : r.legend.box;
      for (const LegendEntryGeom& e : r.legend.entries) box |= e.swatch | e.textBox;
      if (!r.legend.moreText.isEmpty()) box |= r.legend.moreBox;
      Add(legend.reach, box, kFringe, r.rect);
    }
    parts.push_back(std::move(legend));
    PicturePart decor{PicturePart::Kind::Decor, region, {}};
    if (r.caption.visible) Add(decor.reach, r.caption.strip, kFringe, r.rect);
    // A footer's plate is as wide as its longest line, centred on its box:
    // the whole width of the region is taken for it.
    if (!r.footerBox.isEmpty())
      Add(decor.reach, QRectF(r.rect.left(), r.footerBox.top(), r.rect.width(), r.footerBox.height()),
          kTextFringe, r.rect);
    if (r.border) AddRing(decor.reach, r.rect, 1, r.rect);
    parts.push_back(std::move(decor));
  }
  PicturePart frame{PicturePart::Kind::Frame, -1, {}};
  // Bevels are three pixels deep; the drop shadow's frame rings the face.
  AddRing(frame.reach, g.rect, 3, QRectF());
  if (g.ctrlStyle == CtrlStyle::FlatShadow) AddRing(frame.reach, g.face.adjusted(-1, -1, 1, 1), 1, QRectF());
  parts.push_back(std::move(frame));
  return parts;
}

void PaintPart(QPainter& p, const ChartGeom& g, const PicturePart& part, const QImage& picture,
               bool baseFilled) {
  p.save();
  switch (part.kind) {
    case PicturePart::Kind::Background:
      PaintChartBackground(p, g, picture, baseFilled);
      break;
    case PicturePart::Kind::Pies: {
      const RegionGeom& r = g.regions[std::size_t(part.region)];
      p.setClipRect(r.rect);
      for (const PieGeom& pie : r.pies) PaintPie(p, pie);
      break;
    }
    case PicturePart::Kind::Legend: {
      const RegionGeom& r = g.regions[std::size_t(part.region)];
      p.setClipRect(r.rect);
      PaintLegend(p, r.legend, SliceBackdrop(g, picture));
      break;
    }
    case PicturePart::Kind::Decor: {
      const RegionGeom& r = g.regions[std::size_t(part.region)];
      p.setClipRect(r.rect);
      PaintRegionDecor(p, r);
      break;
    }
    case PicturePart::Kind::Frame:
      PaintChartFrame(p, g);
      break;
  }
  p.restore();
}

std::vector<bool> MovingParts(const std::vector<PicturePart>& parts) {
  std::vector<bool> moving(parts.size(), false);
  for (std::size_t i = 0; i < parts.size(); ++i)
    moving[i] = parts[i].kind == PicturePart::Kind::Pies && !parts[i].reach.empty();
  for (bool grew = true; grew;) {
    grew = false;
    for (std::size_t j = 0; j < parts.size(); ++j) {
      // A part that reaches nothing (a region left out) meets nothing.
      if (moving[j] || parts[j].kind == PicturePart::Kind::Background || parts[j].reach.empty())
        continue;
      for (std::size_t i = 0; i < parts.size() && !moving[j]; ++i)
        if (moving[i] && Meet(parts[i].reach, parts[j].reach)) moving[j] = grew = true;
    }
  }
  return moving;
}

}  // namespace rmc
