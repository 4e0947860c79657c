#include "core/export/JpegEncoder.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace rmc {
namespace {

struct ErrorExit {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

[[noreturn]] void OnError(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<ErrorExit*>(cinfo->err)->jump, 1);
}

void NoMessage(j_common_ptr) {}

// The density Qt writes: dots per inch when the image's dots per metre are
// nearer whole inches than whole centimetres, else dots per centimetre.
void SetDensity(jpeg_compress_struct& cinfo, const QImage& image) {
  const int dpmX = image.dotsPerMeterX(), dpmY = image.dotsPerMeterY();
  const auto off = [](double v) { return std::abs(v - std::round(v)); };
  const double diffInch = off(dpmX * 2.54 / 100.) + off(dpmY * 2.54 / 100.);
  const double diffCm = (off(dpmX / 100.) + off(dpmY / 100.)) * 2.54;
  if (diffInch < diffCm) {
    cinfo.density_unit = 1;
    cinfo.X_density = UINT16(std::lround(dpmX * 2.54 / 100.));
    cinfo.Y_density = UINT16(std::lround(dpmY * 2.54 / 100.));
  } else {
    cinfo.density_unit = 2;
    cinfo.X_density = UINT16((dpmX + 50) / 100);
    cinfo.Y_density = UINT16((dpmY + 50) / 100);
  }
}

// 32-bit pixels 0xAARRGGBB in the machine's byte order.
constexpr J_COLOR_SPACE kPixelSpace =
    Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

bool ReadAsIs(QImage::Format f) {
  return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
         f == QImage::Format_ARGB32_Premultiplied;
}

// Encodes into a buffer that libjpeg allocates; no C++ object lives between
// setjmp and a longjmp out of the library.
bool Compress(const QImage& image, int quality, unsigned char** out, unsigned long* size) {
  jpeg_compress_struct cinfo;
  ErrorExit err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = OnError;
  err.mgr.output_message = NoMessage;
  if (setjmp(err.jump) != 0) {
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, out, size);
  cinfo.image_width = JDIMENSION(image.width());
  cinfo.image_height = JDIMENSION(image.height());
  cinfo.input_components = 4;
  cinfo.in_color_space = kPixelSpace;
  jpeg_set_defaults(&cinfo);
  SetDensity(cinfo, image);
  jpeg_set_quality(&cinfo, quality, TRUE);  // baseline tables, as Qt's
  jpeg_start_compress(&cinfo, TRUE);
  // Handed over a band of rows at a time, so the library takes whole rows
  // of blocks per call.
  constexpr JDIMENSION kBand = 16;
  JSAMPROW rows[kBand];
  while (cinfo.next_scanline < cinfo.image_height) {
    const JDIMENSION n = std::min(kBand, cinfo.image_height - cinfo.next_scanline);
    for (JDIMENSION i = 0; i < n; ++i)
      rows[i] = const_cast<JSAMPROW>(image.constScanLine(int(cinfo.next_scanline + i)));
    jpeg_write_scanlines(&cinfo, rows, n);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

}  // namespace

QByteArray EncodeJpeg(const QImage& image, int quality) {
  if (image.isNull()) return {};
  // JPEG's sides stop at 65500 pixels.
  if (image.width() > 65500 || image.height() > 65500) return {};
  const QImage pixels = ReadAsIs(image.format()) ? image : image.convertToFormat(QImage::Format_RGB32);
  if (pixels.isNull()) return {};
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  const bool done = Compress(pixels, std::clamp(quality, 1, 100), &buffer, &size);
  QByteArray bytes;
  if (done && buffer != nullptr && size > 0)
    bytes = QByteArray(reinterpret_cast<const char*>(buffer), qsizetype(size));
  std::free(buffer);
  return bytes;
}

}  // namespace rmc
