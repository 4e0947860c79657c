#pragma once
// The engine's C++ companion to rmchart.h: what tests, tools and benchmarks
// need beyond the RMC_* calls.

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <string>
#include <vector>

#include "rmchart.h"

namespace rmc {

// Collects trace lines in memory (as RMCHART_TRACE writes them to a file).
RMC_API void StartTraceCapture();
// Returns the lines collected so far and empties the collection.
RMC_API std::vector<std::string> TakeTraceLines();
RMC_API void StopTraceCapture();

// The picture that the last RMC_DRAW of this chart produced; null if none.
RMC_API QImage LastImage(int32_t chartId);

// Draws a chart at a size without changing it; null image for an unknown id.
RMC_API QImage RenderToImage(int32_t chartId, int32_t width, int32_t height);

// Draws a chart at a size, without changing it, with an active painter on
// any paint device: a QSvgGenerator or QPdfWriter gets vector shapes and
// text. The painter's state is kept. False, with nothing painted, for an
// unknown id, a size outside the limits or no QGuiApplication.
RMC_API bool RenderToPainter(int32_t chartId, QPainter& painter, int32_t width, int32_t height);

// Puts `bytes` into the file `fileName` as the engine writes its own files:
// whole or not at all, an existing target that is not a regular file left
// alone (README.md, Files). RMC_OK or RMC_E_IO.
RMC_API int32_t WriteWholeFile(const QString& fileName, const QByteArray& bytes);

}  // namespace rmc
