#pragma once
// One chart in the registry: its model, the child widget that shows it (none
// for an export-only chart), and the last picture drawn.

#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <atomic>
#include <mutex>

#include "core/engine/ChartView.h"
#include "model/ChartModel.h"
#include "render/compose/LayoutCache.h"

class QThread;

namespace rmc {

struct ChartEntry {
  ChartEntry() = default;
  ChartEntry(const ChartEntry&) = delete;
  ChartEntry& operator=(const ChartEntry&) = delete;
  ~ChartEntry();

  // Removes the widget (if still alive) and stops watching its parent.
  void DetachView();

  // Held by every call that uses the chart, for the whole call
  // (EngineCall.h). Recursive, so that a call the chart's own teardown
  // makes on the same thread does not wait for itself.
  std::recursive_mutex lock;
  // The thread that owns the chart's widget, or null for a chart without
  // one (any thread may use it). Set before the chart can be found.
  std::atomic<QThread*> owner{nullptr};

  ChartModel model;
  // What the model holds against the totals in Limits.h (Engine::Admit).
  std::size_t items = 0;
  std::size_t textBytes = 0;
  QPointer<ChartView> view;
  QMetaObject::Connection parentWatch;
  QImage lastImage;
  // Layouts of the last picture sizes; mutable so that rendering, which does
  // not change the chart, can keep them.
  mutable LayoutCache layouts;
  bool drawn = false;  // an RMC_DRAW happened, so a resize re-renders
};

}  // namespace rmc
