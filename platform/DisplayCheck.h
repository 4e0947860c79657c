#pragma once
// Whether the program can open a window at all, asked before the toolkit
// starts: Qt ends a program that finds no display with an abort (and a core
// dump), which tells a user nothing about what to do.

#include <string>

// How the program leaves when there is no display to open a window on.
inline constexpr int kNoDisplayExitCode = 2;

// True when the user picked the Qt platform plugin, through QT_QPA_PLATFORM
// or the -platform option; that choice is then left to Qt.
bool QtPlatformChosen(int argc, char** argv);

// Why no window can be opened here, in a few words, or an empty text when a
// display is reachable. On Windows and macOS the desktop is always there; on
// other Unix systems this looks for a Wayland compositor Qt can use and for
// an X server that accepts the connection.
std::string DisplayUnreachableReason();

// The one line told to the user, naming the way out.
std::string NoDisplayMessage(const std::string& reason);

// NoDisplayMessage(DisplayUnreachableReason()) when no platform was chosen and
// no display is reachable, otherwise an empty text.
std::string CheckDisplayBeforeStart(int argc, char** argv);
