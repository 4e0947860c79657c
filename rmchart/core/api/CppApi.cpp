// The C++ companion (rmchart_cpp.h).

#include "core/api/EngineCall.h"
#include "core/api/rmchart_cpp.h"
#include "core/engine/Engine.h"
#include "core/trace/TraceSink.h"

namespace rmc {

void StartTraceCapture() { TraceSink::Instance().StartCapture(); }

std::vector<std::string> TakeTraceLines() { return TraceSink::Instance().TakeCaptured(); }

void StopTraceCapture() { TraceSink::Instance().StopCapture(); }

// The image is copied out while the chart is locked. QImage shares its pixels until one side
// writes, so the copy is cheap and later changes to the chart's own image do not reach it.
QImage LastImage(int32_t chartId) {
  return CompanionCall(chartId, QImage(), [&] {
    const ChartEntry* chart = Engine::Instance().Find(chartId);
    return chart != nullptr ? chart->lastImage : QImage();
  });
}

QImage RenderToImage(int32_t chartId, int32_t width, int32_t height) {
  return CompanionCall(chartId, QImage(), [&] {
    Engine& engine = Engine::Instance();
    const ChartEntry* chart = engine.Find(chartId);
    // The size is checked before rendering, so a refused size never gets as far as Render.
    if (chart == nullptr || !SizeAllowed(width, height)) return QImage();
    return engine.Render(*chart, QSize(width, height));
  });
}

// Drawing goes straight to the caller's painter under the chart's lock. False also covers a call
// from the wrong thread and an exception.
bool RenderToPainter(int32_t chartId, QPainter& painter, int32_t width, int32_t height) {
  return CompanionCall(chartId, false, [&] {
    Engine& engine = Engine::Instance();
    const ChartEntry* chart = engine.Find(chartId);
    if (chart == nullptr || !SizeAllowed(width, height)) return false;
    return engine.Render(*chart, painter, QSize(width, height));
  });
}

}  // namespace rmc
