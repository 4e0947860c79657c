#pragma once
// Writes a chart of the engine to a picture file. Raster pictures come from
// the engine's image; SVG and PDF are painted through a QPainter on a vector
// device, so shapes and text stay shapes and text. Every file is written
// whole or not at all: the bytes are collected first and replace the target
// in one step.

#include <QSize>
#include <QString>
#include <cstdint>

enum class PictureFormat { Jpeg, Png, Svg, Pdf };

// The format named by a file name's extension (.jpg, .jpeg, .png, .svg,
// .pdf, in any case); false for any other.
bool PictureFormatOf(const QString& fileName, PictureFormat& format);

// PNG, SVG or PDF of chart `chartId` drawn at `size`; false when the chart
// cannot be drawn or the file cannot be written. (JPEG goes through the
// engine's own export.)
bool WritePictureFile(int32_t chartId, QSize size, PictureFormat format, const QString& fileName);
