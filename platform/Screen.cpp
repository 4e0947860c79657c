/*
 * Each call asks Qt for the primary screen anew and caches nothing; without one, fixed fallbacks
 * answer.
 */
#include "Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

QSize ScreenSize() {
  if (QScreen* s = QGuiApplication::primaryScreen()) return s->geometry().size();
  return {1024, 768};
}

QRect AvailableScreenArea() {
  if (QScreen* s = QGuiApplication::primaryScreen()) return s->availableGeometry();
  return {QPoint(0, 0), ScreenSize()};
}

int ScreenDpiY() {
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    const int dpi = static_cast<int>(std::lround(s->logicalDotsPerInchY()));
    // A reported 0.4 rounds to 0 and falls through to 96, so the result stays positive.
    if (dpi > 0) return dpi;
  }
  return 96;
}
