#pragma once
// The layouts of a chart's most recent models and picture sizes, kept
// between draws. A kept layout is used only while the model and the size
// are equal to the ones it was made from, field by field, so any change to
// the chart makes a fresh one; nothing has to remember to invalidate it.
//
// Several are kept because a chart often goes back to a model it showed a
// moment ago: a press on a pie steps its explode mode through a short cycle,
// and a window and its export are drawn at two sizes. The layout of a model
// and size is a function of those two alone, so a layout found again is
// the one a fresh layout would give, to the last pixel.
//
// Not locked itself: each chart has its own, used only under the chart's
// lock (core/EngineCall.h), so two threads never lay out one chart's cache
// at once.

#include <QSize>
#include <array>
#include <cstddef>

#include "model/ChartModel.h"
#include "render/geometry/ChartGeometry.h"

namespace rmc {

class LayoutCache {
 public:
  // The layout of `chart` at `size`: a kept one when one was made from an
  // equal model at that size, else a fresh one (kept in place of the least
  // recently used). A model with more than kMaxKeptValues slice values is
  // laid out afresh every time rather than copied: its layout costs little
  // next to the copy.
  const ChartGeom& Layout(const ChartModel& chart, QSize size);

  // Forgets every kept layout.
  void Clear();

  // The slice values of the layouts held now, kept or fresh: never more
  // than kMaxHeldValues, but for one model larger than that.
  std::size_t HeldValues() const;

  static constexpr std::size_t kMaxKeptValues = 100000;
  // Enough for an explode cycle of a few slices at a window's size and an
  // export's.
  static constexpr std::size_t kSlots = 8;
  // The slice values of every layout held at once, the fresh one counted,
  // bound the memory a chart's cache takes: layouts used least recently are
  // forgotten first to stay within it (one model larger than this is held
  // alone, while it is drawn).
  static constexpr std::size_t kMaxHeldValues = 2 * kMaxKeptValues;

 private:
  struct Slot {
    bool valid = false;    // the model is kept and may be found again
    bool holds = false;    // the geometry is there (kept, or the last fresh one)
    unsigned lastUse = 0;
    std::size_t values = 0;
    QSize size;
    ChartModel model;
    ChartGeom geom;
  };
  void MakeRoomBeside(const Slot& fresh);

  std::array<Slot, kSlots> slots_;
  unsigned clock_ = 0;
};

}  // namespace rmc
