#pragma once
// The pie series' four choice tables: the choice numbers that the main
// window's lists send, turned into the library's codes. Each table looks at
// the low byte of the choice only, so 256 acts as 0.

#include <cstdint>

// 0..7 (PIE_FLAT .. DONUT_3D_GRADIENT) give 51..58; anything else 51.
int32_t PieStyleCode(int32_t choice);

// 0..9 give 0, 1, 5, 6, 7, 8, 11, 15, 16, 17; anything else 0.
int32_t ValueLabelCode(int32_t choice);

// 1..21 give the same number; 0 (NONE) and anything else -1.
int32_t LegendAlignCode(int32_t choice);

// 0..4 (NORECT .. ROUNDRECTSHADOW) give 1..5; anything else 1.
int32_t LegendStyleCode(int32_t choice);
