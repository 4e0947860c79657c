#pragma once
// The charts of the batch rows: chart i of a batch has 6 to 12 slices whose
// values and colours come from a small generator seeded with i, a title, a
// value label on every slice and a legend, at 400 x 300. The same rule is
// written out in batch_mpl.py, so every side draws the same 2 000 charts.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace peer {

inline constexpr int kBatchWidth = 400;
inline constexpr int kBatchHeight = 300;
inline constexpr int kBatchCharts = 2000;

struct BatchChart {
  std::vector<double> values;
  std::vector<uint32_t> colors;  // 0xAARRGGBB, opaque
  std::vector<std::string> labels;
  std::string title;
};

// A 32-bit linear congruential generator (Numerical Recipes' constants):
// easy to write the same in any language.
inline uint32_t NextBatchRandom(uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return state >> 8;
}

inline BatchChart MakeBatchChart(int index) {
  static constexpr std::array<uint32_t, 12> kPalette = {
      0xFF4E79A7, 0xFFF28E2B, 0xFFE15759, 0xFF76B7B2, 0xFF59A14F, 0xFFEDC948,
      0xFFB07AA1, 0xFFFF9DA7, 0xFF9C755F, 0xFFBAB0AC, 0xFF669966, 0xFF6699FF};
  uint32_t state = 2654435761u ^ static_cast<uint32_t>(index);
  BatchChart chart;
  const int slices = 6 + static_cast<int>(NextBatchRandom(state) % 7);
  const uint32_t shift = NextBatchRandom(state) % kPalette.size();
  for (int s = 0; s < slices; ++s) {
    chart.values.push_back(double(5 + NextBatchRandom(state) % 96));
    chart.colors.push_back(kPalette[(shift + s) % kPalette.size()]);
    chart.labels.push_back("Item " + std::to_string(s + 1));
  }
  chart.title = "Batch chart " + std::to_string(index);
  return chart;
}

}  // namespace peer
