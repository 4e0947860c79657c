// Redraw and export of the start-up chart through the C API.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include "StartupChart.h"
#include "core/FreshEngine.h"
#include "rmchart.h"

namespace {

void BM_Redraw(benchmark::State& state) {
  const rmc::FreshEngine engine;
  const int32_t id = bench::kStartupChartId;
  if (bench::CreateStartupChart(id) != RMC_OK) {
    state.SkipWithError("the start-up chart could not be built");
    return;
  }
  for (auto _ : state) {
    if (RMC_DRAW(id) != RMC_OK) {
      state.SkipWithError("RMC_DRAW failed");
      break;
    }
  }
}
BENCHMARK(BM_Redraw)->Name("redraw")->Unit(benchmark::kMicrosecond);

void BM_Export(benchmark::State& state) {
  const rmc::FreshEngine engine;
  const int32_t id = bench::kStartupChartId;
  if (bench::CreateStartupChart(id) != RMC_OK) {
    state.SkipWithError("the start-up chart could not be built");
    return;
  }
  const QByteArray path = QDir::temp().filePath(QStringLiteral("rmchart_bench.jpg")).toLocal8Bit();
  for (auto _ : state) {
    if (RMC_DRAW2FILE(id, path.constData(), 350, 350, 75) != RMC_OK) {
      state.SkipWithError("RMC_DRAW2FILE failed");
      break;
    }
  }
  QFile::remove(QString::fromLocal8Bit(path));
}
BENCHMARK(BM_Export)->Name("export")->Unit(benchmark::kMicrosecond);

}  // namespace
