// doSetDataStr at growing sizes: read the data string, send the slices to the
// engine and draw, all through the pie series on a real chart host. The
// per-line cost is the time divided by the line count.

#include <benchmark/benchmark.h>

#include <string>

#include "DataText.h"
#include "PieOnHost.h"
#include "TData.h"

namespace {

void BM_SetDataStr(benchmark::State& state) {
  const auto lines = static_cast<size_t>(state.range(0));
  const std::string text = bench::MakeDataString(lines);
  bench::PieOnHost chart;
  for (auto _ : state) {
    state.PauseTiming();
    TData value = TData::String(text);  // the incoming value, made outside the clock
    state.ResumeTiming();
    chart.Pie().doSetDataStr(value, 0);
  }
  if (chart.Pie().SliceCount() != static_cast<int32_t>(lines))
    state.SkipWithError("the pie did not take every line");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_SetDataStr)
    ->Name("scale")
    ->Arg(10)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
