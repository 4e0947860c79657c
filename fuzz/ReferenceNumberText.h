#pragma once
// A second, deliberately plain reading of the edit box's number mode, written
// apart from the element's own reader so that the fuzz target can compare
// the two on every input. Input is taken as already lower-cased.
//
// Accepted forms: "$" hex digits, "0x" hex digits, "+" or "-" decimal
// digits, decimal digits only. Values wrap to 32 bits (arithmetic modulo
// 2^32, then taken as a signed number).

#include <cstdint>
#include <optional>
#include <string_view>

namespace fuzzref {

inline int DigitValue(char c, int base) {
  int v = -1;
  if (c >= '0' && c <= '9') v = c - '0';
  else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  return v < base ? v : -1;
}

inline std::optional<int32_t> ReadNumber(std::string_view s) {
  int base = 10;
  bool negative = false;
  if (s.substr(0, 1) == "$") {
    base = 16;
    s.remove_prefix(1);
  } else if (s.substr(0, 2) == "0x") {
    base = 16;
    s.remove_prefix(2);
  } else if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;
  uint32_t value = 0;
  for (char c : s) {
    const int d = DigitValue(c, base);
    if (d < 0) return std::nullopt;
    value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(d);
  }
  if (negative) value = 0u - value;
  return static_cast<int32_t>(value);
}

// The texts that do not read yet but would with a "0" appended.
inline bool WouldReadWithZero(std::string_view s) {
  return s.empty() || s == "+" || s == "-" || s == "$" || s == "0x";
}

}  // namespace fuzzref
