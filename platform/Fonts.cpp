/*
 * Maps face names to substitute families and builds pixel-sized QFont objects from them. Both
 * InstallProgramFonts and InstalledFamilies fill Qt's substitution table first, so MakeFont, which
 * goes through the latter, works in either order of calls. The table and the application font are
 * each set once per process, under separate flags.
 */
#include "Fonts.h"

#include <QApplication>
#include <QGuiApplication>

#include "QtText.h"
#include "Screen.h"

namespace {
void InstallSubstitutions() {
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
}  // namespace

void InstallProgramFonts() {
  InstallSubstitutions();
  static bool applicationFontSet = false;
  // The flag stays unset while no application object exists, so an early call fills only the table
  // and a later one can still set the font.
  if (applicationFontSet || QGuiApplication::instance() == nullptr) return;
  applicationFontSet = true;
  const QFont controls = MakeFont(kControlFace, kControlPoints, 0);
  // A widget application keeps a font set through its own call over the
  // desktop's across theme changes.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
    QApplication::setFont(controls);
  } else {
    QGuiApplication::setFont(controls);
  }
}

QStringList InstalledFamilies(const QString& face) {
  InstallSubstitutions();
  const QStringList substitutes = QFont::substitutes(face);
  return substitutes.isEmpty() ? QStringList{face} : substitutes;
}

// Doubling both sides keeps the rounding in integers: 9 points at 100 dpi is exactly 12.5, and
// (1800 + 72) / 144 gives 13.
int PointsToPixels(int points, int dpi) { return (points * dpi * 2 + 72) / 144; }

QFont MakeFont(const std::string& face, int points, uint8_t style) {
  QFont font(InstalledFamilies(FromCp1251(face)));
  // At least one pixel, because QFont refuses a pixel size of zero or less.
  font.setPixelSize(qMax(1, PointsToPixels(points, ScreenDpiY())));
  font.setBold(style & kFontBold);
  font.setItalic(style & kFontItalic);
  font.setUnderline(style & kFontUnderline);
  font.setStrikeOut(style & kFontStrikeOut);
  return font;
}
