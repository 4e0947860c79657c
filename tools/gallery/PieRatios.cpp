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
        const double d = g.regions.at(0).pies.empty() ? 0.0 : 2 * g.regions[0].pies[0].rx;
        std::fprintf(out, "%-8d %-14s %4dx%-4d %-10.1f %.3f\n", slices,
                     legend == 3 ? "RIGHT" : "none", size.width(), size.height(), d,
                     d / std::min(size.width(), size.height()));
      }
    }
  }
}

}  // namespace gallery
