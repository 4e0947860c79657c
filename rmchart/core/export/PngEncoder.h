#pragma once
// PNG encoding of a picture into bytes, through libdeflate directly: what
// RMC_DRAW2FILE writes, RMC_DRAW2BUFFER hands over and the clipboard offers
// as image/png. A file decodes to the pixels Qt's own PNG writer gives of
// the same picture (8-bit RGB for an opaque picture, RGB with straight
// alpha for a translucent one, the picture's density in a pHYs chunk), at a
// fraction of the cost: a chart is mostly runs of one colour, which
// unfiltered rows and a fast deflate pack about as well as Qt's adaptive
// filters and zlib at its default level, several times faster.

#include <QByteArray>
#include <QImage>

namespace rmc {

// The PNG of `image`; empty when the image is null or cannot be encoded.
QByteArray EncodePng(const QImage& image);

}  // namespace rmc
