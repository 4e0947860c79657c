#pragma once
// The registry of charts by id, the process-wide region sequence, and the
// steps that several calls share (attaching the widget, drawing).

#include <QImage>
#include <QSize>
#include <map>
#include <memory>

#include "ChartEntry.h"
#include "PictureCache.h"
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

  ChartEntry* Find(int32_t chartId);
  // Region `number` of the chart; when a loaded chart and a newer region
  // share a number, the region added last wins.
  static RegionModel* FindRegion(ChartEntry& chart, int32_t number);
  // Series `number` (1-based) of a region, or null.
  static SeriesModel* FindSeries(RegionModel& region, int32_t number);

  std::size_t ChartCount() const { return charts_.size(); }

  // Adds a chart with this model (its id must be free) and, for a non-null
  // parent of a chart that is not export-only, its widget.
  ChartEntry& Add(ChartModel model, RMC_HWND parent);
  // Gives an existing chart a new model; the widget stays when the parent
  // is the same, so the host keeps seeing one child.
  void Replace(ChartEntry& chart, ChartModel model, RMC_HWND parent);
  void Remove(int32_t chartId);

  int32_t TakeRegionNumber() { return nextRegion_++; }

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

  std::map<int32_t, std::unique_ptr<ChartEntry>> charts_;
  int32_t nextRegion_ = 1;
  PictureCache pictures_;
};

// True when a picture of this size is within the engine's bounds.
bool SizeAllowed(int32_t width, int32_t height);

}  // namespace rmc
