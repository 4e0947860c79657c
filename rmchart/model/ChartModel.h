#pragma once
// What the engine knows of one chart: everything the RMC_* calls set, nothing
// derived. Layout and paint read it; chart files keep every field of it.
// Texts are kept as UTF-8, whatever encoding the calls took them in.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rmchart.h"

namespace rmc {

struct CaptionModel {
  uint32_t bgColor = 0;
  uint32_t textColor = 0;
  int32_t fontSize = 0;
  int32_t bold = 0;
  std::string text;
  bool operator==(const CaptionModel&) const = default;
};

struct SeriesModel {
  std::vector<double> values;
  std::vector<int32_t> colors;  // colour of each slice, in slice order
  int32_t style = RMC_PIE_FLAT; // the pie and doughnut styles
  int32_t alignment = RMC_ALIGN_CENTER;
  int32_t explodeMode = RMC_EXPLODE_NONE;  // or n >= 1, slice n; RMC_EXPLODE_ALL, _LARGEST
  int32_t lucent = 0;
  int32_t valueLabels = RMC_LABELS_NONE;
  int32_t hatchMode = 0;
  int32_t startAngle = 0;       // degrees
  int32_t rangeFirst = 1;       // 1-based, inclusive: the slices shown
  int32_t rangeLast = 0;        // 0 = up to the last value
  bool operator==(const SeriesModel&) const = default;
};

struct LegendModel {
  std::string text;             // entries separated by "*"
  int32_t alignment = RMC_LEGEND_NONE;  // or a place, RMC_LEGEND_TOP .. RMC_LEGEND_CUSTOM_CL
  uint32_t bgColor = 0;
  int32_t style = RMC_LEGENDSTYLE_NORECT;
  uint32_t textColor = 0;
  int32_t fontSize = 8;
  int32_t bold = 0;
  bool operator==(const LegendModel&) const = default;
};

struct RegionModel {
  int32_t number = 0;           // from the process-wide region sequence
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;            // negative: measured from the chart's right edge
  int32_t height = 0;           // negative: measured from the chart's bottom edge
  std::string footer;
  int32_t border = 0;
  std::optional<CaptionModel> caption;
  std::vector<SeriesModel> series;  // series number n is series[n - 1]
  std::optional<LegendModel> legend;
  bool operator==(const RegionModel&) const = default;
};

struct ChartModel {
  int32_t id = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  uint32_t bgColor = 0;
  int32_t ctrlStyle = RMC_CTRL_FLAT;
  int32_t exportOnly = 0;
  std::string bgImage;          // picture file name
  std::string fontName;
  int32_t tooltipWidth = 0;
  uint32_t bitmapBgColor = 0;
  std::vector<RegionModel> regions;

  // Every field takes part, so a cache keyed on a model sees any change.
  bool operator==(const ChartModel&) const = default;
};

}  // namespace rmc
