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
// Totals, so that many parts each within its own bound cannot add up to
// more memory than a process has: slice values and colours together, and
// text bytes (footers, captions, legends, names), per chart and over all
// the engine's charts. A call or a load that would pass one is refused with
// RMC_E_TOOLONG.
inline constexpr std::size_t kItemsPerChart = 20'000'000;     // one series at its full 10 million of each
inline constexpr std::size_t kItemsPerEngine = 100'000'000;   // about 1 GB of values and colours
inline constexpr std::size_t kTextBytesPerChart = 64 * 1024 * 1024;   // what a chart file can hold
inline constexpr std::size_t kTextBytesPerEngine = 256 * 1024 * 1024;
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
