// Gridless (pie and doughnut) series.

#include <algorithm>

#include "core/api/ApiSupport.h"
#include "core/api/EngineCall.h"
#include "core/engine/Engine.h"
#include "core/trace/TraceLine.h"
#include "core/trace/TraceSink.h"
#include "model/ModelRules.h"

using namespace rmc;

namespace {

// The model keeps slice colours as the same 32 bits in int32_t.
std::vector<int32_t> ModelColors(const uint32_t* colors, int32_t count) {
  // The count must not be negative, as the cast would turn it into an enormous size; callers run
  // CheckArray first. A count of 0 gives an empty list without reading the pointer.
  std::vector<int32_t> out(static_cast<std::size_t>(count));
  // The bits are kept, not the numeric value: 0xFF000000 is stored as -16777216.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int32_t>(colors[i]);
  return out;
}

// Finds chart, region and series in that order, reporting the first missing.
int32_t FindSeries(int32_t chartId, int32_t regionNumber, int32_t seriesNumber,
                   SeriesModel*& series) {
  ChartEntry* chart = Engine::Instance().Find(chartId);
  if (chart == nullptr) return RMC_E_NOCHART;
  RegionModel* region = Engine::FindRegion(*chart, regionNumber);
  if (region == nullptr) return RMC_E_NOREGION;
  // The pointer leads into the region itself, so it is for use within the same call, while the
  // chart is locked.
  series = Engine::FindSeries(*region, seriesNumber);
  return series != nullptr ? RMC_OK : RMC_E_NOSERIES;
}

// Everything that can be refused is decided before the series is built, so a failed check leaves
// the region's list unchanged. Both arrays are copied, and the caller may free them after the
// call.
int32_t AddSeries(int32_t chartId, int32_t regionNumber, const double* values, int32_t valueCount,
                  const uint32_t* colors, int32_t colorCount, int32_t style, int32_t alignment,
                  int32_t explodeMode, int32_t lucent, int32_t valueLabels, int32_t hatchMode,
                  int32_t startAngle) {
  ChartEntry* chart = Engine::Instance().Find(chartId);
  if (chart == nullptr) return RMC_E_NOCHART;
  RegionModel* region = Engine::FindRegion(*chart, regionNumber);
  if (region == nullptr) return RMC_E_NOREGION;
  if (const int32_t r = CheckArray(values, valueCount); r != RMC_OK) return r;
  if (const int32_t r = CheckArray(colors, colorCount); r != RMC_OK) return r;
  // Style, value labels and start angle have rules; alignment, explode mode, lucent and hatch mode
  // are stored as given.
  if (!rules::SeriesStyle(style) || !rules::ValueLabels(valueLabels) || !rules::Angle(startAngle)) {
    return RMC_E_ARGUMENT;
  }
  if (region->series.size() >= limits::kSeriesPerRegion) return RMC_E_TOOLONG;
  // Values and colours are charged as one sum: 5 values and 3 colours admit 8. Widening the first
  // operand makes the addition 64-bit, so two large counts cannot overflow.
  if (const int32_t r = Engine::Instance().Admit(*chart, int64_t{valueCount} + colorCount, 0);
      r != RMC_OK) {
    return r;
  }
  SeriesModel series;
  // CheckArray lets a null pointer through when the count is 0, so the array is used only when
  // there is something to copy.
  if (valueCount > 0) series.values.assign(values, values + valueCount);
  if (colorCount > 0) series.colors = ModelColors(colors, colorCount);
  series.style = style;
  series.alignment = alignment;
  series.explodeMode = explodeMode;
  series.lucent = lucent;
  series.valueLabels = valueLabels;
  series.hatchMode = hatchMode;
  series.startAngle = startAngle;
  region->series.push_back(std::move(series));
  return RMC_OK;
}

// A firstIndex of 0 replaces all the values; 1 or more writes into the existing ones from that
// slice on. The series is located before the array is checked, so a missing series is reported
// ahead of a bad array.
int32_t SetData(int32_t chartId, int32_t regionNumber, int32_t seriesNumber, const double* values,
                int32_t count, int32_t firstIndex) {
  SeriesModel* series = nullptr;
  if (const int32_t r = FindSeries(chartId, regionNumber, seriesNumber, series); r != RMC_OK) {
    return r;
  }
  if (const int32_t r = CheckArray(values, count); r != RMC_OK) return r;
  if (firstIndex < 0) return RMC_E_ARGUMENT;
  Engine& engine = Engine::Instance();
  const auto had = static_cast<int64_t>(series->values.size());
  if (firstIndex == 0) {
    // Only the change in length is charged: 4 values in place of 10 admit -6. Find needs no null
    // check, because FindSeries has already found this chart in the same locked call.
    if (const int32_t r = engine.Admit(*engine.Find(chartId), count - had, 0); r != RMC_OK) return r;
    // A count of 0 leaves the series with no values.
    series->values.assign(values, values + count);
    return RMC_OK;
  }
  // From slice firstIndex on (1-based): overwrite, and grow with zeros
  // when the new values reach past the end.
  const int64_t offset = firstIndex - 1;
  // CheckArray has limited the count alone; this limits where the last value lands. The sum is
  // 64-bit, so a very large firstIndex is refused instead of overflowing.
  if (offset + count > limits::kValues) return RMC_E_TOOLONG;
  // Charges growth only. With 5 values, firstIndex 4 and count 4, the offset is 3 and the end 7,
  // so 2 are admitted. With 10 values the difference would be -3, but nothing is removed, so 0 is
  // admitted.
  if (const int32_t r = engine.Admit(*engine.Find(chartId), std::max<int64_t>(0, offset + count - had), 0);
      r != RMC_OK) {
    return r;
  }
  const auto end = static_cast<std::size_t>(offset + count);
  // Resizing must come before the copy, which does not grow the vector. With 3 values, firstIndex
  // 6 and count 2, the size becomes 7: slices 4 and 5 are zero, and 6 and 7 take the new values.
  if (series->values.size() < end) series->values.resize(end, 0.0);
  std::copy(values, values + count, series->values.begin() + offset);
  return RMC_OK;
}

// Works on series 1 of the region; the caller has no way to name another. The new list replaces
// the old one whole, and a count of 0 clears it.
int32_t SetColors(int32_t chartId, int32_t regionNumber, const uint32_t* colors, int32_t count) {
  SeriesModel* series = nullptr;
  if (const int32_t r = FindSeries(chartId, regionNumber, 1, series); r != RMC_OK) return r;
  if (const int32_t r = CheckArray(colors, count); r != RMC_OK) return r;
  Engine& engine = Engine::Instance();
  // The old colours are replaced, so just the difference is charged, negative when the list gets
  // shorter.
  if (const int32_t r = engine.Admit(*engine.Find(chartId),
                                     count - static_cast<int64_t>(series->colors.size()), 0);
      r != RMC_OK) {
    return r;
  }
  series->colors = ModelColors(colors, count);
  return RMC_OK;
}

int32_t SetRange(int32_t chartId, int32_t regionNumber, int32_t seriesNumber, int32_t first,
                 int32_t last) {
  SeriesModel* series = nullptr;
  if (const int32_t r = FindSeries(chartId, regionNumber, seriesNumber, series); r != RMC_OK) {
    return r;
  }
  // The pair is judged without regard to how many values the series holds, and SetData leaves the
  // range alone, so data and range can be set in either order.
  if (!rules::Range(first, last)) return RMC_E_ARGUMENT;
  series->rangeFirst = first;
  series->rangeLast = last;
  return RMC_OK;
}

// One setting of a series, checked by `valid` (null: any value).
int32_t SetSetting(int32_t chartId, int32_t regionNumber, int32_t seriesNumber, int32_t value,
                   int32_t SeriesModel::*field, bool (*valid)(int32_t)) {
  SeriesModel* series = nullptr;
  if (const int32_t r = FindSeries(chartId, regionNumber, seriesNumber, series); r != RMC_OK) {
    return r;
  }
  // Tested after the lookup, so a missing series is reported ahead of a bad value.
  if (valid != nullptr && !valid(value)) return RMC_E_ARGUMENT;
  // The member pointer selects the field, which lets one function serve style, lucent and explode
  // mode.
  series->*field = value;
  return RMC_OK;
}

}  // namespace

extern "C" {

int32_t RMC_ADDGRIDLESSSERIES(int32_t chartId, int32_t region, const double* values,
                              int32_t valueCount, const uint32_t* colors, int32_t colorCount,
                              int32_t style, int32_t alignment, int32_t explodeMode, int32_t lucent,
                              int32_t valueLabels, int32_t hatchMode, int32_t startAngle) {
  const int32_t result = ChartCall(chartId, [&] { return AddSeries(chartId, region, values, valueCount, colors, colorCount, style,
                                   alignment, explodeMode, lucent, valueLabels, hatchMode,
                                   startAngle); });
  // The trace line is written once the call is over, so it carries the final code and covers
  // refused calls as well.
  if (TraceActive()) {
    TraceLine("RMC_ADDGRIDLESSSERIES").Int(chartId).Int(region).Reals(values, valueCount)
        .Int(valueCount).Colors(colors, colorCount).Int(colorCount).Int(style).Int(alignment)
        .Int(explodeMode).Int(lucent).Int(valueLabels).Int(hatchMode).Int(startAngle)
        .Emit(result);
  }
  return result;
}

int32_t RMC_SETSERIESDATA(int32_t chartId, int32_t region, int32_t series, const double* values,
                          int32_t count, int32_t firstIndex) {
  const int32_t result = ChartCall(chartId, [&] { return SetData(chartId, region, series, values, count, firstIndex); });
  if (TraceActive()) {
    TraceLine("RMC_SETSERIESDATA").Int(chartId).Int(region).Int(series).Reals(values, count)
        .Int(count).Int(firstIndex).Emit(result);
  }
  return result;
}

int32_t RMC_SETSINGLEBARCOLORS(int32_t chartId, int32_t region, const uint32_t* colors,
                               int32_t count) {
  const int32_t result = ChartCall(chartId, [&] { return SetColors(chartId, region, colors, count); });
  if (TraceActive()) {
    TraceLine("RMC_SETSINGLEBARCOLORS").Int(chartId).Int(region).Colors(colors, count).Int(count)
        .Emit(result);
  }
  return result;
}

int32_t RMC_SETSERIESDATARANGE(int32_t chartId, int32_t region, int32_t series, int32_t first,
                               int32_t last) {
  const int32_t result = ChartCall(chartId, [&] { return SetRange(chartId, region, series, first, last); });
  if (TraceActive()) {
    TraceLine("RMC_SETSERIESDATARANGE").Int(chartId).Int(region).Int(series).Int(first).Int(last)
        .Emit(result);
  }
  return result;
}

int32_t RMC_SETSERIESSTYLE(int32_t chartId, int32_t region, int32_t series, int32_t style) {
  // Uses the same style rule as AddSeries, so a style refused when adding cannot be set later
  // either.
  const int32_t result = ChartCall(chartId, [&] { return SetSetting(chartId, region, series, style, &SeriesModel::style, rules::SeriesStyle); });
  if (TraceActive()) {
    TraceLine("RMC_SETSERIESSTYLE").Int(chartId).Int(region).Int(series).Int(style).Emit(result);
  }
  return result;
}

int32_t RMC_SETSERIESLUCENT(int32_t chartId, int32_t region, int32_t series, int32_t lucent) {
  // Null in place of a rule: any number is stored, just as when the series is added.
  const int32_t result = ChartCall(chartId, [&] { return SetSetting(chartId, region, series, lucent, &SeriesModel::lucent, nullptr); });
  if (TraceActive()) {
    TraceLine("RMC_SETSERIESLUCENT").Int(chartId).Int(region).Int(series).Int(lucent).Emit(result);
  }
  return result;
}

int32_t RMC_SETSERIESEXPLODEMODE(int32_t chartId, int32_t region, int32_t series,
                                 int32_t explodeMode) {
  const int32_t result = ChartCall(chartId, [&] { return SetSetting(chartId, region, series, explodeMode, &SeriesModel::explodeMode, nullptr); });
  if (TraceActive()) {
    TraceLine("RMC_SETSERIESEXPLODEMODE").Int(chartId).Int(region).Int(series).Int(explodeMode)
        .Emit(result);
  }
  return result;
}

}  // extern "C"
