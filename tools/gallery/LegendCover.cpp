/*
 * Estimates by sampling how much of a pie's drawn body lies under the legend box, and tabulates
 * the worst figure per legend place over a sweep of layouts. PrintLegendCover builds each chart,
 * sets its frame and style, lays it out without painting it and hands the first region to the
 * measuring functions. These look at the region's first pie alone and return 0 when there is none.
 */
#include "LegendCover.h"

#include <QSize>
#include <algorithm>
#include <cmath>

#include "HardCases.h"
#include "render/layout/ChartLayout.h"
#include "render/layout/pie/LabelText.h"
#include "rmchart.h"

namespace gallery {
namespace {

// On the top face, the wall or the bottom rim, not in a doughnut's hole.
bool OnBody(const rmc::PieGeom& pie, QPointF p) {
  // The hole is the body's ellipse with both radii scaled by holeRatio. For a ratio of 0 these
  // quotients are infinite or NaN, so the test below checks the ratio before using them.
  const double hx = (p.x() - pie.center.x()) / (pie.rx * pie.holeRatio);
  const double hy = (p.y() - pie.center.y()) / (pie.ry * pie.holeRatio);
  if (pie.holeRatio > 0 && hx * hx + hy * hy < 1) return false;
  const double x = (p.x() - pie.center.x()) / pie.rx;
  if (std::fabs(x) >= 1) return false;
  // The early return above keeps the root's argument positive. The body is the top ellipse swept
  // down by depth: with ry 50, depth 20 and x 0.6, half is 40, so it runs from 40 above the centre
  // to 60 below.
  const double half = pie.ry * std::sqrt(1 - x * x);
  return p.y() > pie.center.y() - half && p.y() < pie.center.y() + pie.depth + half;
}

// Of the shown labels of `region`'s first pie, how many lack the number
// their code asks for.
std::size_t LabelsWithoutNumber(const rmc::ChartModel& c, const rmc::RegionGeom& region) {
  if (region.pies.empty()) return 0;
  const rmc::SeriesModel& s = c.regions[0].series[0];
  const rmc::LabelStyle style = rmc::DecodeLabelStyle(s.valueLabels);
  double sum = 0;
  for (double v : s.values)
    if (v > 0 && std::isfinite(v)) sum += v;
  std::size_t lacking = 0;
  const rmc::PieGeom& pie = region.pies.front();
  for (const rmc::LabelGeom& l : pie.labels) {
    // A label reaches its value in two steps: l.slice picks an entry of pie.slices, and that
    // entry's index picks the value.
    const QString number = rmc::LabelNumber(style, s.values.at(pie.slices.at(l.slice).index), sum);
    lacking += l.lines.join(' ').contains(number) ? 0 : 1;
  }
  return lacking;
}

}  // namespace

double LegendCoverShare(const rmc::RegionGeom& region) {
  if (!region.legend.visible || region.pies.empty()) return 0;
  const rmc::PieGeom& pie = region.pies.front();
  if (pie.rx <= 0) return 0;
  const QRectF& box = region.legend.box;
  constexpr int kSteps = 120;
  int on = 0, under = 0;
  const QRectF fp(pie.center.x() - pie.rx, pie.center.y() - pie.ry, 2 * pie.rx, 2 * pie.ry + pie.depth);
  for (int i = 0; i < kSteps; ++i)
    for (int j = 0; j < kSteps; ++j) {
      // Samples sit at the middle of each grid cell, 14400 in all; those off the body drop out of
      // both counts.
      const QPointF p(fp.left() + (i + 0.5) * fp.width() / kSteps, fp.top() + (j + 0.5) * fp.height() / kSteps);
      if (!OnBody(pie, p)) continue;
      ++on;
      under += box.contains(p) ? 1 : 0;
    }
  return on > 0 ? double(under) / on : 0;
}

void PrintLegendCover(std::FILE* out) {
  const int sides[] = {200, 350, 500, 800};
  double worstOfAll = 0;
  std::size_t labels = 0, lacking = 0;
  std::fprintf(out, "%-6s %-8s %s\n", "place", "charts", "largest share of the pie under the legend");
  for (int place = 1; place <= 21; ++place) {
    double worst = 0;
    int charts = 0;
    QString at;
    for (int frame = 1; frame <= 5; ++frame)
      for (int w : sides)
        for (int h : sides)
          for (int style : {RMC_PIE_FLAT, RMC_DONUT_FLAT, RMC_PIE_3D})
            for (int code : {RMC_LABELS_OUT_TEXT_PERCENT, RMC_LABELS_PERCENT}) {
              // A fresh chart per combination keeps settings from carrying over. Each place gets 5
              // x 4 x 4 x 3 x 2 = 480 charts.
              rmc::ChartModel c = OutsideLabelChart(5, code, w, h, place);
              c.regions[0].legend->style = frame;
              c.regions[0].series[0].style = style;
              const rmc::ChartGeom g = rmc::LayoutChart(c, QSize(w, h));
              const double share = LegendCoverShare(g.regions.at(0));
              labels += g.regions.at(0).pies.empty() ? 0 : g.regions[0].pies[0].labels.size();
              lacking += LabelsWithoutNumber(c, g.regions.at(0));
              ++charts;
              if (share > worst) {
                worst = share;
                at = QString("%1x%2 frame %3 style %4 code %5").arg(w).arg(h).arg(frame).arg(style).arg(code);
              }
            }
    worstOfAll = std::max(worstOfAll, worst);
    std::fprintf(out, "%-6d %-8d %.4f %s\n", place, charts, worst, at.toLocal8Bit().constData());
  }
  std::fprintf(out, "worst of all: %.4f\n", worstOfAll);
  std::fprintf(out, "labels shown: %zu, of them without the number their code asks for: %zu\n", labels, lacking);
}

}  // namespace gallery
