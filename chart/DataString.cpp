/*
 * Turns slice text into parallel value and colour lists plus one joined legend string. Each line
 * is consumed from the left through a shrinking view: the label first, then the value, and what is
 * left is read as the colour. A malformed value yields a number, not an error.
 */
#include "DataString.h"

#include <cmath>

#include "TextRules.h"

std::string_view CutField(std::string_view& rest, char separator) {
  const size_t at = rest.find(separator);
  if (at == std::string_view::npos) return rest;
  const std::string_view field = rest.substr(0, at);
  rest.remove_prefix(at + 1);
  return field;
}

double ReadDataReal(std::string_view field) {
  size_t i = 0;
  bool negative = false;
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) {
    negative = field[i] == '-';
    ++i;
  }
  double value = 0.0;
  double scale = 1.0;
  bool afterPoint = false;
  for (; i < field.size(); ++i) {
    const char c = field[i];
    if (c >= '0' && c <= '9') {
      const double digit = c - '0';
      if (afterPoint) {
        // Each decimal weighs a tenth of the one before: "2.35" builds 2, then 2.3, then 2.35.
        scale *= 0.1;
        value += digit * scale;
      } else {
        value = value * 10.0 + digit;
      }
    } else if (c == '.' && !afterPoint) {
      afterPoint = true;
    } else if (c == 'E' || c == 'e') {
      const int32_t exponent = ParseWholeNumber(field.substr(i + 1));
      // 0 stays 0 and an overflowed mantissa stays infinite whatever the
      // exponent, so that no value ever reads as NaN.
      if (value != 0.0 && std::isfinite(value)) {
        value *= std::pow(10.0, static_cast<double>(exponent));
      }
      break;
    } else {
      break;
    }
  }
  return negative ? -value : value;
}

int32_t MapSystemColor(int32_t color, SysColorLookup lookup) {
  if (color >= 0) return color;
  // The low byte is the index, so -2147483643 (0x80000005) looks up 5; without a lookup every
  // negative colour becomes 0.
  return lookup ? static_cast<int32_t>(lookup(color & 0xFF)) : 0;
}

DataSlices ParseDataString(std::string_view text, char separator, SysColorLookup lookup) {
  const std::vector<std::string_view> lines = CutIntoLines(text);
  DataSlices slices;
  slices.values.reserve(lines.size());
  slices.colors.reserve(lines.size());
  for (std::string_view rest : lines) {
    const std::string_view label = CutField(rest, separator);
    slices.legend.append(label);
    slices.legend.push_back('*');
    // With ';' as separator, "A;5" still has "5" in the rest after this cut, so 5 becomes both
    // value and colour.
    slices.values.push_back(ReadDataReal(CutField(rest, separator)));
    slices.colors.push_back(MapSystemColor(ParseWholeNumber(rest), lookup));
  }
  return slices;
}
