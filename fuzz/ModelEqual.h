/*
 * Walks two chart models in step, from the chart through its regions to their captions, series and
 * legends, and stops at the first mismatch. Overloads of one name do the work for each type, and a
 * name found deep down is handed up unchanged. The result therefore tells the field but not which
 * region or series holds it.
 */
#pragma once
// Field-by-field equality of two chart models, reals compared by their bits
// (a chart file must give back exactly what was written, the sign of zero
// included); any NaN equals any NaN, as the text form keeps no payload.
// Returns the first field that differs, or nullptr when the models are
// equal.

#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "model/ChartModel.h"

namespace fuzzmodel {

// Plain == would call 0.0 and -0.0 equal and a NaN unequal to itself. NaNs are settled first
// because their bits may differ; after that the sign bit alone makes two zeros differ.
inline bool SameBits(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Returns from the function it stands in, and expects that function's parameters to be called a
// and b.
#define FUZZ_SAME(field) \
  if (!(a.field == b.field)) return #field

inline const char* Differs(const rmc::CaptionModel& a, const rmc::CaptionModel& b) {
  FUZZ_SAME(bgColor);
  FUZZ_SAME(textColor);
  FUZZ_SAME(fontSize);
  FUZZ_SAME(bold);
  FUZZ_SAME(text);
  return nullptr;
}

inline const char* Differs(const rmc::LegendModel& a, const rmc::LegendModel& b) {
  FUZZ_SAME(text);
  FUZZ_SAME(alignment);
  FUZZ_SAME(bgColor);
  FUZZ_SAME(style);
  FUZZ_SAME(textColor);
  FUZZ_SAME(fontSize);
  FUZZ_SAME(bold);
  return nullptr;
}

inline const char* Differs(const rmc::SeriesModel& a, const rmc::SeriesModel& b) {
  // Equal sizes come first, as the loop indexes both lists by the length of a.
  if (a.values.size() != b.values.size()) return "series.values.size";
  for (size_t i = 0; i < a.values.size(); ++i)
    if (!SameBits(a.values[i], b.values[i])) return "series.values";
  FUZZ_SAME(colors);
  FUZZ_SAME(style);
  FUZZ_SAME(alignment);
  FUZZ_SAME(explodeMode);
  FUZZ_SAME(lucent);
  FUZZ_SAME(valueLabels);
  FUZZ_SAME(hatchMode);
  FUZZ_SAME(startAngle);
  FUZZ_SAME(rangeFirst);
  FUZZ_SAME(rangeLast);
  return nullptr;
}

// Must stay below the caption and legend overloads: the models live in another namespace, so the
// inner call finds only overloads declared before this template.
template <typename T>
const char* Differs(const std::optional<T>& a, const std::optional<T>& b, const char* name) {
  // One side missing gives the name passed in; both missing count as equal. With both present, the
  // result is the inner field, such as "text".
  if (a.has_value() != b.has_value()) return name;
  return a ? Differs(*a, *b) : nullptr;
}

inline const char* Differs(const rmc::RegionModel& a, const rmc::RegionModel& b) {
  FUZZ_SAME(number);
  FUZZ_SAME(left);
  FUZZ_SAME(top);
  FUZZ_SAME(width);
  FUZZ_SAME(height);
  FUZZ_SAME(footer);
  FUZZ_SAME(border);
  if (const char* d = Differs(a.caption, b.caption, "region.caption")) return d;
  // Series are paired by index, so the same series in another order count as different.
  if (a.series.size() != b.series.size()) return "region.series.size";
  for (size_t i = 0; i < a.series.size(); ++i)
    if (const char* d = Differs(a.series[i], b.series[i])) return d;
  return Differs(a.legend, b.legend, "region.legend");
}

inline const char* Differs(const rmc::ChartModel& a, const rmc::ChartModel& b) {
  FUZZ_SAME(id);
  FUZZ_SAME(x);
  FUZZ_SAME(y);
  FUZZ_SAME(width);
  FUZZ_SAME(height);
  FUZZ_SAME(bgColor);
  FUZZ_SAME(ctrlStyle);
  FUZZ_SAME(exportOnly);
  FUZZ_SAME(bgImage);
  FUZZ_SAME(fontName);
  FUZZ_SAME(tooltipWidth);
  FUZZ_SAME(bitmapBgColor);
  if (a.regions.size() != b.regions.size()) return "regions.size";
  for (size_t i = 0; i < a.regions.size(); ++i)
    if (const char* d = Differs(a.regions[i], b.regions[i])) return d;
  return nullptr;
}

#undef FUZZ_SAME

}  // namespace fuzzmodel
