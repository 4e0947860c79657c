#pragma once
// The registry of charts by id, the process-wide region sequence, and the
// steps that several calls share (attaching the widget, drawing).
//
// Threads: the registry has a lock of its own, held only to find, add or
// remove a chart, never while a chart is worked on; each chart has its lock
// (ChartEntry::lock), which a call holds for as long as it uses the chart
// (EngineCall.h). So calls on different charts run side by side, drawing
// included, and calls on one chart take turns. The region sequence is a
// lock-free counter.

#include <QImage>
#include <QSize>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#include "core/engine/ChartEntry.h"
#include "core/engine/PictureCache.h"
#include "rmchart.h"

class QPainter;

namespace rmc {

template <class Part>
class CurrentPart;
class FreshEngine;

class Engine {
 public:
  // The current engine (CurrentPart.h).
  static Engine& Instance();

  // Within a call (EngineCall.h) on `chartId`, the chart that call holds
  // (or null when there was none at its start): what a call finds does not
  // change under it. Otherwise the registry's chart of this id.
  ChartEntry* Find(int32_t chartId);
  // The chart kept alive for a caller that locks it (EngineCall.h): it
  // stays whole even when another call removes it from the registry.
  std::shared_ptr<ChartEntry> Share(int32_t chartId);
  // Region `number` of the chart; when a loaded chart and a newer region
  // share a number, the region added last wins.
  static RegionModel* FindRegion(ChartEntry& chart, int32_t number);
  // Series `number` (1-based) of a region, or null.
  static SeriesModel* FindSeries(RegionModel& region, int32_t number);

  std::size_t ChartCount();

  // Adds a chart with this model and, for a non-null parent of a chart that
  // is not export-only, its widget. RMC_E_EXISTS when the id is taken,
  // RMC_E_TOOLONG when the registry is full; both checked and the chart
  // added in one step, so racing callers never pass the limit. The region
  // sequence moves past the model's regions.
  // With `hold`, the new chart is locked for the caller before any other
  // call can find it.
  int32_t Add(ChartModel model, RMC_HWND parent, ChartEntry** added = nullptr,
              std::unique_lock<std::recursive_mutex>* hold = nullptr);
  // True when a chart made with `parent` and `exportOnly` is shown in a
  // widget of that window (not an export-only chart, not without a parent).
  static bool Windowed(RMC_HWND parent, int32_t exportOnly) {
    return parent != nullptr && exportOnly == 0;
  }
  // False when `parent` is a window of another thread than the caller's:
  // a chart's widget is made and used on its window's thread only.
  static bool MayHost(RMC_HWND parent, int32_t exportOnly);
  // Gives an existing chart a new model; the widget stays when the parent
  // is the same, so the host keeps seeing one child. The region sequence
  // moves past the model's regions. RMC_E_TOOLONG (the chart as it was)
  // when the new model would pass the engine's totals.
  int32_t Replace(ChartEntry& chart, ChartModel model, RMC_HWND parent);
  void Remove(int32_t chartId);

  // Whether the chart may grow by these many slice values and colours and
  // text bytes (negative: it shrinks) within the per-chart and per-engine
  // totals (Limits.h). RMC_OK, and the totals count the change, which the
  // caller then makes; RMC_E_TOOLONG, and nothing counted.
  int32_t Admit(ChartEntry& chart, int64_t items, int64_t textBytes);

  // The next region number, or 0 once the sequence has given out every
  // positive int32 (a region call then adds no region).
  int32_t TakeRegionNumber();
  // Moves the sequence past `model`'s region numbers, so a region added to
  // a loaded chart never takes a number the chart already has.
  void MoveRegionsPast(const ChartModel& model);

  // Renders the chart at its own size into its widget (RMC_DRAW).
  int32_t Draw(ChartEntry& chart);
  // A fresh picture at `size` (a new layout, not a scaled copy); null when
  // the size is empty or no QGuiApplication can be had (GuiApplication.h).
  QImage Render(const ChartEntry& chart, QSize size, qreal devicePixelRatio = 1.0);
  // The same drawing with an active painter on any device (SVG, PDF, ...);
  // false, with nothing painted, where Render would give a null picture.
  bool Render(const ChartEntry& chart, QPainter& painter, QSize size);

 private:
  friend class CurrentPart<Engine>;
  friend class FreshEngine;
  Engine() = default;
  ~Engine();
  void AttachView(ChartEntry& chart, QWidget* parent);
  void PlaceView(ChartEntry& chart);
  // The background picture the chart's style shows; a null image when the
  // style shows none (the file is then not read).
  QImage Picture(const ChartModel& model);

  std::mutex registry_;
  std::map<int32_t, std::shared_ptr<ChartEntry>> charts_;
  // Sets the chart's totals to what `model` holds; false (nothing changed)
  // when the engine's totals would pass their bounds.
  bool Count(ChartEntry& chart, const ChartModel& model);
  void Uncount(const ChartEntry& chart);

  std::atomic<std::size_t> items_{0};
  std::atomic<std::size_t> textBytes_{0};
  // 64 bits, so that the last int32 number can be handed out and the
  // counter still tell that the sequence is used up.
  std::atomic<int64_t> nextRegion_{1};
  PictureCache pictures_;
};

// True when a picture of this size is within the engine's bounds.
bool SizeAllowed(int32_t width, int32_t height);

}  // namespace rmc
