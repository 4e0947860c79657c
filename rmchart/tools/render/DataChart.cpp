/*
 * Builds a pie chart step by step through the engine's C calls, on the chart that RMC_CREATECHART
 * opens under the given id. The optional caption region comes first, then the pie's region, its
 * series and its legend, since the later calls need the number of the region they belong to. The
 * first refused call ends the work, and its code goes back with its name in `call`.
 */
#include "DataChart.h"

#include <cstring>

#include "rmchart.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0x00000000;  // Windows RGB: opaque
constexpr int32_t kMargin = 5;
constexpr int32_t kCaptionHeight = 30;

}  // namespace

int32_t MakeDataChart(int32_t chartId, int width, int height, const ChartData& data,
                      QString& call) {
  const auto step = [&call](const char* name, int32_t result) {
    if (result < RMC_OK) call = QString::fromLatin1(name);
    return result;
  };
  int32_t result = step("RMC_CREATECHART",
                        RMC_CREATECHART(nullptr, chartId, 0, 0, width, height, kWhite, RMC_CTRL_FLAT,
                                        1, "", "Arial", 0, 0x00FFFFFF));
  if (result != RMC_OK) return result;
  // Counts the regions added, because RMC_GETREGIONNUMBER is asked by position: the pie is region
  // 1 without a title and 2 with one.
  int32_t regions = 0;
  int32_t top = kMargin;
  if (data.title) {
    RMC_RegionRecord strip;
    std::memset(&strip, 0, sizeof strip);
    strip.left = kMargin;
    strip.top = kMargin;
    // A negative size is measured from the far edge: the strip ends 5 pixels before the right
    // side.
    strip.width = -kMargin;
    strip.height = kCaptionHeight;
    if ((result = step("RMC_ADDREGIONI", RMC_ADDREGIONI(chartId, &strip))) != RMC_OK) return result;
    const int32_t region = RMC_GETREGIONNUMBER(chartId, ++regions);
    RMC_CaptionRecord caption;
    std::memset(&caption, 0, sizeof caption);
    caption.bgColor = kWhite;
    caption.textColor = kBlack;
    caption.fontSize = 12;
    caption.bold = 1;
    if ((result = step("RMC_ADDCAPTIONI", RMC_ADDCAPTIONI(chartId, region, &caption))) != RMC_OK)
      return result;
    // Through the call rather than the record, which holds 200 bytes.
    const QByteArray title = data.title->toUtf8();
    if ((result = step("RMC_SETCAPTIONTEXT",
                       RMC_SETCAPTIONTEXT(chartId, region, title.constData()))) != RMC_OK)
      return result;
    // 5 + 30 + 5 starts the pie's region at 40, clear of the strip.
    top = kMargin + kCaptionHeight + kMargin;
  }
  if ((result = step("RMC_ADDREGION",
                     RMC_ADDREGION(chartId, kMargin, top, -kMargin, -kMargin, "", 0))) != RMC_OK)
    return result;
  const int32_t pie = RMC_GETREGIONNUMBER(chartId, ++regions);
  result = step("RMC_ADDGRIDLESSSERIES",
                RMC_ADDGRIDLESSSERIES(chartId, pie, data.values.data(),
                                      static_cast<int32_t>(data.values.size()),
                                      data.colors.empty() ? nullptr : data.colors.data(),
                                      static_cast<int32_t>(data.colors.size()),
                                      data.style.value_or(RMC_PIE_FLAT), 0, RMC_EXPLODE_NONE, 0,
                                      data.valueLabels.value_or(RMC_LABELS_NONE), 0, 0));
  if (result != RMC_OK) return result;
  const int32_t legend =
      data.legend.value_or(data.labels.isEmpty() ? RMC_LEGEND_NONE : RMC_LEGEND_RIGHT);
  // Names go to the engine even when the place is none, and a legend asked for without names is
  // added with an empty text.
  if (!data.labels.isEmpty() || legend != RMC_LEGEND_NONE) {
    const QByteArray entries = data.labels.join(u'*').toUtf8();
    result = step("RMC_ADDLEGEND", RMC_ADDLEGEND(chartId, pie, entries.constData(), legend, kWhite,
                                                 RMC_LEGENDSTYLE_RECT, kBlack, 9, 0));
  }
  return result;
}
