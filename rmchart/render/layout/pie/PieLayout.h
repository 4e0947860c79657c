#pragma once
// One gridless series laid out in its room: the ellipse, every slice's angles
// and pulled-out offset, and the value labels.

#include <QRectF>
#include <optional>
#include <string_view>
#include <vector>

#include "model/ChartModel.h"
#include "render/geometry/ChartGeometry.h"
#include "render/layout/pie/LayoutScore.h"

namespace rmc {

struct PieRequest {
  const SeriesModel* series = nullptr;
  std::vector<std::string_view> labels;  // slice labels from the legend text
  QString family;                        // the chart's font
  bool labelsFromLegend = false;         // the legend sits on the slices
  Backdrop backdrop;                     // what shows behind the pie
  std::optional<QRectF> avoid;           // a legend the pie keeps clear of
  std::vector<QRectF> labelObstacles;    // boxes the labels keep off (floating legends)
  std::vector<QRectF> moreRooms;         // other places the pie may take, clear of `avoid`
  double margin = 4;                     // kept free inside the area, around everything
  double textScale = 1;                  // label text grows with the chart (>= 1)
};

// The pie laid out in `area` as the solver judged best, with that judgement.
struct PieLayout {
  PieGeom pie;
  LayoutOutcome outcome;
};
PieLayout LayoutPie(const PieRequest& request, const QRectF& area);

// Shape constants shared by layout and paint.
inline constexpr double kTilt3D = 0.56;       // top face height / width
inline constexpr double kDepthRatio = 0.32;   // wall height / top face vertical radius
inline constexpr double kExplode = 0.10;      // pull-out distance / radius
inline constexpr double kHoleRatio = 0.50;    // doughnut hole / radius
inline constexpr double kLucentAlpha = 0.6;

}  // namespace rmc
