#pragma once
// Bounds on everything a caller or a chart file can hand the engine. They keep
// a wrong count or a hostile file from exhausting memory or time; each is far
// above what a real chart needs.

#include <cstddef>
#include <cstdint>

namespace rmc::limits {

inline constexpr std::size_t kText = 16 * 1024 * 1024;    // bytes per text (a legend of a million slices fits)
inline constexpr std::size_t kTraceText = 64 * 1024;      // bytes of a text shown in a trace line
inline constexpr std::size_t kFileName = 4096;            // bytes per file name
inline constexpr std::size_t kRecordText = 201;           // the records' text field
inline constexpr int32_t kValues = 10'000'000;            // values (or colours) per series
inline constexpr std::size_t kRegionsPerChart = 10'000;
inline constexpr std::size_t kSeriesPerRegion = 1'000;
inline constexpr std::size_t kCharts = 10'000;
inline constexpr int32_t kSide = 16384;                   // pixels per side of a chart or picture
inline constexpr int64_t kPixels = 64LL * 1024 * 1024;    // pixels per picture
inline constexpr int32_t kCoordinate = 1'000'000;         // |left|, |top|, |width|, |height| of a region
inline constexpr int32_t kFontSize = 1000;                // points
inline constexpr std::size_t kChartFileBytes = 64 * 1024 * 1024;
// Decoded background pictures kept between draws, for all charts together:
// two of the largest pictures a chart may show. A picture beyond it is
// decoded for every draw instead of kept.
inline constexpr std::size_t kPictureCacheBytes = 512 * 1024 * 1024;

}  // namespace rmc::limits
