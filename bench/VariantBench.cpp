// Not in the comparison table: the start-up chart's redraw with one feature
// changed at a time, so that a slow redraw can be traced to the feature that
// costs (run `rmchart-bench --benchmark_filter=variant`).

#include <benchmark/benchmark.h>

#include "core/engine/FreshEngine.h"
#include "rmchart.h"
#include "StartupChart.h"

namespace {

// Arguments: pie style (51..58), lucent (0/1), control style (0..5), legend
// alignment (-1 none).
void BM_RedrawVariant(benchmark::State& state) {
  const rmc::FreshEngine engine;
  const int32_t id = bench::kStartupChartId;
  const int32_t region = bench::kPieRegion;
  if (bench::CreateStartupChart(id) != RMC_OK ||
      RMC_SETSERIESSTYLE(id, region, 1, static_cast<int32_t>(state.range(0))) != RMC_OK ||
      RMC_SETSERIESLUCENT(id, region, 1, static_cast<int32_t>(state.range(1))) != RMC_OK ||
      RMC_SETCTRLSTYLE(id, static_cast<int32_t>(state.range(2))) != RMC_OK ||
      RMC_SETLEGENDALIGNMENT(id, region, static_cast<int32_t>(state.range(3))) != RMC_OK) {
    state.SkipWithError("the variant could not be set up");
    return;
  }
  for (auto _ : state) RMC_DRAW(id);
}
BENCHMARK(BM_RedrawVariant)
    ->Name("variant")
    ->ArgNames({"style", "lucent", "ctrl", "legend"})
    ->Args({58, 1, 3, 5})   // as at start
    ->Args({58, 0, 3, 5})   // opaque
    ->Args({57, 1, 3, 5})   // 3-D without gradients
    ->Args({56, 1, 3, 5})   // flat doughnut with gradients
    ->Args({55, 1, 3, 5})   // flat doughnut
    ->Args({51, 0, 0, -1})  // flat pie, plain frame, no legend
    ->Args({58, 1, 0, 5})   // plain frame
    ->Args({58, 1, 3, -1})  // no legend
    ->Args({51, 0, 3, -1})  // flat pie in the 3DLIGHT frame
    ->Args({51, 1, 0, -1})  // translucent flat pie
    ->Args({55, 0, 0, -1})  // flat doughnut alone
    ->Args({52, 0, 0, -1})  // pie with gradients alone
    ->Args({53, 0, 0, -1})  // 3-D pie alone
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
