/*
 * Returns a chart's layout from one of two slots, or makes it anew in the slot given up; the
 * reference handed out stays good until that slot is refilled or cleared.
 */
#include "LayoutCache.h"

#include <algorithm>

#include "ChartLayout.h"

namespace rmc {
namespace {

std::size_t ValueCount(const ChartModel& chart) {
  std::size_t n = 0;
  for (const RegionModel& r : chart.regions)
    for (const SeriesModel& s : r.series) n += s.values.size();
  return n;
}

}  // namespace

const ChartGeom& LayoutCache::Layout(const ChartModel& chart, QSize size) {
  ++clock_;
  for (Slot& s : slots_) {
    if (s.valid && s.size == size && s.model == chart) {
      s.lastUse = clock_;
      return s.geom;
    }
  }
  // An unfilled slot goes first, and so does one last used for an oversized model, since that is
  // left invalid.
  Slot& slot = *std::min_element(slots_.begin(), slots_.end(), [](const Slot& a, const Slot& b) {
    if (a.valid != b.valid) return !a.valid;
    return a.lastUse < b.lastUse;
  });
  slot.geom = LayoutChart(chart, size);
  slot.size = size;
  slot.lastUse = clock_;
  slot.valid = ValueCount(chart) <= kMaxKeptValues;
  slot.model = slot.valid ? chart : ChartModel{};
  return slot.geom;
}

void LayoutCache::Clear() {
  for (Slot& s : slots_) s = Slot{};
}

}  // namespace rmc
