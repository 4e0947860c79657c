/*
 * Translates list choices to engine codes by cutting each choice to a byte, then using it as a
 * table index or, for legend places, as the code itself. A byte out of range gets that function's
 * default, so no choice reads past a table.
 */
#include "PieCodes.h"

#include <array>

#include "rmchart.h"

namespace {
// The unsigned byte leaves no negative index: -1 becomes 255, beyond every table, and so takes the
// default.
uint8_t LowByte(int32_t choice) { return static_cast<uint8_t>(choice); }

constexpr std::array<int32_t, 8> kPieStyles = {
    RMC_PIE_FLAT,   RMC_PIE_GRADIENT,   RMC_PIE_3D,   RMC_PIE_3D_GRADIENT,
    RMC_DONUT_FLAT, RMC_DONUT_GRADIENT, RMC_DONUT_3D, RMC_DONUT_3D_GRADIENT};

// The position is the choice, so reordering entries changes what a choice means: 3 gives
// RMC_LABELS_TEXT.
constexpr std::array<int32_t, 10> kValueLabelCodes = {
    RMC_LABELS_NONE,       RMC_LABELS_VALUE,          RMC_LABELS_PERCENT,
    RMC_LABELS_TEXT,       RMC_LABELS_TEXT_VALUE,     RMC_LABELS_TEXT_PERCENT,
    RMC_LABELS_VALUE_PERCENT, RMC_LABELS_OUT_TEXT,    RMC_LABELS_OUT_TEXT_VALUE,
    RMC_LABELS_OUT_TEXT_PERCENT};

constexpr std::array<int32_t, 5> kLegendStyles = {
    RMC_LEGENDSTYLE_NORECT, RMC_LEGENDSTYLE_RECT, RMC_LEGENDSTYLE_RECTSHADOW,
    RMC_LEGENDSTYLE_ROUNDRECT, RMC_LEGENDSTYLE_ROUNDRECTSHADOW};
}  // namespace

int32_t PieStyleCode(int32_t choice) {
  const uint8_t c = LowByte(choice);
  return c < kPieStyles.size() ? kPieStyles[c] : RMC_PIE_FLAT;
}

int32_t ValueLabelCode(int32_t choice) {
  const uint8_t c = LowByte(choice);
  return c < kValueLabelCodes.size() ? kValueLabelCodes[c] : RMC_LABELS_NONE;
}

int32_t LegendAlignCode(int32_t choice) {
  // The choices 1..21 are the places' own numbers (TOP .. CUSTOM_CL).
  const uint8_t c = LowByte(choice);
  return (c >= RMC_LEGEND_TOP && c <= RMC_LEGEND_CUSTOM_CL) ? int32_t{c} : int32_t{RMC_LEGEND_NONE};
}

int32_t LegendStyleCode(int32_t choice) {
  const uint8_t c = LowByte(choice);
  return c < kLegendStyles.size() ? kLegendStyles[c] : RMC_LEGENDSTYLE_NORECT;
}
