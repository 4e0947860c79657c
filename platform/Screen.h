#pragma once
// Screen metrics: the whole primary screen, not the work area.

#include <QSize>

QSize ScreenSize();
// Vertical resolution in dots per inch (96 where no screen says otherwise).
int ScreenDpiY();
