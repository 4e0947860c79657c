#pragma once
// The named colour table: 174 fixed ARGB colours that the chart elements
// address by number (slice colours, chart and caption backgrounds).

#include <cstdint>

inline constexpr int kNamedColorCount = 174;

// The entry at the low 8 bits of `index` as a 32-bit ARGB colour; indices
// 174 to 255 have no entry and give `fallback` unchanged.
int32_t NamedColor(int32_t index, int32_t fallback);
