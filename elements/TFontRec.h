#pragma once
// The font record of windowed elements.

#include <cstdint>
#include <string>

struct TFontRec {
  std::string name = "MS Sans Serif";  // Windows-1251
  uint8_t size = 8;                    // points
  uint8_t style = 0;                   // 1 bold, 2 italic, 4 underline, 8 strike-out
  int32_t color = 0;                   // platform colour
  uint8_t charset = 1;                 // 1: the default character set
};
