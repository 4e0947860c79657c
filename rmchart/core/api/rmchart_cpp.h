#pragma once
// Test hooks beyond the RMC_* calls, for the tree's tests, tools and
// benchmarks. They live in the test-only static target rmchart_testing (the
// engine linked in whole), never in the shared library, which exports the
// RMC_* calls alone.

#include <QImage>
#include <QPainter>
#include <cstdint>
#include <string>
#include <vector>

#include "rmchart.h"

namespace rmc {

// Collects trace lines in memory (as RMCHART_TRACE writes them to a file).
void StartTraceCapture();
// Returns the lines collected so far and empties the collection.
std::vector<std::string> TakeTraceLines();
void StopTraceCapture();

// The picture that the last RMC_DRAW of this chart produced; null if none.
QImage LastImage(int32_t chartId);

// Draws a chart at a size without changing it; null image for an unknown id.
QImage RenderToImage(int32_t chartId, int32_t width, int32_t height);

// Draws a chart at a size, without changing it, with an active painter on
// any paint device: a QSvgGenerator or QPdfWriter gets vector shapes and
// text. The painter's state is kept. False, with nothing painted, for an
// unknown id, a size outside the limits or no QGuiApplication.
bool RenderToPainter(int32_t chartId, QPainter& painter, int32_t width, int32_t height);

}  // namespace rmc
