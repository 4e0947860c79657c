#pragma once
// System colours as a default Windows 10 gives them, the same on every
// platform, and the platform colour rule: a negative colour names a system
// colour by its low byte.

#include <QColor>
#include <cstdint>

inline constexpr int32_t kSystemColorFlag = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t clBackground = kSystemColorFlag | 1;  // the desktop
inline constexpr int32_t clWindow = kSystemColorFlag | 5;
inline constexpr int32_t clWindowText = kSystemColorFlag | 8;
inline constexpr int32_t clBtnFace = kSystemColorFlag | 15;
inline constexpr int32_t clBtnText = kSystemColorFlag | 18;

// The current value of system colour `index`, as 0x00BBGGRR; 0 for an index
// outside the table.
uint32_t GetSysColor(int index);

// A platform colour as a Windows RGB value: a negative colour is replaced by
// its system colour's value, any other passes unchanged.
uint32_t ColorToRGB(int32_t color);

// A Windows RGB value (0x00BBGGRR) as an opaque QColor.
QColor RgbToQColor(uint32_t bgr);

// A platform colour as an opaque QColor.
QColor PlatformColorToQColor(int32_t color);
