// The data string reader alone against the plainest loop that reads the same
// fields with std::from_chars into the same three results (values, colours,
// legend text).

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "DataString.h"
#include "DataText.h"
#include "SysColors.h"

namespace {

// The entries at one index of values and colors come from the same line; legend holds the labels
// in that order, each followed by '*'.
struct PlainSlices {
  std::vector<double> values;
  std::vector<int32_t> colors;
  std::string legend;
};

// Knows the text is well formed: CR LF line ends, three fields per line.
PlainSlices FromCharsLoop(std::string_view text) {
  PlainSlices out;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\r', pos);
    // A last line without CR runs to the end of the text; pos then lands past the end and the loop
    // stops.
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(pos, end - pos);
    // For "Slice 1;25.3;4095", a is 7 and b is 12: the legend gains "Slice 1*", the value is 25.3
    // and the colour 4095.
    const size_t a = line.find(';');
    const size_t b = line.find(';', a + 1);
    out.legend.append(line.substr(0, a));
    out.legend.push_back('*');
    // std::from_chars leaves its target untouched when it fails, so a field it can't read counts
    // as 0.
    double value = 0;
    std::from_chars(line.data() + a + 1, line.data() + b, value);
    int32_t color = 0;
    std::from_chars(line.data() + b + 1, line.data() + line.size(), color);
    out.values.push_back(value);
    out.colors.push_back(color);
    pos = end + 1;
    if (pos < text.size() && text[pos] == '\n') ++pos;
  }
  return out;
}

void BM_Reader(benchmark::State& state) {
  const std::string text = bench::MakeDataString(static_cast<size_t>(state.range(0)));
  // The text is made before the loop, so the clock covers the parse and the freeing of its
  // results.
  for (auto _ : state) {
    DataSlices slices = ParseDataString(text, ';', &GetSysColor);
    benchmark::DoNotOptimize(slices.values.data());
    benchmark::DoNotOptimize(slices.legend.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Reader)->Name("reader")->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FromChars(benchmark::State& state) {
  const std::string text = bench::MakeDataString(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    PlainSlices slices = FromCharsLoop(text);
    benchmark::DoNotOptimize(slices.values.data());
    benchmark::DoNotOptimize(slices.legend.data());
  }
  // One item is one line, so the rate is in lines per second.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
// Same line count as the reader case, so the two times compare directly.
BENCHMARK(BM_FromChars)->Name("from_chars")->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
