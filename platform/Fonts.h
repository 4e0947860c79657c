#pragma once
// Fonts as the program names them, mapped to installed faces. This table is
// the widgets' one; the charting engine names its own faces and leaves the
// process-wide table to the program.

#include <QFont>
#include <QStringList>
#include <cstdint>
#include <string>

#include "ControlFont.h"

// Style bits of a font record.
enum : uint8_t { kFontBold = 1, kFontItalic = 2, kFontUnderline = 4, kFontStrikeOut = 8 };

// Maps every face the program names ("MS Sans Serif", "Arial", "Comic Sans
// MS", ...) to installed metric twins, and once the application object
// exists makes the control font (ControlFont.h) the application's font: a
// control laid out before its own font arrives is then measured in the face
// it ends with, and the toolkit's own dialogs use the program's face. Safe to
// call more than once.
void InstallProgramFonts();

// The installed faces that draw `face` (as the table maps it), in the order
// they are tried; the face itself when the table does not name it.
QStringList InstalledFamilies(const QString& face);

// Points to a character height in pixels: points x dpi / 72, halves up.
int PointsToPixels(int points, int dpi);

// A font of the face (Windows-1251 name), size in points at the screen's
// vertical resolution, and style bits. Its families are resolved through the
// table before the font is made, so the toolkit never looks for a face that
// is not installed.
QFont MakeFont(const std::string& face, int points, uint8_t style);
