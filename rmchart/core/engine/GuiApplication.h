#pragma once
// The Qt application that drawing needs. A program of its own (in C, in
// Python, a Qt Core tool) has none, so the engine makes a private offscreen
// QGuiApplication at the first drawing call when no application exists:
// once, whole, under a lock, before any other call can see it (its platform
// plugin loaded and its fonts set up), always on the "offscreen" platform
// (whatever QT_QPA_PLATFORM says: a desktop platform without a display
// would end the process), with fonts from the system's font configuration
// as everywhere else. Making it leaves the host as it was: the locale of
// every category is put back after Qt's constructor set it from the
// environment, Qt's messages go to the engine's trace (RMCHART_TRACE) and
// never to standard output or error, and no folder is made (Qt would make
// the runtime folder of XDG_RUNTIME_DIR to look for a sandbox's marker).
// It lasts to the end of the process and is never torn down (at exit the
// program's own teardown may already have begun; the system takes it
// back). A program that wants an application of its own makes it before its
// first drawing call; its message handler and settings are left alone.

namespace rmc {

// True when a QGuiApplication (the caller's or the engine's) exists now
// and is ready for drawing.
bool HaveGuiApplication();

// True when a QGuiApplication (the caller's or the engine's) exists or could
// be made; false when the process has a plain QCoreApplication, beside which
// no other application may be made.
bool EnsureGuiApplication();

// True when the caller made a QApplication: widgets (a window-hosted chart)
// need one; the engine's private application cannot host them.
bool HaveWidgetApplication();

}  // namespace rmc
