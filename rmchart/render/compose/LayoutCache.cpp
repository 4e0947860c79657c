/*
 * Answers a layout request from a fixed set of slots or lays the chart out into a reused one, then
 * empties old slots while too many slice values are held. The returned reference points into a
 * slot, so a later Layout or Clear may overwrite it.
 */
#include "render/compose/LayoutCache.h"

#include <algorithm>

#include "render/layout/ChartLayout.h"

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
  Slot& slot = *std::min_element(slots_.begin(), slots_.end(), [](const Slot& a, const Slot& b) {
    // Slots that are not valid sort first, so a findable layout is replaced only when none is
    // left.
    if (a.valid != b.valid) return !a.valid;
    return a.lastUse < b.lastUse;
  });
  slot = Slot{};
  slot.geom = LayoutChart(chart, size);
  slot.holds = true;
  slot.size = size;
  slot.lastUse = clock_;
  slot.values = ValueCount(chart);
  // An oversized model's geometry serves this call, but no later call finds it.
  slot.valid = slot.values <= kMaxKeptValues;
  if (slot.valid) slot.model = chart;
  MakeRoomBeside(slot);
  return slot.geom;
}

std::size_t LayoutCache::HeldValues() const {
  std::size_t held = 0;
  for (const Slot& s : slots_)
    if (s.holds) held += s.values;
  return held;
}

void LayoutCache::MakeRoomBeside(const Slot& fresh) {
  std::size_t held = HeldValues();
  // A fresh 150000 beside an older 80000 makes 230000, over 200000, so the older goes.
  while (held > kMaxHeldValues) {
    Slot* oldest = nullptr;
    for (Slot& s : slots_)
      if (s.holds && &s != &fresh && (oldest == nullptr || s.lastUse < oldest->lastUse)) oldest = &s;
    if (oldest == nullptr) return;
    held -= oldest->values;
    *oldest = Slot{};
  }
}

void LayoutCache::Clear() {
  for (Slot& s : slots_) s = Slot{};
}

}  // namespace rmc
