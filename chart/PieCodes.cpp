#include "PieCodes.h"

#include <array>

namespace {
uint8_t LowByte(int32_t choice) { return static_cast<uint8_t>(choice); }

constexpr std::array<int32_t, 10> kValueLabelCodes = {0, 1, 5, 6, 7, 8, 11, 15, 16, 17};
}  // namespace

int32_t PieStyleCode(int32_t choice) {
  const uint8_t c = LowByte(choice);
  return c <= 7 ? 51 + c : 51;
}

int32_t ValueLabelCode(int32_t choice) {
  const uint8_t c = LowByte(choice);
  return c < kValueLabelCodes.size() ? kValueLabelCodes[c] : 0;
}

int32_t LegendAlignCode(int32_t choice) {
  const uint8_t c = LowByte(choice);
  return (c >= 1 && c <= 21) ? c : -1;
}

int32_t LegendStyleCode(int32_t choice) {
  const uint8_t c = LowByte(choice);
  return c <= 4 ? 1 + c : 1;
}
