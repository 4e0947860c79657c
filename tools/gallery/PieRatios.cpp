/*
 * Lays out charts without painting them and prints the pie's diameter against the chart's smaller
 * side, first for a grid of outside-label charts, then for the hard cases. Both tables take the
 * diameter as twice the horizontal radius, and a layout without a pie prints as 0.
 */
#include "PieRatios.h"

#include <QSize>
#include <algorithm>

#include "HardCases.h"
#include "render/layout/ChartLayout.h"

namespace gallery {

void PrintPieRatios(std::FILE* out) {
  const QSize sizes[] = {QSize(350, 350), QSize(300, 250), QSize(1600, 1200)};
  std::fprintf(out, "%-8s %-14s %-8s %-10s %s\n", "slices", "legend", "size", "diameter",
               "diameter / min(w, h)");
  for (int legend : {-1, 3}) {
    for (int slices : {1, 4, 6, 40}) {
      for (QSize size : sizes) {
        const rmc::ChartModel c =
            OutsideLabelChart(slices, 17, size.width(), size.height(), legend);
        const rmc::ChartGeom g = rmc::LayoutChart(c, size);
        // The emptiness test comes first because pies[0] needs an element. In a 350 x 350 chart,
        // an rx of 105 prints as 210.0 and 0.600.
        const double d = g.regions.at(0).pies.empty() ? 0.0 : 2 * g.regions[0].pies[0].rx;
        std::fprintf(out, "%-8d %-14s %4dx%-4d %-10.1f %.3f\n", slices,
                     legend == 3 ? "RIGHT" : "none", size.width(), size.height(), d,
                     d / std::min(size.width(), size.height()));
      }
    }
  }
  std::fprintf(out, "\n%-10s %s\n", "ratio", "hard case (diameter of the first pie / min(w, h))");
  for (const HardCase& k : HardCases()) {
    const QSize size(k.chart.width, k.chart.height);
    const rmc::ChartGeom g = rmc::LayoutChart(k.chart, size);
    double d = 0;
    for (const rmc::RegionGeom& r : g.regions)
      if (!r.pies.empty()) d = 2 * r.pies.front().rx;
    std::fprintf(out, "%-10.3f %s\n", d / std::min(size.width(), size.height()), k.title.toUtf8().constData());
  }
}

}  // namespace gallery
