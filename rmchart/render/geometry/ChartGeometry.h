#pragma once
// What layout decides and paint draws: positions in logical pixels, angles in
// screen degrees (0 at three o'clock, growing clockwise, so 90 points down).
// Every part compares field by field, so a kept picture of some parts can
// tell whether it still shows them.

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <vector>

#include "model/StyleCodes.h"
#include "render/text/FontCache.h"

namespace rmc {

// What a region's texts are seen over: `under` where the chart behind them
// is one known colour; `picture` where it is a picture, and every label
// outside the slices (or on a translucent one), an unframed legend and the
// footer then stand on a plate.
struct Backdrop {
  QColor under;
  bool picture = false;
  bool operator==(const Backdrop&) const = default;
};

struct SliceGeom {
  std::size_t index = 0;   // first slice (0-based) this piece stands for
  std::size_t merged = 1;  // how many thin neighbours were folded into it
  double start = 0;        // screen degrees
  double span = 0;         // degrees, > 0
  QColor color;            // with the lucent alpha applied
  QPointF offset;          // pulled-out displacement of the whole slice
  bool exploded = false;

  bool operator==(const SliceGeom&) const = default;
};

// A value label: where its text stands and what it is seen over (inside,
// its slice's top; outside, the pie's backdrop). Its ink and plate are
// paint's to choose (paint/LabelInk.h).
struct LabelGeom {
  QStringList lines;     // as drawn, top to bottom, each of the box's height / count
  QRectF box;            // where the text is drawn
  std::size_t slice = 0; // the slice it names, into PieGeom::slices
  bool outside = false;
  bool shortened = false;   // a line was cut short to fit
  bool alignRight = false;  // the lines share the box's right edge (labels left of the pie)
  QPointF rimPoint;      // leader line: from the rim ...
  QPointF elbow;         // ... out to here ...
  QPointF end;           // ... and on to the box

  bool operator==(const LabelGeom&) const = default;
};

struct PieGeom {
  PieStyle style;
  QPointF center;        // centre of the top face
  double rx = 0;         // radii of the top face
  double ry = 0;
  double depth = 0;      // wall height, 3D only
  double holeRatio = 0;  // inner radius / outer radius; 0 for pies
  bool emptyOutline = false;  // no positive value: outline only
  std::vector<SliceGeom> slices;
  std::vector<LabelGeom> labels;
  FontKey labelFont;
  Backdrop backdrop;     // what the region shows behind the pie
  QColor outlineColor;   // of the empty outline
  QRectF footprint;      // everything the pie covers, pulled-out slices included
  HatchMode hatch = HatchMode::None;  // each slice's pattern follows its index (paint)

  bool operator==(const PieGeom&) const = default;
};

struct LegendEntryGeom {
  QRectF swatch;
  QRectF textBox;
  QString text;
  QColor color;

  bool operator==(const LegendEntryGeom&) const = default;
};

struct LegendGeom {
  bool visible = false;
  LegendPlace place = LegendPlace::None;
  LegendFrame frame = LegendFrame::NoRect;
  QRectF box;
  QColor bgColor;
  QColor textColor;
  FontKey font;
  std::vector<LegendEntryGeom> entries;
  QString moreText;      // "+N more" when not every entry fits
  QRectF moreBox;
  bool plate = false;    // unframed over a picture: the entries stand on a plate
  HatchMode hatch = HatchMode::None;  // the swatches as their slices: entry i has slice i's pattern

  bool operator==(const LegendGeom&) const = default;
};

struct CaptionGeom {
  bool visible = false;
  QRectF strip;
  QStringList lines;
  QColor bgColor;
  QColor textColor;
  FontKey font;

  bool operator==(const CaptionGeom&) const = default;
};

struct RegionGeom {
  QRectF rect;
  bool border = false;
  CaptionGeom caption;
  QStringList footerLines;
  QRectF footerBox;
  bool footerPlate = false;  // over a picture: the footer stands on a plate
  FontKey footerFont;
  QColor footerColor;
  QRectF plotArea;       // what is left for the pies after caption, footer, legend
  std::vector<PieGeom> pies;
  LegendGeom legend;

  bool operator==(const RegionGeom&) const = default;
};

struct ChartGeom {
  QRectF rect;           // the whole picture
  QRectF face;           // inside the frame and shadow
  CtrlStyle ctrlStyle = CtrlStyle::Flat;
  QColor bgColor;
  std::vector<RegionGeom> regions;

  bool operator==(const ChartGeom&) const = default;
};

}  // namespace rmc
