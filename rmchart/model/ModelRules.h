#pragma once
// The codes a chart can hold. The calls refuse anything else with
// RMC_E_ARGUMENT, and the chart file reader refuses a file that holds it, so
// layout and paint only ever see these.

#include <cstdint>

#include "model/Limits.h"
#include "model/StyleCodes.h"

namespace rmc::rules {

// The style codes: those the decoder knows (StyleCodes.h).
inline bool CtrlStyle(int32_t v) { return KnownCtrlStyle(v).has_value(); }
inline bool SeriesStyle(int32_t v) { return KnownPieStyle(v).has_value(); }
inline bool LegendAlignment(int32_t v) { return KnownLegendPlace(v).has_value(); }
inline bool LegendStyle(int32_t v) { return KnownLegendFrame(v).has_value(); }
inline bool ValueLabels(int32_t v) { return KnownLabelStyle(v).has_value(); }
inline bool FontSize(int32_t v) { return v >= 0 && v <= limits::kFontSize; }
inline bool Coordinate(int32_t v) { return v >= -limits::kCoordinate && v <= limits::kCoordinate; }
inline bool ChartSide(int32_t v) { return v >= 0 && v <= limits::kSide; }
inline bool ChartSize(int32_t w, int32_t h) {
  return ChartSide(w) && ChartSide(h) && int64_t{w} * h <= limits::kPixels;
}
inline bool Angle(int32_t v) { return v >= -36000 && v <= 36000; }
// The shown range: first >= 1, last 0 (to the end) or last >= first.
inline bool Range(int32_t first, int32_t last) {
  return first >= 1 && first <= limits::kValues && last >= 0 && last <= limits::kValues &&
         (last == 0 || last >= first);
}

}  // namespace rmc::rules
