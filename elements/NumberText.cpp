/*
 * Reads number texts: the prefix picks the base, the digits build up an unsigned 32-bit value, and
 * the result is turned into a signed one at the end.
 */
#include "NumberText.h"

namespace {
// Knows lower-case hex letters only, so the text must have gone through LowerAscii first.
std::optional<uint32_t> DigitValue(char c, uint32_t base) {
  uint32_t d;
  if (c >= '0' && c <= '9') {
    d = static_cast<uint32_t>(c - '0');
  } else if (c >= 'a' && c <= 'f') {
    d = static_cast<uint32_t>(c - 'a' + 10);
  } else {
    return std::nullopt;
  }
  if (d >= base) return std::nullopt;
  return d;
}

// All of text[from..] as digits of `base`, at least one; wraps to 32 bits.
std::optional<uint32_t> ReadDigits(const std::string& text, size_t from, uint32_t base) {
  if (from >= text.size()) return std::nullopt;
  uint32_t value = 0;
  for (size_t i = from; i < text.size(); ++i) {
    const auto d = DigitValue(text[i], base);
    if (!d) return std::nullopt;
    // Unsigned arithmetic wraps without undefined behaviour: "4294967295" ends up as -1.
    value = value * base + *d;
  }
  return value;
}
}  // namespace

std::string LowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::optional<int32_t> ReadNumberText(const std::string& raw) {
  const std::string text = LowerAscii(raw);
  std::optional<uint32_t> value;
  if (text.starts_with("$")) {
    value = ReadDigits(text, 1, 16);
  } else if (text.starts_with("0x")) {
    value = ReadDigits(text, 2, 16);
  } else if (text.starts_with("+") || text.starts_with("-")) {
    value = ReadDigits(text, 1, 10);
    // Negated while still unsigned, so "-2147483648" gives the lowest int32_t without a signed
    // overflow.
    if (value && text[0] == '-') value = 0u - *value;
  } else {
    value = ReadDigits(text, 0, 10);
  }
  if (!value) return std::nullopt;
  return static_cast<int32_t>(*value);
}

bool IsUnfinishedNumberText(const std::string& text) {
  // "0x" has no digit yet but "0x0" reads, so it is unfinished; "12" already reads, and "x" fails
  // both ways.
  return !ReadNumberText(text) && ReadNumberText(text + "0").has_value();
}
