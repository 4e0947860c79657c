/*
 * Decides where a legend that floats over the plot stands, in two stages around the pie's own
 * layout. StandOf and FloatingSpot need only the plot and the box size, so they can run before
 * there is a pie. StandBeside and FitLegendInHole read finished pie geometry, the former its
 * labels too, and then move or rebuild the legend. Both leave the legend untouched when the new
 * stand does not work, so its earlier position is the fallback.
 */
#include "render/layout/FloatingLegend.h"

#include <algorithm>
#include <cmath>

#include "render/layout/LegendLayout.h"

namespace rmc {
namespace {

// Kept between a floating box and the plot's edge.
constexpr double kEdgeMargin = 4;
// Kept between a legend beside the pie and the pie's labels.
constexpr double kBesideGap = 6;

}  // namespace

FloatingStand StandOf(LegendPlace place, bool inHole) {
  if (place == LegendPlace::Custom) return FloatingStand::Beside;
  if (place == LegendPlace::CustomCenter) return inHole ? FloatingStand::Hole : FloatingStand::Beside;
  return FloatingStand::Spot;
}

QPointF FloatingSpot(LegendPlace place, FloatingStand stand, const QRectF& plot, QSizeF size) {
  const double m = kEdgeMargin;
  const double l = plot.left() + m, r = plot.right() - m - size.width();
  const double t = plot.top() + m, b = plot.bottom() - m - size.height();
  const double cx = plot.center().x() - size.width() / 2;
  const double cy = plot.center().y() - size.height() / 2;
  // Tested before the switch, so a CustomCenter legend that gets no hole takes the corner, not the
  // centre.
  if (stand == FloatingStand::Beside) return {r, t};
  switch (place) {
    case LegendPlace::UpperLeft: case LegendPlace::CustomUpperLeft: return {l, t};
    case LegendPlace::UpperRight: case LegendPlace::CustomUpperRight: return {r, t};
    case LegendPlace::LowerLeft: case LegendPlace::CustomLowerLeft: return {l, b};
    case LegendPlace::LowerRight: case LegendPlace::CustomLowerRight: return {r, b};
    case LegendPlace::CustomTop: return {cx, t};
    case LegendPlace::CustomBottom: return {cx, b};
    case LegendPlace::CustomLeft: return {l, cy};
    case LegendPlace::CustomRight: return {r, cy};
    // Centred on the three-quarter line: in a plot 400 wide from 0, a box 100 wide starts at 300 -
    // 50 = 250.
    case LegendPlace::CustomCenterRight: return {plot.left() + plot.width() * 0.75 - size.width() / 2, cy};
    case LegendPlace::CustomCenterLeft: return {plot.left() + plot.width() * 0.25 - size.width() / 2, cy};
    default: return {cx, cy};
  }
}

void StandBeside(LegendGeom& legend, const QRectF& plot, const PieGeom& pie) {
  QRectF block = pie.footprint;
  for (const LabelGeom& l : pie.labels) block |= l.box;
  const QSizeF size = legend.box.size();
  const double l = plot.left() + kEdgeMargin, r = plot.right() - kEdgeMargin - size.width();
  const double t = plot.top() + kEdgeMargin, b = plot.bottom() - kEdgeMargin - size.height();
  // The inner max keeps std::clamp's bounds in order when the box is larger than the plot; it then
  // starts at the left or top margin.
  const QRectF moved(QPointF(std::clamp(block.right() + kBesideGap, l, std::max(l, r)),
                             std::clamp(pie.footprint.top(), t, std::max(t, b))),
                     size);
  if (moved.intersects(pie.footprint)) return;
  // Labels are tested one by one, since their union with the pie also takes in empty corners.
  for (const LabelGeom& lab : pie.labels)
    if (moved.intersects(lab.box)) return;
  MoveLegend(legend, moved.topLeft());
}

bool FitLegendInHole(LegendGeom& legend, const LegendModel& model, const std::vector<int32_t>& colors,
                     const QString& family, const PieGeom& pie) {
  // The trials below must match this legend's entry count, which is the full count only if nothing
  // is hidden.
  if (pie.holeRatio <= 0 || !legend.moreText.isEmpty()) return false;
  const double a = pie.rx * pie.holeRatio - 2, b = pie.ry * pie.holeRatio - 2;
  const QPointF c = pie.center;
  // A centred box fits when its corners lie in the ellipse, and by symmetry one corner tells: with
  // a = b = 50, a 60 x 80 box gives 0.36 + 0.64 = 1 and just fits.
  auto inside = [&](const QSizeF& s) {
    const double x = s.width() / 2 / a, y = s.height() / 2 / b;
    return a > 0 && b > 0 && x * x + y * y <= 1.0;
  };
  if (inside(legend.box.size())) {
    MoveLegend(legend, c - QPointF(legend.box.width() / 2, legend.box.height() / 2));
    return true;
  }
  // Boxes from tall and narrow to short and wide along the ellipse, with
  // every entry (shortened where it must be).
  for (double t = 0.95; t >= 0.2; t -= 0.05) {
    // The corner of this limit lies on the ellipse: t = 0.6 allows 1.6a by 1.2b.
    const QSizeF limit(2 * a * std::sqrt(1 - t * t), 2 * b * t);
    LegendGeom trial = BuildLegend(model, colors, family, LegendPlace::CustomCenter, limit,
                                   legend.hatch != HatchMode::None);
    if (!trial.visible || !trial.moreText.isEmpty() || trial.entries.size() != legend.entries.size() ||
        !inside(trial.box.size()))
      continue;
    // BuildLegend sets neither plate nor hatch and takes its colours from `colors`, so what the
    // legend already carries is copied over.
    trial.plate = legend.plate;
    trial.hatch = legend.hatch;
    for (std::size_t i = 0; i < trial.entries.size(); ++i) trial.entries[i].color = legend.entries[i].color;
    MoveLegend(trial, c - QPointF(trial.box.width() / 2, trial.box.height() / 2));
    legend = std::move(trial);
    return true;
  }
  return false;
}

}  // namespace rmc
