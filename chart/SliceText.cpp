/*
 * Builds the line for one slice from its label, value and share, with both numbers shortened by
 * Trimmed. The sum passed in has to be added up with PositivePart, the rule the share itself uses,
 * or the shares do not total 100 %.
 */
#include "SliceText.h"

#include <cmath>
#include <cstdio>

namespace {

// Fixed notation with `decimals` places, trailing zeros and point dropped.
std::string Trimmed(double v, int decimals) {
  if (!std::isfinite(v)) return std::isnan(v) ? "not a number" : (v > 0 ? "infinite" : "minus infinite");
  char buffer[64];
  const double magnitude = std::fabs(v);
  // Two decimals would turn 0.004 into 0, and a value near 1e300 would not fit the 64 characters;
  // four significant digits keep both short.
  if (magnitude >= 1e15 || (magnitude != 0 && magnitude < 0.005)) {
    std::snprintf(buffer, sizeof buffer, "%.4g", v);
    return buffer;
  }
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
  std::string s = buffer;
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  // Negative zero prints as "-0.00" and is trimmed to "-0".
  if (s == "-0") s = "0";
  return s;
}

}  // namespace

double PositivePart(double value) { return value > 0 && std::isfinite(value) ? value : 0.0; }

std::string SliceText(std::string_view label, int32_t number, double value, double positiveSum) {
  std::string text = label.empty() ? "Slice " + std::to_string(number) : std::string(label);
  // A pie with nothing positive, or a sum that overflowed, gives 0 % instead of a division by zero
  // or infinity.
  const double share = positiveSum > 0 && std::isfinite(positiveSum)
                           ? PositivePart(value) / positiveSum * 100.0
                           : 0.0;
  text += ", ";
  text += Trimmed(value, 2);
  text += ", ";
  text += Trimmed(share, 1);
  text += " %";
  return text;
}
