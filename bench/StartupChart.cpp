/*
 * Builds the chart by a fixed sequence of library calls, with the draw as the last. Each region is
 * added before the caption, series or legend that names it by number, and the caption's region
 * must come before the pie's to get the number used here. The first call that fails ends the
 * build, and its code is returned.
 */
#include "StartupChart.h"

#include <cstring>
#include <string>

#include "rmchart.h"

namespace bench {

int32_t CreateStartupChart(int32_t chartId) {
  const int32_t w = kStartupSize;
  const int32_t h = kStartupSize;
  int32_t rc = RMC_CREATECHART(nullptr, chartId, 0, 0, w, h, 0xFFF0F8FF, 3, 0, "paper.jpg",
                               "Comic Sans MS", 0, 0);
  if (rc != RMC_OK) return rc;

  RMC_RegionRecord region;
  // Fields not set below reach the library as zero.
  std::memset(&region, 0, sizeof region);
  region.left = 5;
  region.top = 5;
  region.width = w - 10;
  // Font size 14 plus 10 gives 24, so the region ends at 5 + 24 = 29, above the pie region's top
  // at 35.
  region.height = 14 + 10;
  if ((rc = RMC_ADDREGIONI(chartId, &region)) != RMC_OK) return rc;
  const int32_t captionRegion = kPieRegion - 1;

  RMC_CaptionRecord caption;
  std::memset(&caption, 0, sizeof caption);
  caption.bgColor = 0xFFFFFFFE;
  caption.textColor = 0x00000000;
  caption.fontSize = 14;
  caption.bold = 1;
  if ((rc = RMC_ADDCAPTIONI(chartId, captionRegion, &caption)) != RMC_OK) return rc;
  if ((rc = RMC_SETCAPTIONTEXT(chartId, captionRegion, kStartupTitle)) != RMC_OK) return rc;
  if ((rc = RMC_SETCTRLSIZE(chartId, w, h, 0, 1)) != RMC_OK) return rc;

  if ((rc = RMC_ADDREGION(chartId, 10, 35, -5, -5, "Qwelt builder software sreate RMChart", 0)) !=
      RMC_OK)
    return rc;
  uint32_t colors[4];
  for (size_t i = 0; i < 4; ++i) colors[i] = static_cast<uint32_t>(kStartupColors[i]);
  if ((rc = RMC_ADDGRIDLESSSERIES(chartId, kPieRegion, kStartupValues.data(), 4, colors, 4, 58, 1,
                                  -2, 1, 1, 0, 0)) != RMC_OK)
    return rc;
  // One label per slice, each ended by '*', the last one too.
  if ((rc = RMC_ADDLEGEND(chartId, kPieRegion, "Label1*Label2*Label3*Label4*", 5, 0x00C0DCC0, 1,
                          0x00000000, 8, 0)) != RMC_OK)
    return rc;
  if ((rc = RMC_SETCTRLSIZE(chartId, w, h, 0, 1)) != RMC_OK) return rc;
  return RMC_DRAW(chartId);
}

}  // namespace bench
