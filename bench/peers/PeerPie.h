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
inline constexpr std::array<double, 4> kValues = {37, 18, 52, 29};
inline constexpr std::array<uint32_t, 4> kColors = {0xFF669966, 0xFFFF6633, 0xFF6699FF, 0xFFCCCC33};
inline constexpr std::array<const char*, 4> kLabels = {"Label1", "Label2", "Label3", "Label4"};
inline constexpr uint32_t kBackground = 0xFFF0F8FF;
inline constexpr const char* kTitle = "Qwelt RMChart demo PieChart";

}  // namespace peer
