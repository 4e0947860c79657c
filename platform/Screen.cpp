/*
 * Reads the primary screen's size and vertical resolution, with fixed fallbacks of 1024 x 768 and
 * 96 dpi when no screen exists.
 */
#include "Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

QSize ScreenSize() {
  if (QScreen* s = QGuiApplication::primaryScreen()) return s->geometry().size();
  return {1024, 768};
}

int ScreenDpiY() {
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    const int dpi = static_cast<int>(std::lround(s->logicalDotsPerInchY()));
    if (dpi > 0) return dpi;
  }
  return 96;
}
