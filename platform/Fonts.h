#pragma once
// Fonts as the program names them, mapped to installed faces.

#include <QFont>
#include <cstdint>
#include <string>

// Style bits of a font record.
enum : uint8_t { kFontBold = 1, kFontItalic = 2, kFontUnderline = 4, kFontStrikeOut = 8 };

// Maps every face the program names ("MS Sans Serif", "Arial", "Comic Sans
// MS", ...) to installed metric twins. Safe to call more than once.
void InstallFontSubstitutions();

// Points to a character height in pixels: points x dpi / 72, halves up.
int PointsToPixels(int points, int dpi);

// A font of the face (Windows-1251 name), size in points at the screen's
// vertical resolution, and style bits.
QFont MakeFont(const std::string& face, int points, uint8_t style);
