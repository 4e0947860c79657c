#pragma once
// JPEG encoding of a picture into bytes, through libjpeg-turbo directly. The
// result is the file Qt's own JPEG writer makes of the same picture at the
// same quality (the same markers, density and tables), without its row by
// row conversion to RGB: the library reads the 32-bit pixels as they are.

#include <QByteArray>
#include <QImage>

namespace rmc {

// The JPEG of `image` at `quality` (clamped to 1..100): baseline, 4:2:0, the
// density of the image's dots per metre as Qt writes it. Alpha is ignored,
// as Qt's writer ignores it: a translucent picture is composited onto its
// background by the caller. Empty when the image is null or cannot be
// encoded.
QByteArray EncodeJpeg(const QImage& image, int quality);

}  // namespace rmc
