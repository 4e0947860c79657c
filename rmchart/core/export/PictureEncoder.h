#pragma once
// A chart drawn into the bytes of a picture format: what RMC_DRAW2FILE writes
// and RMC_DRAW2BUFFER hands over. Raster formats come from the engine's
// picture; SVG and PDF are painted on a vector device, so shapes and text
// stay shapes and text (one chart pixel is one SVG unit; a PDF page is the
// chart's size at 96 dots per inch).

#include <QByteArray>
#include <QSize>
#include <QString>
#include <cstdint>

namespace rmc {

struct ChartEntry;
class Engine;

enum class PictureFormat { Png, Jpeg, Svg, Pdf, Argb32 };

// The format a file name's extension names: .png, .svg, .pdf (in any case);
// JPEG for every other name.
PictureFormat PictureFormatOfName(const QString& fileName);
// The format of an RMC_IMAGE_* code; false for any other value.
bool PictureFormatOfCode(int32_t code, PictureFormat& format);

// Draws `chart` at `size` and encodes it. `quality` (clamped to 1..100)
// applies to JPEG, which has no alpha: the chart's bitmap background colour
// shows where the picture is translucent. RMC_OK, RMC_E_NOWINDOW (no
// application can be had) or RMC_E_ENCODE.
int32_t EncodePicture(Engine& engine, const ChartEntry& chart, PictureFormat format, QSize size,
                      int32_t quality, QByteArray& out);

}  // namespace rmc
