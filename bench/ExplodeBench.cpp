// A press on the chart at many slices: the pie's doExplode with the next
// mode (1, 2, 3, ...), which sends the mode and redraws the whole chart with
// every slice, value label and legend entry. It sizes the count box's bound
// (TQWRMChartPie::kMaxRandomSlices): the largest count whose step stays
// within the 50 ms a press may take and still feel immediate.
//
// Up to the bound the slices are the pie's own random ones (doCount, as a
// typed count makes them). Past it the pie makes no more, so the bench
// gives the chart the same kind of slices itself, with the calls and
// random numbers the pie's doCount uses: "LabelN" names, values 10..60,
// named colours 1..60. The two rows of the same count show that both ways
// draw alike.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "NamedColor.h"
#include "PieOnHost.h"
#include "TData.h"
#include "rmchart.h"

namespace {

// `n` random slices as doCount makes them, sent to the pie's chart with
// the calls doCount sends.
void SendRandomSlices(bench::PieOnHost& chart, int32_t n) {
  std::vector<double> values;
  std::vector<uint32_t> colours;
  std::string legend;
  for (int32_t i = 1; i <= n; ++i) {
    colours.push_back(static_cast<uint32_t>(NamedColor(RMC_RND(1, 60), NamedColor(0, 0))));
    values.push_back(RMC_RND(10, 60));
    legend += "Label" + std::to_string(i) + '*';
  }
  const int32_t id = chart.Host().ChartId();
  const int32_t region = chart.Pie().RegionIndex();
  RMC_SETSERIESDATA(id, region, 1, values.data(), n, 0);
  RMC_SETSINGLEBARCOLORS(id, region, colours.data(), n);
  RMC_SETSERIESDATARANGE(id, region, 1, 1, n);
  RMC_SETLEGENDTEXT(id, region, legend.c_str());
  RMC_DRAW(id);
}

void Steps(benchmark::State& state, bench::PieOnHost& chart, int32_t slices) {
  int32_t mode = 0;
  for (auto _ : state) {
    mode = mode % slices + 1;
    TData next = TData::Integer(mode);
    chart.Pie().doExplode(next, 4);
  }
  state.counters["slices"] = slices;
}

void BM_ExplodeRandomSlices(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  bench::PieOnHost chart;
  TData count = TData::Integer(n);
  chart.Pie().doCount(count, 7);
  if (chart.Pie().ReadableSlices() != n) {
    state.SkipWithError("the pie does not hold the slices asked for");
    return;
  }
  Steps(state, chart, n);
}

void BM_ExplodeSlicesSentByHand(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  bench::PieOnHost chart;
  SendRandomSlices(chart, n);
  Steps(state, chart, n);
}

// What the count itself costs once typed: that many new random slices made,
// sent and drawn.
void BM_CountChange(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  bench::PieOnHost chart;
  for (auto _ : state) {
    TData count = TData::Integer(n);
    chart.Pie().doCount(count, 7);
  }
  if (chart.Pie().ReadableSlices() != n) state.SkipWithError("the pie does not hold the slices asked for");
}

BENCHMARK(BM_ExplodeRandomSlices)
    ->Name("explode-count/random")
    ->Arg(100)->Arg(1000)->Arg(5000)->Arg(TQWRMChartPie::kMaxRandomSlices)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ExplodeSlicesSentByHand)
    ->Name("explode-count/sent")
    ->Arg(1000)->Arg(5000)->Arg(20000)->Arg(50000)->Arg(80000)->Arg(100000)->Arg(110000)
    ->Arg(120000)->Arg(130000)->Arg(150000)->Arg(200000)->Arg(500000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_CountChange)
    ->Name("count-change/random")
    ->Arg(4)->Arg(5000)->Arg(TQWRMChartPie::kMaxRandomSlices)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
