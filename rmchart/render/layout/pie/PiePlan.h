#pragma once
// What the chart's layout asks of one pie (PieRequest), and what every
// layout of that pie shares, whatever room, size or label arrangement the
// solver tries (PiePlan): the slices that take part and their sum, which of
// them are pulled out, the pie's shape, the label font and each label's text.

#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>
#include <vector>

#include "model/ChartModel.h"
#include "model/StyleCodes.h"
#include "render/geometry/ChartGeometry.h"
#include "render/text/FontCache.h"
#include "render/text/TextWidths.h"

namespace rmc {

// The region's plot before a legend took one of its sides, and the gap kept
// from that legend: in a tall or wide room the pie may stand past the
// legend's ends too.
struct SidePlot {
  QRectF plot;
  double gap = 0;
  bool leftOrRight = false;  // the legend took the left or right side
};

struct PieRequest {
  const SeriesModel* series = nullptr;
  std::vector<std::string_view> labels;  // slice labels from the legend text
  QString family;                        // the chart's font
  bool labelsFromLegend = false;         // the legend sits on the slices
  Backdrop backdrop;                     // what shows behind the pie
  std::optional<QRectF> avoid;           // a legend the pie keeps clear of
  std::optional<SidePlot> beforeLegend;  // `avoid` took a side of this plot
  bool floatingLegend = false;           // `avoid` floats in the area: any side of it may hold the pie
  bool namesInLegend = false;            // a legend beside the pie shows the slices' names
  // Arrangements that use the room better (PieVariants.h): labels asked
  // for outside stand on slices they fit in; labels show their numbers
  // alone, their names being in the legend.
  bool insideAllowed = false;
  bool numbersOnly = false;
  std::vector<QRectF> labelObstacles;    // boxes the labels keep off (floating legends)
  double margin = 4;                     // kept free inside the area, around everything
  double textScale = 1;                  // label text grows with the chart (>= 1)
};

struct PieShape {
  double tilt = 1;    // top face height / width
  double depthK = 0;  // wall height / top face vertical radius
  double grow = 1;    // 1 + pull-out share
};

struct PiePlan {
  const PieRequest* request = nullptr;
  const SeriesModel* series = nullptr;
  PieStyle style;
  LabelStyle labelStyle;
  QRectF room;             // as the chart's layout gave it
  QRectF area;             // the room inside the margins
  FontKey labelFont;
  std::size_t first = 0, last = 0, largest = 0;
  double sum = 0;
  ExplodeChoice explode;
  PieShape shape;
  bool labelled = false;
  TextWidths* widths = nullptr;  // in the label font, kept by the caller for the plan's life
  // Each slice's label text as lines, by slice index from `first`: the same
  // for every size and place the solver tries, so made once per plan.
  std::vector<QStringList> labelLines;

  // Whether slice `i` (0-based) takes part: in the shown range, positive and finite.
  bool TakesPart(std::size_t i) const;
  // Whether slice `i` is pulled out, and whether any slice that takes part is.
  bool Exploded(std::size_t i) const;
  bool AnyExploded() const;
};

// The plan of the pie that `request` asks for in `room`; its `widths` are the caller's to set.
PiePlan PlanPie(const PieRequest& request, const QRectF& room);

// The largest radius whose pie fits in `w` x `h`.
double FitRadius(const PieShape& s, double w, double h);

// Whether the pie filling `fp` (its top face and, for 3D, its bottom) reaches into `box`.
bool Covers(const PieShape& s, const QRectF& fp, const QRectF& box);

}  // namespace rmc
