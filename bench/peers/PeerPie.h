#pragma once
// The doughnut that the peers draw, the same one as the engine's start-up
// chart: four slices with these values and colours, the largest pulled out,
// a legend at the upper left, a title and a value label on every slice.

#include <array>
#include <cstdint>

namespace peer {

inline constexpr int kRedrawSize = 348;
inline constexpr int kExportSize = 350;
inline constexpr int kJpegQuality = 75;
// The start-up chart's slices (schemes/StartupChart.rmc, seed 1).
inline constexpr std::array<double, 4> kValues = {25, 25, 10, 10};
inline constexpr std::array<uint32_t, 4> kColors = {0xFF669966, 0xFFFF6633, 0xFF6699FF, 0xFFCCCC33};
inline constexpr std::array<const char*, 4> kLabels = {"Label1", "Label2", "Label3", "Label4"};
inline constexpr uint32_t kBackground = 0xFFF0F8FF;
inline constexpr const char* kTitle = "Qwelt RMChart demo PieChart";
// The line under the start-up chart's pie (its region's footer).
inline constexpr const char* kFooter = "Qwelt builder software sreate RMChart";

// The data change: two sets of four slices that take turns, as a user sends
// one table and then another from the data entry window. Colours are Windows
// colour values (red in the low byte), as the data string carries them.
struct Slice {
  const char* label;  // UTF-8
  double value;
  uint32_t colorRef;
};
inline constexpr std::array<std::array<Slice, 4>, 2> kDataSets = {{
    {{{"Молоко", 10, 255}, {"Мясо", 20, 65534}, {"Рыба", 30, 48896}, {"Овощи", 40, 16744448}}},
    {{{"Молоко", 37, 0x669966}, {"Мясо", 18, 0x3366FF}, {"Рыба", 52, 0xFF9966},
      {"Овощи", 29, 0x33CCCC}}},
}};

// The explode step: a press on the chart pulls out slice 1, 2, 3, 4, 1, ...
inline constexpr int kExplodeCycle = 4;

}  // namespace peer
