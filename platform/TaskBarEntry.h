#pragma once
// Keeps a top-level window out of the desktop's task bar, so that a window
// owned by another shows only through its owner's entry. On X11 this is the
// window manager hint _NET_WM_STATE_SKIP_TASKBAR; elsewhere an owned window
// (Qt's transient parent) has no entry of its own anyway.

class QWidget;

// Call before the window is shown, and again before each later show: a
// window manager drops the state when the window is withdrawn (hidden).
void KeepOffTaskBar(QWidget* window);

