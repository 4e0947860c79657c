#pragma once
// The clipboard is one object for the whole process (Qt keeps a single
// QClipboard and a single platform clipboard holding the current data), so
// the engine's calls from several threads take turns on it under a lock of
// their own; each chart's lock alone would let two charts' calls replace
// and free the same data at once.

#include <QMimeData>
#include <memory>

namespace rmc {

// Puts `data` on the clipboard, which takes it over; false (and `data`
// freed) when the application has none. Needs a QGuiApplication
// (GuiApplication.h).
bool PutOnClipboard(std::unique_ptr<QMimeData> data);

}  // namespace rmc
