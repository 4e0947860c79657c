// Redraw and export of the start-up chart through the C API, and the redraw
// after a change: an explode step (a press on the chart) and a new data
// string (the data entry window's "Set data"). The paint runs on a pool
// thread, so the calling thread's CPU time says little: every case here
// is sized and reported by wall time.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <array>
#include <string>

#include "DataText.h"
#include "PeerPie.h"
#include "PieOnHost.h"
#include "StartupChart.h"
#include "TData.h"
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
BENCHMARK(BM_Redraw)->Name("redraw")->Unit(benchmark::kMicrosecond)->UseRealTime();

// What a press on the chart does: the next explode mode (1 to 4, then 1
// again), then a draw. Every draw has a model unlike the last one.
void BM_RedrawAfterExplodeStep(benchmark::State& state) {
  const rmc::FreshEngine engine;
  const int32_t id = bench::kStartupChartId;
  if (bench::CreateStartupChart(id) != RMC_OK) {
    state.SkipWithError("the start-up chart could not be built");
    return;
  }
  int32_t mode = 0;
  for (auto _ : state) {
    mode = mode % peer::kExplodeCycle + 1;
    if (RMC_SETSERIESEXPLODEMODE(id, bench::kPieRegion, 1, mode) != RMC_OK ||
        RMC_DRAW(id) != RMC_OK) {
      state.SkipWithError("the explode step failed");
      break;
    }
  }
}
BENCHMARK(BM_RedrawAfterExplodeStep)->Name("redraw/explode")->Unit(benchmark::kMicrosecond)->UseRealTime();

// What "Set data" does: a 4-slice data string through the pie series on a
// real chart host (reader, library calls, draw). Two strings take turns, so
// every draw shows other slices than the last.
void BM_RedrawAfterDataString(benchmark::State& state) {
  bench::PieOnHost chart;
  const std::array<std::string, 2> texts = {bench::ChangeDataString(0), bench::ChangeDataString(1)};
  std::size_t turn = 0;
  for (auto _ : state) {
    // The pie takes its part of the value, so each call gets a fresh one
    // (a copy of a short text: nothing next to the draw).
    TData value = TData::String(texts[turn++ % texts.size()]);
    chart.Pie().doSetDataStr(value, 0);
  }
  if (chart.Pie().SliceCount() != 4) state.SkipWithError("the pie did not take the four slices");
}
BENCHMARK(BM_RedrawAfterDataString)->Name("redraw/data")->Unit(benchmark::kMicrosecond)->UseRealTime();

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
BENCHMARK(BM_Export)->Name("export")->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
