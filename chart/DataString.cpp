#include "DataString.h"

#include <cmath>

std::vector<std::string_view> SplitDataLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::string_view CutField(std::string_view& rest, char separator) {
  const size_t at = rest.find(separator);
  if (at == std::string_view::npos) return rest;
  const std::string_view field = rest.substr(0, at);
  rest.remove_prefix(at + 1);
  return field;
}

int32_t ReadDataWhole(std::string_view field) {
  size_t i = 0;
  bool negative = false;
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) {
    negative = field[i] == '-';
    ++i;
  }
  uint32_t value = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
    value = value * 10u + static_cast<uint32_t>(field[i] - '0');
  }
  if (negative) value = 0u - value;
  return static_cast<int32_t>(value);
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
        scale *= 0.1;
        value += digit * scale;
      } else {
        value = value * 10.0 + digit;
      }
    } else if (c == '.' && !afterPoint) {
      afterPoint = true;
    } else if (c == 'E' || c == 'e') {
      const int32_t exponent = ReadDataWhole(field.substr(i + 1));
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
  return lookup ? static_cast<int32_t>(lookup(color & 0xFF)) : 0;
}

DataSlices ParseDataString(std::string_view text, char separator, SysColorLookup lookup) {
  const std::vector<std::string_view> lines = SplitDataLines(text);
  DataSlices slices;
  slices.values.reserve(lines.size());
  slices.colors.reserve(lines.size());
  for (std::string_view rest : lines) {
    const std::string_view label = CutField(rest, separator);
    slices.legend.append(label);
    slices.legend.push_back('*');
    slices.values.push_back(ReadDataReal(CutField(rest, separator)));
    slices.colors.push_back(MapSystemColor(ReadDataWhole(rest), lookup));
  }
  return slices;
}
