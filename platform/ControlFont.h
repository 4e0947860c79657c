#pragma once
// The font a control of the program has unless its element names another:
// the face and size of the described platform's dialogs.

#include <cstdint>

inline constexpr const char* kControlFace = "MS Sans Serif";  // Windows-1251 (plain ASCII)
inline constexpr uint8_t kControlPoints = 8;
