#pragma once
// Tells a top-level window when the window manager changes its frame. Qt
// learns the frame of an X11 window from a property the window manager may
// set after it resized the window (maximising takes the borders away), and
// sends no event of its own then; this sends the window one.

#include <QEvent>

// The type of the event a window receives after its frame changed; by then
// the window's frame geometry is the new one.
QEvent::Type FrameChangeEventType();

// Starts watching (once per program; without X11 there is nothing to watch,
// and the other platforms report frame changes with the resize).
void WatchFrameChanges();
