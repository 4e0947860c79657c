#pragma once
// A second, deliberately plain reading of the pie series' data string,
// written apart from the series' own reader so that the fuzz target can
// compare the two on every input.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzref {

// A line ends at CR; an LF right after that CR is part of the break; a lone
// LF is an ordinary character. A break at the very end starts no new line.
inline std::vector<std::string_view> SplitLines(std::string_view text) {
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

// Cuts the text before the first separator; without a separator the whole
// rest is the field and the rest stays as it was.
inline std::string_view CutField(std::string_view& rest, char separator) {
  const size_t at = rest.find(separator);
  if (at == std::string_view::npos) return rest;
  const std::string_view field = rest.substr(0, at);
  rest.remove_prefix(at + 1);
  return field;
}

// Optional sign, decimal digits up to the first other character, 32-bit wrap.
inline int32_t ReadWhole(std::string_view s) {
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  uint32_t value = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
    value = value * 10u + static_cast<uint32_t>(s[i] - '0');
  if (negative) value = 0u - value;
  return static_cast<int32_t>(value);
}

// Digits before the point as value * 10 + digit, each digit after it as
// digit * scale with the scale multiplied by 0.1 first; an exponent
// multiplies by a power of ten and ends the reading; 0 stays 0 and a value
// already too large to hold stays infinite, so nothing reads as NaN.
inline double ReadReal(std::string_view s) {
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  double value = 0;
  double scale = 1;
  bool afterPoint = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      if (afterPoint) {
        scale *= 0.1;
        value += (c - '0') * scale;
      } else {
        value = value * 10 + (c - '0');
      }
    } else if (c == '.' && !afterPoint) {
      afterPoint = true;
    } else if (c == 'e' || c == 'E') {
      const int32_t n = ReadWhole(s.substr(i + 1));
      if (value != 0 && std::isfinite(value)) value *= std::pow(10.0, n);
      break;
    } else {
      break;
    }
  }
  return negative ? -value : value;
}

struct Slice {
  std::string_view label;
  double value = 0;
  int32_t color = 0;  // as read, before any system colour is looked up
};

inline std::vector<Slice> ReadDataString(std::string_view text, char separator = ';') {
  std::vector<Slice> slices;
  for (std::string_view rest : SplitLines(text)) {
    Slice s;
    s.label = CutField(rest, separator);
    s.value = ReadReal(CutField(rest, separator));
    s.color = ReadWhole(rest);
    slices.push_back(s);
  }
  return slices;
}

}  // namespace fuzzref
