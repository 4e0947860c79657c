#pragma once
// The one way into the engine: every RMC_* call and every C++ companion
// call runs its body through one of these.
//
// - The chart the call names is found once and locked for the whole call
//   (ChartEntry::lock), so calls on one chart take turns and calls on
//   different charts run side by side. Within the call, Engine::Find gives
//   that chart (CallScope.h).
// - A chart with a widget is used on its window's thread only; from any
//   other thread the call is refused with RMC_E_THREAD and changes nothing.
// - Running short of memory (std::bad_alloc) gives RMC_E_NOMEMORY; any
//   other exception RMC_E_INTERNAL. Nothing leaves the call as an exception
//   into a C caller.

#include <QThread>
#include <memory>
#include <mutex>
#include <new>

#include "core/engine/Engine.h"
#include "core/state/CallScope.h"
#include "rmchart.h"

namespace rmc {

// Runs `body` with chart `chartId` (if there is one) locked and current;
// `wrongThread` when the chart's widget belongs to another thread.
// Exceptions pass through.
template <class Result, class Body>
Result InChart(int32_t chartId, Result wrongThread, Body&& body) {
  Engine& engine = Engine::Instance();
  std::shared_ptr<ChartEntry> chart = engine.Share(chartId);
  std::unique_lock<std::recursive_mutex> lock;
  while (chart != nullptr) {
    lock = std::unique_lock(chart->lock);
    // Removed or replaced while this call waited: look again.
    std::shared_ptr<ChartEntry> now = engine.Share(chartId);
    if (now == chart) break;
    lock = {};
    chart = std::move(now);
  }
  if (chart != nullptr) {
    QThread* owner = chart->owner.load();
    if (owner != nullptr && owner != QThread::currentThread()) return wrongThread;
  }
  const CallScope scope(chartId, chart.get());
  return body();
}

// An RMC_* call on chart `chartId`: the body's code, RMC_E_THREAD,
// RMC_E_NOMEMORY or RMC_E_INTERNAL.
template <class Body>
int32_t ChartCall(int32_t chartId, Body&& body) noexcept {
  try {
    return InChart<int32_t>(chartId, RMC_E_THREAD, body);
  } catch (const std::bad_alloc&) {
    return RMC_E_NOMEMORY;
  } catch (...) {
    return RMC_E_INTERNAL;
  }
}

// An RMC_* call on no chart in particular.
template <class Body>
int32_t EngineCall(Body&& body) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return RMC_E_NOMEMORY;
  } catch (...) {
    return RMC_E_INTERNAL;
  }
}

// A C++ companion call on chart `chartId`: the body's result, or `failed`
// for the wrong thread or any exception.
template <class Result, class Body>
Result CompanionCall(int32_t chartId, Result failed, Body&& body) noexcept {
  try {
    return InChart<Result>(chartId, failed, body);
  } catch (...) {
    return failed;
  }
}

}  // namespace rmc
