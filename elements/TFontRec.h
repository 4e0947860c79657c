#pragma once
// The font record of windowed elements.

#include <cstdint>
#include <string>

#include "ControlFont.h"

struct TFontRec {
  std::string name = kControlFace;     // Windows-1251
  uint8_t size = kControlPoints;       // points
  uint8_t style = 0;                   // 1 bold, 2 italic, 4 underline, 8 strike-out
  int32_t color = 0;                   // platform colour
  uint8_t charset = 1;                 // 1: the default character set
};
