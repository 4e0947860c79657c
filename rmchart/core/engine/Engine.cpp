#include "core/engine/Engine.h"

#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <climits>

#include "core/engine/GuiApplication.h"
#include "core/state/CallScope.h"
#include "core/state/CurrentPart.h"
#include "model/Limits.h"
#include "model/StyleCodes.h"
#include "render/compose/Renderer.h"
#include "render/text/SvgText.h"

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
  // call back into it (so the registry's lock is not held meanwhile).
  std::map<int32_t, std::shared_ptr<ChartEntry>> charts;
  {
    std::lock_guard lock(registry_);
    charts.swap(charts_);
  }
  charts.clear();
}

bool SizeAllowed(int32_t width, int32_t height) {
  return width > 0 && height > 0 && width <= limits::kSide && height <= limits::kSide &&
         int64_t{width} * height <= limits::kPixels;
}

ChartEntry* Engine::Find(int32_t chartId) {
  if (const CallScope* scope = CallScope::Current(); scope != nullptr && scope->chartId == chartId) {
    return scope->chart;
  }
  return Share(chartId).get();
}

bool Engine::MayHost(RMC_HWND parent, int32_t exportOnly) {
  if (!Windowed(parent, exportOnly)) return true;
  return reinterpret_cast<QWidget*>(parent)->thread() == QThread::currentThread();
}

std::shared_ptr<ChartEntry> Engine::Share(int32_t chartId) {
  std::lock_guard lock(registry_);
  const auto found = charts_.find(chartId);
  return found == charts_.end() ? nullptr : found->second;
}

std::size_t Engine::ChartCount() {
  std::lock_guard lock(registry_);
  return charts_.size();
}

namespace {

struct Load {
  std::size_t items = 0;
  std::size_t textBytes = 0;
};

Load LoadOf(const ChartModel& model) {
  Load load;
  load.textBytes = model.bgImage.size() + model.fontName.size();
  for (const RegionModel& r : model.regions) {
    load.textBytes += r.footer.size();
    if (r.caption) load.textBytes += r.caption->text.size();
    if (r.legend) load.textBytes += r.legend->text.size();
    for (const SeriesModel& s : r.series) load.items += s.values.size() + s.colors.size();
  }
  return load;
}

// Adds `delta` to `total` unless that passes `bound`.
bool AddWithin(std::atomic<std::size_t>& total, int64_t delta, std::size_t bound) {
  std::size_t now = total.load(std::memory_order_relaxed);
  std::size_t next = 0;
  do {
    if (delta < 0) {
      next = now - std::min<std::size_t>(now, static_cast<std::size_t>(-delta));
    } else {
      if (static_cast<std::size_t>(delta) > bound || now > bound - static_cast<std::size_t>(delta)) {
        return false;
      }
      next = now + static_cast<std::size_t>(delta);
    }
  } while (!total.compare_exchange_weak(now, next, std::memory_order_relaxed));
  return true;
}

std::size_t Moved(std::size_t value, int64_t delta) {
  return delta < 0 ? value - std::min<std::size_t>(value, static_cast<std::size_t>(-delta))
                   : value + static_cast<std::size_t>(delta);
}

}  // namespace

int32_t Engine::Admit(ChartEntry& chart, int64_t items, int64_t textBytes) {
  if (Moved(chart.items, items) > limits::kItemsPerChart ||
      Moved(chart.textBytes, textBytes) > limits::kTextBytesPerChart) {
    return RMC_E_TOOLONG;
  }
  if (!AddWithin(items_, items, limits::kItemsPerEngine)) return RMC_E_TOOLONG;
  if (!AddWithin(textBytes_, textBytes, limits::kTextBytesPerEngine)) {
    AddWithin(items_, -items, limits::kItemsPerEngine);
    return RMC_E_TOOLONG;
  }
  chart.items = Moved(chart.items, items);
  chart.textBytes = Moved(chart.textBytes, textBytes);
  return RMC_OK;
}

bool Engine::Count(ChartEntry& chart, const ChartModel& model) {
  const Load load = LoadOf(model);
  if (load.items > limits::kItemsPerChart || load.textBytes > limits::kTextBytesPerChart) {
    return false;
  }
  const int64_t items = static_cast<int64_t>(load.items) - static_cast<int64_t>(chart.items);
  const int64_t text = static_cast<int64_t>(load.textBytes) - static_cast<int64_t>(chart.textBytes);
  return Admit(chart, items, text) == RMC_OK;
}

void Engine::Uncount(const ChartEntry& chart) {
  AddWithin(items_, -static_cast<int64_t>(chart.items), limits::kItemsPerEngine);
  AddWithin(textBytes_, -static_cast<int64_t>(chart.textBytes), limits::kTextBytesPerEngine);
}

int32_t Engine::TakeRegionNumber() {
  int64_t next = nextRegion_.load(std::memory_order_relaxed);
  do {
    if (next > INT32_MAX) return 0;
  } while (!nextRegion_.compare_exchange_weak(next, next + 1, std::memory_order_relaxed));
  return static_cast<int32_t>(next);
}

void Engine::MoveRegionsPast(const ChartModel& model) {
  int64_t highest = 0;
  for (const RegionModel& r : model.regions) highest = std::max<int64_t>(highest, r.number);
  int64_t next = nextRegion_.load(std::memory_order_relaxed);
  while (next <= highest &&
         !nextRegion_.compare_exchange_weak(next, highest + 1, std::memory_order_relaxed)) {
  }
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

int32_t Engine::Add(ChartModel model, RMC_HWND parent, ChartEntry** added,
                    std::unique_lock<std::recursive_mutex>* hold) {
  if (!MayHost(parent, model.exportOnly)) return RMC_E_THREAD;
  auto entry = std::make_shared<ChartEntry>();
  if (!Count(*entry, model)) return RMC_E_TOOLONG;
  entry->model = std::move(model);
  MoveRegionsPast(entry->model);
  ChartEntry& chart = *entry;
  const bool windowed = Windowed(parent, chart.model.exportOnly);
  if (windowed) chart.owner.store(QThread::currentThread());
  std::unique_lock<std::recursive_mutex> held(chart.lock);
  {
    std::lock_guard lock(registry_);
    const int32_t refused = charts_.count(chart.model.id) != 0 ? RMC_E_EXISTS
                            : charts_.size() >= limits::kCharts ? RMC_E_TOOLONG
                                                                 : RMC_OK;
    if (refused != RMC_OK) {
      Uncount(chart);
      return refused;
    }
    charts_.emplace(chart.model.id, std::move(entry));
  }
  if (hold != nullptr) *hold = std::move(held);
  // A chart with a widget is used on its window's thread only, so no other
  // call reaches it before its widget is there.
  if (windowed) AttachView(chart, reinterpret_cast<QWidget*>(parent));
  if (added != nullptr) *added = &chart;
  return RMC_OK;
}

int32_t Engine::Replace(ChartEntry& chart, ChartModel model, RMC_HWND parent) {
  if (!Count(chart, model)) return RMC_E_TOOLONG;
  MoveRegionsPast(model);
  chart.model = std::move(model);
  chart.layouts.Clear();
  QWidget* parentWidget =
      Windowed(parent, chart.model.exportOnly) ? reinterpret_cast<QWidget*>(parent) : nullptr;
  if (chart.view && chart.view->parentWidget() == parentWidget && parentWidget != nullptr) {
    PlaceView(chart);
    return RMC_OK;
  }
  chart.DetachView();
  if (parentWidget != nullptr) AttachView(chart, parentWidget);
  return RMC_OK;
}

void Engine::Remove(int32_t chartId) {
  std::shared_ptr<ChartEntry> gone;
  {
    std::lock_guard lock(registry_);
    const auto found = charts_.find(chartId);
    if (found == charts_.end()) return;
    gone = std::move(found->second);
    charts_.erase(found);
  }
  Uncount(*gone);
  // The entry (and its widget) goes outside the registry's lock, once the
  // last call using it lets go.
  gone.reset();
  pictures_.Release(chartId);
}

void Engine::AttachView(ChartEntry& chart, QWidget* parent) {
  chart.owner.store(parent->thread());
  chart.view = new ChartView(parent);
  PlaceView(chart);
  chart.view->show();
  const int32_t chartId = chart.model.id;
  // The chart lives as long as its host window. When the host goes, Qt
  // deletes the widget with it; the chart is dropped so later calls on the
  // id fail cleanly instead of reaching a dead window.
  chart.parentWatch = QObject::connect(parent, &QObject::destroyed, [this, chartId] {
    if (const std::shared_ptr<ChartEntry> gone = Share(chartId)) {
      std::lock_guard lock(gone->lock);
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
  // An SVG is XML: its texts and font name must be ones XML can carry.
  if (painter.paintEngine() != nullptr && painter.paintEngine()->type() == QPaintEngine::SVG) {
    return PaintChart(painter, SvgSafeChart(chart.model), Picture(chart.model), size);
  }
  return PaintChart(painter, chart.model, Picture(chart.model), size);
}

QImage Engine::Picture(const ChartModel& model) {
  if (!ShowsPicture(model)) {
    pictures_.Release(model.id);
    return {};
  }
  return pictures_.Get(model.bgImage, model.id);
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
