#include "Engine.h"

#include <QGuiApplication>
#include <QWidget>

#include "CurrentPart.h"
#include "GuiApplication.h"
#include "Limits.h"
#include "Renderer.h"
#include "StyleCodes.h"

namespace rmc {

Engine& Engine::Instance() { return CurrentPart<Engine>::Get(); }

namespace {

// Only the picture styles show the background picture. The others leave
// the file unread: at start-up that spares the JPEG decoder, its plugin and
// the decode of a picture nobody sees.
bool ShowsPicture(const ChartModel& model) {
  const CtrlStyle style = DecodeCtrlStyle(model.ctrlStyle);
  return style == CtrlStyle::Image || style == CtrlStyle::ImageTiled;
}

}  // namespace

Engine::~Engine() {
  // At process exit the application may be gone already; widgets must not
  // be deleted then (their windows went with it), only forgotten.
  if (QCoreApplication::instance() == nullptr) {
    for (auto& [id, chart] : charts_) {
      QObject::disconnect(chart->parentWatch);
      chart->parentWatch = {};
      chart->view.clear();
    }
  }
  // The charts go while the engine is still whole: a widget's teardown may
  // call back into it.
  charts_.clear();
}

bool SizeAllowed(int32_t width, int32_t height) {
  return width > 0 && height > 0 && width <= limits::kSide && height <= limits::kSide &&
         int64_t{width} * height <= limits::kPixels;
}

ChartEntry* Engine::Find(int32_t chartId) {
  const auto found = charts_.find(chartId);
  return found == charts_.end() ? nullptr : found->second.get();
}

RegionModel* Engine::FindRegion(ChartEntry& chart, int32_t number) {
  auto& regions = chart.model.regions;
  for (auto it = regions.rbegin(); it != regions.rend(); ++it) {
    if (it->number == number) return &*it;
  }
  return nullptr;
}

SeriesModel* Engine::FindSeries(RegionModel& region, int32_t number) {
  if (number < 1 || static_cast<std::size_t>(number) > region.series.size()) return nullptr;
  return &region.series[static_cast<std::size_t>(number) - 1];
}

ChartEntry& Engine::Add(ChartModel model, RMC_HWND parent) {
  auto entry = std::make_unique<ChartEntry>();
  entry->model = std::move(model);
  ChartEntry& chart = *entry;
  charts_[chart.model.id] = std::move(entry);
  if (parent != nullptr && chart.model.exportOnly == 0) {
    AttachView(chart, reinterpret_cast<QWidget*>(parent));
  }
  return chart;
}

void Engine::Replace(ChartEntry& chart, ChartModel model, RMC_HWND parent) {
  chart.model = std::move(model);
  QWidget* parentWidget = chart.model.exportOnly == 0 ? reinterpret_cast<QWidget*>(parent) : nullptr;
  if (chart.view && chart.view->parentWidget() == parentWidget && parentWidget != nullptr) {
    PlaceView(chart);
    return;
  }
  chart.DetachView();
  if (parentWidget != nullptr) AttachView(chart, parentWidget);
}

void Engine::Remove(int32_t chartId) { charts_.erase(chartId); }

void Engine::AttachView(ChartEntry& chart, QWidget* parent) {
  chart.view = new ChartView(parent);
  PlaceView(chart);
  chart.view->show();
  const int32_t chartId = chart.model.id;
  // The chart lives as long as its host window. When the host goes, Qt
  // deletes the widget with it; the chart is dropped so later calls on the
  // id fail cleanly instead of reaching a dead window.
  chart.parentWatch = QObject::connect(parent, &QObject::destroyed, [this, chartId] {
    if (ChartEntry* gone = Find(chartId)) {
      QObject::disconnect(gone->parentWatch);
      gone->parentWatch = {};
      gone->view.clear();  // Qt deletes it with its parent
      Remove(chartId);
    }
  });
}

void Engine::PlaceView(ChartEntry& chart) {
  if (!chart.view) return;
  QWidget* parent = chart.view->parentWidget();
  const QPoint origin = parent != nullptr ? parent->contentsRect().topLeft() : QPoint();
  chart.view->setGeometry(QRect(origin + QPoint(chart.model.x, chart.model.y),
                                QSize(chart.model.width, chart.model.height)));
}

QImage Engine::Render(const ChartEntry& chart, QSize size, qreal devicePixelRatio) {
  if (size.isEmpty() || !EnsureGuiApplication()) return {};
  return RenderChart(chart.model, Picture(chart.model), size, devicePixelRatio, &chart.layouts);
}

bool Engine::Render(const ChartEntry& chart, QPainter& painter, QSize size) {
  if (!EnsureGuiApplication()) return false;
  return PaintChart(painter, chart.model, Picture(chart.model), size);
}

QImage Engine::Picture(const ChartModel& model) {
  return ShowsPicture(model) ? pictures_.Get(model.bgImage) : QImage();
}

int32_t Engine::Draw(ChartEntry& chart) {
  // A chart without a window draws with the engine's own application when
  // the program has none.
  if (!EnsureGuiApplication()) return RMC_E_NOWINDOW;
  const qreal ratio = chart.view ? chart.view->devicePixelRatioF() : 1.0;
  chart.lastImage = Render(chart, QSize(chart.model.width, chart.model.height), ratio);
  chart.drawn = true;
  if (chart.view) {
    PlaceView(chart);
    chart.view->ShowImage(chart.lastImage);
  }
  return RMC_OK;
}

}  // namespace rmc
