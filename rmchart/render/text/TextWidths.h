#pragma once
// Widths of texts in one font, each measured once: laying out a pie tries
// several radii and line breaks, and asks for the same label widths every time.

#include <QHash>
#include <QString>

#include "render/text/FontCache.h"

namespace rmc {

class TextWidths {
 public:
  // `font` must come from FontFor (the thread's memo of advances knows it by address).
  explicit TextWidths(const CachedFont& font) : font_(font) {}
  // The text's advance, rounded up to whole pixels.
  double Of(const QString& text);

 private:
  const CachedFont& font_;
  QHash<QString, double> known_;
};

}  // namespace rmc
