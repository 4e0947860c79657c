/*
 * Resolves platform colours through a fixed table and unpacks them into QColor, with red in the
 * lowest byte. Any index past the table's end yields black.
 */
#include "SysColors.h"

#include <array>

namespace {
constexpr std::array<uint32_t, 31> kSysColors = {
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xFF9933, 0xF0F0F0,
};
}  // namespace

uint32_t GetSysColor(int index) {
  if (index < 0 || index >= static_cast<int>(kSysColors.size())) return 0;
  return kSysColors[static_cast<size_t>(index)];
}

uint32_t ColorToRGB(int32_t color) {
  // For example clBtnFace is 0x8000000F: it is negative, its low byte is 15, and entry 15 is
  // 0xF0F0F0.
  if (color < 0) return GetSysColor(color & 0xFF);
  return static_cast<uint32_t>(color);
}

QColor RgbToQColor(uint32_t bgr) {
  // 0xD77800 becomes red 0, green 120, blue 215.
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

QColor PlatformColorToQColor(int32_t color) { return RgbToQColor(ColorToRGB(color)); }
