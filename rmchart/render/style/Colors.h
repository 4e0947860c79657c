#pragma once
// Colour values as callers send them, and the shades the painter derives.

#include <QColor>
#include <cstdint>
#include <vector>

namespace rmc {

// A value whose top byte is 0 is a Windows RGB value 0x00BBGGRR, opaque;
// any other value is ARGB 0xAARRGGBB with its alpha.
QColor ColorFromValue(uint32_t value);

// The colour of slice `index` (0-based) when the caller gave none.
QColor PaletteColor(std::size_t index);

// `c` scaled towards black by `factor` (0..1), alpha kept.
QColor Darken(const QColor& c, double factor);
// `c` moved towards white by `amount` (0..1), alpha kept.
QColor Tint(const QColor& c, double amount);
// `c` with its alpha multiplied by `factor`.
QColor WithAlphaScaled(const QColor& c, double factor);
// `top` composited over the opaque `under`.
QColor Over(const QColor& top, const QColor& under);
// Black or white, whichever reads better on the opaque `under`.
QColor ContrastText(const QColor& under);

// The contrast every text keeps against what lies around its glyphs.
inline constexpr double kLeastContrast = 4.5;

// The contrast ratio of two opaque colours, from 1 (alike) to 21 (black and
// white), as the web's accessibility rules count it.
double ContrastRatio(const QColor& a, const QColor& b);

// The lowest contrast of `ink` against any of `under` (infinite for none).
double WorstContrast(const QColor& ink, const std::vector<QColor>& under);

}  // namespace rmc


namespace rmc {
// The colour of slice `index` from the caller's list, or from the palette
// when the list is shorter.
QColor SliceColor(const std::vector<int32_t>& colors, std::size_t index);
}  // namespace rmc
