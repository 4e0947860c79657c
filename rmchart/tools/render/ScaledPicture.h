#pragma once
// A raster picture at a pixel density above or below 1 (--scale): the
// chart's layout at its logical size, drawn with `scale` device pixels per
// logical pixel, as a HiDPI screen shows it. The engine hands the chart over
// as SVG at the logical size (shapes and text); it is drawn here at the
// device size. Translucent slices and background pictures arrive as images
// at the logical size and are scaled with the rest.

#include <QByteArray>
#include <QString>
#include <cstdint>

// Draws chart `chartId` (`width` x `height` logical pixels) at `scale` into
// PNG or JPEG bytes (RMC_IMAGE_PNG or RMC_IMAGE_JPEG, `quality` for JPEG,
// over white). RMC_OK, or the engine's code for its refused call, or
// RMC_E_ENCODE when the picture cannot be drawn or encoded.
int32_t DrawScaledPicture(int32_t chartId, int32_t format, int width, int height, int quality,
                          double scale, QByteArray& out);
