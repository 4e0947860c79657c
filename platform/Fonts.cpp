#include "Fonts.h"

#include <QStringList>

#include "QtText.h"
#include "Screen.h"

void InstallFontSubstitutions() {
  static bool done = false;
  if (done) return;
  done = true;
  const QStringList sans = {"Liberation Sans", "DejaVu Sans"};
  QFont::insertSubstitutions("MS Sans Serif", sans);
  QFont::insertSubstitutions("Microsoft Sans Serif", sans);
  QFont::insertSubstitutions("MS Shell Dlg", sans);
  QFont::insertSubstitutions("MS Shell Dlg 2", sans);
  QFont::insertSubstitutions("Tahoma", sans);
  QFont::insertSubstitutions("Arial", sans);
  QFont::insertSubstitutions("Comic Sans MS", {"Comic Neue", "DejaVu Sans"});
  QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
  QFont::insertSubstitutions("Courier New", {"Liberation Mono", "DejaVu Sans Mono"});
}

int PointsToPixels(int points, int dpi) { return (points * dpi * 2 + 72) / 144; }

QFont MakeFont(const std::string& face, int points, uint8_t style) {
  QFont font(FromCp1251(face));
  font.setPixelSize(qMax(1, PointsToPixels(points, ScreenDpiY())));
  font.setBold(style & kFontBold);
  font.setItalic(style & kFontItalic);
  font.setUnderline(style & kFontUnderline);
  font.setStrikeOut(style & kFontStrikeOut);
  return font;
}
