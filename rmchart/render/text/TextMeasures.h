#pragma once
// Advances and shortened texts of the engine's fonts, kept per thread from
// one layout to the next. A chart laid out again after a small change (a
// slice pulled out, a new size) measures the same legend entries, caption
// and footer in the same fonts; asking Qt's shaper again for each of them
// was a good part of every such layout. The answers are Qt's own, so the
// layout is the same with or without the memo.

#include <QString>

#include "render/text/FontCache.h"

namespace rmc {

// `font` must come from FontFor: its address names the font in the memo.
double AdvanceOf(const CachedFont& font, const QString& text);

// The text elided at its right end to fit `width`, as QFontMetricsF does it.
QString ElidedOf(const CachedFont& font, const QString& text, double width);

}  // namespace rmc
