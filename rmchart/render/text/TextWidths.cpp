/*
 * Keeps each text's rounded-up advance per object, in front of the thread's memo that AdvanceOf
 * consults.
 */
#include "render/text/TextWidths.h"

#include <cmath>

#include "render/text/TextMeasures.h"

namespace rmc {

double TextWidths::Of(const QString& text) {
  auto it = known_.constFind(text);
  if (it != known_.constEnd()) return *it;
  const double w = std::ceil(AdvanceOf(font_, text));
  known_.insert(text, w);
  return w;
}

}  // namespace rmc
