/*
 * Looks a text up in a hash first and measures it only on a miss.
 */
#include "TextWidths.h"

#include <cmath>

namespace rmc {

double TextWidths::Of(const QString& text) {
  auto it = known_.constFind(text);
  if (it != known_.constEnd()) return *it;
  const double w = std::ceil(metrics_.horizontalAdvance(text));
  known_.insert(text, w);
  return w;
}

}  // namespace rmc
