#pragma once
// Screen metrics of the primary screen: its whole size and the area windows
// may take.

#include <QRect>
#include <QSize>

QSize ScreenSize();
// The part of the primary screen that windows may take (without panels and
// docks); the whole screen where the system tells no other.
QRect AvailableScreenArea();
// Vertical resolution in dots per inch (96 where no screen says otherwise).
int ScreenDpiY();
