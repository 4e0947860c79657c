#pragma once
// The layouts of a chart's last two picture sizes (its window and, say, an
// export size), kept between draws. A kept layout is used only while the
// model is equal to the one it was made from, field by field, so any change
// to the chart makes a fresh one; nothing has to remember to invalidate it.
//
// Not locked itself: each chart has its own, used only under the chart's
// lock (core/EngineCall.h), so two threads never lay out one chart's cache
// at once.

#include <QSize>
#include <array>
#include <cstddef>

#include "ChartModel.h"
#include "LayoutTypes.h"

namespace rmc {

class LayoutCache {
 public:
  // The layout of `chart` at `size`: the kept one when model and size are
  // unchanged, else a fresh one (kept in place of the older slot). A model
  // with more than kMaxKeptValues slice values is laid out afresh every time
  // rather than copied: its layout costs little next to the copy.
  const ChartGeom& Layout(const ChartModel& chart, QSize size);

  // Forgets every kept layout.
  void Clear();

  static constexpr std::size_t kMaxKeptValues = 100000;

 private:
  struct Slot {
    bool valid = false;
    unsigned lastUse = 0;
    QSize size;
    ChartModel model;
    ChartGeom geom;
  };
  std::array<Slot, 2> slots_;
  unsigned clock_ = 0;
};

}  // namespace rmc
