#pragma once
// The codes a chart can hold. The calls refuse anything else with
// RMC_E_ARGUMENT, and the chart file reader refuses a file that holds it, so
// layout and paint only ever see these.

#include <cstdint>

#include "Limits.h"

namespace rmc::rules {

inline bool CtrlStyle(int32_t v) { return v >= 0 && v <= 5; }            // FLAT .. IMAGETILED
inline bool SeriesStyle(int32_t v) { return v >= 51 && v <= 58; }        // PIE_FLAT .. DONUT_3D_GRADIENT
inline bool LegendAlignment(int32_t v) { return v == -1 || (v >= 1 && v <= 21); }
inline bool LegendStyle(int32_t v) { return v >= 1 && v <= 5; }          // NORECT .. ROUNDRECTSHADOW
inline bool ValueLabels(int32_t v) {
  switch (v) {
    case 0: case 1: case 5: case 6: case 7: case 8: case 11: case 15: case 16: case 17: return true;
    default: return false;
  }
}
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
